/*
 * Turns the designer's clicks, commands and slider values into changes of one draft and paints the
 * result on two canvases, the draft and the thread palette. A click is matched against the regions
 * of the current geometry, written into the model, and then the cells it touches are repainted
 * from the model. Larger changes go through a full redraw instead. Geometry is worked out afresh
 * from the settings at each use, so the settings must be right before anything is painted. Block
 * selection, block edits, the other views and file work are handed to separate classes and
 * functions.
 */
#include "patroonvormer.h"

#include "canvas/canvascolour.h"
#include "designer/dialogs.h"
#include "editing/blockedits.h"
#include "editing/blockselection.h"
#include "files/draftfilereader.h"
#include "files/draftfilewriter.h"
#include "files/draftprintout.h"
#include "files/pictureexport.h"
#include "model/colourstring.h"
#include "views/blackwhiteview.h"
#include "views/impressionview.h"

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

// 1 on every fifth grid line counted from the grid's edge (k = 0, 5, 10, ...), else 0.
int longTick(int k) {
    // Floor arithmetic makes k = 0 work: floorMod(-1, 5) is 4 and 4 / 4 gives 1, where the
    // built-in % would give -1 and lose the tick. For k = 3 it is floorMod(2, 5) = 2, and 2 / 4
    // gives 0.
    return floorDiv(floorMod(k - 1, 5), 4);
}

} // namespace

// Band k covers the 24 pixels from 30k - 13 to 30k + 10, and the 6 pixels below it belong to no
// thread. For example y = 95 gives 108, so band 3 with rest 18, a hit; y = 105 gives 118, rest 28,
// a miss. The bands must stay in step with the bars draadpal draws at 30k.
int paletteRow(int y) {
    const int yvak = floorDiv(y + 13, 30);
    const int yrest = floorMod(y + 13, 30);
    return (yrest < 24 && yvak < 11) ? yvak : -1;
}

// The canvas is sized with the same margins as breed() and hoog(), which later set the rectangle
// that wipes it; change them together. The dialogs are kept by reference and must outlive the
// designer.
Patroonvormer::Patroonvormer(DraftModel model, ScreenSize screen, Dialogs &dialogs,
                             QRgb paletteBackground)
    : model_(std::move(model)), screen_(screen), dialogs_(dialogs),
      resultaat1_(screen.width - 246, screen.height - 168, backgroundColour),
      kleurpal2_(paletteWidth, paletteHeight, paletteBackground) {
    resultaat1_.rect(0, 0, breed(), hoog(), backgroundColour, namedBlack);
}

QString Patroonvormer::windowTitle() const {
    return titlePrefix + model_.projnaam;
}

QRgb Patroonvormer::threadColour(int thread) const {
    return canvasColour(model_.draadEigensch[thread].colour);
}

// Converts the whole table once, so that painting many cells only needs an index. The array is a
// snapshot: take a new one after the thread table changes.
std::array<QRgb, threadCount> Patroonvormer::threadColours() const {
    std::array<QRgb, threadCount> colours;
    for (int k = 0; k < threadCount; ++k)
        colours[k] = threadColour(k);
    return colours;
}

// Takes over the sliders and then limits the number of ends, since how many fit depends on the
// treadles and the cell size chosen with them. Only the settings are limited here; the sliders
// keep their own number.
void Patroonvormer::kiesaantallen() {
    settings_ = sliders_;
    settings_.aantaldraden = screenLimitedEnds(settings_.aantaldraden, settings_.aantaltrappers,
                                               settings_.vakgr, screen_);
    draadpal();
    patroonbasis(settings_.aantalschachten, settings_.aantaltrappers, settings_.aantaldraden,
                 settings_.vakgr);
}

// Threads 1 to 10 stand in the left column and 11 to 20 in the right, thread k or k + 10 at height
// 30k. Thread 13, for instance, is the right bar at y = 90.
void Patroonvormer::draadpal() {
    // Separators first: they cover the previous thickness marks, so a thinner mark shows thin.
    kleurpal2_.line(100, 18, 100, 313, 12, paletteSeparatorColour);
    kleurpal2_.line(200, 18, 200, 313, 12, paletteSeparatorColour);
    const auto &table = model_.draadEigensch;
    for (int k = 1; k <= 10; ++k) {
        const int y = 30 * k;
        kleurpal2_.line(20, y, 90, y, 25, threadColour(k));
        kleurpal2_.line(120, y, 190, y, 25, threadColour(k + 10));
        kleurpal2_.line(100, y - 12, 100, y + 13, table[k].thickness, thicknessMarkColour);
        kleurpal2_.line(200, y - 12, 200, y + 13, table[k + 10].thickness, thicknessMarkColour);
    }
}

