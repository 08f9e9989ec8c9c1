/*
 * Drives the draft designer without a window: clicks go in as canvas pixels, and the results are
 * read back from the model, the undo history and the pixels of the drawn canvas. The base fixture
 * builds a designer on the start-up draft for a 1920 by 1080 screen and draws it once; two derived
 * fixtures add a four-shaft draft with two feet on a pick and a loom for the liftplan. Tests
 * either click, which writes the model and repaints what the click touched, or write the model
 * directly, after which a draw call has to follow before pixels are compared. Ends, shafts and
 * treadles count from 0 in the calls, picks from 1, and the Dutch step names count from 1
 * throughout.
 */
#include "core/canvas/canvascolour.h"
#include "core/canvas/draftstyle.h"
#include "core/designer/celldrag.h"
#include "core/designer/patroonvormer.h"
#include "core/views/floatcheck.h"
#include "draftcells.h"
#include "sampletwill.h"
#include "scripteddialogs.h"
#include "testaccess.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

// The colour a thread has in the start-up draft, so a test that sets no colour expects this one
// for a filled cell or palette entry.
constexpr QRgb startThread = 0xffbbbb01;

// Holds one designer per test with its scripted dialogs, plus readers that turn a cell into the
// colour at its centre. The readers ask for the geometry at each call, so they stay right after
// the cell size or the counts change.
class DesignerTest : public testing::Test {
  protected:
    // The first kiesaantallen takes over the slider values and draws, so the canvas is already
    // filled when a test body starts.
    DesignerTest() : designer(startupModel(), {1920, 1080}, dialogs) { designer.kiesaantallen(); }

    // A writable reference straight into the draft: a change made through it records no undo step
    // and paints nothing. Use document().change where a test needs the history.
    DraftModel &model() { return TestAccess::model(designer); }
    QRgb at(int x, int y) { return designer.resultaat1().pixel(x, y); }
    QRgb at(QPoint p) { return at(p.x(), p.y()); }
    int v() const { return designer.settings().vakgr; }
    QRgb threadingCell(int c, int shaft) {
        return at(threadingCentre(designer.geometry(), c, shaft));
    }
    QRgb drawdownCell(int c, int p) { return at(drawdownCentre(designer.geometry(), c, p)); }
    QRgb treadlingCell(int t, int p) { return at(treadlingCentre(designer.geometry(), t, p)); }
    QRgb tieUpCell(int t, int s) { return at(tieUpCentre(designer.geometry(), t, s)); }
    // Changes the model only; cells already painted keep the old colour until they are drawn
    // again.
    void colour(int thread, const char *c) {
        model().draadEigensch[thread].colour = QString::fromLatin1(c);
    }
    // Clicks the centre of a cell of the three grids, in canvas pixels.
    void clickThreading(int c, int shaft) { zelk::clickThreading(designer, c, shaft); }
    void clickTreadling(int t, int p) {
        clickAt(designer, treadlingCentre(designer.geometry(), t, p));
    }
    void clickTieUp(int t, int s) { clickAt(designer, tieUpCentre(designer.geometry(), t, s)); }
    // Replaces all slider values and then takes them over, as the Ok button does. Fields left out
    // of a designated initialiser get the defaults of Settings, not the values in use before.
    void apply(Settings s) {
        designer.sliders() = s;
        designer.kiesaantallen();
    }

    // Must stay declared before the designer, which is handed these dialogs in its constructor:
    // members are built in declaration order and destroyed in reverse.
    ScriptedDialogs dialogs;
    Patroonvormer designer;
};

TEST_F(DesignerTest, ScreenFiguresAt1920x1080) {
    EXPECT_EQ(designer.resultaat1().width(), 1674);
    EXPECT_EQ(designer.resultaat1().height(), 912);
    const DraftGeometry g = designer.geometry();
    // With 150 ends of 10 pixels the treadling starts at (150 + 1) * 10 + 20 = 1530, and four
    // treadles of 10 pixels bring its right edge to 1570.
    EXPECT_EQ(g.XminTrap, 1530);
    EXPECT_EQ(g.XmaxTrap, 1570);
    EXPECT_EQ(g.YminInslag, 75);
    EXPECT_EQ(g.aantalinslag, 81);
    EXPECT_EQ(g.shownPicks, 80);
    EXPECT_EQ(g.YmaxInslag, 852);
    EXPECT_EQ(designer.windowTitle(),
              QStringLiteral("+Zelk                 patroonontwerpen                         "
                             "              nieuw"));
}

// The limit is applied to the settings and not to the sliders: of the 400 ends asked for 156
// remain, and the treadling moves to 157 * 10 + 20 = 1590.
TEST_F(DesignerTest, EndsAreLimitedToTheScreenWhileTheSliderKeepsItsValue) {
    apply({.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 400, .vakgr = 10});
    EXPECT_EQ(designer.settings().aantaldraden, 156);
    EXPECT_EQ(designer.sliders().aantaldraden, 400);
    EXPECT_EQ(designer.geometry().XminTrap, 157 * 10 + 20);
}

