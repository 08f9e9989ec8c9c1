#include "draftpdf.h"

#include "core/files/savefile.h"
#include "core/files/workprogress.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>

#include <optional>

namespace zelk {

namespace {

const char *const renderFailed = QT_TRANSLATE_NOOP(
    "DraftPdf",
    "De PDF voor \"%1\" kon niet gemaakt worden. Een bestaand bestand met die naam is niet "
    "veranderd.");

} // namespace

QPageLayout draftPdfPageLayout(QPageLayout::Orientation orientation) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

DraftPdfLayout draftPdfLayout(const DraftModel &model, const Settings &settings,
                              const DraftPageInfo &info) {
    const auto on = [&](QPageLayout::Orientation orientation) {
        const QPageLayout page = draftPdfPageLayout(orientation);
        return DraftPdfLayout{page,
                              DraftPages::fitted(model, settings, info,
                                                 page.paintRect(QPageLayout::Millimeter).size())};
    };
    DraftPdfLayout upright = on(QPageLayout::Portrait);
    DraftPdfLayout lying = on(QPageLayout::Landscape);
    return DraftPages::fitsBetter(lying.pages, upright.pages) ? lying : upright;
}

QByteArray draftPdf(const DraftModel &model, const Settings &settings, const DraftPageInfo &info,
                    WorkProgress *progress) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("+Zelk"));
    writer.setTitle(info.projectName);
    const DraftPdfLayout layout = draftPdfLayout(model, settings, info);
    if (!writer.setPageLayout(layout.page))
        return {};
    std::optional<DraftPages> profile;
    if (const auto &sheet = info.loom.profile) {
        DraftPageInfo profileInfo{info.projectName, info.fileName, info.date};
        // The title names the part; the lines after the part's heading go below it.
        profileInfo.profileLines = sheet->lines.mid(1);
        profile.emplace(DraftPages::fitted(sheet->model, sheet->settings, profileInfo,
                                           layout.page.paintRect(QPageLayout::Millimeter).size()));
    }
    // The painter's end writes the document's last bytes.
    return paintDraftPages(writer, layout.pages, 0, 0, progress,
                           loomPlanPart(model, settings.aantaldraden, info.loom),
                           profile ? &*profile : nullptr)
               ? bytes
               : QByteArray();
}

bool DraftPdfWriter::write(const QString &fileName, const DraftModel &model,
                           const Settings &settings, const DraftPageInfo &info,
                           WorkProgress *progress) {
    const QByteArray bytes = draftPdf(model, settings, info, progress);
    if (bytes.isEmpty()) {
        error_ = progress && progress->stopped()
                     ? QString()
                     : QCoreApplication::translate("DraftPdf", renderFailed).arg(fileName);
        return false;
    }
    SaveFile file(QCoreApplication::translate("DraftPdf", "De PDF"));
    const bool saved = file.write(fileName, bytes);
    error_ = file.errorString();
    return saved;
}

} // namespace zelk
