#include "draftexport.h"

#include "core/designer/dialogs.h"
#include "core/designer/draftpdfcommand.h"
#include "core/designer/patroonvormer.h"
#include "core/files/filekinds.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/stat.h>

namespace zelk {

namespace {

const char *const unknownInput =
    QT_TRANSLATE_NOOP("DraftExport", "Het bestand \"%1\" is niet omgezet: +Zelk zet %2 om.");
const char *const partInput =
    QT_TRANSLATE_NOOP("DraftExport", "Het bestand \"%1\" is niet omgezet: %2 (%3) is geen heel "
                                     "ontwerp. Open het in +Zelk bij een patroon.");
const char *const sameFile = QT_TRANSLATE_NOOP(
    "DraftExport", "\"%1\" is niet geschreven: het is het bestand dat wordt "
                   "omgezet (\"%2\"). Kies een andere naam om naar te schrijven.");
const char *const unknownOutput =
    QT_TRANSLATE_NOOP("DraftExport", "\"%1\" is niet geschreven: +Zelk schrijft %2.");

// Answers every question as Cancel and every file dialog with the one name given; what the
// commands report is kept for the terminal, and so is a number asked for, which the command
// cannot go on without.
class TerminalDialogs : public Dialogs {
  public:
    QString outName;
    QStringList reports;

    bool askOkCancel(const QString &, const QString &) override { return false; }
    bool askYesNo(const QString &, const QString &) override { return false; }
    SaveChoice askSaveChanges(const QString &) override { return SaveChoice::Cancel; }
    ChangedFileChoice askSaveChangedFile(const QString &) override {
        return ChangedFileChoice::Cancel;
    }
    QString chooseFileToOpen(const FileDialogRequest &) override { return {}; }
    QString chooseFileToSave(const FileDialogRequest &, FileType *) override { return outName; }
    void showError(const QString &message) override { reports << message; }
    std::optional<int> askNumber(const QString &, const QString &question, int, int, int) override {
        reports << question;
        return std::nullopt;
    }
    std::optional<QString> askText(const QString &, const QString &, const QString &) override {
        return std::nullopt;
    }
    void showInformation(const QString &, const QString &message) override { reports << message; }
    // The command line asks for the whole draft.
    PagesChoice askPagesChoice(const QString &, const QString &, bool) override {
        return PagesChoice::Whole;
    }
};

// Whether both names lead to one file, by whatever path or link.
bool oneFile(const QString &a, const QString &b) {
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Runs the command of the window that writes the kind.
void runWriteCommand(FileCommand command, Patroonvormer &designer, Dialogs &dialogs) {
    switch (command) {
    case FileCommand::SaveAs:
        return designer.savefile();
    case FileCommand::PrintBinding:
        return designer.printbinding();
    case FileCommand::LiftplanText:
        return designer.saveLiftplanText();
    case FileCommand::Export:
        return designer.wifexporteren();
    case FileCommand::Pdf:
        return makeDraftPdf(dialogs, designer.model(), designer.settings(), designer.patternFile(),
                            designer.filename(), QDate::currentDate(), designer.loomPlans());
    case FileCommand::None:
    case FileCommand::Open:
    case FileCommand::Import:
        break;
    }
    Q_UNREACHABLE();
}

} // namespace

ExportResult exportDraft(const QString &fileName, const QString &outName) {
    const FileKind *input = kindToOpen(fileName);
    if (!input)
        return {false,
                {QCoreApplication::translate("DraftExport", unknownInput)
                     .arg(fileName, kindList(convertsWhole, &FileKind::plural,
                                             QCoreApplication::translate("DraftExport", " en ")))}};
    if (!input->wholeDraft)
        return {false,
                {QCoreApplication::translate("DraftExport", partInput)
                     .arg(fileName, input->aName, input->extensions.join(QStringLiteral(", ")))}};
    const FileKind *output = kindToExport(outName);
    if (!output)
        return {false,
                {QCoreApplication::translate("DraftExport", unknownOutput)
                     .arg(outName, kindList(isExported, &FileKind::aName,
                                            QCoreApplication::translate("DraftExport", " of ")))}};

    // Another program's file would be rewritten in this program's words.
    if (oneFile(fileName, outName))
        return {false,
                {QCoreApplication::translate("DraftExport", sameFile).arg(outName, fileName)}};

    TerminalDialogs dialogs;
    Patroonvormer designer(startupModel(), {1920, 1080}, dialogs);
    designer.setRoom({1920, 1080});
    designer.kiesaantallen();

    const bool read = designer.openFileOfKind(*input, fileName);
    ExportResult result{false, dialogs.reports};
    if (!read)
        return result;
    dialogs.reports.clear();
    dialogs.outName = outName;
    runWriteCommand(output->writtenBy, designer, dialogs);
    if (!dialogs.reports.isEmpty()) {
        result.messages = dialogs.reports;
        return result;
    }
    result.written = true;
    return result;
}

} // namespace zelk
