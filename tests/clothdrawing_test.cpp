#include "core/designer/celldrag.h"
#include "core/designer/patroonvormer.h"
#include "core/editing/clothdrawing.h"
#include "core/editing/clothedit.h"
#include "draftcells.h"
#include "sampletwill.h"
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
        return drawdownCentre(designer.geometry(), end, pick);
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
    // What "Opnieuw afleiden" makes of it, worked by hand; empty where not asked.
    std::string threading, treadling;
    // The offer of a larger loom at the last click, which is declined; null when all fit.
    const char *question;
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
     "Weefsel tekenen|Dit weefsel vraagt 1 schacht meer dan het getouw heeft: 13 schachten in "
     "plaats van 12. Het getouw 1 schacht erbij geven en tekenen? Dat is één stap, die Ongedaan "
     "maken terugneemt."},
    {"13 treadles on 12", 16, 12, false, diagonal(13), "", "",
     "Weefsel tekenen|Dit weefsel vraagt 1 trapper meer dan het getouw heeft: 13 trappers in "
     "plaats van 12. Het getouw 1 trapper erbij geven en tekenen? Dat is één stap, die Ongedaan "
     "maken terugneemt."},
    {"twill on a liftplan", 8, 2, true, twill, "12341234", "", nullptr},
    // A liftplan counts no treadles: thirteen picks lift thirteen sheds on two treadles.
    {"liftplan past the treadles", 16, 2, true, diagonal(13), "", "", nullptr},
};

TEST_F(ClothTest, ClothsDrawnCrossingByCrossingAreWovenAndRederivedByHand) {
    for (const DrawnCloth &c : drawnCloths) {
        SCOPED_TRACE(c.name);
        dialogs.errors.clear();
        dialogs.questions.clear();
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
        EXPECT_EQ(dialogs.errors, QStringList());
        if (c.question) {
            // The last click was the end's and the pick's only crossing: they stay empty.
            EXPECT_EQ(dialogs.questions, QStringList{QString::fromUtf8(c.question)});
            EXPECT_EQ(history().index() - start, clicks - 1);
            for (std::string &row : expected)
                row.back() = ' ';
            expected.back() = std::string(std::size_t(ends), ' ');
        } else {
            EXPECT_EQ(dialogs.questions, QStringList());
            EXPECT_EQ(history().index() - start, clicks);
        }
        EXPECT_EQ(cloth(ends, picks), expected);
        EXPECT_EQ(history().undoText(), QStringLiteral("weefsel tekenen"));
        if (!c.threading.empty()) {
            designer.rederive();
            EXPECT_EQ(history().undoText(), QStringLiteral("opnieuw afleiden"));
            EXPECT_EQ(cloth(ends, picks), expected);
            EXPECT_EQ(threading(ends), c.threading);
            if (!c.treadling.empty()) {
                EXPECT_EQ(treadling(picks), c.treadling);
            }
        }
        if (c.liftplan) {
            EXPECT_EQ(designer.model().trapper, before.trapper) << "the direct tie-up stays";
        }
        while (history().index() > start)
            designer.document().undo();
        EXPECT_EQ(designer.model(), before);
    }
}

// A 2/2 twill on four shafts and treadles, ends in threads 2 and 3, picks in 5 and 6.
DraftModel colouredTwill() {
    DraftModel m = startupModel();
    m.trapper = {};
    tieTwill22(m.trapper);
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
    // End 3 leaves its shaft for a fifth, and pick 1 its treadle for a fifth; the rest stays.
    EXPECT_EQ(threading(8), "12541234");
    EXPECT_EQ(treadling(8), "52341234");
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
    // Pick 1 lifts nothing and presses no treadle; the others keep theirs.
    EXPECT_EQ(treadling(8), "-2341234");

    // An end without a thread has no heddle to lift it.
    click(9, 2);
    EXPECT_EQ(dialogs.errors,
              QStringList{QStringLiteral("Draad 10 is niet ingeregen; met Inrijging vast kan hij "
                                         "niet meeweven. Er verandert niets.")});
    EXPECT_EQ(history().index() - start, 1);
    designer.document().undo();
    EXPECT_EQ(designer.model(), before);
}

TEST_F(ClothTest, ZwartWitDrawsThePicturesOfTheClothDoNotAndCtrlChangesNothing) {
    model() = colouredTwill();
    loom(8, 8);
    const int start = history().index();
    designer.TekenZwW();
    click(2, 1);
    Rows expected = twill;
    expected[0][2] = 'x';
    EXPECT_EQ(cloth(8, 8), expected);
    EXPECT_EQ(history().index(), start + 1);
    EXPECT_EQ(designer.shownView(), ShownView::BlackWhite) << "the view stays";
    for (const auto show : {&Patroonvormer::impressie, &Patroonvormer::achterkant}) {
        (designer.*show)();
        click(2, 1);
        CellDrag drag(designer);
        const QPoint p = crossing(3, 1);
        drag.press(p.x(), p.y());
        drag.release();
        EXPECT_EQ(cloth(8, 8), expected);
        EXPECT_EQ(history().index(), start + 1);
    }
    designer.standaard();
    const QPoint p = crossing(2, 1);
    // With Ctrl, a press in the cloth turns the crossing back as a plain one does.
    EXPECT_EQ(designer.addTreadle(p.x(), p.y()), std::nullopt);
    EXPECT_EQ(cloth(8, 8), twill);
}