// The arguments must equal the settings, because geometry() and the painting methods read the
// settings and not these parameters. The limited N is stored before geometry() is called, else the
// grid and the entries would be laid out for different numbers of ends.
void Patroonvormer::patroonbasis(int S, int T, int N, int v) {
    N = screenLimitedEnds(N, T, v, screen_);
    settings_.aantaldraden = N;
    const DraftGeometry g = geometry();

    resultaat1_.rect(0, 0, breed(), hoog(), backgroundColour, namedBlack);
    drawGridLines(S, T, N, v);

    // The background has just covered every entry, so they are painted again on top of the grid.
    // On the first call only the tie-up is drawn; from then on gevuld_ selects the full repaint.
    if (gevuld_)
        Herteken();
    else
        toontrappers(g.XminTrap, g.YminTrap);
    gevuld_ = true;
}

// Lines are counted from 0 to the number of cells, one more than there are cells. The treadle
// lines run from 1 to T + 1 because those grids start a cell and 10 pixels right of the threading:
// with v = 10 and N = 40 the threading ends at x = 410 and the treadles start at 430. Every fifth
// end or pick line sticks out 10 pixels.
void Patroonvormer::drawGridLines(int S, int T, int N, int v) {
    const DraftGeometry g = geometry();
    const int rows = g.shownPicks;
    for (int k = 0; k <= S; ++k)
        resultaat1_.line(10, 20 + k * v, 10 + N * v, 20 + k * v, 1, gridLineColour);
    for (int k = 0; k <= N; ++k)
        resultaat1_.line(10 + k * v, 20 - 10 * longTick(k), 10 + k * v, 20 + S * v, 1,
                         gridLineColour);
    for (int k = 1; k <= T + 1; ++k)
        resultaat1_.line(N * v + 20 + k * v, g.YminInslag, N * v + 20 + k * v,
                         g.YminInslag + rows * v, 1, gridLineColour);
    for (int k = 0; k <= rows; ++k)
        resultaat1_.line(g.XminInslag, g.YminInslag + k * v, g.XmaxInslag + 10 * longTick(k),
                         g.YminInslag + k * v, 1, gridLineColour);
    for (int k = 0; k <= S; ++k)
        resultaat1_.line(g.XminTrap, 20 + k * v, g.XmaxTrap, 20 + k * v, 1, gridLineColour);
    for (int k = 1; k <= T + 1; ++k)
        resultaat1_.line((N + k) * v + 20, 20, (N + k) * v + 20, 20 + S * v, 1, gridLineColour);
}

// The first index of trapper counts shafts from 1 and the second counts treadles from 0, hence s +
// 1 beside a plain t.
void Patroonvormer::toontrappers(int x0, int y0) {
    const int v = settings_.vakgr;
    for (int t = 0; t < settings_.aantaltrappers; ++t)
        for (int s = 0; s < settings_.aantalschachten; ++s)
            resultaat1_.rect(x0 + t * v, y0 + s * v, x0 + (t + 1) * v, y0 + (s + 1) * v,
                             model_.trapper[s + 1][t] ? tieUpOnColour : backgroundColour,
                             cellOutlineColour);
}

// Paints only cells that carry something and never wipes the others, so an entry that has moved
// leaves its old cell behind unless the background was laid first.
void Patroonvormer::Herteken() {
    const DraftGeometry g = geometry();
    const int v = g.v;
    for (int c = 0; c < g.N; ++c)
        TekenKolom(c);
    toontrappers(g.XminTrap, g.YminTrap);
    const auto colours = threadColours();
    // Picks are stored from 1 but drawn from the grid's top edge, so pick p lies in row p - 1.
    // Each pick and each end gets one cell here, the empty ones too, in the colour of thread 0.
    for (int p = 1; p <= g.shownPicks; ++p) {
        const WeftPick &pick = model_.inslag[p];
        const int x = g.XminInslag + pick.treadle * v;
        const int y = g.YminInslag + (p - 1) * v;
        resultaat1_.rect(x, y, x + v, y + v, colours[pick.thread], cellOutlineColour);
    }
    for (int c = 0; c < g.N; ++c) {
        const WarpEnd &end = model_.draad[c];
        const int x = g.XminSchacht + c * v;
        const int y = g.YminSchacht + end.shaft * v;
        resultaat1_.rect(x, y, x + v, y + v, colours[end.thread], cellOutlineColour);
    }
}

