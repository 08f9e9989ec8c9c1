#include "core/designer/draftfiles.h"

#include "core/designer/dialogfolders.h"
#include "core/designer/dialogs.h"
#include "core/designer/draftdocument.h"
#include "core/designer/draftpainter.h"
#include "core/designer/filefailure.h"
#include "core/files/draftfilereader.h"
#include "core/files/draftfilewriter.h"
#include "core/files/draftprintout.h"
#include "core/files/filedigest.h"
#include "core/files/filekinds.h"
#include "core/files/picturewriter.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

namespace zelk {

namespace {

const char *const quitTitle = QT_TRANSLATE_NOOP("DraftFiles", "Quit");
const char *const quitQuestion = QT_TRANSLATE_NOOP("DraftFiles", "programma sluiten?");
const char *const saveDialogTitle = QT_TRANSLATE_NOOP("DraftFiles", "+Zelk   kies file");
const char *const firstOpenDialogTitle = QT_TRANSLATE_NOOP("DraftFiles", "+Zelk   filekeuze");
const char *const openDialogTitle = QT_TRANSLATE_NOOP("DraftFiles", "+Zelk kies file");
const char *const printDialogTitle =
    QT_TRANSLATE_NOOP("DraftFiles", "+Zelk   print binding naar rtf file");
const char *const liftplanTitle = QT_TRANSLATE_NOOP("DraftFiles", "+Zelk   liftplan als tekst");
const char *const saveChangesQuestion =
    QT_TRANSLATE_NOOP("DraftFiles", "Wijzigingen in %1 bewaren?");
const char *const changedOnDiskQuestion = QT_TRANSLATE_NOOP(
    "DraftFiles", "Het bestand %1 is intussen buiten +Zelk veranderd. Toch bewaren?");
const char *const deletedOnDiskQuestion = QT_TRANSLATE_NOOP(
    "DraftFiles", "Het bestand %1 is intussen buiten +Zelk verwijderd. Toch bewaren?");
const char *const paletteQuestion = QT_TRANSLATE_NOOP(
    "DraftFiles", "%1 wordt een kleurpalet, zonder inrijging, trapping en opbinding. Doorgaan?");
const char *const caseOfExtension = QT_TRANSLATE_NOOP(
    "DraftFiles",
    "Het bestand \"%1\" is niet geopend: +Zelk leest alleen namen die precies op %2 of %3 "
    "eindigen, in kleine letters. Het ontwerp is niet veranderd.");
const char *const notOpened = QT_TRANSLATE_NOOP(
    "DraftFiles",
    "Het bestand \"%1\" is niet geopend: +Zelk opent %2. Het ontwerp is niet veranderd.");
const char *const goneFromRecent = QT_TRANSLATE_NOOP(
    "DraftFiles",
    "Het bestand \"%1\" bestaat niet meer. Het is uit de lijst van recent geopende bestanden "
    "gehaald.");

const char *const pictureTitle =
    QT_TRANSLATE_NOOP("DraftFiles", "+Zelk   vakgrootte voor het plaatje");
const char *const pictureQuestion = QT_TRANSLATE_NOOP(
    "DraftFiles",
    "Het plaatje \"%1\" is te groot: %2, %3. Met een kleinere vakgrootte voor het plaatje "
    "(hoogstens %4) past het; de vakgrootte van het patroon blijft %5. Een PDF (.pdf) bevat het "
    "hele patroon.");
const char *const importTitle = QT_TRANSLATE_NOOP("DraftFiles", "+Zelk   WIF importeren");
const char *const exportTitle = QT_TRANSLATE_NOOP("DraftFiles", "+Zelk   WIF exporteren");
const char *const importedWithNotices =
    QT_TRANSLATE_NOOP("DraftFiles", "Het %1 %2 is ingelezen, met deze aanpassingen:");
const char *const pictureWork =
    QT_TRANSLATE_NOOP("DraftFiles", "Het plaatje \"%1\" wordt gemaakt…");
const char *const importWork = QT_TRANSLATE_NOOP("DraftFiles", "Het %1 \"%2\" wordt ingelezen…");

// Long work in two halves, the second done only when the weaver did not stop the first: the
// progress shows once the first takes long, with "Annuleren".
template <typename First, typename Second>
void inTwoSteps(Dialogs &dialogs, const QString &title, const QString &label, First first,
                Second second) {
    const std::unique_ptr<WorkProgress> progress = dialogs.startWork(title, label);
    if (progress && !progress->advance(0, 2))
        return;
    auto done = first();
    if (progress && !progress->advance(1, 2))
        return;
    second(std::move(done));
    if (progress)
        progress->advance(2, 2);
}

// The dialog of a command that lists kinds of files; it starts beside the current file.
FileDialogRequest kindsRequest(const QString &title, FileCommand command,
                               const QString &suggested = QString()) {
    return {title, dialogRows(command), suggested};
}

} // namespace

DraftFiles::DraftFiles(DraftDocument &document, Dialogs &dialogs, DraftPainter &painter,
                       DraftPlacement placement)
    : document_(document), dialogs_(dialogs), painter_(painter), placement_(std::move(placement)) {}

const DraftModel &DraftFiles::model() const {
    return document_.model();
}

const Settings &DraftFiles::settings() const {
    return document_.settings();
}

void DraftFiles::forgetFile() {
    filename_ = QStringLiteral("/");
    patternFile_.clear();
}

bool DraftFiles::on_totclosing() {
    if (document_.isModified())
        return maySetAside();
    return dialogs_.askOkCancel(QCoreApplication::translate("DraftFiles", quitTitle),
                                QCoreApplication::translate("DraftFiles", quitQuestion));
}

bool DraftFiles::maySetAside() {
    if (!document_.isModified())
        return true;
    switch (dialogs_.askSaveChanges(QCoreApplication::translate("DraftFiles", saveChangesQuestion)
                                        .arg(shownProjectName(model().projnaam)))) {
    case SaveChoice::Save:
        // Only a saved pattern file holds the draft: anything short of that stops the command.
        savefileas();
        return !document_.isModified();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

void DraftFiles::openRecent(const QString &fileName) {
    if (!QFileInfo::exists(fileName)) {
        recent_.remove(fileName);
        dialogs_.showError(QCoreApplication::translate("DraftFiles", goneFromRecent).arg(fileName));
        return;
    }
    // A palette joins the draft in hand; anything else takes its place.
    if (replacesDraft(fileName) && !maySetAside())
        return;
    openNamedFile(fileName);
}

void DraftFiles::recoverDraft(const DraftFileContent &copy, const QString &fileName,
                              const QString &projectName, const QByteArray &fileDigest) {
    DraftModel draft = startupModel();
    applyDraftFile(copy, draft);
    draft.projnaam = projectName.isEmpty() ? draft.projnaam : projectName;
    filename_ = fileName.isEmpty() ? QStringLiteral("/") : fileName;
    patternFile_ = isPatternFileName(fileName) ? fileName : QString();
    digestFile_ = filename_;
    digest_ = fileDigest;
    placement_.replaceDraft(std::move(draft), copy.settings);
    if (copy.profile)
        document_.keepBlocks(
            std::make_shared<const BlockDesign>(blockDesignOf(*copy.profile, document_.model())));
    document_.markUnsaved();
}

QString DraftFiles::chooseFileToOpen(FileDialogRequest request) {
    request.initialPath = dialogStartPath(request.initialPath, filename_);
    const QString name = dialogs_.chooseFileToOpen(request);
    rememberDialogFolder(name);
    return name;
}

QString DraftFiles::chooseFileToSave(FileDialogRequest request, FileType *chosenType) {
    request.initialPath = dialogStartPath(request.initialPath, filename_);
    const QString name = dialogs_.chooseFileToSave(request, chosenType);
    rememberDialogFolder(name);
    return name;
}

QString DraftFiles::writeChosenFile(const QString &title, FileCommand command,
                                    const QString &suggested) {
    const QString name = chooseFileToSave(kindsRequest(title, command, suggested));
    if (name.isEmpty())
        return {};
    const FileKind *kind = kindFor(command, name);
    Q_ASSERT(kind && kind->writer);
    QString error;
    if (!kind->writer(name, model(), settings(), error)) {
        showFileFailure(dialogs_, FileAction::Write, error);
        return {};
    }
    return name;
}

void DraftFiles::printbinding() {
    const QString name =
        chooseFileToSave(kindsRequest(QCoreApplication::translate("DraftFiles", printDialogTitle),
                                      FileCommand::PrintBinding, QString()));
    if (name.isEmpty())
        return;
    // Written here rather than through its file kind: the loom's plans come from around us.
    DraftPrintoutWriter writer;
    if (!writer.write(name, model(), settings(),
                      placement_.loomPlans ? placement_.loomPlans() : LoomPlanInfo{})) {
        showFileFailure(dialogs_, FileAction::Write, writer.errorString());
        return;
    }
    filename_ = name;
}

void DraftFiles::saveLiftplanText() {
    writeChosenFile(QCoreApplication::translate("DraftFiles", liftplanTitle),
                    FileCommand::LiftplanText);
}

void DraftFiles::openfile() {
    if (!maySetAside())
        return;
    FileDialogRequest request{QCoreApplication::translate("DraftFiles", openDialogTitle),
                              dialogRows(FileCommand::Open), filename_};
    if (filename_.isEmpty() || filename_ == QLatin1String("/"))
        request.title = QCoreApplication::translate("DraftFiles", firstOpenDialogTitle);
    const QString name = chooseFileToOpen(request);
    if (name.isEmpty())
        return;
    if (!isDraftFileName(name)) {
        filename_ = name;
        // A draft's name in other letters is read as no draft; say so rather than nothing.
        if (name.endsWith(patternExtension, Qt::CaseInsensitive) ||
            name.endsWith(paletteExtension, Qt::CaseInsensitive))
            dialogs_.showError(QCoreApplication::translate("DraftFiles", caseOfExtension)
                                   .arg(name, patternExtension, paletteExtension));
        painter_.fullRedraw();
        return;
    }
    openDraftFile(name);
}

void DraftFiles::openNamedFile(const QString &fileName) {
    if (const FileKind *kind = kindToOpen(fileName))
        openFileOfKind(*kind, fileName);
    else
        dialogs_.showError(
            QCoreApplication::translate("DraftFiles", notOpened)
                .arg(fileName, kindList(opensByName, &FileKind::plural,
                                        QCoreApplication::translate("DraftFiles", " en "))));
}

bool DraftFiles::openFileOfKind(const FileKind &kind, const QString &fileName) {
    return kind.importer ? importDraft(kind, fileName) : openDraftFile(fileName);
}

bool DraftFiles::openDraftFile(const QString &fileName) {
    const ReadResult<DraftFileContent> result = DraftFileReader::read(fileName);
    // Nothing changes, and "Bewaar" keeps writing where it did, not over this file.
    if (!result.ok())
        return showFileFailure(dialogs_, FileAction::Read, result.errorString());
    const DraftFileContent &loaded = result.value();
    filename_ = fileName;
    digestFile_ = fileName;
    digest_ = loaded.digest;
    recent_.add(fileName);
    if (loaded.kind == DraftFileKind::Pattern) {
        DraftModel draft = model();
        applyDraftFile(loaded, draft);
        draft.projnaam = projectNameOf(fileName);
        patternFile_ = fileName;
        placement_.replaceDraft(std::move(draft), loaded.settings);
        if (loaded.profile)
            document_.keepBlocks(std::make_shared<const BlockDesign>(
                blockDesignOf(*loaded.profile, document_.model())));
        return true;
    }
    // A palette changes the threads and the settings of the draft in hand: a step like others.
    // It stores no number of picks, nor whether the treadling is a liftplan: the draft keeps
    // its own.
    Settings fromPalette = loaded.settings;
    fromPalette.aantalinslagen = settings().aantalinslagen;
    fromPalette.liftplan = settings().liftplan;
    const Settings next = placement_.takeSettings(fromPalette);
    if (!document_.rewrite(QCoreApplication::translate("DraftFiles", "kleurpalet openen"),
                           [&](DraftState &state) {
                               applyDraftFile(loaded, state.model);
                               state.settings = next;
                           }))
        painter_.fullRedraw();
    return true;
}

void DraftFiles::savefileas() {
    if (!isPatternFileName(filename_)) {
        savefile();
        return;
    }
    // Another program, or another +Zelk, may have saved there or removed the file since: its
    // work is not lost without a word.
    const DiskState seen = diskState(filename_);
    if (const QString question = outsideChangeQuestion(seen); !question.isEmpty()) {
        switch (dialogs_.askSaveChangedFile(question)) {
        case ChangedFileChoice::Save:
            break;
        case ChangedFileChoice::SaveAs:
            savefile();
            return;
        case ChangedFileChoice::Cancel:
            return;
        }
    }
    writeDraftFile(filename_, DraftFileKind::Pattern, &seen);
}

QString DraftFiles::outsideChangeQuestion(const DiskState &seen) const {
    const QByteArray known = fileDigest();
    if (known.isEmpty())
        return {};
    const QString name = QFileInfo(filename_).fileName();
    if (!seen.exists)
        return QCoreApplication::translate("DraftFiles", deletedOnDiskQuestion).arg(name);
    return seen.digest && *seen.digest != known
               ? QCoreApplication::translate("DraftFiles", changedOnDiskQuestion).arg(name)
               : QString();
}

void DraftFiles::savefile() {
    FileType chosenType;
    const QString name =
        chooseFileToSave(kindsRequest(QCoreApplication::translate("DraftFiles", saveDialogTitle),
                                      FileCommand::SaveAs),
                         &chosenType);
    if (name.isEmpty())
        return;
    const FileKindId kind = kindFor(FileCommand::SaveAs, name)->id;
    if (kind == FileKindId::Picture) {
        exportPicture(name);
        return;
    }
    // A failed write leaves the title, the project and what "Bewaar" writes to as they were.
    const bool pattern = kind == FileKindId::Pattern;
    if (!pattern && chosenType.extension == patternExtension && !paletteMeant(name))
        return;
    if (!writeDraftFile(name, pattern ? DraftFileKind::Pattern : DraftFileKind::Palette))
        return;
    filename_ = name;
    if (pattern)
        document_.setProjectName(projectNameOf(name));
}

bool DraftFiles::paletteMeant(const QString &fileName) {
    return dialogs_.askYesNo(QStringLiteral("+Zelk"),
                             QCoreApplication::translate("DraftFiles", paletteQuestion)
                                 .arg(QFileInfo(fileName).fileName()));
}

bool DraftFiles::writeDraftFile(const QString &fileName, DraftFileKind kind,
                                const DiskState *seen) {
    DraftFileWriter writer;
    if (!writer.write(fileName, kind, settings(), model(), seen, document_.state().blocks.get()))
        return showFileFailure(dialogs_, FileAction::Write, writer.errorString());
    digestFile_ = fileName;
    digest_ = writer.digest();
    recent_.add(fileName);
    // Only a pattern file holds the whole draft.
    if (kind == DraftFileKind::Pattern) {
        patternFile_ = fileName;
        document_.markSaved();
    }
    return true;
}

void DraftFiles::exportPicture(const QString &fileName) {
    PictureWriter writer;
    int cellSize = settings().vakgr;
    const QString problem = PictureWriter::sizeProblem(fileName, placement_.pictureSize(cellSize));
    if (!problem.isEmpty()) {
        const std::optional<int> chosen = pictureCellSize(fileName, problem);
        if (!chosen)
            return;
        cellSize = *chosen;
    }
    // The whole draft, however little of it the window holds; the memory for so large an image
    // may be short. Stopped before it is written, no file changes.
    inTwoSteps(
        dialogs_, QCoreApplication::translate("DraftFiles", saveDialogTitle),
        QCoreApplication::translate("DraftFiles", pictureWork).arg(fileName),
        [&] { return placement_.picture(cellSize); },
        [&](const QImage &picture) {
            if (picture.isNull() ? !writer.noMemoryFor(fileName, placement_.pictureSize(cellSize))
                                 : !writer.write(fileName, picture)) {
                showFileFailure(dialogs_, FileAction::Write, writer.errorString());
                return;
            }
            filename_ = fileName;
        });
}

std::optional<int> DraftFiles::pictureCellSize(const QString &fileName, const QString &problem) {
    const QSize size = placement_.pictureSize(settings().vakgr);
    int largest = settings().vakgr - 1;
    while (largest >= smallestCellSize &&
           !PictureWriter::sizeProblem(fileName, placement_.pictureSize(largest)).isEmpty())
        --largest;
    if (largest < smallestCellSize) {
        PictureWriter writer;
        writer.fits(fileName, size);
        showFileFailure(dialogs_, FileAction::Write, writer.errorString());
        return std::nullopt;
    }
    return dialogs_.askNumber(QCoreApplication::translate("DraftFiles", pictureTitle),
                              QCoreApplication::translate("DraftFiles", pictureQuestion)
                                  .arg(fileName, pictureSizeText(size), problem)
                                  .arg(largest)
                                  .arg(settings().vakgr),
                              largest, smallestCellSize, largest);
}

void DraftFiles::wifimporteren() {
    if (!maySetAside())
        return;
    const QString name = chooseFileToOpen(
        kindsRequest(QCoreApplication::translate("DraftFiles", importTitle), FileCommand::Import));
    if (name.isEmpty())
        return;
    if (const FileKind *kind = kindFor(FileCommand::Import, name))
        importDraft(*kind, name);
    else
        openNamedFile(name);
}

bool DraftFiles::importWif(const QString &name) {
    return importDraft(fileKind(FileKindId::Wif), name);
}

bool DraftFiles::importDraft(const FileKind &kind, const QString &name) {
    // Stopped while the file is read, the draft stays as it was.
    bool imported = false;
    inTwoSteps(
        dialogs_, QCoreApplication::translate("DraftFiles", importTitle),
        QCoreApplication::translate("DraftFiles", importWork).arg(kind.name, name),
        [&] { return kind.importer(name); },
        [&](const ReadResult<WifDraft> &result) { imported = applyImported(kind, name, result); });
    return imported;
}

bool DraftFiles::applyImported(const FileKind &kind, const QString &name,
                               const ReadResult<WifDraft> &result) {
    // Nothing changes, and "Bewaar" keeps writing where it did, not over this file.
    if (!result.ok())
        return showFileFailure(dialogs_, FileAction::Read, result.errorString());

    // Loaded as a pattern file is: every part in place, the cell size kept.
    const WifDraft &draft = result.value();
    Settings next = draft.settings;
    next.vakgr = settings().vakgr;
    DraftModel loaded = model();
    for (int t = 1; t < threadCount; ++t)
        loaded.draadEigensch[t] = draft.threads[t];
    loaded.draad = draft.draad;
    loaded.inslag = draft.inslag;
    loaded.trapper = draft.trapper;
    loaded.projnaam = draft.projnaam;
    filename_ = name;
    // The draft now comes from the WIF file: no pattern file holds it.
    patternFile_.clear();
    recent_.add(name);
    placement_.replaceDraft(std::move(loaded), next);
    if (!draft.notices.isEmpty())
        dialogs_.showError(
            QCoreApplication::translate("DraftFiles", importedWithNotices).arg(kind.name, name) +
            QLatin1Char('\n') + draft.notices.join(QLatin1Char('\n')));
    return true;
}

void DraftFiles::wifexporteren() {
    const QString name = writeChosenFile(
        QCoreApplication::translate("DraftFiles", exportTitle), FileCommand::Export,
        besidePatternFile(patternFile_, fileKind(FileKindId::Wif).extensions.first()));
    if (name.isEmpty())
        return;
    filename_ = name;
    recent_.add(name);
}

} // namespace zelk