TEST_F(DesignerTest, FirstDrawPaintsGridLinesAndTieUpCellsOnly) {
    const QRgb line = 0xff888887;
    EXPECT_EQ(at(10, 50), line); // left edge of the threading grid
    EXPECT_EQ(at(15, 20), line); // its top edge
    EXPECT_EQ(at(15, 25), emptyColour);
    EXPECT_EQ(at(0, 0), 0xff000000u); // black outline of the background
    // Long ticks: vertical lines 0, 5 and 10 start at y = 10, the others at 20.
    EXPECT_EQ(at(10, 12), line);
    EXPECT_EQ(at(60, 12), line);
    EXPECT_EQ(at(110, 12), line);
    EXPECT_EQ(at(20, 12), emptyColour);
    // Treadling grid: horizontal lines 0, 5 and 10 run 10 pixels past its right edge.
    EXPECT_EQ(at(1575, 75), line);
    EXPECT_EQ(at(1575, 125), line);
    EXPECT_EQ(at(1575, 175), line);
    EXPECT_EQ(at(1575, 85), emptyColour);
    // The start-up tie-up is straight, treadle t to shaft t, so only the diagonal is filled. Later
    // tests count on this when they expect an end on shaft k to lie on top of a pick on treadle k.
    for (int t = 0; t < 4; ++t)
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(tieUpCell(t, s), t == s ? 0xffff8888 : emptyColour) << t << ", " << s;
    EXPECT_EQ(threadingCell(0, 0), emptyColour);
    EXPECT_EQ(treadlingCell(0, 1), emptyColour);
    EXPECT_EQ(drawdownCell(0, 1), emptyColour);
}

TEST_F(DesignerTest, FullDrawPaintsTheThreadOnTopAndLeavesEmptyEndsAndPicksBackground) {
    colour(1, "#ff0000");
    colour(2, "#0000ff");
    model().draad[0] = {1, 0};
    model().draad[1] = {1, 1};
    model().draad[3] = {1, 11}; // beyond the four shafts: drawn below the grid, tied to nothing
    // Element 1 is the first pick, while the ends above start at element 0.
    model().inslag[1] = {2, treadleBit(0)};
    model().inslag[2] = {2, treadleBit(1)};
    model().inslag[4] = {2, treadleBit(9)}; // beyond the four treadles
    // The lines above wrote the model directly, so a full draw has to come before any pixel is
    // read.
    designer.kiesaantallen();
    // Straight tie-up: end on shaft k lies on top of a pick on treadle k.
    EXPECT_EQ(drawdownCell(0, 1), red);
    EXPECT_EQ(drawdownCell(0, 2), blue);
    EXPECT_EQ(drawdownCell(1, 1), blue);
    EXPECT_EQ(drawdownCell(1, 2), red);
    EXPECT_EQ(drawdownCell(3, 1), blue);
    EXPECT_EQ(drawdownCell(2, 1), emptyColour); // empty end
    EXPECT_EQ(drawdownCell(0, 3), emptyColour); // empty pick
    EXPECT_EQ(threadingCell(0, 0), red);
    EXPECT_EQ(threadingCell(3, 11), red);
    EXPECT_EQ(threadingCell(2, 0), emptyColour); // empty end: thread 0's colour on shaft 0
    EXPECT_EQ(treadlingCell(0, 1), blue);
    EXPECT_EQ(treadlingCell(9, 4), blue);
    // The point x = 20 lies on the border between ends 0 and 1, halfway down pick 1. The outline
    // of a filled cell differs from the grid line colour 0xff888887 in its last digit, so this
    // cannot pass on a bare grid line.
    EXPECT_EQ(at(10 + 10, designer.geometry().YminInslag + 5), 0xff888888); // cell outline
}

// The row painter picks a colour from the tie-up alone and does not skip empty ends, whereas a
// full draw leaves their cells in the background colour.
TEST_F(DesignerTest, TekenRijPaintsAcrossEmptyEnds) {
    colour(2, "#0000ff");
    // Thread 0 gets a colour of its own here, so that an empty end that was painted can be told
    // from a cell left alone.
    colour(0, "#00ff00");
    model().inslag[1] = {2, treadleBit(0)};
    model().draad[0] = {0, 0}; // empty end on shaft 0: tie-up puts the end on top
    model().draad[1] = {0, 1}; // empty end on shaft 1: the pick lies on top
    designer.TekenRij(1);
    EXPECT_EQ(drawdownCell(0, 1), 0xff00ff00);
    EXPECT_EQ(drawdownCell(1, 1), blue);
}

// Rows lie 30 pixels apart: y = 30 gives row 1 and y = 300 row 10. A click up to 10 pixels below
// still counts, so 40 is row 1, while 41 falls between rows and gives -1. Values near the top,
// even negative ones such as -13, give row 0.
TEST(PaletteBandRule, NamesTheRowOfAClick) {
    const std::pair<int, int> cases[] = {{30, 1},  {300, 10}, {5, 0},   {0, 0},    {-13, 0},
                                         {41, -1}, {40, 1},   {42, -1}, {311, -1}, {317, -1}};
    for (const auto &[y, row] : cases)
        EXPECT_EQ(paletteRow(y), row) << "y = " << y;
}