// The end is on top when its shaft is tied to the pick's treadle. Shafts are stored from 0 in an
// end but from 1 in the tie-up: an end on shaft 2 crossing a pick on treadle 3 looks at
// trapper[3][3].
QRgb Patroonvormer::bovendraad(int c, int p, const std::array<QRgb, threadCount> &colours) const {
    const WarpEnd &end = model_.draad[c];
    const WeftPick &pick = model_.inslag[p];
    const bool endOnTop = model_.trapper[end.shaft + 1][pick.treadle];
    return colours[endOnTop ? end.thread : pick.thread];
}

// c counts from 0 and p from 1. With 8 shafts and v = 10 the drawdown starts at y = 115, so end 4
// and pick 3 fill x 50 to 60 and y 135 to 145.
void Patroonvormer::paintDrawdownCell(int c, int p, QRgb colour) {
    const int v = settings_.vakgr;
    const int top = settings_.aantalschachten * v + 35;
    resultaat1_.rect(10 + c * v, top + (p - 1) * v, 10 + (c + 1) * v, top + p * v, colour,
                     cellOutlineColour);
}

// Where the end or the pick is empty nothing is painted, and the canvas keeps what it had there.
void Patroonvormer::TekenKolom(int c) {
    if (model_.draad[c].thread == 0)
        return;
    const auto colours = threadColours();
    const int picks = geometry().shownPicks;
    for (int p = 1; p <= picks; ++p)
        if (model_.inslag[p].thread != 0)
            paintDrawdownCell(c, p, bovendraad(c, p, colours));
}

void Patroonvormer::TekenRij(int p) {
    // No test for empty ends: across them the row shows the pick, or thread 0 where the end
    // is on top.
    const auto colours = threadColours();
    for (int c = 0; c < settings_.aantaldraden; ++c)
        paintDrawdownCell(c, p, bovendraad(c, p, colours));
}

// Herteken draws no grid lines, so patroonbasis has to follow with background and grid, and it
// repaints the entries over them. The palette is included because a new file or a replaced thread
// can change colours and thicknesses.
void Patroonvormer::fullRedraw() {
    resultaat1_.clear();
    Herteken();
    patroonbasis(settings_.aantalschachten, settings_.aantaltrappers, settings_.aantaldraden,
                 settings_.vakgr);
    draadpal();
}

void Patroonvormer::TekenZwW() {
    BlackWhiteView(*this).TekenZwW();
}

void Patroonvormer::impressie() {
    ImpressionView(*this).impressie();
}

void Patroonvormer::achterkant() {
    ImpressionView(*this).achterkant();
}

// The bounds are strict, so a click on a region's outer edge does nothing there. The action is set
// to 'G' before any region is tested, even for a click that hits none. The strips for block
// selection lie outside the grids: 25 pixels above the threading and 20 pixels right of the
// treadling.
void Patroonvormer::maakpatroon(int x, int y) {
    const DraftGeometry g = geometry();
    selection_.actie = QLatin1Char('G');
    // The treadling grid and the weft strip end at the last pick offered.
    const int ymaxInslag = std::min(g.YmaxInslag, g.YminInslag + g.shownPicks * g.v);

    if (g.XminSchacht < x && x < g.XmaxSchacht && g.YminSchacht < y && y < g.YmaxSchacht) {
        // The entry goes into the model first, since TekenKolom reads it back to find the top
        // threads.
        scheringvul(x, y, g.XminSchacht, g.YminSchacht);
        TekenKolom(floorDiv(x - g.XminSchacht, g.v));
    } else if (g.XminTrap < x && x < g.XmaxTrap && g.YminTrap < y && y < g.YmaxTrap) {
        trappervul(x, y, g.XminTrap, g.YminTrap);
    } else if (g.XminInslag < x && x < g.XmaxInslag && g.YminInslag < y && y < ymaxInslag) {
        inslagvul(x, y, g.XminInslag, g.YminInslag, g.T);
        TekenRij(1 + floorDiv(y - g.YminInslag, g.v));
    } else if (g.XminSchacht < x && x < g.XmaxSchacht && g.YminSchacht - 25 < y &&
               y < g.YminSchacht) {
        warpSelectionStep(x, y);
    } else if (g.XmaxInslag < x && x < g.XmaxInslag + 20 && g.YminInslag < y && y < ymaxInslag) {
        weftSelectionStep(x, y);
    }
}

