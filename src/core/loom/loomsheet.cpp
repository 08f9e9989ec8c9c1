#include "loomsheet.h"

#include "core/files/draftprintout.h"
#include "core/files/savefile.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace zelk {

namespace {

#ifdef Q_OS_WIN
const auto lineEnd = QLatin1String("\r\n");
#else
const auto lineEnd = QLatin1String("\n");
#endif

const auto notMade = QStringLiteral(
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

bool paintSheet(QPdfWriter &writer, const LoomSheet &sheet) {
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setFont(sheetFont(sheet.pointSize));
    const QFontMetricsF metrics(painter.font(), &writer);
    const double lineHeight = metrics.lineSpacing();
    const double pageHeight = writer.height();
    double y = 0;
    for (const QStringList &group : groupsOf(sheet.lines)) {
        const double height = lineHeight * double(group.size());
        // A group that fits on a page is not split; a longer one runs on.
        if (y > 0 && y + height > pageHeight && height <= pageHeight) {
            if (!writer.newPage())
                return false;
            y = 0;
        }
        for (const QString &line : group) {
            if (y + lineHeight > pageHeight) {
                if (!writer.newPage())
                    return false;
                y = 0;
            }
            painter.drawText(QPointF(0, y + metrics.ascent()), line);
            y += lineHeight;
        }
    }
    return painter.end();
}

} // namespace

QByteArray sheetText(const LoomSheet &sheet) {
    return (sheet.lines.join(lineEnd) + lineEnd).toUtf8();
}

QByteArray sheetRtf(const LoomSheet &sheet) {
    QString text = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}"
                                  "\\f0\\fs%1")
                       .arg(sheet.pointSize * 2) +
                   lineEnd;
    for (const QString &line : sheet.lines)
        text += rtfEscaped(line) + QStringLiteral("\\par") + lineEnd;
    text += QLatin1Char('}') + lineEnd;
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
        error_ = notMade.arg(fileName);
        return false;
    }
    SaveFile file(QStringLiteral("Het blad"));
    const bool saved = file.write(fileName, bytes);
    error_ = file.errorString();
    return saved;
}

} // namespace zelk
