#include "draftpdfcommand.h"

#include "core/designer/dialogfolders.h"
#include "core/designer/dialogs.h"
#include "core/designer/filefailure.h"
#include "core/files/draftfile.h"
#include "core/files/draftpdf.h"
#include "core/files/filekinds.h"

namespace zelk {

namespace {

const auto dialogTitle = QStringLiteral("+Zelk   PDF maken");

} // namespace

void makeDraftPdf(Dialogs &dialogs, const DraftModel &model, const Settings &settings,
                  const QString &patternFile, const QString &currentFile, QDate date) {
    const QString suggested =
        besidePatternFile(patternFile, fileKind(FileKindId::Pdf).extensions.first());
    const QString chosen = dialogs.chooseFileToSave(
        {dialogTitle, dialogRows(FileCommand::Pdf), dialogStartPath(suggested, currentFile)});
    if (chosen.isEmpty())
        return;
    rememberDialogFolder(chosen);
    DraftPdfWriter writer;
    if (!writer.write(chosen, model, settings,
                      {shownProjectName(model.projnaam), patternFile, date}))
        showFileFailure(dialogs, FileAction::Write, writer.errorString());
}

} // namespace zelk
