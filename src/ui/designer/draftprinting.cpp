#include "draftprinting.h"

#include "core/designer/dialogs.h"
#include "core/designer/draftpdfcommand.h"
#include "core/designer/filefailure.h"
#include "core/files/draftfile.h"
#include "core/files/workprogress.h"

#include <QCoreApplication>
#include <QDate>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace zelk {

namespace {

QString previewTitle() {
    return QCoreApplication::translate("DraftPrinting", "+Zelk   afdrukvoorbeeld");
}

} // namespace

bool paintDraftOnPrinter(QPrinter &printer, const DraftModel &model, const Settings &settings,
                         const DraftPageInfo &info, WorkProgress *progress) {
    const DraftPages pages = DraftPages::fitted(
        model, settings, info, printer.pageLayout().paintRect(QPageLayout::Millimeter).size());
    const bool range = printer.printRange() == QPrinter::PageRange;
    return paintDraftPages(printer, pages, range ? printer.fromPage() : 0,
                           range ? printer.toPage() : 0, progress);
}

void printDraft(QWidget *parent, Dialogs &dialogs, const DraftModel &model,
                const Settings &settings, const QString &patternFile) {
    QPrinter printer(QPrinter::HighResolution);
    const QString name = shownProjectName(model.projnaam);
    printer.setDocName(name);
    DraftPageInfo info{name, patternFile, QDate::currentDate()};
    // The preview opens upright or lying, as the draft fits best; the weaver may turn it.
    const auto fittedOn = [&](QPageLayout::Orientation orientation) {
        QPageLayout page = printer.pageLayout();
        page.setOrientation(orientation);
        return DraftPages::fitted(model, settings, info,
                                  page.paintRect(QPageLayout::Millimeter).size());
    };
    if (DraftPages::fitsBetter(fittedOn(QPageLayout::Landscape), fittedOn(QPageLayout::Portrait)))
        printer.setPageOrientation(QPageLayout::Landscape);
    if (!choosePagesToMake(dialogs, previewTitle(), info, [&](const DraftPageInfo &i) {
            return DraftPages::fitted(
                model, settings, i, printer.pageLayout().paintRect(QPageLayout::Millimeter).size());
        }))
        return;
    bool printed = true, stopped = false;
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(previewTitle());
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter *target) {
            const std::unique_ptr<WorkProgress> progress = dialogs.startWork(
                previewTitle(), QCoreApplication::translate(
                                    "DraftPrinting", "Het patroon wordt op de bladzijden gezet…"));
            printed = paintDraftOnPrinter(*target, model, settings, info, progress.get());
            stopped = progress && progress->stopped();
        });
    if (preview.exec() == QDialog::Accepted && !stopped &&
        (!printed || printer.printerState() == QPrinter::Error))
        showFileFailure(
            dialogs, FileAction::Write,
            QCoreApplication::translate("DraftPrinting",
                                        "Het patroon \"%1\" kon niet afgedrukt worden op \"%2\".")
                .arg(name, printer.outputFileName().isEmpty() ? printer.printerName()
                                                              : printer.outputFileName()));
}

} // namespace zelk
