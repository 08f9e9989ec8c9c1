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
#include "core/files/liftplantext.h"
#include "core/files/picturewriter.h"
#include "core/files/wifreader.h"
#include "core/files/wifwriter.h"

#include <QFileInfo>

namespace zelk {

namespace {

const auto quitTitle = QStringLiteral("Quit");
const auto quitQuestion = QStringLiteral("programma sluiten?");
const auto saveDialogTitle = QStringLiteral("+Zelk   kies file");
const auto firstOpenDialogTitle = QStringLiteral("+Zelk   filekeuze");
const auto openDialogTitle = QStringLiteral("+Zelk kies file");
const auto printDialogTitle = QStringLiteral("+Zelk   print binding naar rtf file");
const auto rtfTypeLabel = QStringLiteral("patroon binding bewaren als tekst file");
const auto textTypeLabel = QStringLiteral("onopgemaakte tekst");
const auto liftplanTitle = QStringLiteral("+Zelk   liftplan als tekst");
const auto liftplanTypeLabel = QStringLiteral("liftplan als tekst");
const auto saveChangesQuestion = QStringLiteral("Wijzigingen in %1 bewaren?");
const auto changedOnDiskQuestion =
    QStringLiteral("Het bestand %1 is intussen buiten +Zelk veranderd. Toch bewaren?");
const auto patternTypeLabel = QStringLiteral("patroonfiles");
const auto paletteQuestion =
    QStringLiteral("%1 wordt een kleurpalet, zonder inrijging, trapping en opbinding. Doorgaan?");
const auto caseOfExtension = QStringLiteral(
    "Het bestand \"%1\" is niet geopend: +Zelk leest alleen namen die precies op %2 of %3 "
    "eindigen, in kleine letters. Het ontwerp is niet veranderd.");
const auto goneFromRecent = QStringLiteral(
    "Het bestand \"%1\" bestaat niet meer. Het is uit de lijst van recent geopende bestanden "
    "gehaald.");

const auto importTitle = QStringLiteral("+Zelk   WIF importeren");
const auto exportTitle = QStringLiteral("+Zelk   WIF exporteren");
const auto wifType = FileType{QStringLiteral("WIF bestand"), QStringLiteral(".wif")};

// The dialog starts beside the current file.
FileDialogRequest wifRequest(const QString &title) {
    return {title, {wifType}, QString()};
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
    return dialogs_.askOkCancel(quitTitle, quitQuestion);
}

bool DraftFiles::maySetAside() {
    if (!document_.isModified())
        return true;
    switch (dialogs_.askSaveChanges(saveChangesQuestion.arg(model().projnaam))) {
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
        dialogs_.showError(goneFromRecent.arg(fileName));
        return;
    }
    // A palette joins the draft in hand; anything else takes its place.
    if (!fileName.endsWith(paletteExtension) && !maySetAside())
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

void DraftFiles::printbinding() {
    const QString name = chooseFileToSave(
        {printDialogTitle,
         {{rtfTypeLabel, QStringLiteral(".rtf")}, {textTypeLabel, QStringLiteral(".txt")}},
         QString()});
    if (name.isEmpty())
        return;
    DraftPrintoutWriter writer;
    if (!writer.write(name, model(), settings())) {
        showFileFailure(dialogs_, FileAction::Write, writer.errorString());
        return;
    }
    filename_ = name;
}

void DraftFiles::saveLiftplanText() {
    const QString name =
        chooseFileToSave({liftplanTitle, {{liftplanTypeLabel, QStringLiteral(".txt")}}, QString()});
    if (name.isEmpty())
        return;
    LiftplanText writer;
    if (!writer.write(name, model(), settings()))
        showFileFailure(dialogs_, FileAction::Write, writer.errorString());
}

void DraftFiles::openfile() {
    if (!maySetAside())
        return;
    FileDialogRequest request{openDialogTitle,
                              {{QStringLiteral("patroon file"), QStringLiteral(".kzpp")},
                               {QStringLiteral("draden keuze"), QStringLiteral(".kzpk")}},
                              filename_};
    if (filename_.isEmpty() || filename_ == QLatin1String("/"))
        request.title = firstOpenDialogTitle;
    const QString name = chooseFileToOpen(request);
    if (name.isEmpty())
        return;
    if (!isDraftFileName(name)) {
        filename_ = name;
        // A draft's name in other letters is read as no draft; say so rather than nothing.
        if (name.endsWith(patternExtension, Qt::CaseInsensitive) ||
            name.endsWith(paletteExtension, Qt::CaseInsensitive))
            dialogs_.showError(caseOfExtension.arg(name, patternExtension, paletteExtension));
        painter_.fullRedraw();
        return;
    }
    openDraftFile(name);
}

void DraftFiles::openNamedFile(const QString &fileName) {
    if (fileName.endsWith(wifExtension, Qt::CaseInsensitive))
        importWif(fileName);
    else if (isDraftFileName(fileName))
        openDraftFile(fileName);
    else
        dialogs_.showError(
            QStringLiteral("Het bestand \"%1\" is niet geopend: +Zelk opent patroonfiles (%2), "
                           "kleurpaletten (%3) en WIF bestanden (%4). Het ontwerp is niet "
                           "veranderd.")
                .arg(fileName, patternExtension, paletteExtension, wifExtension));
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
        return true;
    }
    // A palette changes the threads and the settings of the draft in hand: a step like others.
    // It stores no number of picks, nor whether the treadling is a liftplan: the draft keeps
    // its own.
    Settings fromPalette = loaded.settings;
    fromPalette.aantalinslagen = settings().aantalinslagen;
    fromPalette.liftplan = settings().liftplan;
    const Settings next = placement_.takeSettings(fromPalette);
    if (!document_.rewrite(QStringLiteral("kleurpalet openen"), [&](DraftState &state) {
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
    // Another program, or another +Zelk, may have saved there since: its work is not lost
    // without a word.
    if (changedBehindOurBack()) {
        switch (dialogs_.askSaveChangedFile(
            changedOnDiskQuestion.arg(QFileInfo(filename_).fileName()))) {
        case ChangedFileChoice::Save:
            break;
        case ChangedFileChoice::SaveAs:
            savefile();
            return;
        case ChangedFileChoice::Cancel:
            return;
        }
    }
    writeDraftFile(filename_, DraftFileKind::Pattern);
}

bool DraftFiles::changedBehindOurBack() const {
    const QByteArray known = fileDigest();
    if (known.isEmpty())
        return false;
    const std::optional<QByteArray> now = digestOnDisk(filename_);
    return now && *now != known;
}

void DraftFiles::savefile() {
    FileType chosenType;
    const QString name = chooseFileToSave(
        {saveDialogTitle,
         {{patternTypeLabel, QStringLiteral(".kzpp")},
          {QStringLiteral("kleurpalet bewaren"), QStringLiteral(".kzpk")},
          {QStringLiteral("patroon plaatje bewaren als jpeg file"), QStringLiteral(".jpg")},
          {QStringLiteral("patroon plaatje bewaren als png file"), QStringLiteral(".png")}},
         QString()},
        &chosenType);
    if (name.isEmpty())
        return;
    if (pictureFormatFor(name)) {
        exportPicture(name);
        return;
    }
    // A failed write leaves the title, the project and what "Bewaar" writes to as they were.
    const bool pattern = isPatternFileName(name);
    if (!pattern && chosenType.label == patternTypeLabel && !paletteMeant(name))
        return;
    if (!writeDraftFile(name, pattern ? DraftFileKind::Pattern : DraftFileKind::Palette))
        return;
    filename_ = name;
    if (pattern)
        document_.setProjectName(projectNameOf(name));
}

bool DraftFiles::paletteMeant(const QString &fileName) {
    return dialogs_.askYesNo(QStringLiteral("+Zelk"),
                             paletteQuestion.arg(QFileInfo(fileName).fileName()));
}

bool DraftFiles::writeDraftFile(const QString &fileName, DraftFileKind kind) {
    DraftFileWriter writer;
    if (!writer.write(fileName, kind, settings(), model()))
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
    // The whole draft, however little of it the window holds.
    if (!writer.write(fileName, painter_.wholePicture())) {
        showFileFailure(dialogs_, FileAction::Write, writer.errorString());
        return;
    }
    filename_ = fileName;
}

void DraftFiles::wifimporteren() {
    if (!maySetAside())
        return;
    const QString name = chooseFileToOpen(wifRequest(importTitle));
    if (!name.isEmpty())
        importWif(name);
}

bool DraftFiles::importWif(const QString &name) {
    const ReadResult<WifDraft> result = WifReader::readFile(name);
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
            QStringLiteral("Het WIF bestand %1 is ingelezen, met deze aanpassingen:").arg(name) +
            QLatin1Char('\n') + draft.notices.join(QLatin1Char('\n')));
    return true;
}

void DraftFiles::wifexporteren() {
    const QString name = chooseFileToSave(wifRequest(exportTitle));
    if (name.isEmpty())
        return;
    WifWriter writer;
    if (!writer.write(name, model(), settings())) {
        showFileFailure(dialogs_, FileAction::Write, writer.errorString());
        return;
    }
    filename_ = name;
    recent_.add(name);
}

} // namespace zelk