TEST_F(DesignerTest, ActiveThreadByTheBandRule) {
    struct Case {
        int x, y, thread;
    };
    // The left column holds the thread of its row number and the right column that number plus 10:
    // row 1 gives 1 at x = 50 and 11 at x = 150. The last four cases miss the columns sideways.
    const Case cases[] = {{50, 30, 1},  {150, 30, 11}, {150, 300, 20}, {50, 5, 0},
                          {150, 5, 10}, {50, 41, -1},  {50, 311, -1},  {20, 30, -1},
                          {90, 30, -1}, {120, 30, -1}, {190, 30, -1}};
    for (const Case &c : cases) {
        // Reset in each round to a thread that none of the cases expects, so a miss shows as an
        // unchanged 7 and not as a leftover of the previous click.
        model().actiefdr = 7;
        designer.kiesactiefdr(c.x, c.y);
        EXPECT_EQ(model().actiefdr, c.thread < 0 ? 7 : c.thread) << c.x << ", " << c.y;
    }
}

TEST_F(DesignerTest, ActiveThreadBarAppearsOnlyWhenAThreadIsChosen) {
    // Taken before any choice, this pixel is the bare palette background; the last check compares
    // with it to show that the bar ends at y = 377.
    const QRgb before = designer.kleurpal2().pixel(100, 360);
    EXPECT_NE(before, startThread);
    EXPECT_EQ(designer.kleurpal2().pixel(50, 30), startThread);
    EXPECT_EQ(designer.kleurpal2().pixel(100, 30), 0xff101010); // thickness mark, 8 wide
    EXPECT_EQ(designer.kleurpal2().pixel(95, 30), 0xffeeeeee);
    // Row 0 of the left column chooses thread 0, so the bar takes the colour of the empty thread.
    designer.kiesactiefdr(50, 5);
    EXPECT_EQ(designer.kleurpal2().pixel(100, 360), emptyColour);
    EXPECT_EQ(designer.kleurpal2().pixel(100, 343), emptyColour);
    EXPECT_EQ(designer.kleurpal2().pixel(100, 377), emptyColour);
    EXPECT_EQ(designer.kleurpal2().pixel(100, 378), before);
}

TEST_F(DesignerTest, CellEntryWritesTheActiveThreadAndRepaintsWhatItTouched) {
    colour(1, "#ff0000");
    // The pick goes in first, so that the click on the end afterwards has a crossing to repaint:
    // cell (4, 2) turns red without a full draw.
    clickTreadling(1, 2);
    EXPECT_EQ(model().inslag[2], (WeftPick{1, treadleBit(1)}));
    EXPECT_EQ(treadlingCell(1, 2), red);
    EXPECT_EQ(treadlingCell(0, 2), emptyColour);
    clickThreading(4, 1);
    EXPECT_EQ(model().draad[4], (WarpEnd{1, 1}));
    EXPECT_EQ(threadingCell(4, 1), red);
    EXPECT_EQ(drawdownCell(4, 2), red);         // end on shaft 1 tied to treadle 1: end on top
    EXPECT_EQ(drawdownCell(4, 1), emptyColour); // empty pick
    EXPECT_EQ(designer.selection().actie, UndoMark::None);
}

// Entering thread 0 on an end repaints its threading cell but not its column in the drawdown. The
// old red stays there until the next full draw, and both states are pinned down here.
TEST_F(DesignerTest, EnteringAnEndWithThreadZeroLeavesItsDrawdownColumn) {
    colour(1, "#ff0000");
    clickTreadling(0, 1);
    clickThreading(0, 0);
    ASSERT_EQ(drawdownCell(0, 1), red);
    model().actiefdr = 0;
    clickThreading(0, 0);
    EXPECT_EQ(model().draad[0], (WarpEnd{0, 0}));
    EXPECT_EQ(threadingCell(0, 0), emptyColour);
    EXPECT_EQ(drawdownCell(0, 1), red);
    designer.kiesaantallen();
    EXPECT_EQ(drawdownCell(0, 1), emptyColour);
}

// Unlike an end, a pick entered with thread 0 does repaint its row, by the rule of the row
// painter: the colour of whichever lies on top. The end on shaft 0 therefore stays red until a
// full draw leaves the whole empty pick in the background.
TEST_F(DesignerTest, EnteringAPickWithThreadZeroRepaintsItsRow) {
    colour(1, "#ff0000");
    clickThreading(0, 0);
    clickThreading(1, 1);
    clickTreadling(0, 1);
    model().actiefdr = 0;
    clickTreadling(0, 1);
    EXPECT_EQ(drawdownCell(0, 1), red);         // the end on top
    EXPECT_EQ(drawdownCell(1, 1), emptyColour); // the empty pick on top
    designer.kiesaantallen();
    EXPECT_EQ(drawdownCell(0, 1), emptyColour);
}

