#include "draftpdf.h"

#include "core/files/savefile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>

namespace zelk {

namespace {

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

bool DraftPdfWriter::write(const QString &fileName, const DraftModel &model,
                           const Settings &settings, const DraftPageInfo &info) {
    const QByteArray bytes = draftPdf(model, settings, info);
    if (bytes.isEmpty()) {
        error_ = renderFailed.arg(fileName);
        return false;
    }
    SaveFile file(QStringLiteral("De PDF"));
    const bool saved = file.write(fileName, bytes);
    error_ = file.errorString();
    return saved;
}

} // namespace zelk
