#include "draftprinting.h"

#include "core/designer/filefailure.h"
#include "core/files/draftfile.h"

#include <QDate>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace zelk {

namespace {

const auto previewTitle = QStringLiteral("+Zelk   afdrukvoorbeeld");
const auto printFailed = QStringLiteral("Het patroon \"%1\" kon niet afgedrukt worden op \"%2\".");

} // namespace

bool paintDraftOnPrinter(QPrinter &printer, const DraftModel &model, const Settings &settings,
                         const DraftPageInfo &info) {
    const DraftPages pages = DraftPages::fitted(
        model, settings, info, printer.pageLayout().paintRect(QPageLayout::Millimeter).size());
    const bool range = printer.printRange() == QPrinter::PageRange;
    return paintDraftPages(printer, pages, range ? printer.fromPage() : 0,
                           range ? printer.toPage() : 0);
}

void printDraft(QWidget *parent, Dialogs &dialogs, const DraftModel &model,
                const Settings &settings, const QString &patternFile) {
    QPrinter printer(QPrinter::HighResolution);
    const QString name = shownProjectName(model.projnaam);
    printer.setDocName(name);
    const DraftPageInfo info{name, patternFile, QDate::currentDate()};
    // The preview opens upright or lying, as the draft fits best; the weaver may turn it.
    const auto fittedOn = [&](QPageLayout::Orientation orientation) {
        QPageLayout page = printer.pageLayout();
        page.setOrientation(orientation);
        return DraftPages::fitted(model, settings, info,
                                  page.paintRect(QPageLayout::Millimeter).size());
    };
    if (DraftPages::fitsBetter(fittedOn(QPageLayout::Landscape), fittedOn(QPageLayout::Portrait)))
        printer.setPageOrientation(QPageLayout::Landscape);
    bool printed = true;
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(previewTitle);
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview,
        [&](QPrinter *target) { printed = paintDraftOnPrinter(*target, model, settings, info); });
    if (preview.exec() == QDialog::Accepted &&
        (!printed || printer.printerState() == QPrinter::Error))
        showFileFailure(dialogs, FileAction::Write,
                        printFailed.arg(name, printer.outputFileName().isEmpty()
                                                  ? printer.printerName()
                                                  : printer.outputFileName()));
}

} // namespace zelk