// An end hangs on one shaft, so the new entry replaces the old one and the whole column is
// repainted, which wipes the former shaft's cell. With v = 10, a click 24 pixels right of x0 is
// end 2.
void Patroonvormer::scheringvul(int x, int y, int x0, int y0) {
    const int v = settings_.vakgr;
    const int c = floorDiv(x - x0, v);
    const int r = floorDiv(y - y0, v);
    model_.draad[c] = {model_.actiefdr, r};
    const QRgb active = threadColour(model_.actiefdr);
    for (int k = 0; k < settings_.aantalschachten; ++k)
        resultaat1_.rect(x0 + c * v, y0 + k * v, x0 + (c + 1) * v, y0 + (k + 1) * v,
                         k == r ? active : backgroundColour, cellOutlineColour);
}

void Patroonvormer::trappervul(int x, int y, int x0, int y0) {
    const int v = settings_.vakgr;
    const int t = floorDiv(x - x0, v);
    const int s = floorDiv(y - y0, v);
    // A reference into the model, so the flip is stored at once and the colour below shows the new
    // state.
    bool &tied = model_.trapper[s + 1][t];
    tied = !tied;
    resultaat1_.rect(x0 + t * v, y0 + s * v, x0 + (t + 1) * v, y0 + (s + 1) * v,
                     tied ? tieUpOnColour : backgroundColour, cellOutlineColour);
}

// Works like scheringvul turned on its side: one treadle per pick, with the whole row repainted.
// Row r of the grid is pick r + 1.
void Patroonvormer::inslagvul(int x, int y, int x0, int y0, int trappers) {
    const int v = settings_.vakgr;
    const int t = floorDiv(x - x0, v);
    const int r = floorDiv(y - y0, v);
    model_.inslag[r + 1] = {model_.actiefdr, t};
    const QRgb active = threadColour(model_.actiefdr);
    for (int k = 0; k < trappers; ++k)
        resultaat1_.rect(x0 + k * v, y0 + r * v, x0 + (k + 1) * v, y0 + (r + 1) * v,
                         k == t ? active : backgroundColour, cellOutlineColour);
}

void Patroonvormer::kiesactiefdr(int x, int y) {
    const int row = paletteRow(y);
    if (row < 0)
        return;
    // The right column adds 10 to the row, so x = 150, y = 95 picks thread 13. Row 0, at the very
    // top, gives thread 0 on the left, which makes the ends and picks entered with it empty, and
    // thread 10 on the right.
    int thread = -1;
    if (20 < x && x < 90)
        thread = row;
    else if (120 < x && x < 190)
        thread = row + 10;
    if (thread < 0)
        return;
    model_.actiefdr = thread;
    kleurpal2_.line(20, 360, 190, 360, 35, threadColour(thread));
}

bool Patroonvormer::on_totclosing() {
    return dialogs_.askOkCancel(quitTitle, quitQuestion);
}

// The BlockSelection lasts for this one click, so whatever must survive until the next click has
// to be kept in the designer.
void Patroonvormer::warpSelectionStep(int x, int y) {
    BlockSelection(*this).warpStep(x, y);
}
void Patroonvormer::weftSelectionStep(int x, int y) {
    BlockSelection(*this).weftStep(x, y);
}
void Patroonvormer::veranderkleur(int x, int y) {
    BlockEdits(*this).veranderkleur(x, y);
}
void Patroonvormer::editIX() {
    BlockEdits(*this).editIX();
}
void Patroonvormer::editIS() {
    BlockEdits(*this).editIS();
}
void Patroonvormer::editVX() {
    BlockEdits(*this).editVX();
}
void Patroonvormer::editVS() {
    BlockEdits(*this).editVS();
}
void Patroonvormer::editDEL() {
    BlockEdits(*this).editDEL();
}
void Patroonvormer::editH() {
    BlockEdits(*this).editH();
}

