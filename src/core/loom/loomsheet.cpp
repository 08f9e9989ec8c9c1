#include "loomsheet.h"

#include "core/files/draftprintout.h"
#include "core/files/savefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace zelk {

namespace {

const char *const notMade = QT_TRANSLATE_NOOP(
    "LoomSheet",
    "\"%1\" kon niet gemaakt worden. Een bestaand bestand met die naam is niet veranderd.");

QFont sheetFont(int pointSize) {
    QFont font(QStringLiteral("Monospace"), pointSize);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// The groups of lines between gaps, each with the gap after it.
QList<QStringList> groupsOf(const QStringList &lines) {
    QList<QStringList> groups{{}};
    for (const QString &line : lines) {
        groups.back() << line;
        if (line.isEmpty())
            groups << QStringList();
    }
    return groups;
}

// A line's height on the page: a line wider than the page runs on at its spaces.
double lineHeight(const QFontMetricsF &metrics, double width, const QString &line) {
    if (line.isEmpty())
        return metrics.lineSpacing();
    return metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, line).height();
}

bool paintSheet(QPdfWriter &writer, const LoomSheet &sheet) {
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setFont(sheetFont(sheet.pointSize));
    const QFontMetricsF metrics(painter.font(), &writer);
    const double width = writer.width();
    const double pageHeight = writer.height();
    double y = 0;
    for (const QStringList &group : groupsOf(sheet.lines)) {
        double height = 0;
        for (const QString &line : group)
            height += lineHeight(metrics, width, line);
        // A group that fits on a page is not split; a longer one runs on.
        const bool onNewPage = y > 0 && y + height > pageHeight && height <= pageHeight;
        if (onNewPage && !writer.newPage())
            return false;
        y = onNewPage ? 0 : y;
        for (const QString &line : group) {
            const double h = lineHeight(metrics, width, line);
            if (y > 0 && y + h > pageHeight) {
                if (!writer.newPage())
                    return false;
                y = 0;
            }
            painter.drawText(QRectF(0, y, width, h), Qt::TextWordWrap, line);
            y += h;
        }
    }
    return painter.end();
}

} // namespace

QByteArray sheetText(const LoomSheet &sheet) {
    return (sheet.lines.join(platformLineEnd) + platformLineEnd).toUtf8();
}

QByteArray sheetRtf(const LoomSheet &sheet) {
    QString text = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}"
                                  "\\f0\\fs%1")
                       .arg(sheet.pointSize * 2) +
                   platformLineEnd;
    for (const QString &line : sheet.lines)
        text += rtfEscaped(line) + QStringLiteral("\\par") + platformLineEnd;
    text += QLatin1Char('}') + platformLineEnd;
    return text.toLatin1();
}

QByteArray sheetPdf(const LoomSheet &sheet) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("+Zelk"));
    writer.setTitle(sheet.title);
    // Upright A4: a sheet is read at the loom, one column of lines.
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    if (!writer.setPageLayout(page))
        return {};
    // The painter's end writes the document's last bytes.
    return paintSheet(writer, sheet) ? bytes : QByteArray();
}

bool LoomSheetWriter::write(const QString &fileName, const LoomSheet &sheet) {
    const bool pdf = fileName.endsWith(QStringLiteral(".pdf"));
    const QByteArray bytes = pdf                               ? sheetPdf(sheet)
                             : fileName.endsWith(rtfExtension) ? sheetRtf(sheet)
                                                               : sheetText(sheet);
    if (bytes.isEmpty()) {
        error_ = QCoreApplication::translate("LoomSheet", notMade).arg(fileName);
        return false;
    }
    SaveFile file(QCoreApplication::translate("LoomSheet", "Het blad"));
    const bool saved = file.write(fileName, bytes);
    error_ = file.errorString();
    return saved;
}

} // namespace zelk
