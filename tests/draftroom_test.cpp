#include "core/canvas/draftroom.h"
#include "core/canvas/draftspot.h"
#include "core/designer/patroonvormer.h"
#include "core/files/draftfilewriter.h"
#include "draftcells.h"
#include "scripteddialogs.h"
#include "testaccess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelk {
namespace {

// Everything the formulas show of a draft on a screen: every end and every pick asked for, with
// the whole row of the last pick taking clicks.
bool showsWholeDraft(const Settings &s, ScreenSize screen) {
    const DraftGeometry g = DraftGeometry::of(s, screen);
    return screenLimitedEnds(s.aantaldraden, s.aantaltrappers, s.vakgr, screen) == s.aantaldraden &&
           g.shownPicks == s.aantalinslagen &&
           g.YmaxInslag >= g.YminInslag + s.aantalinslagen * g.cell;
}

TEST(DraftRoom, TheWindowFitsTheAvailableAreaWithItsFrame) {
    struct Case {
        int width, height, frameWidth, frameHeight;
        ScreenSize room;
    };
    const Case cases[] = {{1920, 1080, 0, 0, {1866, 1080}},
                          {1366, 738, 4, 31, {1308, 707}},
                          {1280, 720, 2, 2, {1224, 718}}};
    for (const Case &c : cases) {
        const ScreenSize room = roomInside(c.width, c.height, c.frameWidth, c.frameHeight);
        EXPECT_EQ(room, c.room) << c.width << "x" << c.height;
        // The window is the canvas and a 300-pixel column wide.
        EXPECT_EQ(canvasWidth(room) + 300 + c.frameWidth, c.width);
    }
}

TEST(DraftRoom, TheVirtualScreenIsTheSmallestThatShowsTheWholeDraft) {
    const ScreenSize small{1224, 718};
    constexpr int huge = 1 << 20;
    for (int v = smallestCellSize; v <= largestCellSize; ++v)
        for (int shafts : {2, 12, maxShafts})
            for (int treadles : {2, 10, maxTreadles})
                for (int ends : {2, 400, maxEnds})
                    for (int picks : {2, 150, maxPicks}) {
                        const Settings s{.aantalschachten = shafts,
                                         .aantaltrappers = treadles,
                                         .aantaldraden = ends,
                                         .vakgr = v,
                                         .aantalinslagen = picks};
                        SCOPED_TRACE(testing::Message()
                                     << shafts << " shafts, " << treadles << " treadles, " << ends
                                     << " ends, " << picks << " picks, v " << v);
                        const ScreenSize screen = screenFor(s, small);
                        EXPECT_TRUE(showsWholeDraft(s, screen));
                        if (screen.width > small.width) {
                            EXPECT_FALSE(showsWholeDraft(s, {screen.width - 1, huge}));
                        }
                        if (screen.height > small.height) {
                            EXPECT_FALSE(showsWholeDraft(s, {huge, screen.height - 1}));
                        }
                    }
}

// A scroll bar one way leaves less room the other way, which may then need a scroll bar too.
TEST(DraftRoom, ScrollBarsTakeTheirBreadthFromTheRoom) {
    struct Case {
        const char *what;
        Settings settings;
        ScreenSize screen;
    };
    const Case cases[] = {
        {"fits",
         {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 150, .vakgr = 4},
         {1866, 1080}},
        {"too low",
         {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 148, .vakgr = 10},
         {1866 - 15, 1803}},
        {"too narrow",
         {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 400, .vakgr = 4},
         {1930, 1080 - 15}},
        {"too narrow and too low",
         {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 400, .vakgr = 10},
         {4354, 1803}},
        {"too narrow beside the scroll bar for the height",
         {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 254, .vakgr = 6},
         {1862, 1187}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(screenFor(c.settings, {1866, 1080}, 15), c.screen) << c.what;
}

class GrowingDesigner : public testing::Test {
  protected:
    GrowingDesigner() : designer(startupModel(), {1920, 1080}, dialogs) {
        designer.setRoom({1866, 1080});
        designer.kiesaantallen();
    }

    void apply(Settings s) {
        designer.sliders() = s;
        designer.kiesaantallen();
    }
    QSize canvasSize() { return {designer.resultaat1().width(), designer.resultaat1().height()}; }
    // Clicks the middle of the cell of end c on the shaft, and of pick p on the treadle.
    void enterEnd(int c, int shaft) { clickThreading(designer, c, shaft); }
    void enterPick(int p, int treadle) {
        clickAt(designer, treadlingCentre(designer.geometry(), treadle, p));
    }

    ScriptedDialogs dialogs;
    Patroonvormer designer;
};

TEST_F(GrowingDesigner, EveryEndAndPickCanBeEnteredAtEveryCellSize) {
    for (int v : {smallestCellSize, 10, largestCellSize}) {
        SCOPED_TRACE(v);
        apply({.aantalschachten = maxShafts,
               .aantaltrappers = maxTreadles,
               .aantaldraden = maxEnds,
               .vakgr = v,
               .aantalinslagen = maxPicks});
        EXPECT_EQ(designer.settings().aantaldraden, maxEnds);
        EXPECT_EQ(designer.sliders().aantaldraden, maxEnds);
        const ScreenSize screen = designer.screen();
        EXPECT_EQ(screen, screenFor(designer.settings(), {1866, 1080}));
        EXPECT_EQ(canvasSize(), QSize(screen.width - 246, screen.height - 168));
        EXPECT_EQ(designer.geometry().shownPicks, maxPicks);
        TestAccess::model(designer).actiefdr = v;
        enterEnd(maxEnds - 1, maxShafts - 1);
        enterPick(maxPicks, maxTreadles - 1);
        EXPECT_EQ(designer.model().draad[maxEnds - 1], (WarpEnd{v, maxShafts - 1}));
        EXPECT_EQ(designer.model().inslag[maxPicks], (WeftPick{v, treadleBit(maxTreadles - 1)}));
        // The sliders stay where the window is, whatever the canvas.
        EXPECT_EQ(designer.RKant(), 1866 - 246);
    }
}

TEST_F(GrowingDesigner, ADraftThatFitsKeepsTheRoomAndUndoGivesTheCanvasBack) {
    apply({.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 150, .vakgr = 4});
    EXPECT_EQ(designer.screen(), (ScreenSize{1866, 1080}));
    EXPECT_EQ(canvasSize(), QSize(1620, 912));
    apply({.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 300, .vakgr = 12});
    EXPECT_NE(canvasSize(), QSize(1620, 912));
    designer.document().undo();
    EXPECT_EQ(
        designer.settings(),
        (Settings{.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 150, .vakgr = 4}));
    EXPECT_EQ(canvasSize(), QSize(1620, 912));
    EXPECT_EQ(designer.resultaat1().pixel(0, 0), 0xff000000u) << "drawn anew after the undo";
}

TEST_F(GrowingDesigner, AnOpenedDraftKeepsAllItsEnds) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("breed.kzpp"));
    ASSERT_TRUE(DraftFileWriter().write(
        name, DraftFileKind::Pattern,
        {.aantalschachten = 8, .aantaltrappers = 8, .aantaldraden = 380, .vakgr = 14},
        startupModel()));
    ASSERT_TRUE(designer.openDraftFile(name));
    EXPECT_EQ(
        designer.settings(),
        (Settings{.aantalschachten = 8, .aantaltrappers = 8, .aantaldraden = 380, .vakgr = 14}));
    EXPECT_EQ(designer.resultaat1().width(), 314 + (380 + 8) * 14 - 246);
}

TEST_F(GrowingDesigner, ARoomFromAnotherScreenDrawsAnewOnlyWhenTheCanvasChanges) {
    apply({.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 150, .vakgr = 4});
    designer.TekenZwW();
    const QImage blackWhite = designer.resultaat1().image();
    designer.setRoom({1866, 1080});
    EXPECT_EQ(designer.resultaat1().image(), blackWhite);
    designer.setRoom({1224, 718});
    // Its height is what 150 picks need at cell size 4.
    EXPECT_EQ(canvasSize(), QSize(1224 - 246, 263 + (4 + 150) * 4 - 168));
    EXPECT_EQ(designer.RKant(), 1224 - 246);
}

TEST_F(GrowingDesigner, ZoomChangesTheCellSizeAloneAsOneStep) {
    designer.sliders().aantalschachten = 8; // moved, but not applied with "Ok"
    designer.zoom(12);
    EXPECT_EQ(
        designer.settings(),
        (Settings{.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 150, .vakgr = 12}));
    EXPECT_EQ(
        designer.sliders(),
        (Settings{.aantalschachten = 8, .aantaltrappers = 4, .aantaldraden = 150, .vakgr = 12}));
    EXPECT_EQ(designer.document().history().undoText(), QStringLiteral("vakgrootte 12"));
    EXPECT_EQ(canvasSize(), QSize(314 + (150 + 4) * 12 - 246, 263 + (4 + 150) * 12 - 168));
    designer.zoom(largestCellSize + 3);
    EXPECT_EQ(designer.settings().vakgr, largestCellSize);
    const int steps = designer.document().history().count();
    designer.zoom(largestCellSize + 1);
    EXPECT_EQ(designer.document().history().count(), steps) << "nothing beyond the range";
    designer.document().undo();
    designer.document().undo();
    EXPECT_EQ(designer.settings().vakgr, 10);
    EXPECT_EQ(designer.sliders().vakgr, 10);
}

// Closer or further, the view chosen stays: a zoom is not "Standaard".
TEST_F(GrowingDesigner, ZoomKeepsTheViewShown) {
    const struct {
        const char *name;
        void (*show)(Patroonvormer &);
        ShownView view;
    } views[] = {
        {"Standaard", [](Patroonvormer &) {}, ShownView::Standard},
        {"Zwart-Wit", [](Patroonvormer &d) { d.TekenZwW(); }, ShownView::BlackWhite},
        {"Impressie", [](Patroonvormer &d) { d.impressie(); }, ShownView::Impression},
        {"Flotteringen", [](Patroonvormer &d) { d.flotteringen(3); }, ShownView::Floats},
    };
    int cell = 5;
    for (const auto &v : views) {
        SCOPED_TRACE(v.name);
        v.show(designer);
        designer.zoom(++cell);
        EXPECT_EQ(designer.settings().vakgr, cell);
        EXPECT_EQ(designer.shownView(), v.view);
    }
}

// A zoom step grows with the cell: a pixel among the small cells, two among the large, and
// nothing past either end of the range.
TEST(DraftZoom, StepsGrowWithTheCell) {
    struct Case {
        int cell, steps, zoomed;
    };
    const Case cases[] = {{4, 1, 5},   {7, 1, 8},    {8, 1, 10},  {10, 1, 12}, {12, 1, 14},
                          {14, 1, 14}, {14, -1, 12}, {10, -1, 8}, {8, -1, 7},  {4, -1, 4},
                          {9, 1, 10},  {9, -1, 8},   {11, 1, 12}, {4, 3, 7},   {14, -9, 4}};
    for (const Case &c : cases)
        EXPECT_EQ(zoomedCellSize(c.cell, c.steps), c.zoomed) << c.cell << " by " << c.steps;
}

// "Passend" takes the largest cell at which the whole draft needs no more than the room.
TEST(DraftZoom, TheFittingCellShowsTheWholeDraft) {
    struct Case {
        const char *name;
        Settings settings;
        ScreenSize room;
        int cell;
    };
    const Case cases[] = {
        {"start-up draft, wide room", {}, {1866, 1080}, 5},
        {"small draft, large cells", {.aantaldraden = 40, .aantalinslagen = 40}, {1866, 1080}, 14},
        {"32 shafts",
         {.aantalschachten = 32, .aantaltrappers = 32, .aantaldraden = 96, .aantalinslagen = 64},
         {1312, 768},
         5},
        {"too large even for the smallest cell",
         {.aantaldraden = 4000, .aantalinslagen = 4000},
         {1866, 1080},
         smallestCellSize},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int cell = fittingCellSize(c.settings, c.room);
        EXPECT_EQ(cell, c.cell);
        Settings fitted = c.settings;
        fitted.vakgr = cell;
        if (cell > smallestCellSize) {
            EXPECT_EQ(screenFor(fitted, c.room), c.room) << "no scrolling";
            fitted.vakgr = cell + 1;
            if (cell < largestCellSize) {
                EXPECT_NE(screenFor(fitted, c.room), c.room) << "one larger scrolls";
            }
        }
    }
}

// Zooming keeps the point in the same cell, at the same place inside it as far as pixels allow.
TEST(DraftZoom, EveryPointStaysInItsCell) {
    const Settings s{.aantalschachten = 6, .aantaltrappers = 5, .aantaldraden = 40, .vakgr = 10};
    const DraftGeometry before = DraftGeometry::of(s, screenFor(s, {}));
    for (int v : {smallestCellSize, 11, largestCellSize}) {
        const Settings zoomed{
            .aantalschachten = 6, .aantaltrappers = 5, .aantaldraden = 40, .vakgr = v};
        const DraftGeometry after = DraftGeometry::of(zoomed, screenFor(zoomed, {}));
        int cells = 0;
        for (int y = 0; y < 1700; ++y)
            for (int x = 0; x < 600; ++x) {
                const DraftSpot spot = spotAt(before, x, y);
                if (spot.area == DraftArea::None)
                    continue;
                ++cells;
                const QPoint p = zoomedPoint(before, after, {x, y});
                ASSERT_EQ(spotAt(after, p.x(), p.y()), spot) << x << ", " << y << " at v " << v;
            }
        EXPECT_GT(cells, 0);
    }
    // The middle of a cell stays its middle.
    const Settings large{
        .aantalschachten = 6, .aantaltrappers = 5, .aantaldraden = 40, .vakgr = 14};
    const DraftGeometry after = DraftGeometry::of(large, screenFor(large, {}));
    EXPECT_EQ(zoomedPoint(before, after, {before.XminTrap + 25, before.YminInslag + 35}),
              QPoint(after.XminTrap + 35, after.YminInslag + 49));
}

} // namespace
} // namespace zelk