TEST_F(DesignerTest, TieUpSwitchReachesTheDrawdownAtOnce) {
    colour(1, "#ff0000");
    colour(2, "#0000ff");
    // Shaft 1 is not tied to treadle 0 in the straight tie-up, so the pick starts on top and one
    // tie is enough to turn the crossing over.
    clickThreading(0, 1);
    model().actiefdr = 2;
    clickTreadling(0, 1);
    ASSERT_EQ(drawdownCell(0, 1), blue);
    clickTieUp(0, 1);
    // The tie-up is stored by shaft first, with shaft s in row s + 1: shaft 1 on treadle 0 is
    // trapper[2][0].
    EXPECT_TRUE(model().trapper[2][0]);
    EXPECT_EQ(tieUpCell(0, 1), 0xffff8888);
    EXPECT_EQ(drawdownCell(0, 1), red);
    clickTieUp(0, 1);
    EXPECT_FALSE(model().trapper[2][0]);
    EXPECT_EQ(tieUpCell(0, 1), emptyColour);
    EXPECT_EQ(drawdownCell(0, 1), blue);
}

// The bar under the palette shows the active thread as it is now, whatever changed its colour.
TEST_F(DesignerTest, ActiveThreadBarFollowsItsThreadsColour) {
    designer.kiesactiefdr(50, 90); // thread 3
    ASSERT_EQ(designer.kleurpal2().pixel(100, 360), startThread);
    // Going through the document makes this a named step, which the undo and redo below need. It
    // does not count as a redraw, hence the kiesaantallen after each of them.
    designer.document().change(QStringLiteral("kleur draad 3"), [](DraftState &s) {
        s.model.draadEigensch[3].colour = QStringLiteral("#ff0000");
    });
    designer.kiesaantallen();
    EXPECT_EQ(designer.kleurpal2().pixel(100, 360), red);
    designer.document().undo();
    designer.kiesaantallen();
    EXPECT_EQ(designer.kleurpal2().pixel(100, 360), startThread);
    designer.document().redo();
    designer.kiesaantallen();
    ASSERT_EQ(designer.kleurpal2().pixel(100, 360), red);
    // The colour change leaves the draft modified, so starting a new one asks about saving; the
    // answer has to be queued beforehand.
    dialogs.saveChoices = {SaveChoice::Discard};
    designer.nieuw(); // the start-up draft, with thread 1 active
    EXPECT_EQ(model().actiefdr, 1);
    EXPECT_EQ(designer.kleurpal2().pixel(100, 360), startThread);
}

TEST_F(DesignerTest, ClicksOnOuterEdgesMissAndInnerLinesBelongRightAndBelow) {
    // The whole model is compared, so a click on an edge that changed some other cell would show
    // as well.
    const DraftModel before = model();
    for (const auto &[x, y] : std::initializer_list<std::pair<int, int>>{{10, 25},
                                                                         {1510, 25},
                                                                         {15, 20},
                                                                         {15, 60},
                                                                         {1530, 25},
                                                                         {1570, 25},
                                                                         {1535, 20},
                                                                         {1535, 60},
                                                                         {1530, 80},
                                                                         {1570, 80},
                                                                         {1535, 75},
                                                                         {1535, 852}})
        designer.maakpatroon(x, y);
    EXPECT_EQ(model(), before);
    // The line at x = 20 is 10 + 1 * 10 and the one at y = 30 is 20 + 1 * 10: a point on an inner
    // line falls in the cell that starts there, end 1 on shaft 1.
    designer.maakpatroon(20, 30); // on the line between ends 0 and 1, shafts 0 and 1
    EXPECT_EQ(model().draad[1], (WarpEnd{1, 1}));
    EXPECT_EQ(model().draad[0], (WarpEnd{0, 0}));
}

// The centre of pick p lies at 75 + (p - 1) * 10 + 5. For pick 78 that is 850, just inside the
// lower edge at 852; for pick 79 it is 860, and the click misses although 80 rows are shown.
TEST_F(DesignerTest, Picks1To78TakeClicksAnd79And80DoNot) {
    clickTreadling(0, 78);
    EXPECT_EQ(model().inslag[78].thread, 1);
    clickTreadling(0, 79);
    clickTreadling(0, 80);
    EXPECT_EQ(model().inslag[79].thread, 0);
    EXPECT_EQ(model().inslag[80].thread, 0);
}

