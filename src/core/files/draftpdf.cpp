#include "draftpdf.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

namespace zelk {

namespace {

const auto writeFailed = QStringLiteral(
    "De PDF kon niet bewaard worden in \"%1\". Een bestaand bestand met die naam is niet "
    "veranderd.");
const auto renderFailed = QStringLiteral(
    "De PDF voor \"%1\" kon niet gemaakt worden. Een bestaand bestand met die naam is niet "
    "veranderd.");

} // namespace

QPageLayout draftPdfPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

QByteArray draftPdf(const DraftModel &model, const Settings &settings, const DraftPageInfo &info) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("+Zelk"));
    writer.setTitle(info.projectName);
    if (!writer.setPageLayout(draftPdfPageLayout()))
        return {};
    const DraftPages pages(model, settings, info,
                           writer.pageLayout().paintRect(QPageLayout::Millimeter).size());
    // The painter's end writes the document's last bytes.
    return paintDraftPages(writer, pages) ? bytes : QByteArray();
}

bool writeDraftPdf(const QString &fileName, const DraftModel &model, const Settings &settings,
                   const DraftPageInfo &info, QString *error) {
    const QByteArray bytes = draftPdf(model, settings, info);
    if (bytes.isEmpty()) {
        if (error)
            *error = renderFailed.arg(fileName);
        return false;
    }
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    file.cancelWriting();
    if (error)
        *error = writeFailed.arg(fileName);
    return false;
}

} // namespace zelk
