#include "core/files/filekinds.h"

#include "core/files/draftfile.h"
#include "core/files/draftprintout.h"
#include "core/files/dtxreader.h"
#include "core/files/liftplantext.h"
#include "core/files/picturewriter.h"
#include "core/files/wifwriter.h"
#include "core/files/wporeader.h"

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
    const QString name = program + QStringLiteral(" bestand");
    return {.id = id,
            .name = name,
            .aName = QStringLiteral("een ") + name,
            .plural = program + QStringLiteral(" bestanden"),
            .extensions = {extension},
            .nameCase = Qt::CaseInsensitive,
            .readBy = FileCommand::Import,
            .importer = importer,
            .wholeDraft = true,
            .openRows = {{name, extension}}};
}

// The order is that of the dialogs' rows and of the kinds every message names.
std::array<FileKind, 9> makeKinds() {
    const QList<FileType> wifRows{{QStringLiteral("WIF bestand"), wifExtension}};
    return {{
        {.id = FileKindId::Pattern,
         .name = QStringLiteral("patroonfile"),
         .aName = QStringLiteral("een patroonfile"),
         .plural = QStringLiteral("patroonfiles"),
         .extensions = {patternExtension},
         .readBy = FileCommand::Open,
         .wholeDraft = true,
         .openRows = {{QStringLiteral("patroon file"), patternExtension}},
         .writtenBy = FileCommand::SaveAs,
         .saveRows = {{QStringLiteral("patroonfiles"), patternExtension}},
         .exported = true},
        {.id = FileKindId::Palette,
         .name = QStringLiteral("kleurpalet"),
         .aName = QStringLiteral("een kleurpalet"),
         .plural = QStringLiteral("kleurpaletten"),
         .extensions = {paletteExtension},
         .readBy = FileCommand::Open,
         .openRows = {{QStringLiteral("draden keuze"), paletteExtension}},
         .writtenBy = FileCommand::SaveAs,
         .saveRows = {{QStringLiteral("kleurpalet bewaren"), paletteExtension}},
         .takesOtherNames = true},
        {.id = FileKindId::Wif,
         .name = QStringLiteral("WIF bestand"),
         .aName = QStringLiteral("een WIF bestand"),
         .plural = QStringLiteral("WIF bestanden"),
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
        {.id = FileKindId::Picture,
         .name = QStringLiteral("plaatje"),
         .aName = QStringLiteral("een plaatje"),
         .extensions = {pngExtension, jpegExtension},
         .writtenBy = FileCommand::SaveAs,
         .saveRows = {{QStringLiteral("patroon plaatje bewaren als jpeg file"), jpegExtension},
                      {QStringLiteral("patroon plaatje bewaren als png file"), pngExtension}},
         .exported = true},
        {.id = FileKindId::Pdf,
         .name = QStringLiteral("PDF"),
         .aName = QStringLiteral("een PDF"),
         .extensions = {pdfExtension},
         .writtenBy = FileCommand::Pdf,
         .saveRows = {{QStringLiteral("patroon als PDF"), pdfExtension}},
         .exported = true},
        {.id = FileKindId::Printout,
         .name = QStringLiteral("de binding als tekst"),
         .aName = QStringLiteral("de binding als tekst"),
         .extensions = {rtfExtension, textExtension},
         .writtenBy = FileCommand::PrintBinding,
         .writer = &writeWith<DraftPrintoutWriter>,
         .saveRows = {{QStringLiteral("patroon binding bewaren als tekst file"), rtfExtension},
                      {QStringLiteral("onopgemaakte tekst"), textExtension}},
         .exported = true},
        {.id = FileKindId::LiftplanText,
         .name = QStringLiteral("liftplan als tekst"),
         .aName = QStringLiteral("het liftplan als tekst"),
         .extensions = {textExtension},
         .writtenBy = FileCommand::LiftplanText,
         .writer = &writeWith<LiftplanText>,
         .saveRows = {{QStringLiteral("liftplan als tekst"), textExtension}}},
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
    static const std::array<FileKind, 9> kinds = makeKinds();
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
