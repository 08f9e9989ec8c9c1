#include "core/designer/celldrag.h"
#include "core/designer/patroonvormer.h"
#include "core/editing/clothdrawing.h"
#include "scripteddialogs.h"
#include "testaccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelk {
namespace {

using Rows = std::vector<std::string>;

class ClothTest : public testing::Test {
  protected:
    ClothTest() : designer(startupModel(), {1920, 1080}, dialogs) { designer.kiesaantallen(); }

    DraftModel &model() { return TestAccess::model(designer); }
    QUndoStack &history() { return designer.document().history(); }
    void loom(int shafts, int treadles, bool liftplan = false) {
        Settings s = designer.settings();
        s.aantalschachten = shafts;
        s.aantaltrappers = treadles;
        designer.sliders() = s;
        designer.kiesaantallen();
        if (liftplan)
            designer.switchLiftplan();
    }
    QPoint crossing(int end, int pick) const {
        const DraftGeometry g = designer.geometry();
        return {g.XminSchacht + end * g.cell + g.cell / 2,
                g.YminInslag + (pick - 1) * g.cell + g.cell / 2};
    }
    void click(int end, int pick) {
        const QPoint p = crossing(end, pick);
        designer.maakpatroon(p.x(), p.y());
    }
    // A row per pick: 'x' where the end lies on top, '.' where the weft does, ' ' where the end
    // or the pick has no thread.
    Rows cloth(int ends, int picks) const {
        Rows rows;
        for (int p = 1; p <= picks; ++p) {
            std::string row;
            for (int e = 0; e < ends; ++e)
                row +=
                    designer.model().draad[e].thread == 0 || designer.model().inslag[p].thread == 0
                        ? ' '
                    : endOnTop(designer.model(), e, p) ? 'x'
                                                       : '.';
            rows.push_back(row);
        }
        return rows;
    }
    // The shafts from 1, a digit an end.
    std::string threading(int ends) const {
        std::string s;
        for (int e = 0; e < ends; ++e)
            s += char('1' + designer.model().draad[e].shaft);
        return s;
    }
    // The treadle of each pick from 1, '-' for none or several.
    std::string treadling(int picks) const {
        std::string s;
        for (int p = 1; p <= picks; ++p) {
            const int t = soleTreadle(designer.model().inslag[p].treadles);
            s += t < 0 ? '-' : char('1' + t);
        }
        return s;
    }

