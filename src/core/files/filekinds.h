#pragma once

#include "core/files/filetype.h"
#include "core/files/readresult.h"
#include "core/files/wifreader.h"
#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

namespace zelk {

// The File menu's commands that read or write files by kind; each lists its kinds' rows in its
// file dialog, in the order of the table.
enum class FileCommand {
    None,
    Open,         // "Open": the draft files
    Import,       // "WIF importeren": other programs' drafts
    SaveAs,       // "Bewaar als": pattern, palette, picture
    PrintBinding, // "print binding"
    LiftplanText, // "liftplan als tekst"
    Export,       // "WIF exporteren"
    Pdf,          // "PDF maken…"
};

// Which kind it is, for the commands that write several kinds in their own way.
enum class FileKindId { Pattern, Palette, Picture, Wif, Dtx, Wpo, Pdf, Printout, LiftplanText };

// Reads another program's draft, fitted into ours, as a whole or not at all.
using DraftImporter = ReadResult<WifDraft> (*)(const QString &fileName);
// Writes the draft; false with a Dutch message naming the file in `error`.
using DraftWriter = bool (*)(const QString &fileName, const DraftModel &model,
                             const Settings &settings, QString &error);

// One kind of file the program reads or writes: its names in messages, its extensions, the
// rows of the dialogs that list it, and what reads and writes it.
struct FileKind {
    FileKindId id = FileKindId::Pattern;
    QString name{};   // as the command line's help names it: "patroonfile"
    QString aName{};  // in a sentence: "een patroonfile"
    QString plural{}; // "patroonfiles"; empty for a kind that is only written
    // In the order messages name them; a name is of this kind when it ends in one of them.
    QStringList extensions{};
    Qt::CaseSensitivity nameCase = Qt::CaseSensitive;

    FileCommand readBy = FileCommand::None;
    // For a kind that is imported; the draft files have a reader of their own.
    DraftImporter importer = nullptr;
    // Read in place of the draft in hand; otherwise it joins it (a palette).
    bool wholeDraft = false;
    QList<FileType> openRows{};

    FileCommand writtenBy = FileCommand::None;
    // For a kind its command writes from the draft alone.
    DraftWriter writer = nullptr;
    QList<FileType> saveRows{};
    // `zelk --export` writes it for its extensions.
    bool exported = false;
    // Its command, listing other kinds too, writes it under a name of no kind of its own.
    bool takesOtherNames = false;
    // Its command, listing other kinds too, reads a name of no kind of its own as this kind.
    bool readsOtherNames = false;

    bool matches(const QString &fileName) const;
};

// Every kind, in the order the dialogs list them.
std::span<const FileKind> fileKinds();
const FileKind &fileKind(FileKindId id);

// The kind the program opens by this name, whatever command reads it; null for none.
const FileKind *kindToOpen(const QString &fileName);
// Whether opening the name sets the draft in hand aside (a palette joins it instead); a name the
// program does not open is refused only after the draft in hand is seen to.
bool replacesDraft(const QString &fileName);
// The kind a command reads or writes under this name: the one the name ends as, else the
// command's only kind, else the one it takes other names for; null when there is none.
const FileKind *kindFor(FileCommand command, const QString &fileName);
// The kind `zelk --export` writes for this name; null when it writes none.
const FileKind *kindToExport(const QString &fileName);

// The rows of a command's dialog.
QList<FileType> dialogRows(FileCommand command);

// Kinds named for a message: "patroonfiles (.kzpp), kleurpaletten (.kzpk) en WIF bestanden
// (.wif)", each by the name `field` picks, the last joined by `lastJoin` (" en ", " of ").
QString kindList(bool (*chosen)(const FileKind &), QString FileKind::*field,
                 const QString &lastJoin);
// The extensions of those kinds, as "(.kzpp of .wif)" lists them: ".kzpp of .wif".
QString extensionList(bool (*chosen)(const FileKind &), const QString &lastJoin);

// Which kinds a list names.
bool opensByName(const FileKind &kind);
bool convertsWhole(const FileKind &kind);
bool isExported(const FileKind &kind);

} // namespace zelk
