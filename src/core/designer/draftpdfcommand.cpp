/*
 * Makes a PDF of a draft: the pages are laid out and counted, a count above the limit is put to
 * the weaver, a file is chosen, and the writer runs with a progress object. The weaver's answer
 * travels in the oneRepeat flag of one DraftPageInfo, which the progress text's page count and the
 * writer both take, so the question comes before either. Cancelling the question or the file
 * dialog returns before the writer exists.
 */
#include "draftpdfcommand.h"

#include "core/designer/dialogfolders.h"
#include "core/designer/dialogs.h"
#include "core/designer/filefailure.h"
#include "core/files/draftfile.h"
#include "core/files/draftpdf.h"
#include "core/files/filekinds.h"
#include <QCoreApplication>

namespace zelk {

namespace {

// The macro only marks these texts for extraction; they are translated where used, under the same
// "DraftPdfCommand" context, or the lookup would miss.
const char *const dialogTitle = QT_TRANSLATE_NOOP("DraftPdfCommand", "+Zelk   PDF maken");
const char *const workLabel = QT_TRANSLATE_NOOP("DraftPdfCommand", "De PDF van %1 wordt gemaakt…");
// The chained arg calls fill the lowest marker left, so their order must follow %1 to %4.
const char *const manyPages = QT_TRANSLATE_NOOP(
    "DraftPdfCommand",
    "Het patroon beslaat %1 bladzijden. Eén herhaling van inrijging en trapping (%2 "
    "kettingdraden, %3 inslagen) past op %4.");
const char *const manyPagesNoRepeat = QT_TRANSLATE_NOOP(
    "DraftPdfCommand",
    "Het patroon beslaat %1 bladzijden en herhaalt zich niet. Toch het hele patroon maken?");

QString pagesText(int pages) {
    return pages == 1 ? QCoreApplication::translate("DraftPdfCommand", "één bladzijde")
                      : QCoreApplication::translate("DraftPdfCommand", "%1 bladzijden").arg(pages);
}

} // namespace

// Changes info.oneRepeat in place; false means the weaver cancelled.
bool choosePagesToMake(Dialogs &dialogs, const QString &title, DraftPageInfo &info,
                       const std::function<DraftPages(const DraftPageInfo &)> &pagesFor) {
    // A flag left set would make the first count that of one repeat, and the Whole answer does not
    // clear it.
    info.oneRepeat = false;
    const DraftPages whole = pagesFor(info);
    if (whole.pageCount() <= pagesWithoutAsking)
        return true;
    const DraftRepeat &repeat = whole.repeat();
    // Shorter in one direction is enough: a repeat of 8 ends and 24 picks in a draft of 40 by 24
    // counts as repeating.
    const bool repeats = repeat.ends < whole.ends() || repeat.picks < whole.picks();
    // Counted on a copy, so info stays at the whole draft until the weaver answers.
    DraftPageInfo oneRepeat = info;
    oneRepeat.oneRepeat = true;
    const QString question = repeats
                                 ? QCoreApplication::translate("DraftPdfCommand", manyPages)
                                       .arg(whole.pageCount())
                                       .arg(repeat.ends)
                                       .arg(repeat.picks)
                                       .arg(pagesText(pagesFor(oneRepeat).pageCount()))
                                 : QCoreApplication::translate("DraftPdfCommand", manyPagesNoRepeat)
                                       .arg(whole.pageCount());
    switch (dialogs.askPagesChoice(title, question, repeats)) {
    case PagesChoice::OneRepeat:
        info.oneRepeat = true;
        return true;
    case PagesChoice::Whole:
        return true;
    case PagesChoice::Cancel:
        break;
    }
    return false;
}

void makeDraftPdf(Dialogs &dialogs, const DraftModel &model, const Settings &settings,
                  const QString &patternFile, const QString &currentFile, QDate date,
                  const LoomPlanInfo &loom) {
    DraftPageInfo info{shownProjectName(model.projnaam), patternFile, date};
    info.loom = loom;
    if (!choosePagesToMake(
            dialogs, QCoreApplication::translate("DraftPdfCommand", dialogTitle), info,
            [&](const DraftPageInfo &i) { return draftPdfLayout(model, settings, i).pages; }))
        return;
    const QString suggested =
        besidePatternFile(patternFile, fileKind(FileKindId::Pdf).extensions.first());
    const QString chosen = dialogs.chooseFileToSave(
        {QCoreApplication::translate("DraftPdfCommand", dialogTitle), dialogRows(FileCommand::Pdf),
         dialogStartPath(suggested, currentFile)});
    if (chosen.isEmpty())
        return;
    // Reached only with a file chosen, so a cancelled dialog leaves the remembered folder alone.
    rememberDialogFolder(chosen);
    // The layout is worked out again because the answer may have changed oneRepeat. The writer
    // only borrows the progress object, which lives until this function returns.
    const std::unique_ptr<WorkProgress> progress = dialogs.startWork(
        QCoreApplication::translate("DraftPdfCommand", dialogTitle),
        QCoreApplication::translate("DraftPdfCommand", workLabel)
            .arg(pagesText(draftPdfLayout(model, settings, info).pages.pageCount())));
    DraftPdfWriter writer;
    // Stopped by the weaver, nothing is written and nothing is wrong.
    if (!writer.write(chosen, model, settings, info, progress.get()) &&
        !writer.errorString().isEmpty())
        showFileFailure(dialogs, FileAction::Write, writer.errorString());
}

} // namespace zelk
