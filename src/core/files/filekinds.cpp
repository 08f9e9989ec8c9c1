#include "core/files/filekinds.h"

#include "core/files/draftfile.h"
#include "core/files/draftprintout.h"
#include "core/files/dtxreader.h"
#include "core/files/liftplantext.h"
#include "core/files/picturewriter.h"
#include "core/files/wifwriter.h"
#include "core/files/wporeader.h"

#include <QCoreApplication>

#include <array>

namespace zelk {

namespace {

template <typename Writer>
bool writeWith(const QString &fileName, const DraftModel &model, const Settings &settings,
               QString &error) {
    Writer writer;
    if (writer.write(fileName, model, settings))
        return true;
    error = writer.errorString();
    return false;
}

const auto textExtension = QStringLiteral(".txt");
const auto pdfExtension = QStringLiteral(".pdf");

// Another program's draft, which the import reads in place of the draft in hand.
FileKind importedKind(FileKindId id, const QString &program, const QString &extension,
                      DraftImporter importer) {
    const QString name = QCoreApplication::translate("FileKinds", "%1 bestand").arg(program);
    return {.id = id,
            .name = name,
            .aName = QCoreApplication::translate("FileKinds", "een %1 bestand").arg(program),
            .plural = QCoreApplication::translate("FileKinds", "%1 bestanden").arg(program),
            .extensions = {extension},
            .nameCase = Qt::CaseInsensitive,
            .readBy = FileCommand::Import,
            .importer = importer,
            .wholeDraft = true,
            .openRows = {{name, extension}}};
}

// The kinds the program only writes.
std::array<FileKind, 4> writtenKinds() {
    return {{
        {.id = FileKindId::Picture,
         .name = QCoreApplication::translate("FileKinds", "plaatje"),
         .aName = QCoreApplication::translate("FileKinds", "een plaatje"),
         .extensions = {pngExtension, jpegExtension},
         .writtenBy = FileCommand::SaveAs,
         .saveRows =
             {{QCoreApplication::translate("FileKinds", "patroon plaatje bewaren als jpeg file"),
               jpegExtension},
              {QCoreApplication::translate("FileKinds", "patroon plaatje bewaren als png file"),
               pngExtension}},
         .exported = true},
        {.id = FileKindId::Pdf,
         .name = QCoreApplication::translate("FileKinds", "PDF"),
         .aName = QCoreApplication::translate("FileKinds", "een PDF"),
         .extensions = {pdfExtension},
         .writtenBy = FileCommand::Pdf,
         .saveRows = {{QCoreApplication::translate("FileKinds", "patroon als PDF"), pdfExtension}},
         .exported = true},
        {.id = FileKindId::Printout,
         .name = QCoreApplication::translate("FileKinds", "de binding als tekst"),
         .aName = QCoreApplication::translate("FileKinds", "de binding als tekst"),
         .extensions = {rtfExtension, textExtension},
         .writtenBy = FileCommand::PrintBinding,
         .writer = &writeWith<DraftPrintoutWriter>,
         .saveRows =
             {{QCoreApplication::translate("FileKinds", "patroon binding bewaren als tekst file"),
               rtfExtension},
              {QCoreApplication::translate("FileKinds", "onopgemaakte tekst"), textExtension}},
         .exported = true},
        {.id = FileKindId::LiftplanText,
         .name = QCoreApplication::translate("FileKinds", "liftplan als tekst"),
         .aName = QCoreApplication::translate("FileKinds", "het liftplan als tekst"),
         .extensions = {textExtension},
         .writtenBy = FileCommand::LiftplanText,
         .writer = &writeWith<LiftplanText>,
         .saveRows = {{QCoreApplication::translate("FileKinds", "liftplan als tekst"),
                       textExtension}}},
    }};
}

// The order is that of the dialogs' rows and of the kinds every message names.
std::array<FileKind, 9> makeKinds() {
    const std::array<FileKind, 4> written = writtenKinds();
    const QList<FileType> wifRows{
        {QCoreApplication::translate("FileKinds", "WIF bestand"), wifExtension}};
    return {{
        {.id = FileKindId::Pattern,
         .name = QCoreApplication::translate("FileKinds", "patroonfile"),
         .aName = QCoreApplication::translate("FileKinds", "een patroonfile"),
         .plural = QCoreApplication::translate("FileKinds", "patroonfiles"),
         .extensions = {patternExtension},
         .readBy = FileCommand::Open,
         .wholeDraft = true,
         .openRows = {{QCoreApplication::translate("FileKinds", "patroon file"), patternExtension}},
         .writtenBy = FileCommand::SaveAs,
         .saveRows = {{QCoreApplication::translate("FileKinds", "patroonfiles"), patternExtension}},
         .exported = true},
        {.id = FileKindId::Palette,
         .name = QCoreApplication::translate("FileKinds", "kleurpalet"),
         .aName = QCoreApplication::translate("FileKinds", "een kleurpalet"),
         .plural = QCoreApplication::translate("FileKinds", "kleurpaletten"),
         .extensions = {paletteExtension},
         .readBy = FileCommand::Open,
         .openRows = {{QCoreApplication::translate("FileKinds", "draden keuze"), paletteExtension}},
         .writtenBy = FileCommand::SaveAs,
         .saveRows = {{QCoreApplication::translate("FileKinds", "kleurpalet bewaren"),
                       paletteExtension}},
         .takesOtherNames = true},
        {.id = FileKindId::Wif,
         .name = QCoreApplication::translate("FileKinds", "WIF bestand"),
         .aName = QCoreApplication::translate("FileKinds", "een WIF bestand"),
         .plural = QCoreApplication::translate("FileKinds", "WIF bestanden"),
         .extensions = {wifExtension},
         .nameCase = Qt::CaseInsensitive,
         .readBy = FileCommand::Import,
         .importer = &WifReader::readFile,
         .wholeDraft = true,
         .openRows = wifRows,
         .writtenBy = FileCommand::Export,
         .writer = &writeWith<WifWriter>,
         .saveRows = wifRows,
         .exported = true,
         .readsOtherNames = true},
        importedKind(FileKindId::Dtx, QStringLiteral("Fiberworks"), dtxExtension,
                     &DtxReader::readFile),
        importedKind(FileKindId::Wpo, QStringLiteral("WeavePoint"), wpoExtension,
                     &WpoReader::readFile),
        written[0],
        written[1],
        written[2],
        written[3],
    }};
}

template <typename Chosen>
const FileKind *firstKind(const QString &fileName, Chosen &&chosen) {
    for (const FileKind &kind : fileKinds())
        if (chosen(kind) && kind.matches(fileName))
            return &kind;
    return nullptr;
}

QString joined(const QStringList &items, const QString &lastJoin) {
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + lastJoin + items.last();
}

} // namespace

bool FileKind::matches(const QString &fileName) const {
    for (const QString &extension : extensions)
        if (fileName.endsWith(extension, nameCase))
            return true;
    return false;
}

std::span<const FileKind> fileKinds() {
    // Made again, in place, once the language has changed: a kind in hand stays valid.
    static std::array<FileKind, 9> kinds;
    static QString madeFor;
    const QString language = QCoreApplication::translate("FileKinds", "patroonfile");
    if (madeFor != language) {
        kinds = makeKinds();
        madeFor = language;
    }
    return kinds;
}

const FileKind &fileKind(FileKindId id) {
    for (const FileKind &kind : fileKinds())
        if (kind.id == id)
            return kind;
    Q_UNREACHABLE();
}

const FileKind *kindToOpen(const QString &fileName) {
    return firstKind(fileName, opensByName);
}

bool replacesDraft(const QString &fileName) {
    const FileKind *kind = kindToOpen(fileName);
    return !kind || kind->wholeDraft;
}

const FileKind *kindFor(FileCommand command, const QString &fileName) {
    const auto ofCommand = [command](const FileKind &kind) {
        return kind.readBy == command || kind.writtenBy == command;
    };
    if (const FileKind *kind = firstKind(fileName, ofCommand))
        return kind;
    const FileKind *only = nullptr;
    int count = 0;
    for (const FileKind &kind : fileKinds()) {
        if ((kind.takesOtherNames && kind.writtenBy == command) ||
            (kind.readsOtherNames && kind.readBy == command))
            return &kind;
        if (ofCommand(kind)) {
            only = &kind;
            ++count;
        }
    }
    return count == 1 ? only : nullptr;
}

const FileKind *kindToExport(const QString &fileName) {
    return firstKind(fileName, isExported);
}

QList<FileType> dialogRows(FileCommand command) {
    QList<FileType> rows;
    for (const FileKind &kind : fileKinds()) {
        if (kind.readBy == command)
            rows += kind.openRows;
        if (kind.writtenBy == command)
            rows += kind.saveRows;
    }
    return rows;
}

QString kindList(bool (*chosen)(const FileKind &), QString FileKind::*field,
                 const QString &lastJoin) {
    QStringList items;
    for (const FileKind &kind : fileKinds())
        if (chosen(kind))
            items << QStringLiteral("%1 (%2)").arg(kind.*field,
                                                   kind.extensions.join(QStringLiteral(", ")));
    return joined(items, lastJoin);
}

QString extensionList(bool (*chosen)(const FileKind &), const QString &lastJoin) {
    QStringList items;
    for (const FileKind &kind : fileKinds())
        if (chosen(kind))
            items += kind.extensions;
    return joined(items, lastJoin);
}

bool opensByName(const FileKind &kind) {
    return kind.readBy != FileCommand::None;
}

bool convertsWhole(const FileKind &kind) {
    return opensByName(kind) && kind.wholeDraft;
}

bool isExported(const FileKind &kind) {
    return kind.exported;
}

} // namespace zelk