TEST_F(DesignerTest, NoRowPastPick150IsOfferedOnATallScreen) {
    ScriptedDialogs tallDialogs;
    Patroonvormer tall(startupModel(), {1920, 2160}, tallDialogs);
    tall.sliders() = {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 150, .vakgr = 4};
    tall.kiesaantallen();
    const DraftGeometry g = tall.geometry();
    // Makes sure the screen has room for more than 150 rows; otherwise the height would set the
    // limit and the checks below would prove nothing about the number of picks.
    ASSERT_GT(g.aantalinslag - 1, 150);
    EXPECT_EQ(g.shownPicks, 150);
    const int x = g.XminInslag + 2;
    tall.maakpatroon(x, g.YminInslag + 149 * 4 + 2); // pick 150
    EXPECT_EQ(tall.model().inslag[150].thread, 1);
    const DraftModel before = tall.model();
    tall.maakpatroon(x, g.YminInslag + 150 * 4 + 2); // pick 151 would be
    EXPECT_EQ(tall.model(), before);
    EXPECT_EQ(tall.resultaat1().pixel(x, g.YminInslag + 150 * 4 + 2), emptyColour);
}

// Lowering the shaft count does not touch the threading. Shaft 5 is the sixth, so the end falls
// outside a count of 4 and is shown again once the count is back at 6.
TEST_F(DesignerTest, EndsOnShaftsAboveTheCountSurviveAndShowAgain) {
    apply({.aantalschachten = 6, .aantaltrappers = 4, .aantaldraden = 150, .vakgr = 10});
    clickThreading(3, 5);
    EXPECT_EQ(model().draad[3], (WarpEnd{1, 5}));
    apply({.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 150, .vakgr = 10});
    EXPECT_EQ(model().draad[3], (WarpEnd{1, 5}));
    apply({.aantalschachten = 6, .aantaltrappers = 4, .aantaldraden = 150, .vakgr = 10});
    EXPECT_EQ(threadingCell(3, 5), startThread);
}

TEST_F(DesignerTest, EveryCanvasClickEndsUndo) {
    TestAccess::selection(designer).actie = UndoMark::Warp;
    // The point still lies on the canvas of 1674 by 912, so this is a click that hits no cell and
    // yet drops the undo mark.
    designer.maakpatroon(1660, 900); // outside every area
    EXPECT_EQ(designer.selection().actie, UndoMark::None);
}

TEST_F(DesignerTest, ClosingQuestionAsksQuit) {
    // The answers are used up in order, one for each question: the first refuses to close, the
    // second agrees.
    dialogs.answers = {false, true};
    EXPECT_FALSE(designer.on_totclosing());
    EXPECT_TRUE(designer.on_totclosing());
    EXPECT_EQ(dialogs.questions, QStringList({QStringLiteral("Quit|programma sluiten?"),
                                              QStringLiteral("Quit|programma sluiten?")}));
}

// Two feet on one pick: four ends in red on shafts 1 to 4 with a straight tie-up, and picks in
// blue. The shed is the union of the treadles pressed, so an end lies on top where any of them
// lifts its shaft; a pick with no treadle lies on top everywhere.
class TwoFeetTest : public DesignerTest {
  protected:
    TwoFeetTest() {
        colour(1, "#ff0000");
        colour(2, "#0000ff");
        // Clears the start-up tie-up and lays the straight one afresh, shaft s in row s + 1, so
        // the expected rows in these tests rest on nothing from outside the fixture.
        for (auto &row : model().trapper)
            row.fill(false);
        for (int s = 0; s < 4; ++s)
            model().trapper[s + 1][s] = true;
        model().actiefdr = 1;
        for (int c = 0; c < 4; ++c)
            clickThreading(c, c);
        // Stays active after the constructor: the tests count on thread 2 when a Ctrl-click enters
        // an empty pick.
        model().actiefdr = 2;
        clickTreadling(0, 1);
        clickTreadling(1, 2);
    }
    QPoint treadlingPoint(int t, int p) {
        const DraftGeometry g = designer.geometry();
        return {g.XminInslag + t * v() + v() / 2, g.YminInslag + (p - 1) * v() + v() / 2};
    }
    // Passes on what became of the treadle: true when it is now pressed, false when it was taken
    // away.
    std::optional<bool> ctrlClick(int t, int p) {
        const QPoint at = treadlingPoint(t, p);
        return designer.addTreadle(at.x(), at.y());
    }
    // The pick's row of the drawdown over the four ends: 'e' where the end is on top.
    std::string row(int p) {
        std::string cells;
        // A cell in neither thread's colour becomes a question mark, so background or a stale
        // colour cannot pass for warp or weft.
        for (int c = 0; c < 4; ++c)
            cells += drawdownCell(c, p) == red ? 'e' : drawdownCell(c, p) == blue ? 'w' : '?';
        return cells;
    }
    std::string treadlingRow(int p) {
        std::string cells;
        for (int t = 0; t < 4; ++t)
            cells += treadlingCell(t, p) == blue ? 'x' : '.';
        return cells;
    }
};

