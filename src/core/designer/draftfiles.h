#pragma once

#include "core/designer/recentfiles.h"
#include "core/files/loomplanpart.h"
#include "core/files/readresult.h"
#include "core/files/wifreader.h"
#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

#include <functional>

namespace zelk {

class DraftDocument;
class DraftPainter;
class Dialogs;
struct FileDialogRequest;
struct FileType;
struct DiskState;
struct DraftFileContent;
struct FileKind;
enum class DraftFileKind;
enum class FileCommand;

// What the file commands ask of the designer around them.
struct DraftPlacement {
    // A loaded draft takes the place of the one in hand, with a fresh history.
    std::function<void(DraftModel, Settings)> replaceDraft;
    // A palette's settings as they come into force on this screen; the sliders show them.
    std::function<Settings(const Settings &)> takeSettings;
    // The size of the whole draft canvas at a cell size, and its picture: the view shown, painted
    // at that size for the picture alone (a null image when there is no memory for it).
    std::function<QSize(int cellSize)> pictureSize;
    std::function<QImage(int cellSize)> picture;
    // What the printout carries for the loom beyond the draft, as far as it is at hand.
    std::function<LoomPlanInfo()> loomPlans;
};

// The designer's file commands: open, save, import, export, print, the recent files, the
// current file's name and what it held, and the texts of their dialogs. Whatever a file brings
// goes to the document as a step or a new draft; the painter shows it.
class DraftFiles {
  public:
    DraftFiles(DraftDocument &document, Dialogs &dialogs, DraftPainter &painter,
               DraftPlacement placement);

    const QString &filename() const { return filename_; }
    // The pattern file the draft was last opened from or saved to; empty when there is none.
    const QString &patternFile() const { return patternFile_; }
    const RecentFiles &recentFiles() const { return recent_; }
    // What the current file held when this program last read or wrote it (contentDigest); empty
    // when unknown. "Bewaar" asks before it overwrites a file that holds something else now.
    QByteArray fileDigest() const { return digestFile_ == filename_ ? digest_ : QByteArray(); }

    // True when the user agreed to close the program: with unsaved changes after saving or
    // discarding them, else after "programma sluiten?".
    bool on_totclosing();
    // Before the draft in hand is set aside: with unsaved changes the weaver saves ("Bewaar"),
    // discards or cancels them. True when the command may go on.
    bool maySetAside();
    // "Nieuw": no file holds the draft any more.
    void forgetFile();
    void openRecent(const QString &fileName);
    void recoverDraft(const DraftFileContent &copy, const QString &fileName,
                      const QString &projectName, const QByteArray &fileDigest);

    void openfile();
    // "Bewaar": writes the pattern file the draft came from, or asks for a name as "Bewaar als"
    // does when there is none.
    void savefileas();
    // "Bewaar als": asks for a name and writes a pattern, a palette or a picture there.
    void savefile();
    void printbinding();
    // Per pick the shafts that rise, as plain text for a table loom or a dobby.
    void saveLiftplanText();
    void wifimporteren();
    void wifexporteren();
    // Opens a file of any kind the program reads, by its name; any other name is refused with a
    // message.
    void openNamedFile(const QString &fileName);
    // Reads the file as its kind's command does after its dialog; false after telling why not.
    bool openFileOfKind(const FileKind &kind, const QString &fileName);
    bool openDraftFile(const QString &fileName);
    bool importWif(const QString &fileName);

  private:
    friend struct TestAccess;
    const DraftModel &model() const;
    const Settings &settings() const;
    // The chosen name, or the empty text when the user cancelled. A request without a path of
    // its own starts beside the current file, or where the weaver's files were last.
    QString chooseFileToOpen(FileDialogRequest request);
    QString chooseFileToSave(FileDialogRequest request, FileType *chosenType = nullptr);
    // Another program's draft, read by the kind's importer, in place of the draft in hand.
    bool importDraft(const FileKind &kind, const QString &fileName);
    bool applyImported(const FileKind &kind, const QString &fileName,
                       const ReadResult<WifDraft> &result);
    // Asks for a name with the command's dialog and writes the draft there as the kind the name
    // asks for; the name written, else empty after cancelling or showing the failure.
    QString writeChosenFile(const QString &title, FileCommand command,
                            const QString &suggested = QString());
    // "Bewaar als" to a ".jpg" or ".png" name: the draft canvas as it shows now.
    void exportPicture(const QString &fileName);
    // Too large a picture at the draft's cell size: the cell size the weaver chooses for the
    // picture alone, or empty when none will do or the weaver cancels (after saying why).
    std::optional<int> pictureCellSize(const QString &fileName, const QString &problem);
    // Writes the draft to fileName; false after showing the failure. With seen, only over the
    // file as it was seen then.
    bool writeDraftFile(const QString &fileName, DraftFileKind kind,
                        const DiskState *seen = nullptr);
    // The question to ask when the current pattern file, as seen now, holds something other
    // than what this program last read from it or wrote to it, or is gone; empty when it is as
    // left.
    QString outsideChangeQuestion(const DiskState &seen) const;
    // "Bewaar als" chose the draft's type but a name that writes a palette: true to go on.
    bool paletteMeant(const QString &fileName);

    DraftDocument &document_;
    Dialogs &dialogs_;
    DraftPainter &painter_;
    DraftPlacement placement_;
    QString filename_ = QStringLiteral("/");
    QString patternFile_;
    // The file this program last read or wrote, and the fingerprint of its bytes then.
    QString digestFile_;
    QByteArray digest_;
    RecentFiles recent_;
};

} // namespace zelk