TEST_F(ClothTest, AMotifThatNeedsALargerLoomIsOfferedOneAndNoClickIsTakenBehindTheQuestion) {
    model() = colouredTwill();
    loom(4, 4);
    const DraftModel before = designer.model();
    const Settings settingsBefore = designer.settings();
    const int start = history().index();
    CellDrag drag(designer);
    // While the question waits, the weaver clicks on: in the cloth, the threading, a drag.
    dialogs.whenAsked = [&] {
        EXPECT_FALSE(designer.takesClicks());
        click(0, 2);
        clickThreading(designer, 1, 3);
        const QPoint a = crossing(5, 5), b = crossing(7, 5);
        drag.press(a.x(), a.y());
        drag.move(b.x(), b.y());
    };
    // Ends 3 and 4 rise in pick 1 where ends 7 and 8, on their shafts, stay down: six ends weave
    // differently.
    const QPoint from = crossing(2, 1), to = crossing(3, 1);
    dialogs.answers = {false, true};
    for (int attempt = 0; attempt < 2; ++attempt) {
        drag.press(from.x(), from.y());
        drag.move(to.x(), to.y());
        drag.release();
    }
    const QString question = QStringLiteral(
        "Weefsel tekenen|Dit weefsel vraagt 2 schachten en 1 trapper meer dan het getouw heeft: 6 "
        "schachten in plaats van 4 en 5 trappers in plaats van 4. Het getouw 2 schachten en 1 "
        "trapper erbij geven en tekenen? Dat is één stap, die Ongedaan maken terugneemt.");
    EXPECT_EQ(dialogs.questions, (QStringList{question, question}));
    EXPECT_EQ(dialogs.errors, QStringList());
    // Declined, nothing changed; accepted, one step with the larger loom.
    EXPECT_EQ(history().index(), start + 1);
    EXPECT_EQ(designer.settings().aantalschachten, 6);
    EXPECT_EQ(designer.settings().aantaltrappers, 5);
    EXPECT_EQ(designer.sliders().aantalschachten, 6);
    Rows expected = twill;
    expected[0] = "xxxxxx..";
    EXPECT_EQ(cloth(8, 8), expected);
    // The drag pressed behind the box goes on no further once it has closed.
    dialogs.whenAsked = nullptr;
    const QPoint after = crossing(6, 5);
    drag.move(after.x(), after.y());
    drag.release();
    EXPECT_EQ(history().index(), start + 1);
    designer.document().undo();
    EXPECT_EQ(designer.model(), before);
    EXPECT_EQ(designer.settings(), settingsBefore);
}

TEST_F(ClothTest, ALargerLoomKeepsTheViewTheWeaverDrewIn) {
    model() = colouredTwill();
    loom(4, 4);
    designer.TekenZwW();
    CellDrag drag(designer);
    const QPoint from = crossing(2, 1), to = crossing(3, 1);
    dialogs.answers = {true};
    drag.press(from.x(), from.y());
    drag.move(to.x(), to.y());
    drag.release();
    EXPECT_EQ(designer.settings().aantalschachten, 6);
    EXPECT_EQ(designer.shownView(), ShownView::BlackWhite);
}

// A draft for one click: the loom, the threading, the tie-up (treadle t lifts the shafts of
// sheds[t]) and the treadle of each pick, all counted from 0.
struct ClickedDraft {
    const char *name;
    Settings settings;
    std::vector<int> threading; // repeated over `ends`
    std::vector<Shafts> sheds;
    std::vector<int> treadling; // one treadle a pick
    int ends;
    int end, pick; // the crossing clicked
    bool fixed;
    // The most that may change: ends, picks and tie-up cells; -1 where it cannot be woven.
    int endsChanged, picksChanged, tieUpChanged;
};

DraftModel clickedModel(const ClickedDraft &c) {
    DraftModel m = startupModel();
    m.trapper = {};
    // A liftplan keeps the direct tie-up, and each pick lifts its shed itself.
    for (int s = 0; s < maxShafts; ++s)
        for (std::size_t t = 0; t < c.sheds.size(); ++t)
            m.trapper[s + 1][t] = c.settings.liftplan ? int(t) == s : (c.sheds[t] >> s) & 1;
    for (int e = 0; e < c.ends; ++e)
        m.draad[e] = {1, c.threading[std::size_t(e) % c.threading.size()]};
    for (std::size_t p = 0; p < c.treadling.size(); ++p) {
        const int t = c.treadling[p];
        m.inslag[p + 1] = {2,
                           c.settings.liftplan ? Treadles(c.sheds[std::size_t(t)]) : treadleBit(t)};
    }
    return m;
}

Settings loomOf(int shafts, int treadles, bool liftplan = false) {
    Settings s;
    s.aantalschachten = shafts;
    s.aantaltrappers = treadles;
    s.liftplan = liftplan;
    return s;
}