TEST_F(TwoFeetTest, CtrlClickAddsOrTakesAwayATreadleAndTheClothFollowsTheUnion) {
    struct Click {
        int treadle;
        bool pressed;      // what the treadle became
        Treadles treadles; // of pick 1 afterwards
        const char *cloth; // drawdown row of pick 1, worked by hand
        const char *grid;  // treadling row of pick 1
        const char *step;
    };
    // The clicks build on each other, starting from treadle 0 alone. In the mask the lowest bit is
    // treadle 0: 0b0101 presses treadles 0 and 2, which lift shafts 0 and 2, so ends 0 and 2 lie
    // on top and the row reads ewew. With the last treadle gone the pick keeps its thread and
    // covers all four ends.
    const Click clicks[] = {
        {2, true, 0b0101, "ewew", "x.x.", "inslag 1 trapper 3 erbij"},
        {3, true, 0b1101, "ewee", "x.xx", "inslag 1 trapper 4 erbij"},
        {0, false, 0b1100, "wwee", "..xx", "inslag 1 trapper 1 eraf"},
        {2, false, 0b1000, "wwwe", "...x", "inslag 1 trapper 3 eraf"},
        {3, false, 0b0000, "wwww", "....", "inslag 1 trapper 4 eraf"},
    };
    for (const Click &c : clicks) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(ctrlClick(c.treadle, 1), c.pressed);
        EXPECT_EQ(model().inslag[1], (WeftPick{2, c.treadles}));
        EXPECT_EQ(row(1), c.cloth);
        EXPECT_EQ(treadlingRow(1), c.grid);
        EXPECT_EQ(designer.document().history().undoText(), QString::fromLatin1(c.step));
    }
    EXPECT_EQ(model().inslag[2], (WeftPick{2, treadleBit(1)})) << "other picks keep theirs";
    EXPECT_EQ(row(2), "weww");

    // Each click is a step of its own; undoing them all gives the one treadle back.
    for (std::size_t i = 0; i < std::size(clicks); ++i)
        designer.document().undo();
    EXPECT_EQ(model().inslag[1], (WeftPick{2, treadleBit(0)}));
    EXPECT_EQ(row(1), "ewww");
    EXPECT_EQ(treadlingRow(1), "x...");

    // A plain click replaces the treadles, two feet or not.
    ctrlClick(3, 1);
    // Pick 1 has treadles 0 and 3 at this point; the plain click leaves treadle 2 alone.
    clickTreadling(2, 1);
    EXPECT_EQ(model().inslag[1], (WeftPick{2, treadleBit(2)}));
    EXPECT_EQ(row(1), "wwew");
}

TEST_F(TwoFeetTest, CtrlOnAnEmptyPickEntersItAndACtrlDragAddsOneTreadleToEveryPickAsOneStep) {
    EXPECT_EQ(ctrlClick(3, 5), true);
    EXPECT_EQ(model().inslag[5], (WeftPick{2, treadleBit(3)})) << "no treadle 1 from before";

    // Counted after the click on pick 5, so that only the drag is measured.
    const int stepsBefore = designer.document().history().count();
    CellDrag drag(designer);
    const QPoint from = treadlingPoint(2, 1), to = treadlingPoint(2, 3);
    drag.press(from.x(), from.y(), true);
    // The pointer jumps from pick 1 to pick 3 in one move; pick 2 in between must get the treadle
    // too. The step is closed by the release that follows.
    drag.move(to.x(), to.y());
    drag.release();
    EXPECT_EQ(model().inslag[1].treadles, treadleBit(0) | treadleBit(2));
    EXPECT_EQ(model().inslag[2].treadles, treadleBit(1) | treadleBit(2));
    EXPECT_EQ(model().inslag[3], (WeftPick{2, treadleBit(2)})) << "the empty pick entered";
    // Pick 2 now has treadles 1 and 2, so ends 1 and 2 lie on top.
    EXPECT_EQ(row(2), "weew");
    EXPECT_EQ(designer.document().history().count(), stepsBefore + 1);
    designer.document().undo();
    EXPECT_EQ(model().inslag[1].treadles, treadleBit(0));
    EXPECT_EQ(model().inslag[2].treadles, treadleBit(1));
    EXPECT_EQ(model().inslag[3].thread, 0);
}

// The liftplan: the draft as a treadling on the direct tie-up, one column per shaft. Switching
// there and back is one step each and keeps the cloth, pixel for pixel.
class LiftplanTest : public DesignerTest {
  protected:
    // Eight ends on a straight draw over `shafts` shafts with `treadles` treadles, at cell 10.
    void loom(int shafts, int treadles) {
        apply({.aantalschachten = shafts,
               .aantaltrappers = treadles,
               .aantaldraden = 16,
               .vakgr = 10});
        colour(1, "#ff0000");
        colour(2, "#0000ff");
        // A straight draw that repeats: on four shafts, ends 0, 4, 8 and 12 share shaft 0.
        for (int c = 0; c < 16; ++c)
            model().draad[c] = {1, c % shafts};
        // The tie-up starts empty; a test fills it itself or switches to the liftplan, which
        // brings the direct one.
        model().trapper = {};
    }
    void pick(int p, Treadles treadles) { model().inslag[p] = {2, treadles}; }
    // The drawdown of the first 16 ends and 24 picks as the canvas shows it after a full draw.
    std::string cloth() {
        // The picks are written straight into the model, so the cloth has to be drawn in full
        // before it is read.
        designer.standaard();
        std::string rows;
        for (int p = 1; p <= 24; ++p) {
            for (int c = 0; c < 16; ++c)
                rows += drawdownCell(c, p) == red ? 'x' : drawdownCell(c, p) == blue ? '.' : '?';
            rows += '\n';
        }
        return rows;
    }
    // Builds a mask from numbers as a weaver counts them: bits({1, 3}) sets the lowest and the
    // third bit, 0b0101.
    static Treadles bits(std::initializer_list<int> oneBased) {
        Treadles t = 0;
        for (const int k : oneBased)
            t |= treadleBit(k - 1);
        return t;
    }
};

