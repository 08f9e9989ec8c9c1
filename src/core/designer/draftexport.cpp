#include "draftexport.h"

#include "core/designer/dialogs.h"
#include "core/designer/draftpdfcommand.h"
#include "core/designer/patroonvormer.h"
#include "core/files/draftfile.h"
#include "core/files/picturewriter.h"
#include "core/files/wifreader.h"

#include <functional>

namespace zelk {

namespace {

const auto unknownInput = QStringLiteral(
    "Het bestand \"%1\" is niet omgezet: +Zelk zet patroonfiles (%2) en WIF bestanden (%3) om.");
const auto paletteInput =
    QStringLiteral("Het bestand \"%1\" is niet omgezet: een kleurpalet (%2) is geen heel "
                   "ontwerp. Open het in +Zelk bij een patroon.");
const auto unknownOutput = QStringLiteral(
    "\"%1\" is niet geschreven: +Zelk schrijft een patroonfile (.kzpp), een WIF bestand (.wif), "
    "een plaatje (.png, .jpg), een PDF (.pdf) of de binding als tekst (.rtf, .txt).");

// Answers every question as Cancel and every file dialog with the one name given; what the
// commands report is kept for the terminal.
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
    std::optional<int> askNumber(const QString &, const QString &, int, int, int) override {
        return std::nullopt;
    }
    std::optional<QString> askText(const QString &, const QString &, const QString &) override {
        return std::nullopt;
    }
    void showInformation(const QString &, const QString &message) override { reports << message; }
};

} // namespace

ExportResult exportDraft(const QString &fileName, const QString &outName) {
    const bool wif = fileName.endsWith(wifExtension, Qt::CaseInsensitive);
    if (fileName.endsWith(paletteExtension))
        return {false, {paletteInput.arg(fileName, paletteExtension)}};
    if (!wif && !isPatternFileName(fileName))
        return {false, {unknownInput.arg(fileName, patternExtension, wifExtension)}};

    TerminalDialogs dialogs;
    Patroonvormer designer(startupModel(), {1920, 1080}, dialogs);
    designer.setRoom({1920, 1080});
    designer.kiesaantallen();

    // Each kind is written by the command that writes it from the window.
    std::function<void()> write;
    if (isPatternFileName(outName) || pictureFormatFor(outName))
        write = [&] { designer.savefile(); };
    else if (outName.endsWith(wifExtension, Qt::CaseInsensitive))
        write = [&] { designer.wifexporteren(); };
    else if (outName.endsWith(QLatin1String(".rtf")) || outName.endsWith(QLatin1String(".txt")))
        write = [&] { designer.printbinding(); };
    else if (outName.endsWith(QLatin1String(".pdf")))
        write = [&] {
            makeDraftPdf(dialogs, designer.model(), designer.settings(), designer.patternFile(),
                         designer.filename());
        };
    else
        return {false, {unknownOutput.arg(outName)}};

    const bool read = wif ? designer.importWif(fileName) : designer.openDraftFile(fileName);
    ExportResult result{false, dialogs.reports};
    if (!read)
        return result;
    dialogs.reports.clear();
    dialogs.outName = outName;
    write();
    if (!dialogs.reports.isEmpty()) {
        result.messages = dialogs.reports;
        return result;
    }
    result.written = true;
    return result;
}

} // namespace zelk