    ScriptedDialogs dialogs;
    Patroonvormer designer;
};

// The crossings of a cloth that has no thread yet, clicked row by row: every 'x' a click.
struct DrawnCloth {
    const char *name;
    int shafts, treadles;
    bool liftplan;
    Rows cloth;
    std::string threading, treadling; // worked by hand; empty where not asked
    const char *refusal;              // the message for the last click; null when all are woven
};

Rows diagonal(int n) {
    Rows rows(std::size_t(n), std::string(std::size_t(n), '.'));
    for (int i = 0; i < n; ++i)
        rows[std::size_t(i)][std::size_t(i)] = 'x';
    return rows;
}

const Rows twill{"xx..xx..", ".xx..xx.", "..xx..xx", "x..xx..x",
                 "xx..xx..", ".xx..xx.", "..xx..xx", "x..xx..x"};

const DrawnCloth drawnCloths[] = {
    {"plain weave",
     4,
     4,
     false,
     {"x.x.x.", ".x.x.x", "x.x.x.", ".x.x.x"},
     "121212",
     "1212",
     nullptr},
    {"2/2 twill", 8, 8, false, twill, "12341234", "12341234", nullptr},
    // Threading 1 2 3 4 3 2 1 4 on a 2/2 tie-up, treadled as drawn in.
    {"rosepath",
     8,
     8,
     false,
     {"xx...xx.", ".xx.xx..", "..xxx..x", "x..x..xx", "..xxx..x", ".xx.xx..", "xx...xx.",
      "x..x..xx"},
     "12343214",
     "12343214",
     nullptr},
    {"13 shafts on 12", 12, 16, false, diagonal(13), "", "",
     "Dit weefsel vraagt 13 schachten; het getouw heeft er 12. Er verandert niets."},
    {"13 treadles on 12", 16, 12, false, diagonal(13), "", "",
     "Dit weefsel vraagt 13 trappers; het getouw heeft er 12. Er verandert niets."},
    {"twill on a liftplan", 8, 2, true, twill, "12341234", "", nullptr},
    // A liftplan counts no treadles: thirteen picks lift thirteen sheds on two treadles.
    {"liftplan past the treadles", 16, 2, true, diagonal(13), "", "", nullptr},
};

TEST_F(ClothTest, ClothsDrawnCrossingByCrossingAreWovenByWhatIsWorkedOut) {
    for (const DrawnCloth &c : drawnCloths) {
        SCOPED_TRACE(c.name);
        dialogs.errors.clear();
        while (history().canUndo())
            designer.document().undo();
        loom(c.shafts, c.treadles, c.liftplan);
        const DraftModel before = designer.model();
        const int start = history().index();
        const int picks = int(c.cloth.size()), ends = int(c.cloth[0].size());
        Rows expected = c.cloth;
        int clicks = 0;
        for (int p = 1; p <= picks; ++p)
            for (int e = 0; e < ends; ++e)
                if (c.cloth[std::size_t(p - 1)][std::size_t(e)] == 'x') {
                    click(e, p);
                    ++clicks;
                }
        if (c.refusal) {
            // The last click was the end's and the pick's only crossing: they stay empty.
            EXPECT_EQ(dialogs.errors, QStringList{QString::fromUtf8(c.refusal)});
            EXPECT_EQ(history().index() - start, clicks - 1);
            for (std::string &row : expected)
                row.back() = ' ';
            expected.back() = std::string(std::size_t(ends), ' ');
        } else {
            EXPECT_EQ(dialogs.errors, QStringList());
            EXPECT_EQ(history().index() - start, clicks);
        }
        EXPECT_EQ(cloth(ends, picks), expected);
        if (!c.threading.empty()) {
            EXPECT_EQ(threading(ends), c.threading);
        }
        if (!c.treadling.empty()) {
            EXPECT_EQ(treadling(picks), c.treadling);
        }
        if (c.liftplan) {
            EXPECT_EQ(designer.model().trapper, before.trapper) << "the direct tie-up stays";
        }
        EXPECT_EQ(history().undoText(), QStringLiteral("weefsel tekenen"));
        while (history().index() > start)
            designer.document().undo();
        EXPECT_EQ(designer.model(), before);
    }
}

// A 2/2 twill on four shafts and treadles, ends in threads 2 and 3, picks in 5 and 6.
DraftModel colouredTwill() {
    DraftModel m = startupModel();
    m.trapper = {};
    for (int t = 0; t < 4; ++t) {
        m.trapper[t + 1][t] = true;
        m.trapper[(t + 1) % 4 + 1][t] = true;
    }
    for (int e = 0; e < 8; ++e)
        m.draad[e] = {2 + e % 2, e % 4};
    for (int p = 1; p <= 8; ++p)
        m.inslag[p] = {5 + p % 2, treadleBit((p - 1) % 4)};
    return m;
}

TEST_F(ClothTest, ACrossingTurnsOverAloneAndKeepsTheColours) {
    model() = colouredTwill();
    loom(8, 8);
    const DraftModel before = designer.model();
    const int start = history().index();
    click(2, 1);
    Rows expected = twill;
    expected[0][2] = 'x';
    EXPECT_EQ(cloth(8, 8), expected);
    for (int e = 0; e < 8; ++e)
        EXPECT_EQ(designer.model().draad[e].thread, before.draad[e].thread) << e;
    for (int p = 1; p <= 8; ++p)
        EXPECT_EQ(designer.model().inslag[p].thread, before.inslag[p].thread) << p;
    // End 3 weaves alone now: end 7, its partner once, takes a fifth shaft.
    EXPECT_EQ(threading(8), "12341254");
    EXPECT_EQ(history().index() - start, 1);
    designer.document().undo();
    EXPECT_EQ(designer.model(), before);
}

TEST_F(ClothTest, ADragGivesEveryCrossingItPassesWhatThePressedOneBecameAsOneStep) {
    model() = colouredTwill();
    loom(8, 8);
    const DraftModel before = designer.model();
    const int start = history().index();
    CellDrag drag(designer);
    // Pick 2 begins with the weft on top at end 0: the drag lays the warp on top all along.
    const QPoint from = crossing(0, 2), to = crossing(7, 2);
    drag.press(from.x(), from.y());
    drag.move(to.x(), to.y());
    drag.release();
    Rows expected = twill;
    expected[1] = "xxxxxxxx";
    EXPECT_EQ(cloth(8, 8), expected);
    EXPECT_EQ(history().index() - start, 1);
    // A press on a crossing with the warp on top lays the weft on top.
    const QPoint down = crossing(0, 8);
    drag.press(from.x(), from.y());
    drag.move(down.x(), down.y());
    drag.release();
    for (int p = 2; p <= 8; ++p)
        expected[std::size_t(p - 1)][0] = '.';
    EXPECT_EQ(cloth(8, 8), expected);
    EXPECT_EQ(history().index() - start, 2);
    designer.document().undo();
    designer.document().undo();
    EXPECT_EQ(designer.model(), before);
}

TEST_F(ClothTest, OnAnEmptyDraftADragThreadsTheEndsAndThePick) {
    loom(4, 4);
    model().actiefdr = 7;
    CellDrag drag(designer);
    const QPoint from = crossing(0, 1), to = crossing(3, 1);
    drag.press(from.x(), from.y());
    drag.move(to.x(), to.y());
    drag.release();
    EXPECT_EQ(cloth(5, 2), (Rows{"xxxx ", "     "}));
    for (int e = 0; e < 4; ++e)
        EXPECT_EQ(designer.model().draad[e], (WarpEnd{7, 0})) << e;
    EXPECT_EQ(designer.model().inslag[1], (WeftPick{7, treadleBit(0)}));
}

TEST_F(ClothTest, WithTheThreadingFixedOnlyTreadlingAndTieUpChange) {
    model() = colouredTwill();
    loom(4, 6);
    designer.setThreadingFixed(true);
    const DraftModel before = designer.model();
    const int start = history().index();

    // End 1 shares shaft 1 with end 5, which stays as it is.
    click(0, 1);
    EXPECT_EQ(dialogs.errors,
              QStringList{QStringLiteral(
                  "Met Inrijging vast kan draad 1 in inslag 1 niet alleen omslaan: hij hangt op "
                  "schacht 1 met draad 5, en die blijft liggen. Er verandert niets.")});
    EXPECT_EQ(designer.model(), before);
    EXPECT_EQ(history().index(), start);

    // Every end of shafts 1 and 2 in pick 1: refused at the press, woven once the drag has
    // passed their partners.
    dialogs.errors.clear();
    CellDrag drag(designer);
    const QPoint from = crossing(0, 1), to = crossing(5, 1);
    drag.press(from.x(), from.y());
    drag.move(to.x(), to.y());
    drag.release();
    EXPECT_EQ(dialogs.errors, QStringList());
    Rows expected = twill;
    expected[0] = "........";
    EXPECT_EQ(cloth(8, 8), expected);
    EXPECT_EQ(history().index() - start, 1);
    for (int e = 0; e < 8; ++e)
        EXPECT_EQ(designer.model().draad[e], before.draad[e]) << e;
    // Pick 1 lifts nothing and presses no treadle; the others number theirs anew.
    EXPECT_EQ(treadling(8), "-1234123");

    // An end without a thread has no heddle to lift it.
    click(9, 2);
    EXPECT_EQ(dialogs.errors,
              QStringList{QStringLiteral("Draad 10 is niet ingeregen; met Inrijging vast kan hij "
                                         "niet meeweven. Er verandert niets.")});
    EXPECT_EQ(history().index() - start, 1);
    designer.document().undo();
    EXPECT_EQ(designer.model(), before);
}

TEST_F(ClothTest, OnlyTheStandardViewDrawsAndCtrlChangesNothing) {
    model() = colouredTwill();
    loom(8, 8);
    const int start = history().index();
    designer.TekenZwW();
    click(2, 1);
    EXPECT_EQ(cloth(8, 8), twill);
    EXPECT_EQ(history().index(), start);
    designer.standaard();
    const QPoint p = crossing(2, 1);
    EXPECT_EQ(designer.addTreadle(p.x(), p.y()), std::nullopt);
    EXPECT_EQ(cloth(8, 8)[0], "xxx.xx..");
}

// Ends and picks sharing a column or a row keep apart once one of them is drawn on.
TEST(ClothModel, ACrossingSetOnASharedColumnChangesThatEndAlone) {
    DraftModel m = colouredTwill();
    Cloth cloth = Cloth::of(m, 8, 8);
    cloth.set(4, 1, false);
    std::string row;
    for (int e = 0; e < 8; ++e)
        row += cloth.onTop(e, 1) ? 'x' : '.';
    EXPECT_EQ(row, "xx...x..");
    const ClothPlan plan = planCloth(cloth);
    EXPECT_EQ(plan.shaftsNeeded, 5);
    EXPECT_EQ(plan.treadlesNeeded, 5);
}

} // namespace
} // namespace zelk