TEST_F(LiftplanTest, ATwillBecomesALiftplanAndUndoAndRedoFollow) {
    loom(4, 6);
    tieTwill22(model().trapper);
    for (int p = 1; p <= 24; ++p)
        pick(p, treadleBit((p - 1) % 4));
    const std::string woven = cloth();
    const DraftState before = designer.document().state();

    designer.switchLiftplan();
    EXPECT_TRUE(designer.settings().liftplan);
    EXPECT_EQ(designer.settings().aantaltrappers, 6) << "the loom keeps its treadles";
    EXPECT_EQ(designer.geometry().columns, 4) << "a column per shaft";
    // Pick 1 was on treadle 1, which lifts shafts 1 and 2; in the liftplan the same field holds
    // those shafts. Pick 4 in the same way gets shafts 4 and 1.
    EXPECT_EQ(model().inslag[1].treadles, bits({1, 2}));
    EXPECT_EQ(model().inslag[4].treadles, bits({4, 1}));
    EXPECT_EQ(designer.document().history().undoText(), QStringLiteral("liftplan maken"));
    EXPECT_EQ(cloth(), woven);
    // The tie-up shows the direct one.
    for (int s = 0; s < 4; ++s)
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(tieUpCell(t, s) != backgroundColour, s == t) << s << " " << t;

    designer.document().undo();
    EXPECT_EQ(designer.document().state().model, before.model);
    EXPECT_EQ(designer.document().state().settings, before.settings);
    EXPECT_EQ(designer.geometry().columns, 6);
    designer.document().redo();
    EXPECT_TRUE(designer.settings().liftplan);

    // Back from the liftplan, each different shed gets a treadle when it first occurs. The picks
    // used treadles 1 to 4 in that order, so the original model returns exactly.
    designer.switchLiftplan();
    EXPECT_FALSE(designer.settings().liftplan);
    EXPECT_EQ(model(), before.model) << "four sheds on four treadles, in order of first use";
    EXPECT_EQ(cloth(), woven);
}

TEST_F(LiftplanTest, AClickRaisesOrLowersAShaftAndTheTieUpStaysDirect) {
    loom(4, 4);
    designer.switchLiftplan();
    model().actiefdr = 2;
    clickTreadling(0, 1);
    // In the liftplan a plain click switches one shaft and keeps the others, so shafts 1 and 3 are
    // both up now. On an ordinary treadling this second click would have replaced the first.
    clickTreadling(2, 1);
    EXPECT_EQ(model().inslag[1], (WeftPick{2, bits({1, 3})}));
    EXPECT_EQ(designer.document().history().undoText(),
              QStringLiteral("inslag 1 schacht 3 omhoog"));
    clickTreadling(0, 1);
    EXPECT_EQ(model().inslag[1], (WeftPick{2, bits({3})}));
    EXPECT_EQ(designer.document().history().undoText(),
              QStringLiteral("inslag 1 schacht 1 omlaag"));
    const TieUp tieUp = model().trapper;
    clickTieUp(1, 0);
    EXPECT_EQ(model().trapper, tieUp);
    // Only the first pick is compared: each row of the cloth text is 16 cells followed by a line
    // break.
    const std::string row = cloth().substr(0, 16);
    EXPECT_EQ(row, "..x...x...x...x.") << "shaft 3 up: ends 3, 7, 11 and 15 on top";
}

