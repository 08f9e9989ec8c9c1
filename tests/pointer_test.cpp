#include "core/designer/celldrag.h"
#include "core/designer/patroonvormer.h"
#include "core/designer/pointertext.h"
#include "scripteddialogs.h"
#include "testaccess.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zelk {
namespace {

// The start-up settings at 1920 × 1080: cells of 10 pixels, the tie-up from x = 1530, the
// treadling and the drawdown from y = 75; clicks on the treadling stop at y = 852.
class PointerTest : public testing::Test {
  protected:
    PointerTest() : designer(startupModel(), {1920, 1080}, dialogs) {
        DraftModel &m = TestAccess::model(designer);
        m.draadEigensch[5] = {QStringLiteral("#1e90ff"), 6, QStringLiteral("#0f487f")};
        m.draad[36] = {5, 2};
        m.inslag[12] = {3, treadleBit(1)}; // shaft 3 is not tied to treadle 2: the pick lies on top
        m.inslag[13] = {4, treadleBit(2)}; // but to treadle 3
        m.inslag[14] = {2, treadleBit(0) | treadleBit(2)};
        designer.kiesaantallen();
    }

    ScriptedDialogs dialogs;
    Patroonvormer designer;
};

TEST_F(PointerTest, TheStatusBarNamesTheCellUnderThePointer) {
    struct Case {
        const char *where;
        int x, y;
        const char *text;
    };
    const Case cases[] = {
        {"threading", 375, 45, "draad 37 · schacht 3 · kleur draad 5"},
        {"threading, on the line left of the cell", 370, 45,
         "draad 37 · schacht 3 · kleur draad 5"},
        {"threading, an empty end", 385, 45, "draad 38 · schacht 3"},
        {"threading, on its outer edge", 10, 45, ""},
        {"tie-up", 1545, 45, "schacht 3 · trapper 2"},
        {"treadling", 1545, 190, "inslag 12 · trapper 2 · kleur draad 3"},
        {"treadling, a pick on two treadles", 1535, 210,
         "inslag 14 · trapper 1 · trappers 1+3 · kleur draad 2"},
        {"drawdown, pick on top", 375, 190,
         "draad 37 × inslag 12 · kleur draad 3 · inslag boven, over kleur draad 5"},
        {"drawdown, end on top", 375, 200,
         "draad 37 × inslag 13 · kleur draad 5 · schering boven, over kleur draad 4"},
        {"drawdown, a pick on two treadles", 375, 210,
         "draad 37 × inslag 14 · kleur draad 5 · schering boven, over kleur draad 2 · trappers "
         "1+3"},
        {"drawdown, empty end and pick", 15, 80,
         "draad 1 × inslag 1 · kleur draad 0 · schering boven, over kleur draad 0"},
        {"warp selection strip", 375, 10, ""},
        {"between threading and drawdown", 375, 65, ""},
        {"treadling below the last pick that takes a click", 1545, 860, ""},
        {"right of the tie-up", 1575, 45, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(draftPointText(designer.model(), designer.geometry(), c.x, c.y),
                  QString::fromUtf8(c.text))
            << c.where;
}

TEST_F(PointerTest, OverThePaletteTheThreadWithItsColourAndThickness) {
    struct Case {
        const char *where;
        int x, y;
        const char *text;
    };
    const Case cases[] = {
        {"bar of thread 5", 50, 150, "draad 5 · kleur #1e90ff · dikte 6"},
        {"bar of thread 20", 150, 300, "draad 20 · kleur #BBBB01 · dikte 8"},
        {"band of the empty thread", 50, 5, "draad 0 · kleur #F0F0E9 · dikte 0"},
        {"thickness mark", 100, 150, ""},
        {"active-thread bar", 100, 360, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(palettePointText(designer.model(), c.x, c.y), QString::fromUtf8(c.text))
            << c.where;
}

// A drag against the same cells clicked one by one, in two designers that start alike.
class DragTest : public testing::Test {
  protected:
    DragTest()
        : dragged(startupModel(), {1920, 1080}, dialogs),
          clicked(startupModel(), {1920, 1080}, dialogs), drag(dragged) {
        dragged.kiesaantallen();
        clicked.kiesaantallen();
    }

    // The middle of a cell of the threading (end, shaft), tie-up (treadle, shaft) or treadling
    // (treadle, pick).
    static QPoint threading(int c, int shaft) { return {15 + c * 10, 25 + shaft * 10}; }
    static QPoint tieUp(int t, int shaft) { return {1535 + t * 10, 25 + shaft * 10}; }
    static QPoint treadling(int t, int p) { return {1535 + t * 10, 80 + (p - 1) * 10}; }

    void dragAlong(const std::vector<QPoint> &path) {
        drag.press(path.front().x(), path.front().y());
        for (std::size_t i = 1; i < path.size(); ++i)
            drag.move(path[i].x(), path[i].y());
        drag.release();
    }
    void click(const std::vector<QPoint> &cells) {
        for (const QPoint &p : cells)
            clicked.maakpatroon(p.x(), p.y());
    }
    void expectAlike() {
        EXPECT_EQ(dragged.model().draad, clicked.model().draad);
        EXPECT_EQ(dragged.model().inslag, clicked.model().inslag);
        EXPECT_EQ(dragged.model().trapper, clicked.model().trapper);
        EXPECT_TRUE(dragged.resultaat1().image() == clicked.resultaat1().image());
    }

    ScriptedDialogs dialogs;
    Patroonvormer dragged;
    Patroonvormer clicked;
    CellDrag drag;
};

TEST_F(DragTest, EntersEveryCellPassedAsClicksWouldAsOneStep) {
    struct Case {
        const char *what;
        std::vector<QPoint> path;
        std::vector<QPoint> cells;
    };
    const Case cases[] = {
        // One motion event may jump many cells; the cells between are entered all the same.
        {"along a shaft in one jump",
         {threading(0, 0), threading(10, 0)},
         {threading(0, 0), threading(1, 0), threading(2, 0), threading(3, 0), threading(4, 0),
          threading(5, 0), threading(6, 0), threading(7, 0), threading(8, 0), threading(9, 0),
          threading(10, 0)}},
        // Through the cells' corners: each corner belongs to the cell below and right of it.
        {"a diagonal, a straight draw",
         {threading(20, 0), threading(23, 3)},
         {threading(20, 0), threading(21, 1), threading(22, 2), threading(23, 3)}},
        // Tie-up cells switch once on entering, again when passed again; the drag stays in its
        // grid.
        {"to and fro on the tie-up, and down into the treadling",
         {tieUp(0, 0), tieUp(0, 0) + QPoint(3, 2), tieUp(0, 0) + QPoint(-2, 3), tieUp(3, 0),
          tieUp(1, 0), treadling(1, 20)},
         {tieUp(0, 0), tieUp(1, 0), tieUp(2, 0), tieUp(3, 0), tieUp(2, 0), tieUp(1, 0), tieUp(1, 1),
          tieUp(1, 2), tieUp(1, 3)}},
        {"down the treadling",
         {treadling(2, 1), treadling(2, 4)},
         {treadling(2, 1), treadling(2, 2), treadling(2, 3), treadling(2, 4)}},
        {"from the selection strip into the threading",
         {QPoint(15, 10), threading(0, 2)},
         {QPoint(15, 10)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int steps = dragged.document().history().count();
        TestAccess::model(dragged).actiefdr = TestAccess::model(clicked).actiefdr = 1 + steps % 19;
        dragAlong(c.path);
        click(c.cells);
        expectAlike();
        EXPECT_LE(dragged.document().history().count(), steps + 1);
    }
    // Undo takes back one drag whole: the treadling's, then the tie-up's.
    dragged.document().undo();
    EXPECT_EQ(dragged.model().inslag, startupModel().inslag);
    EXPECT_EQ(dragged.model().trapper, clicked.model().trapper);
    dragged.document().undo();
    EXPECT_EQ(dragged.model().trapper, startupModel().trapper);
    EXPECT_EQ(dragged.model().draad, clicked.model().draad);
}

} // namespace
} // namespace zelk