std::vector<int> range(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v[std::size_t(i)] = i;
    return v;
}

// Treadle t of n lifts `lifted` shafts from shaft t on, round the loom.
std::vector<Shafts> twillSheds(int n, int lifted) {
    std::vector<Shafts> sheds;
    for (int t = 0; t < n; ++t) {
        Shafts shed = 0;
        for (int k = 0; k < lifted; ++k)
            shed |= Shafts(1) << ((t + k) % n);
        sheds.push_back(shed);
    }
    return sheds;
}

const ClickedDraft clickedDrafts[] = {
    // 32 shafts straight over the widest warp, eight picks of a 16/16 twill: end 101 weaves as the
    // ends of shaft 6 once its pick 6 rises, and moves there alone.
    {"32-shaft straight draw, the widest warp", loomOf(32, 32), range(32), twillSheds(32, 16),
     range(8), maxEnds, 100, 6, false, 1, 0, 0},
    // With all 32 picks every shaft weaves differently: a 33rd would be needed.
    {"32-shaft straight draw, every shed", loomOf(32, 32), range(32), twillSheds(32, 16), range(32),
     maxEnds, 100, 6, false, -1, -1, -1},
    // Pick 1 rises as treadle 5 lifts: only its treadle changes.
    {"another treadle",
     loomOf(4, 6),
     range(4),
     {0b0011, 0b0110, 0b1100, 0b1001, 0b0111, 0b1000},
     range(4),
     4,
     2,
     1,
     false,
     0,
     1,
     0},
    // One end a shaft and one pick a treadle: the tie-up cell of both.
    {"a tie-up cell", loomOf(4, 4), range(4), twillSheds(4, 2), range(4), 4, 2, 1, false, 0, 0, 1},
    // End 3 parts from end 7 and pick 1 from pick 5: a free shaft and a free treadle.
    {"a shaft and a treadle to spare",
     loomOf(8, 8),
     range(4),
     twillSheds(4, 2),
     {0, 1, 2, 3, 0, 1, 2, 3},
     8,
     2,
     1,
     false,
     1,
     1,
     9},
    // A pick of a liftplan lifts one shaft more.
    {"liftplan",
     loomOf(4, 4, true),
     range(4),
     twillSheds(4, 2),
     {0, 1, 2, 3, 0, 1, 2, 3},
     4,
     2,
     1,
     false,
     0,
     1,
     0},
    // Inrijging vast, and the tie-up cell would turn pick 5 too: pick 1 gets a treadle of its
    // own.
    {"threading fixed",
     loomOf(4, 6),
     range(4),
     twillSheds(4, 2),
     {0, 1, 2, 3, 0, 1, 2, 3},
     4,
     2,
     1,
     true,
     0,
     1,
     4},
};

int differingEnds(const DraftModel &a, const DraftModel &b) {
    int n = 0;
    for (int e = 0; e < warpPositions; ++e)
        n += a.draad[e] != b.draad[e];
    return n;
}
int differingPicks(const DraftModel &a, const DraftModel &b) {
    int n = 0;
    for (int p = 1; p < weftSlots; ++p)
        n += a.inslag[p] != b.inslag[p];
    return n;
}
int differingTieUp(const DraftModel &a, const DraftModel &b) {
    int n = 0;
    for (int r = 0; r < tieUpRows; ++r)
        for (int t = 0; t < tieUpColumns; ++t)
            n += a.trapper[r][t] != b.trapper[r][t];
    return n;
}

TEST(DrawingKeepsTheDraft, OneClickChangesOnlyWhatItMustAndWeavesTheCrossingTurned) {
    for (const ClickedDraft &c : clickedDrafts) {
        SCOPED_TRACE(c.name);
        const DraftModel before = clickedModel(c);
        const int picks = int(c.treadling.size());
        const bool up = !endOnTop(before, c.end, c.pick);
        const auto result =
            drawCrossings(before, c.settings, c.ends, picks, {{c.end, c.pick, up}}, c.fixed);
        const auto *drawn = std::get_if<DrawnDraft>(&result);
        ASSERT_NE(drawn, nullptr);
        if (c.endsChanged < 0) {
            EXPECT_GT(drawn->shafts, maxShafts);
            continue;
        }
        EXPECT_EQ(drawn->shafts, c.settings.aantalschachten) << "the loom stays";
        EXPECT_LE(drawn->treadles, c.settings.aantaltrappers);
        const DraftModel &after = drawn->model;
        EXPECT_LE(differingEnds(before, after), c.endsChanged);
        EXPECT_LE(differingPicks(before, after), c.picksChanged);
        EXPECT_LE(differingTieUp(before, after), c.tieUpChanged);
        if (c.fixed) {
            EXPECT_EQ(after.draad, before.draad);
        }
        // Woven: the crossing clicked turned over, and every other crossing as it was.
        int wrong = 0;
        for (int e = 0; e < c.ends; ++e)
            for (int p = 1; p <= picks; ++p) {
                const bool expected = e == c.end && p == c.pick ? up : endOnTop(before, e, p);
                wrong += endOnTop(after, e, p) != expected;
            }
        EXPECT_EQ(wrong, 0);
    }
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