// Eight shafts and twelve sheds for a loom of ten treadles: two feet on a pick, if the weaver
// agrees; and a liftplan that no loom can treadle stays a liftplan.
TEST_F(LiftplanTest, TooFewTreadlesAreOfferedTwoFeetOrTheLiftplanStays) {
    // Twelve different sheds, two more than the loom has treadles. Eight are pairs of shafts and
    // the other four are unions of two of those pairs, such as 1 to 4 from {1, 2} and {3, 4}; that
    // is why the question can offer 8 treadles.
    const Treadles sheds[] = {bits({1, 2}), bits({3, 4}),       bits({1, 2, 3, 4}),
                              bits({5, 6}), bits({7, 8}),       bits({5, 6, 7, 8}),
                              bits({2, 3}), bits({4, 5}),       bits({6, 7}),
                              bits({8, 1}), bits({1, 2, 5, 6}), bits({3, 4, 7, 8})};
    loom(8, 10);
    // Switched before the picks are filled in, so that their masks are read as shafts and not as
    // treadles.
    designer.switchLiftplan();
    for (int p = 1; p <= 24; ++p)
        pick(p, sheds[(p - 1) % 12]);
    const std::string woven = cloth();
    const DraftState lifted = designer.document().state();

    designer.switchLiftplan(); // answered "Nee"
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(dialogs.questions.first(),
              QStringLiteral("Liftplan|Dit liftplan heft 12 verschillende combinaties van "
                             "schachten; het getouw heeft 10 trappers. Met twee voeten op een "
                             "inslag zijn 8 trappers genoeg: een inslag trapt dan twee trappers "
                             "die samen de schachten heffen. Zo omzetten?"));
    EXPECT_EQ(designer.document().state().model, lifted.model);
    EXPECT_TRUE(designer.settings().liftplan);

    dialogs.answers = {true};
    designer.switchLiftplan();
    EXPECT_FALSE(designer.settings().liftplan);
    EXPECT_EQ(designer.settings().aantaltrappers, 10) << "the loom never grows";
    // The third shed, shafts 1 to 4, is woven with the treadles of the first two sheds pressed
    // together.
    EXPECT_EQ(model().inslag[3].treadles, bits({1, 2}));
    EXPECT_EQ(cloth(), woven) << "crossing for crossing the same cloth";
    designer.document().undo();
    EXPECT_EQ(designer.document().state().model, lifted.model);

    // The numbers 1 to 255 are all the ways to raise at least one of eight shafts, so no two picks
    // share a shed.
    for (int p = 1; p <= 255; ++p)
        pick(p, Treadles(p));
    const DraftModel every = model();
    designer.switchLiftplan();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors.first(),
              QStringLiteral("Dit liftplan heft 255 verschillende combinaties van schachten; het "
                             "getouw heeft 10 trappers. Ook met twee voeten op een inslag zijn "
                             "er meer dan 32 nodig. Het liftplan blijft."));
    EXPECT_EQ(model(), every);
    EXPECT_TRUE(designer.settings().liftplan);
}

// Every view shows the same cloth for a draft and its liftplan: the drawdown and the floats of
// the standard and black-and-white views, and the impression and back side whole.
TEST_F(LiftplanTest, EveryViewAndTheFloatsShowTheSameCloth) {
    loom(8, 8);
    // Treadle t lifts shafts t, t + 1 and t + 2, wrapping round after the eighth: treadle 7 lifts
    // 7, 0 and 1. Adding 8 keeps the left side of the remainder from going negative.
    for (int t = 0; t < 8; ++t)
        for (int s = 0; s < 8; ++s)
            model().trapper[s + 1][t] = (s - t + 8) % 8 < 3;
    // Every fifth pick has two feet, pick 5 for instance on treadles 5 and 0, so the switch has to
    // work out unions as well.
    for (int p = 1; p <= 24; ++p)
        pick(p, p % 5 == 0 ? treadleBit(p % 8) | treadleBit((p + 3) % 8) : treadleBit(p % 8));
    // Makes an empty pick that still has a treadle, to see that it stays empty in all views after
    // the switch.
    model().inslag[7].thread = 0;
    const DraftGeometry g = designer.geometry();
    // Covers the 16 ends and 24 picks, with one pixel extra for the closing grid line. The
    // treadling and the tie-up stay outside it, since the switch is meant to change those.
    const QRect drawdown(10, g.YminInslag, 16 * g.cell + 1, 24 * g.cell + 1);
    struct View {
        const char *name;
        void (Patroonvormer::*show)();
        bool whole; // no grids, so the whole canvas is the cloth
    };
    const View views[] = {{"Standaard", &Patroonvormer::standaard, false},
                          {"Zwart-Wit", &Patroonvormer::TekenZwW, false},
                          {"Impressie", &Patroonvormer::impressie, true},
                          {"Achterzijde", &Patroonvormer::achterkant, true}};
    std::vector<QImage> before;
    for (const View &view : views) {
        (designer.*view.show)();
        const QImage shown = designer.resultaat1().image();
        before.push_back(view.whole ? shown : shown.copy(drawdown));
    }
    const auto floatsBefore = designer.flotteringen(2);

    designer.switchLiftplan();
    for (std::size_t i = 0; i < std::size(views); ++i) {
        SCOPED_TRACE(views[i].name);
        (designer.*views[i].show)();
        const QImage shown = designer.resultaat1().image();
        EXPECT_EQ(views[i].whole ? shown : shown.copy(drawdown), before[i]);
    }
    const auto floatsAfter = designer.flotteringen(2);
    EXPECT_EQ(floatsAfter.warp, floatsBefore.warp);
    EXPECT_EQ(floatsAfter.weft, floatsBefore.weft);
    // Two empty lists would also be equal, so the draft must have floats for the comparison to
    // mean anything.
    EXPECT_FALSE(floatsBefore.warp.empty() && floatsBefore.weft.empty()) << "some floats found";
}

} // namespace
} // namespace zelk
