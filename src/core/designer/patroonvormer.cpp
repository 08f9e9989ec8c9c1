#include "patroonvormer.h"

#include "core/canvas/canvascolour.h"
#include "core/canvas/draftspot.h"
#include "core/canvas/draftstyle.h"
#include "core/canvas/threadbars.h"
#include "core/designer/dialogfolders.h"
#include "core/designer/dialogs.h"
#include "core/editing/blockedits.h"
#include "core/editing/blockselection.h"
#include "core/files/draftfilereader.h"
#include "core/files/draftfilewriter.h"
#include "core/files/draftprintout.h"
#include "core/files/filedigest.h"
#include "core/files/pictureexport.h"
#include "core/files/wifreader.h"
#include "core/views/blackwhiteview.h"
#include "core/views/draftgrid.h"
#include "core/views/drawdownpainter.h"
#include "core/views/floatcheck.h"
#include "core/views/impressionview.h"

#include <QFileInfo>

#include <algorithm>

namespace zelk {

namespace {

const auto titlePrefix =
    QStringLiteral("+Zelk                 patroonontwerpen                                       ");
const auto quitTitle = QStringLiteral("Quit");
const auto quitQuestion = QStringLiteral("programma sluiten?");
const auto saveDialogTitle = QStringLiteral("+Zelk   kies file");
const auto firstOpenDialogTitle = QStringLiteral("+Zelk   filekeuze");
const auto openDialogTitle = QStringLiteral("+Zelk kies file");
const auto printDialogTitle = QStringLiteral("+Zelk   print binding naar rtf file");
const auto rtfTypeLabel = QStringLiteral("patroon binding bewaren als tekst file");
const auto textTypeLabel = QStringLiteral("onopgemaakte tekst");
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

} // namespace

Patroonvormer::Patroonvormer(DraftModel model, ScreenSize screen, Dialogs &dialogs,
                             QRgb paletteBackground)
    : document_(std::move(model)), room_(screen), dialogs_(dialogs),
      resultaat1_(canvasWidth(screen), canvasHeight(screen), backgroundColour),
      kleurpal2_(paletteWidth, paletteHeight, paletteBackground) {
    resultaat1_.rect(0, 0, breed(), hoog(), backgroundColour, namedBlack);
    QObject::connect(&document_, &DraftDocument::changed,
                     [this](const DraftChange &change) { showChange(change); });
}

QString Patroonvormer::windowTitle() const {
    return titlePrefix + model().projnaam;
}

QRgb Patroonvormer::threadColour(int thread) const {
    return canvasColour(model().draadEigensch[thread].colour);
}

std::array<QRgb, threadCount> Patroonvormer::threadColours() const {
    std::array<QRgb, threadCount> colours;
    for (int k = 0; k < threadCount; ++k)
        colours[k] = threadColour(k);
    return colours;
}

ScreenSize Patroonvormer::screenFor(const Settings &s) const {
    return grows_ ? zelk::screenFor(s, room_, scrollBarExtent_) : room_;
}

ScreenSize Patroonvormer::screen() const {
    return screenFor(settings());
}

void Patroonvormer::setRoom(ScreenSize room, int scrollBarExtent) {
    const ScreenSize before = screen();
    room_ = room;
    scrollBarExtent_ = scrollBarExtent;
    grows_ = true;
    if (gevuld_ && screen() != before) {
        draadpal();
        patroonbasis();
    }
}

Settings Patroonvormer::screenLimited(Settings next) const {
    next.aantaldraden =
        screenLimitedEnds(next.aantaldraden, next.aantaltrappers, next.vakgr, screenFor(next));
    return next;
}

void Patroonvormer::fitCanvas() {
    if (resultaat1_.width() != breed() || resultaat1_.height() != hoog())
        resultaat1_.resize(breed(), hoog());
}

void Patroonvormer::zoom(int cellSize) {
    Settings next = settings();
    next.vakgr = std::clamp(cellSize, smallestCellSize, largestCellSize);
    if (next.vakgr == settings().vakgr)
        return;
    sliders_.vakgr = next.vakgr;
    applySettings(next, QStringLiteral("vakgrootte %1").arg(next.vakgr));
}

void Patroonvormer::applySettings(Settings next, const QString &stepName) {
    next = screenLimited(next);
    // The first draw shows the draft as it came; only later settings are the weaver's steps.
    if (!gevuld_)
        document_.adjustSettings(next);
    else if (document_.change(stepName, Repaint::Standard,
                              [&](DraftState &state) { state.settings = next; }))
        return;
    draadpal();
    patroonbasis();
}

void Patroonvormer::draadpal() {
    paintThreadBars(kleurpal2_, model().draadEigensch, 0);
    // Once chosen, the bar follows its thread's colour, whatever changed it.
    if (activeBarShown_)
        paintActiveThreadBar();
}

void Patroonvormer::paintActiveThreadBar() {
    kleurpal2_.line(20, 360, 190, 360, 35, threadColour(model().actiefdr));
    activeBarShown_ = true;
}

void Patroonvormer::patroonbasis() {
    fitCanvas();
    const DraftGeometry g = geometry();
    DraftGrid grid(g, resultaat1_);
    DraftGrid::background(resultaat1_);
    grid.gridLines();
    if (gevuld_)
        Herteken();
    else
        grid.tieUp(model().trapper, g.XminTrap, g.YminTrap);
    gevuld_ = true;
    shown_ = ShownView::Standard;
}

void Patroonvormer::Herteken() {
    const DraftGeometry g = geometry();
    const DraftModel &m = model();
    const int v = g.v;
    drawdown_.paint(m, g, resultaat1_, drawdownFills(false), 0, g.N - 1, 1, g.shownPicks);
    DraftGrid(g, resultaat1_).tieUp(m.trapper, g.XminTrap, g.YminTrap);
    const auto colours = threadColours();
    for (int p = 1; p <= g.shownPicks; ++p) {
        const WeftPick &pick = m.inslag[p];
        if (resultaat1_.clippedAway(
                QRect(0, g.YminInslag + (p - 1) * v, resultaat1_.width(), v + 1)))
            continue;
        const int x = g.XminInslag + pick.treadle * v;
        const int y = g.YminInslag + (p - 1) * v;
        resultaat1_.rect(x, y, x + v, y + v, colours[pick.thread], cellOutlineColour);
    }
    for (int c = 0; c < g.N; ++c) {
        const WarpEnd &end = m.draad[c];
        const int x = g.XminSchacht + c * v;
        const int y = g.YminSchacht + end.shaft * v;
        resultaat1_.rect(x, y, x + v, y + v, colours[end.thread], cellOutlineColour);
    }
}

DrawdownFills Patroonvormer::drawdownFills(bool acrossEmptyEnds) const {
    const auto colours = threadColours();
    const DraftModel &m = model();
    DrawdownFills fills;
    for (int c = 0; c < warpPositions; ++c) {
        const int thread = m.draad[c].thread;
        fills.ends[c] = thread != 0 || acrossEmptyEnds ? colours[thread] : DrawdownFills::noCell;
    }
    for (int p = 0; p < weftSlots; ++p) {
        const int thread = m.inslag[p].thread;
        fills.picks[p] = thread != 0 || acrossEmptyEnds ? colours[thread] : DrawdownFills::noCell;
    }
    fills.outline = cellOutlineColour;
    return fills;
}

void Patroonvormer::TekenKolom(int c) {
    if (model().draad[c].thread == 0)
        return;
    const DraftGeometry g = geometry();
    drawdown_.paint(model(), g, resultaat1_, drawdownFills(false), c, c, 1, g.shownPicks);
}

void Patroonvormer::TekenRij(int p) {
    // No test for empty ends: across them the row shows the pick, or thread 0 where the end
    // is on top.
    drawdown_.paint(model(), geometry(), resultaat1_, drawdownFills(true), 0,
                    settings().aantaldraden - 1, p, p);
}

void Patroonvormer::fullRedraw() {
    // The background rectangle covers the whole canvas, so one pass paints everything.
    patroonbasis();
    draadpal();
}

void Patroonvormer::paintThreadingColumn(int c) {
    const DraftGeometry g = geometry();
    const WarpEnd &end = model().draad[c];
    const QRgb colour = threadColour(end.thread);
    const int x0 = g.XminSchacht, y0 = g.YminSchacht, v = g.v;
    for (int k = 0; k < g.S; ++k)
        resultaat1_.rect(x0 + c * v, y0 + k * v, x0 + (c + 1) * v, y0 + (k + 1) * v,
                         k == end.shaft ? colour : backgroundColour, cellOutlineColour);
}

void Patroonvormer::paintTreadlingRow(int p) {
    const DraftGeometry g = geometry();
    const WeftPick &pick = model().inslag[p];
    const QRgb colour = threadColour(pick.thread);
    const int x0 = g.XminInslag, y0 = g.YminInslag, v = g.v, r = p - 1;
    for (int k = 0; k < g.T; ++k)
        resultaat1_.rect(x0 + k * v, y0 + r * v, x0 + (k + 1) * v, y0 + (r + 1) * v,
                         k == pick.treadle ? colour : backgroundColour, cellOutlineColour);
}

void Patroonvormer::showChange(const DraftChange &change) {
    if (change.settings && change.replay)
        sliders_ = settings();
    // "Herstel" takes back the block edit just made from its snapshot; after an undo, a redo or
    // another draft that snapshot need not be the draft before any step left to take back.
    if (change.replay)
        selection_.actie = QLatin1Char('G');
    switch (change.repaint) {
    case Repaint::Cells: {
        if (shown_ != ShownView::Standard) {
            repaintView();
            break;
        }
        const DraftGeometry g = geometry();
        const int v = g.v;
        const int bottom = g.YminInslag + g.shownPicks * v;
        // The edit itself paints as a click always has; an undo or redo shows the cells as the
        // full redraw would.
        for (const int c : change.ends) {
            if (c >= g.N)
                continue;
            if (change.replay) {
                repaintArea(QRect(QPoint(10 + c * v, 20), QPoint(10 + (c + 1) * v, bottom)));
                continue;
            }
            paintThreadingColumn(c);
            TekenKolom(c);
        }
        for (const int p : change.picks) {
            if (p < 1 || p > g.shownPicks)
                continue;
            if (change.replay) {
                repaintArea(QRect(QPoint(10, g.YminInslag + (p - 1) * v),
                                  QPoint(g.XmaxInslag, g.YminInslag + p * v)));
                continue;
            }
            paintTreadlingRow(p);
            TekenRij(p);
        }
        DraftGrid grid(g, resultaat1_);
        bool tieUpChanged = false;
        for (const auto &[row, treadle] : change.tieUpCells) {
            if (row < 1 || row > g.S || treadle >= g.T)
                continue;
            grid.tieUpCell(model().trapper, row - 1, treadle, g.XminTrap, g.YminTrap);
            tieUpChanged = true;
        }
        // The cloth follows the tie-up at once, all of it as "Ok" would show it.
        if (tieUpChanged)
            repaintArea(QRect(QPoint(g.XminSchacht, g.YminInslag),
                              QPoint(g.XminSchacht + g.N * v, bottom)));
        break;
    }
    case Repaint::Standard:
        draadpal();
        patroonbasis();
        break;
    case Repaint::Full:
        fullRedraw();
        break;
    case Repaint::None:
        break;
    }
}

void Patroonvormer::repaintArea(const QRect &area) {
    resultaat1_.setClip(area);
    const DraftGeometry g = geometry();
    DraftGrid grid(g, resultaat1_);
    DraftGrid::background(resultaat1_);
    grid.gridLines();
    if (gevuld_)
        Herteken();
    else
        grid.tieUp(model().trapper, g.XminTrap, g.YminTrap);
    resultaat1_.clearClip();
}

void Patroonvormer::repaintView() {
    switch (shown_) {
    case ShownView::Standard:
        patroonbasis();
        break;
    case ShownView::BlackWhite:
        TekenZwW();
        break;
    case ShownView::Impression:
        impressie();
        break;
    case ShownView::BackSide:
        achterkant();
        break;
    case ShownView::Floats:
        flotteringen(floatLimit_);
        break;
    }
}

void Patroonvormer::TekenZwW() {
    BlackWhiteView(model(), geometry(), resultaat1_).TekenZwW();
    shown_ = ShownView::BlackWhite;
}

void Patroonvormer::impressie() {
    ImpressionView(model(), resultaat1_).impressie();
    shown_ = ShownView::Impression;
}

void Patroonvormer::achterkant() {
    ImpressionView(model(), resultaat1_).achterkant();
    shown_ = ShownView::BackSide;
}

FloatReport Patroonvormer::flotteringen(int limit) {
    TekenZwW();
    shown_ = ShownView::Floats;
    floatLimit_ = limit;
    return paintFloats(model(), geometry(), resultaat1_, limit);
}

void Patroonvormer::maakpatroon(int x, int y, int mergeKey) {
    const DraftGeometry g = geometry();
    selection_.actie = QLatin1Char('G');
    // The cell under the point by the bounds the status bar and a drag use too.
    const DraftSpot spot = spotAt(g, x, y);
    switch (spot.area) {
    case DraftArea::Threading:
        return enterThreading(spot.end, spot.shaft, mergeKey);
    case DraftArea::TieUp:
        return enterTieUp(spot.shaft, spot.treadle, mergeKey);
    case DraftArea::Treadling:
        return enterTreadling(spot.pick, spot.treadle, mergeKey);
    case DraftArea::Drawdown:
    case DraftArea::None:
        break;
    }
    // The weft strip ends at the last pick offered, as the treadling grid does.
    const int ymaxInslag = std::min(g.YmaxInslag, g.YminInslag + g.shownPicks * g.v);
    if (g.XminSchacht < x && x < g.XmaxSchacht && g.YminSchacht - 25 < y && y < g.YminSchacht)
        BlockSelection(model(), g, selection_, resultaat1_).warpStep(x, y);
    else if (g.XmaxInslag < x && x < g.XmaxInslag + 20 && g.YminInslag < y && y < ymaxInslag)
        BlockSelection(model(), g, selection_, resultaat1_).weftStep(x, y);
}

void Patroonvormer::enterThreading(int c, int shaft, int mergeKey) {
    const WarpEnd entry{model().actiefdr, shaft};
    const auto name = QStringLiteral("draad %1 inrijgen").arg(c + 1);
    // An entry that changes nothing is no step, but the click still paints as it always did.
    if (!document_.change(
            name, Repaint::Cells, [&](DraftState &state) { state.model.draad[c] = entry; },
            mergeKey) &&
        shown_ == ShownView::Standard) {
        paintThreadingColumn(c);
        TekenKolom(c);
    }
}

void Patroonvormer::enterTieUp(int shaft, int treadle, int mergeKey) {
    const auto name =
        QStringLiteral("opbinding schacht %1 trapper %2").arg(shaft + 1).arg(treadle + 1);
    document_.change(
        name, Repaint::Cells,
        [&](DraftState &state) {
            bool &tied = state.model.trapper[shaft + 1][treadle];
            tied = !tied;
        },
        mergeKey);
}

void Patroonvormer::enterTreadling(int p, int treadle, int mergeKey) {
    const WeftPick entry{model().actiefdr, treadle};
    const auto name = QStringLiteral("inslag %1 intrappen").arg(p);
    if (!document_.change(
            name, Repaint::Cells, [&](DraftState &state) { state.model.inslag[p] = entry; },
            mergeKey) &&
        shown_ == ShownView::Standard) {
        paintTreadlingRow(p);
        TekenRij(p);
    }
}

void Patroonvormer::kiesactiefdr(int x, int y) {
    const int thread = paletteThreadAt(x, y);
    if (thread < 0)
        return;
    document_.setActiveThread(thread);
    paintActiveThreadBar();
}

bool Patroonvormer::on_totclosing() {
    if (document_.isModified())
        return maySetAside();
    return dialogs_.askOkCancel(quitTitle, quitQuestion);
}

bool Patroonvormer::maySetAside() {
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

void Patroonvormer::nieuw() {
    if (!maySetAside())
        return;
    DraftModel fresh = startupModel();
    filename_ = QStringLiteral("/");
    patternFile_.clear();
    selection_ = SelectionState();
    applyLoadedDraft(std::move(fresh), Settings());
}

void Patroonvormer::openRecent(const QString &fileName) {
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

void Patroonvormer::recoverDraft(const DraftFileContent &copy, const QString &fileName,
                                 const QString &projectName, const QByteArray &fileDigest) {
    DraftModel draft = startupModel();
    applyDraftFile(copy, draft);
    draft.projnaam = projectName.isEmpty() ? draft.projnaam : projectName;
    filename_ = fileName.isEmpty() ? QStringLiteral("/") : fileName;
    patternFile_ = isPatternFileName(fileName) ? fileName : QString();
    digestFile_ = filename_;
    digest_ = fileDigest;
    applyLoadedDraft(std::move(draft), copy.settings);
    document_.markUnsaved();
}

void Patroonvormer::blockEdit(const QString &name, const std::function<void(BlockEdits &)> &edit) {
    // The selection is no part of the draft: the edit works on a copy, taken over once the
    // step is kept, so the history holds the draft alone.
    SelectionState after = selection_;
    const bool changed = document_.change(name, Repaint::Full, [&](DraftState &state) {
        BlockEdits edits(state.model, after);
        edit(edits);
    });
    selection_ = after;
    // Every edit ends with the full redraw, also when there was nothing to do.
    if (!changed)
        fullRedraw();
}

void Patroonvormer::veranderkleur(int x, int y) {
    const int thread = paletteThreadAt(x, y);
    // A click beside the bars names no thread: nothing changes, the selection stays usable.
    if (thread < 0)
        fullRedraw();
    else
        blockEdit(QStringLiteral("draden vervangen"),
                  [thread](BlockEdits &edits) { edits.replaceInBlock(thread); });
}

void Patroonvormer::editIX() {
    blockEdit(QStringLiteral("Insert"), [](BlockEdits &edits) { edits.editIX(); });
}
void Patroonvormer::editIS() {
    blockEdit(QStringLiteral("Ins, Spiegel"), [](BlockEdits &edits) { edits.editIS(); });
}
void Patroonvormer::editVX() {
    blockEdit(QStringLiteral("Vervang"), [](BlockEdits &edits) { edits.editVX(); });
}
void Patroonvormer::editVS() {
    blockEdit(QStringLiteral("Verv, Spiegel"), [](BlockEdits &edits) { edits.editVS(); });
}
void Patroonvormer::editDEL() {
    blockEdit(QStringLiteral("WIS"), [](BlockEdits &edits) { edits.editDEL(); });
}
void Patroonvormer::editH() {
    blockEdit(QStringLiteral("Herstel"), [](BlockEdits &edits) { edits.editH(); });
}

QString Patroonvormer::chooseFileToOpen(FileDialogRequest request) {
    request.initialPath = dialogStartPath(request.initialPath, filename_);
    const QString name = dialogs_.chooseFileToOpen(request);
    rememberDialogFolder(name);
    return name;
}

QString Patroonvormer::chooseFileToSave(FileDialogRequest request, FileType *chosenType) {
    request.initialPath = dialogStartPath(request.initialPath, filename_);
    const QString name = dialogs_.chooseFileToSave(request, chosenType);
    rememberDialogFolder(name);
    return name;
}

void Patroonvormer::printbinding() {
    const QString name = chooseFileToSave(
        {printDialogTitle,
         {{rtfTypeLabel, QStringLiteral(".rtf")}, {textTypeLabel, QStringLiteral(".txt")}},
         QString()});
    if (name.isEmpty())
        return;
    QString error;
    if (!writeDraftPrintout(name, model(), settings(), &error)) {
        dialogs_.showError(error);
        return;
    }
    filename_ = name;
}

void Patroonvormer::openfile() {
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
        fullRedraw();
        return;
    }
    openDraftFile(name);
}

void Patroonvormer::openNamedFile(const QString &fileName) {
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

bool Patroonvormer::openDraftFile(const QString &fileName) {
    const DraftFileReadResult result = DraftFileReader::read(fileName);
    const DraftFileContent *loaded = result.loaded();
    if (!loaded) {
        // Nothing changes, and "Bewaar" keeps writing where it did, not over this file.
        dialogs_.showError(result.errorMessage());
        return false;
    }
    filename_ = fileName;
    digestFile_ = fileName;
    digest_ = result.digest();
    recent_.add(fileName);
    if (loaded->kind == DraftFileKind::Pattern) {
        DraftModel draft = model();
        applyDraftFile(*loaded, draft);
        draft.projnaam = projectNameOf(fileName);
        patternFile_ = fileName;
        applyLoadedDraft(std::move(draft), loaded->settings);
        return true;
    }
    // A palette changes the threads and the settings of the draft in hand: a step like others.
    const Settings next = screenLimited(loaded->settings);
    sliders_ = next;
    if (!document_.change(QStringLiteral("kleurpalet openen"), Repaint::Full,
                          [&](DraftState &state) {
                              applyDraftFile(*loaded, state.model);
                              state.settings = next;
                          }))
        fullRedraw();
    return true;
}

void Patroonvormer::applyLoadedDraft(DraftModel draft, Settings next) {
    ++draftsSetInPlace_;
    document_.replace(std::move(draft), screenLimited(next));
}

void Patroonvormer::savefileas() {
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

bool Patroonvormer::changedBehindOurBack() const {
    const QByteArray known = fileDigest();
    if (known.isEmpty())
        return false;
    const std::optional<QByteArray> now = digestOnDisk(filename_);
    return now && *now != known;
}

void Patroonvormer::savefile() {
    FileType chosenType;
    const QString name = chooseFileToSave(
        {saveDialogTitle,
         {{QStringLiteral("patroonfiles"), QStringLiteral(".kzpp")},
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

bool Patroonvormer::paletteMeant(const QString &fileName) {
    return dialogs_.askYesNo(QStringLiteral("+Zelk"),
                             paletteQuestion.arg(QFileInfo(fileName).fileName()));
}

bool Patroonvormer::writeDraftFile(const QString &fileName, DraftFileKind kind) {
    DraftFileWriter writer;
    if (!writer.write(fileName, kind, settings(), model())) {
        dialogs_.showError(writer.errorString());
        return false;
    }
    digestFile_ = fileName;
    digest_ = contentDigest(DraftFileWriter::text(kind, settings(), model()));
    recent_.add(fileName);
    // Only a pattern file holds the whole draft.
    if (kind == DraftFileKind::Pattern) {
        patternFile_ = fileName;
        document_.markSaved();
    }
    return true;
}

void Patroonvormer::exportPicture(const QString &fileName) {
    QString error;
    if (!zelk::exportPicture(resultaat1_, fileName, &error)) {
        dialogs_.showError(error);
        return;
    }
    filename_ = fileName;
}

} // namespace zelk