void Patroonvormer::printbinding() {
    runPrintbinding(dialogs_, filename_, model_, settings_);
}

void Patroonvormer::openfile() {
    // The chosen name goes straight into filename_, so the old one is held here to be put back
    // when the user cancels or the file cannot be read.
    const QString fileres = filename_;
    FileDialogRequest request{openDialogTitle,
                              {{QStringLiteral("patroon file"), QStringLiteral(".kzpp")},
                               {QStringLiteral("draden keuze"), QStringLiteral(".kzpk")}},
                              filename_};
    if (filename_.isEmpty() || filename_ == QLatin1String("/")) {
        request.title = firstOpenDialogTitle;
        request.initialPath = QStringLiteral("/");
    }
    filename_ = dialogs_.chooseFileToOpen(request);
    if (filename_.isEmpty()) {
        filename_ = fileres;
        return;
    }
    if (isDraftFileName(filename_)) {
        const DraftFileReadResult result = DraftFileReader::read(filename_);
        const DraftFileContent *loaded = result.loaded();
        if (!loaded) {
            // Nothing changes, and "Bewaar" keeps writing where it did, not over this file.
            filename_ = fileres;
            dialogs_.showError(result.errorMessage());
            return;
        }
        settings_ = loaded->settings;
        // A draft made for a larger screen may have more ends than fit here. The sliders then take
        // the limited settings, so a later "Ok" starts from what is shown.
        settings_.aantaldraden = screenLimitedEnds(settings_.aantaldraden, settings_.aantaltrappers,
                                                   settings_.vakgr, screen_);
        sliders_ = settings_;
        applyDraftFile(*loaded, model_);
        // Opening a palette file leaves the project name, and with it the window title, as it was.
        if (loaded->kind == DraftFileKind::Pattern)
            model_.projnaam = projectNameOf(filename_);
    }
    fullRedraw();
}

// Writes without asking when the current name is a pattern file; any other name, such as the
// initial "/" or a palette file, leads to the dialog.
void Patroonvormer::savefileas() {
    if (isPatternFileName(filename_))
        writeDraftFile(DraftFileKind::Pattern);
    else
        savefile();
}

void Patroonvormer::savefile() {
    const QString fileres = filename_;
    const FileDialogRequest request{
        saveDialogTitle,
        {{QStringLiteral("patroonfiles"), QStringLiteral(".kzpp")},
         {QStringLiteral("kleurpalet bewaren"), QStringLiteral(".kzpk")},
         {QStringLiteral("patroon plaatje bewaren als jpeg file"), QStringLiteral(".jpg")},
         {QStringLiteral("patroon plaatje bewaren als png file"), QStringLiteral(".png")}},
        QString()};
    filename_ = dialogs_.chooseFileToSave(request);
    if (filename_.isEmpty()) {
        filename_ = fileres;
        return;
    }
    // Pictures are dealt with before the draft kinds, because below this point every name that is
    // not a pattern is written as a palette.
    if (pictureFormatFor(filename_)) {
        if (!exportPicture(filename_))
            filename_ = fileres; // "Bewaar" keeps its target
        return;
    }
    const bool pattern = isPatternFileName(filename_);
    const QString projnaam = model_.projnaam;
    // The name is set before writing because the writer is given the model; the old one is kept
    // above in case writing fails.
    if (pattern)
        model_.projnaam = projectNameOf(filename_);
    if (!writeDraftFile(pattern ? DraftFileKind::Pattern : DraftFileKind::Palette)) {
        // The title names the project last saved or opened, and "Bewaar" keeps its target.
        model_.projnaam = projnaam;
        filename_ = fileres;
    }
}

// Writes to filename_, which must already hold the target. The error is shown here, so callers
// only restore their own state.
bool Patroonvormer::writeDraftFile(DraftFileKind kind) {
    DraftFileWriter writer;
    if (writer.write(filename_, kind, settings_, model_))
        return true;
    dialogs_.showError(writer.errorString());
    return false;
}

bool Patroonvormer::exportPicture(const QString &fileName) {
    QString error;
    // The namespace is spelled out because inside the class the plain name finds this method and
    // hides the free function.
    if (zelk::exportPicture(resultaat1_, fileName, &error))
        return true;
    dialogs_.showError(error);
    return false;
}

} // namespace zelk
