/*
 * Drives a Patroonvormer as a user would, with clicks at canvas pixels followed by an edit
 * command, and checks the draft, the selection state and the marker pixels that result. Loom wraps
 * the designer and turns column and row numbers into clicks. The usual path is two clicks that
 * bound a block, a third that sets the target, one edit, and then editH to take it back. The tests
 * build a new Loom for each table case, so no selection or snapshot carries over. Most tables give
 * the clicks together with the expected outcome, and describe and differences turn arrays into
 * text that is readable in a failure.
 */
#include "core/designer/patroonvormer.h"
#include "core/editing/blockselection.h"
#include "core/files/draftfilewriter.h"
#include "draftcells.h"
#include "scripteddialogs.h"
#include "testaccess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace zelk {

// Stands in zelk and not in the unnamed namespace below, because GoogleTest finds PrintTo by
// argument-dependent lookup in the namespace of the printed type.
void PrintTo(const WarpEnd &e, std::ostream *os) {
    *os << '[' << e.thread << ", " << e.shaft << ']';
}
// The treadles are a bit mask, so they print in hexadecimal. std::dec puts the stream back, since
// GoogleTest goes on writing other numbers to the same one.
void PrintTo(const WeftPick &p, std::ostream *os) {
    *os << '[' << p.thread << ", 0x" << std::hex << p.treadles << std::dec << ']';
}

namespace {

// The marker colour expected on each column or row of the chosen block. A target is expected in
// red and an unmarked place in emptyColour.
constexpr QRgb green = 0xff44aa44;

// Indices differ between the two. A warp index is the position in draad itself, while a weft index
// is a row counted from 0, one less than its slot in inslag: row 0 is slot 1.
enum class Strip { Warp, Weft };
using Edit = void (Patroonvormer::*)();

// The ends a0 to a9 and the picks p1 to p6 of the worked examples: distinct threads and shafts.
WarpEnd a(int i) {
    // a0 is {1, 0} and a5 is {6, 1}. Shafts repeat after four ends, but the thread number still
    // tells a1 and a5 apart.
    return {i + 1, i % 4};
}
WeftPick p(int i) {
    // p1 to p6 use threads 11 to 16, clear of the threads 1 to 10 of a0 to a9, so an entry that
    // landed in the wrong strip would not pass for a right one. Here i is the slot, not the row.
    return {i + 10, treadleBit(i % 4)};
}

// A designer on a screen of its own, with clicks in canvas pixels.
class Loom {
  public:
    // In a room the canvas grows with the draft and holds only what the window shows.
    enum class Room { None, Window };
    // The default arguments give a full HD screen, default settings and no room, which is what
    // most tests use.
    explicit Loom(ScreenSize screen = {1920, 1080}, Settings settings = {}, Room room = Room::None)
        : designer(startupModel(), screen, dialogs) {
        if (room == Room::Window)
            designer.setRoom(screen);
        // The values go into the sliders first and kiesaantallen then applies them. The click
        // helpers work from the settings and geometry that result, so this must be done before the
        // first click.
        designer.sliders() = settings;
        designer.kiesaantallen();
    }

    // Returns a reference into the designer, so a test can write the draft directly, without a
    // click and without the snapshot a selection click takes. Copy the result to keep an earlier
    // state.
    DraftModel &model() { return TestAccess::model(designer); }
    SelectionState &selection() { return TestAccess::selection(designer); }
    DraftGeometry geometry() const { return designer.geometry(); }
    // The cell size in pixels, read from the settings on each call so that the helpers below
    // follow whatever size a test asks for.
    int v() const { return designer.settings().vakgr; }
    QRgb at(int x, int y) { return designer.resultaat1().pixel(x, y); }

    // Aims at the middle of column c, halfway down the 20 pixel strip above the threading. With
    // cells of 4 pixels, column 3 is clicked at x = 10 + 12 + 2 = 24.
    void warpClick(int c) { designer.maakpatroon(10 + c * v() + v() / 2, 10); }
    void weftClick(int r) {
        // The weft strip lies just right of XmaxInslag and selects from 1 to 19 pixels beyond it,
        // so 10 is its middle. Its place depends on the settings and is therefore looked up for
        // each click.
        const DraftGeometry g = geometry();
        designer.maakpatroon(g.XmaxInslag + 10, g.YminInslag + r * v() + v() / 2);
    }
    void click(Strip strip, int index) {
        strip == Strip::Warp ? warpClick(index) : weftClick(index);
    }
    // The order counts: the first two indices bound the block, in either direction, and a third
    // one outside it becomes the target.
    void clicks(Strip strip, const std::vector<int> &indices) {
        for (int i : indices)
            click(strip, i);
    }
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function of the same name and takes other arguments.
    void clickThreading(int c, int shaft) { zelk::clickThreading(designer, c, shaft); }
    // The marker track pixels in the middle of a column or row.
    QRgb warpMarker(int c) { return at(10 + c * v() + v() / 2, 6); }
    // Read at 14 pixels across, beside the click line at 10. The warp track is read at 6 from the
    // top, so in both strips the sample lies six pixels from the edge away from the grid.
    QRgb weftMarker(int r) {
        const DraftGeometry g = geometry();
        return at(g.XmaxInslag + 14, g.YminInslag + r * v() + v() / 2);
    }

    // Fills positions 0 to 9 and leaves the rest as the start-up draft has them.
    void workedWarp() {
        for (int i = 0; i < 10; ++i)
            model().draad[i] = a(i);
    }
    // Starts at slot 1, the slot of row 0. Slot 0 stays as it was, and the worked cases check that
    // it is still empty after a weft edit.
    void workedWeft() {
        for (int i = 1; i <= 6; ++i)
            model().inslag[i] = p(i);
    }

    // Must stay declared before designer. Members are constructed in declaration order and
    // destroyed in reverse, and the designer is given these dialogs in its constructor.
    ScriptedDialogs dialogs;
    Patroonvormer designer;
};

// The warp from position 0 as the worked examples write it ("a0 a1 _ ..."), empty ends at the
// end left off; anything else shows as [thread,shaft].
QString describe(const Threading &draad) {
    QStringList words;
    for (const WarpEnd &e : draad) {
        // An empty end inside the warp keeps its place as "_", so a0, an empty end and a2 read "a0
        // _ a2" and a gap cannot pass for a shift.
        QString word = e == WarpEnd{} ? QStringLiteral("_")
                                      : QStringLiteral("[%1,%2]").arg(e.thread).arg(e.shaft);
        for (int i = 0; i < 10; ++i)
            if (e == a(i))
                word = QStringLiteral("a%1").arg(i);
        words << word;
    }
    // Without this each expected string would have to spell out the whole array. The price is that
    // the text does not show how many empty ends follow.
    while (!words.isEmpty() && words.last() == QLatin1String("_"))
        words.removeLast();
    return words.join(QLatin1Char(' '));
}

// The weft from pick 1 on, written the same way with p1 to p6.
QString describe(const Treadling &inslag) {
    QStringList words;
    // Slot 0 is skipped, so a value that strays into it does not show here and needs a check of
    // its own.
    for (int slot = 1; slot < weftSlots; ++slot) {
        const WeftPick &e = inslag[slot];
        QString word = e == WeftPick{}
                           ? QStringLiteral("_")
                           : QStringLiteral("[%1,%2]").arg(e.thread).arg(e.treadles, 0, 16);
        // Overwrites the general form when the pick is one of the worked six. Both thread and
        // treadles must match, so a pick with only one of them right still shows in brackets.
        for (int i = 1; i <= 6; ++i)
            if (e == p(i))
                word = QStringLiteral("p%1").arg(i);
        words << word;
    }
    while (!words.isEmpty() && words.last() == QLatin1String("_"))
        words.removeLast();
    return words.join(QLatin1Char(' '));
}

// Where two arrays differ, as "index: actual instead of expected", or empty when they agree.
template <typename Array>
std::string differences(const Array &actual, const Array &expected) {
    // Comparing the result with "" lists each differing index, where GoogleTest's own print of a
    // long array breaks off after its first elements. Both arrays have the same type; the loop
    // takes its bound from the first.
    std::string out;
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (!(actual[i] == expected[i]))
            out += std::to_string(i) + ": " + testing::PrintToString(actual[i]) + " instead of " +
                   testing::PrintToString(expected[i]) + "; ";
    return out;
}

// One edit with its clicks and the text describe should give for the edited strip. Weft clicks are
// rows from 0 but the text counts picks from 1, so a click on row 1 chooses p2.
struct WorkedCase {
    const char *name;
    Strip strip;
    Edit edit;
    std::vector<int> clicks; // columns or rows clicked in the strip
    const char *expected;
};

// Runs each case through the edit, a first editH that must bring back the whole draft, and a
// second that must do nothing.
TEST(BlockEdits, WorkedCasesThenUndoThenUndoAgain) {
    // An insert puts the block ahead of the target and moves the rest up: 5-7 at 2 gives a5 a6 a7
    // before a2. A replacement overwrites from the target on: 0-1 at 4 takes the places of a4 and
    // a5. The mirrored forms write the block backwards, so 1-3 arrives as a3 a2 a1. A delete
    // closes the gap, takes its bounds in either order and, after a single click, removes just
    // that end.
    const WorkedCase cases[] = {
        {"Insert 5-7 at 2",
         Strip::Warp,
         &Patroonvormer::editIX,
         {5, 7, 2},
         "a0 a1 a5 a6 a7 a2 a3 a4 a5 a6 a7 a8 a9"},
        {"Insert 1-2 at 5",
         Strip::Warp,
         &Patroonvormer::editIX,
         {1, 2, 5},
         "a0 a1 a2 a3 a4 a1 a2 a5 a6 a7 a8 a9"},
        {"Ins, Spiegel 1-3 at 6",
         Strip::Warp,
         &Patroonvormer::editIS,
         {1, 3, 6},
         "a0 a1 a2 a3 a4 a5 a3 a2 a1 a6 a7 a8 a9"},
        {"Vervang 0-1 at 4",
         Strip::Warp,
         &Patroonvormer::editVX,
         {0, 1, 4},
         "a0 a1 a2 a3 a0 a1 a6 a7 a8 a9"},
        {"Verv, Spiegel 0-2 at 7",
         Strip::Warp,
         &Patroonvormer::editVS,
         {0, 2, 7},
         "a0 a1 a2 a3 a4 a5 a6 a2 a1 a0"},
        {"WIS 2-4", Strip::Warp, &Patroonvormer::editDEL, {2, 4}, "a0 a1 a5 a6 a7 a8 a9"},
        {"WIS 2-4 ignores a target",
         Strip::Warp,
         &Patroonvormer::editDEL,
         {4, 2, 8},
         "a0 a1 a5 a6 a7 a8 a9"},
        {"WIS after one click on 3",
         Strip::Warp,
         &Patroonvormer::editDEL,
         {3},
         "a0 a1 a2 a4 a5 a6 a7 a8 a9"},
        {"weft Insert rows 1-2 at row 4",
         Strip::Weft,
         &Patroonvormer::editIX,
         {1, 2, 4},
         "p1 p2 p3 p4 p2 p3 p5 p6"},
        {"weft WIS rows 1-2", Strip::Weft, &Patroonvormer::editDEL, {1, 2}, "p1 p4 p5 p6"},
        {"weft Verv, Spiegel rows 0-2 at row 3",
         Strip::Weft,
         &Patroonvormer::editVS,
         {0, 2, 3},
         "p1 p2 p3 p3 p2 p1"},
    };
    for (const WorkedCase &c : cases) {
        SCOPED_TRACE(c.name);
        Loom loom;
        loom.workedWarp();
        loom.workedWeft();
        // A copy, taken once both strips are filled and before the first click, so it is also what
        // the snapshot should hold.
        const DraftModel original = loom.model();
        const bool warp = c.strip == Strip::Warp;
        loom.clicks(c.strip, c.clicks);
        (loom.designer.*c.edit)();

        // An edit works on one strip only, so the other array must equal the original in full. The
        // weft branch also looks at slot 0, which describe leaves out.
        if (warp) {
            EXPECT_EQ(describe(loom.model().draad), QString::fromLatin1(c.expected));
            EXPECT_EQ(loom.model().inslag, original.inslag);
        } else {
            EXPECT_EQ(describe(loom.model().inslag), QString::fromLatin1(c.expected));
            EXPECT_EQ(loom.model().inslag[0], WeftPick{});
            EXPECT_EQ(loom.model().draad, original.draad);
        }
        // A reference, not a copy: the check of actie after editH reads the state as it is by
        // then.
        const SelectionState &s = loom.selection();
        // The edit records which strip can be taken back, uses up the target and waits for a first
        // click in the same strip. A second edit therefore finds no target.
        EXPECT_EQ(s.actie, warp ? UndoMark::Warp : UndoMark::Weft);
        EXPECT_FALSE(s.Xkopie || s.Ykopie);
        EXPECT_EQ(s.kliknr, warp ? ClickStep::WarpFirst : ClickStep::WeftFirst);

        loom.designer.editH();
        EXPECT_EQ(loom.model(), original);
        EXPECT_EQ(s.actie, UndoMark::None);
        // Nothing is left to undo: a change made now survives a second "Herstel".
        loom.model().draad[20] = {3, 1};
        // Slot 20 lies beyond the worked picks. If the second editH copied the snapshot again,
        // this value and the one in the warp would be lost.
        loom.model().inslag[20] = {3, treadleBit(1)};
        loom.designer.editH();
        EXPECT_EQ(loom.model().draad[20], (WarpEnd{3, 1}));
        EXPECT_EQ(loom.model().inslag[20], (WeftPick{3, treadleBit(1)}));
    }
}

// Removes ten ends from a filled warp and checks that the ends behind them move down without the
// last ones staying behind as duplicates.
TEST(BlockEdits, DeleteOnAFullWarpLeavesNoEndTwice) {
    Loom loom;
    auto &draad = loom.model().draad;
    // Twenty threads on twenty shafts give 400 different pairs, from {1, 0} at 0 to {20, 19} at
    // 399, so any end found twice comes from the edit.
    for (int i = 0; i < 400; ++i)
        draad[i] = {i % 20 + 1, i / 20};
    // Position 400 gets thread 0, which the loop above does not use, so this end can be recognised
    // once it has moved.
    draad[400] = {0, 5};
    const Threading before = draad;
    loom.clicks(Strip::Warp, {0, 9});
    loom.designer.editDEL();

    // Ten ends are gone, so position i must hold what stood at i + 10: position 0 has the old 10
    // and 389 the old 399. ASSERT stops at the first mismatch, since one wrong shift would make
    // nearly all of them fail.
    for (int i = 0; i <= 389; ++i)
        ASSERT_EQ(draad[i], before[i + 10]) << i;
    // The end at 400 moves down with the others, and the ten places that come free, 391 to 400,
    // must be empty.
    EXPECT_EQ(draad[390], before[400]);
    for (int i = 391; i <= 400; ++i)
        EXPECT_EQ(draad[i], WarpEnd{}) << i;
    // insert reports false in second when the pair is already in the set. Empty ends are left out,
    // because they repeat by design.
    std::set<std::pair<int, int>> seen;
    for (const WarpEnd &e : draad)
        if (!(e == WarpEnd{})) {
            EXPECT_TRUE(seen.insert({e.thread, e.shaft}).second) << e.thread << "/" << e.shaft;
        }
}

// The first insert uses up the target, so the second has nothing to place. It must leave the
// snapshot and actie alone as well: had it taken a new snapshot, editH would return the warp as it
// was after the first insert, not the original.
TEST(BlockEdits, SecondInsertOnlyRedrawsAndTheFirstCanStillBeUndone) {
    Loom loom;
    loom.workedWarp();
    const Threading original = loom.model().draad;
    loom.clicks(Strip::Warp, {5, 7, 2});
    loom.designer.editIX();
    const Threading once = loom.model().draad;
    loom.designer.editIX();
    EXPECT_EQ(describe(loom.model().draad), describe(once));
    EXPECT_EQ(loom.selection().actie, UndoMark::Warp);
    loom.designer.editH();
    EXPECT_EQ(describe(loom.model().draad), describe(original));
}

// Even a click that hits nothing ends the chance to take the edit back.
TEST(BlockEdits, ACanvasClickAfterAnEditLeavesNothingToUndo) {
    Loom loom;
    loom.workedWarp();
    loom.clicks(Strip::Warp, {5, 7, 2});
    loom.designer.editIS();
    const Threading edited = loom.model().draad;
    loom.designer.maakpatroon(1660, 900); // outside every area
    // Paints over the marker track so that the last check means something: the pixel can only be
    // empty again if editH redrew the canvas, although it had no edit to undo.
    loom.designer.resultaat1().rect(12, 4, 40, 9, red, red);
    loom.designer.editH();
    EXPECT_EQ(loom.model().draad, edited);
    EXPECT_EQ(loom.warpMarker(1), emptyColour) << "redrawn";
}

// The snapshot dates from the click on 5, when the warp was still a0 to a9. The insert writes a1
// a2 at 5 and 6 and the old a5 onward from 7, all from that snapshot, so the entry made at 7
// disappears. Positions 0 to 4 are not written, so the entry at 3 stays. Undo copies the snapshot
// over everything, and both are gone.
TEST(BlockEdits, CellsEnteredAfterTheTargetClickAreReplacedFromTheSnapshotAtOrAfterTheTarget) {
    Loom loom;
    loom.workedWarp();
    // The thread that clickThreading enters. None of the worked ends uses 20, so an entry shows up
    // as [20,3].
    loom.model().actiefdr = 20;
    loom.clicks(Strip::Warp, {1, 2, 5});
    loom.clickThreading(7, 3); // at or after the target: the insert writes it from the snapshot
    loom.clickThreading(3, 3); // before the target: not written
    loom.designer.editIX();
    EXPECT_EQ(describe(loom.model().draad),
              QStringLiteral("a0 a1 a2 [20,3] a4 a1 a2 a5 a6 a7 a8 a9"));
    // Undo goes back to the target click, before both entries.
    loom.designer.editH();
    EXPECT_EQ(describe(loom.model().draad), QStringLiteral("a0 a1 a2 a3 a4 a5 a6 a7 a8 a9"));
}

// Changes an end between the clicks and looks at what each click stored: the first, the second and
// the target click all have to copy the draft anew.
TEST(BlockSelection, EverySelectionClickTakesAFreshSnapshot) {
    Loom loom;
    loom.workedWarp();
    loom.workedWeft();
    // A reference into the selection, so each check below sees the latest snapshot.
    const auto &buffer = loom.selection().bufferdraden;
    loom.warpClick(1);
    // The same buffer serves both strips: the second field holds a shaft after a warp click and
    // the treadle bits after a weft click. The cast is needed because braces refuse to narrow an
    // int to an unsigned type.
    EXPECT_EQ(buffer[4], (BufferEntry{a(4).thread, std::uint32_t(a(4).shaft)}));
    loom.clickThreading(4, 2);
    EXPECT_EQ(buffer[4], (BufferEntry{a(4).thread, std::uint32_t(a(4).shaft)}))
        << "a copy, not a view";
    loom.warpClick(2);
    // Now the change made after the first click is in: a4 was {5, 0}, and the entry on shaft 2
    // with the active thread 1 made it {1, 2}.
    EXPECT_EQ(buffer[4], (BufferEntry{1, 2}));
    loom.clickThreading(6, 0);
    loom.warpClick(8);
    EXPECT_EQ(buffer[6], (BufferEntry{1, 0}));

    // A weft snapshot copies every slot over what the warp's held.
    loom.model().draad[200] = {9, 9};
    // Both strips get a value at 200, far beyond the worked entries. If the weft click copied only
    // the picks in use, {9, 9} from the warp would still be in the buffer there.
    loom.model().inslag[200] = {7, treadleBit(1) | treadleBit(3)};
    loom.warpClick(0);
    loom.weftClick(0);
    EXPECT_EQ(buffer[3], (BufferEntry{p(3).thread, p(3).treadles}));
    EXPECT_EQ(buffer[200], (BufferEntry{7, treadleBit(1) | treadleBit(3)}));
}

// One row of the click-state machine: clicks that lead to a state, then one more click.
struct StepCase {
    const char *name;
    std::vector<std::pair<Strip, int>> before;
    std::pair<Strip, int> step;
    ClickStep kliknr;
    bool Xkopie, Ykopie;
    std::vector<std::tuple<Strip, int, QRgb>> markers; // marker track colour at column or row
};

// In one strip the clicks go from first to second to target and back to first, and only the target
// click sets Xkopie or Ykopie. A click in the other strip drops the selection in progress and
// counts as the first click there, whatever step had been reached. After a target, the next click
// begins a new block and the old markers go.
TEST(BlockSelection, ClickStateMachine) {
    const auto W = Strip::Warp;
    const auto F = Strip::Weft;
    const StepCase cases[] = {
        {"1, warp: first click",
         {},
         {W, 4},
         ClickStep::WarpSecond,
         false,
         false,
         {{W, 4, green}, {W, 5, emptyColour}}},
        {"2, warp: second click",
         {{W, 4}},
         {W, 6},
         ClickStep::WarpTarget,
         false,
         false,
         {{W, 4, green}, {W, 5, green}, {W, 6, green}, {W, 7, emptyColour}}},
        {"2, warp left of the first",
         {{W, 6}},
         {W, 4},
         ClickStep::WarpTarget,
         false,
         false,
         {{W, 4, green}, {W, 5, green}, {W, 6, green}}},
        {"3, warp outside: target",
         {{W, 4}, {W, 6}},
         {W, 9},
         ClickStep::WarpFirst,
         true,
         false,
         {{W, 6, green}, {W, 9, red}}},
        {"3, warp before the block: target",
         {{W, 4}, {W, 6}},
         {W, 3},
         ClickStep::WarpFirst,
         true,
         false,
         {{W, 3, red}, {W, 4, green}}},
        {"1 after a target, warp: new block",
         {{W, 4}, {W, 6}, {W, 9}},
         {W, 2},
         ClickStep::WarpSecond,
         false,
         false,
         {{W, 2, green}, {W, 4, emptyColour}, {W, 9, emptyColour}}},
        {"2, weft: warp discarded",
         {{W, 4}},
         {F, 3},
         ClickStep::WeftSecond,
         false,
         false,
         {{W, 4, emptyColour}, {F, 3, green}}},
        {"3, weft: warp discarded",
         {{W, 4}, {W, 6}},
         {F, 3},
         ClickStep::WeftSecond,
         false,
         false,
         {{W, 5, emptyColour}, {F, 3, green}}},
        {"1 with a warp target, weft",
         {{W, 4}, {W, 6}, {W, 9}},
         {F, 3},
         ClickStep::WeftSecond,
         false,
         false,
         {{W, 9, emptyColour}, {F, 3, green}}},
        {"12, weft: second click",
         {{F, 5}},
         {F, 2},
         ClickStep::WeftTarget,
         false,
         false,
         {{F, 2, green}, {F, 4, green}, {F, 5, green}, {F, 6, emptyColour}}},
        {"13, weft outside: target",
         {{F, 2}, {F, 5}},
         {F, 7},
         ClickStep::WeftFirst,
         false,
         true,
         {{F, 7, red}, {F, 5, green}}},
        {"11 after a target, weft: new block",
         {{F, 2}, {F, 5}, {F, 7}},
         {F, 0},
         ClickStep::WeftSecond,
         false,
         false,
         {{F, 0, green}, {F, 2, emptyColour}, {F, 7, emptyColour}}},
        {"12, warp: weft discarded",
         {{F, 2}},
         {W, 1},
         ClickStep::WarpSecond,
         false,
         false,
         {{F, 2, emptyColour}, {W, 1, green}}},
        {"11 with a weft target, warp",
         {{F, 2}, {F, 5}, {F, 7}},
         {W, 1},
         ClickStep::WarpSecond,
         false,
         false,
         {{F, 7, emptyColour}, {W, 1, green}}},
    };
    for (const StepCase &c : cases) {
        SCOPED_TRACE(c.name);
        Loom loom;
        for (auto [strip, index] : c.before)
            loom.click(strip, index);
        loom.click(c.step.first, c.step.second);
        const SelectionState &s = loom.selection();
        EXPECT_EQ(s.kliknr, c.kliknr);
        EXPECT_EQ(s.Xkopie, c.Xkopie);
        EXPECT_EQ(s.Ykopie, c.Ykopie);
        // Selecting alone gives nothing to take back, so actie stays None in each of these cases.
        EXPECT_EQ(s.actie, UndoMark::None);
        for (auto [strip, index, colour] : c.markers)
            EXPECT_EQ(strip == W ? loom.warpMarker(index) : loom.weftMarker(index), colour)
                << (strip == W ? "warp " : "weft ") << index;
    }
}

// Clicking one column twice gives a block of one. The rows 9 and 3 are put in order as 3 to 9, and
// Extra counts both bounds: 9 - 3 + 1 = 7. These fields hold row numbers, not slots.
TEST(BlockSelection, BoundsAndLengthFollowTheClicks) {
    Loom loom;
    loom.clicks(Strip::Warp, {7, 7});
    EXPECT_EQ(loom.selection().XCopieerStart, 7);
    EXPECT_EQ(loom.selection().XCopieerEind, 7);
    EXPECT_EQ(loom.selection().Extra, 1);
    loom.clicks(Strip::Weft, {9, 3, 12});
    EXPECT_EQ(loom.selection().YCopieerStart, 3);
    EXPECT_EQ(loom.selection().YCopieerEind, 9);
    EXPECT_EQ(loom.selection().Yinvoeg, 12);
    EXPECT_EQ(loom.selection().Extra, 7);
}

// The commands of the Bewerken menu work on the block the strips show, or on the whole draft.
TEST(BlockSelection, TheChosenBlockFollowsTheClicksUntilAnEditUsesIt) {
    // chosenBlock counts a single click as a block of one, and the target click does not change
    // the answer. For the weft it gives slots where the selection keeps rows: rows 4 and 2 come
    // out as 3 to 5.
    const auto W = Strip::Warp;
    const auto F = Strip::Weft;
    struct Case {
        const char *name;
        std::vector<std::pair<Strip, std::vector<int>>> clicks;
        // Empty when there is no block, both before the first click and after an edit has used the
        // selection.
        std::optional<ChosenBlock> chosen;
    } cases[] = {
        {"nothing clicked", {}, std::nullopt},
        {"one end", {{W, {7}}}, ChosenBlock{Strand::Warp, 7, 7}},
        {"a block of ends", {{W, {9, 3}}}, ChosenBlock{Strand::Warp, 3, 9}},
        {"a block of ends and its target", {{W, {3, 9, 20}}}, ChosenBlock{Strand::Warp, 3, 9}},
        {"one pick: its slot", {{F, {0}}}, ChosenBlock{Strand::Weft, 1, 1}},
        {"a block of picks after ends", {{W, {3}}, {F, {4, 2}}}, ChosenBlock{Strand::Weft, 3, 5}},
        {"picks and their target", {{F, {2, 4, 8}}}, ChosenBlock{Strand::Weft, 3, 5}},
    };
    for (const Case &c : cases) {
        Loom loom;
        for (const auto &[strip, at] : c.clicks)
            loom.clicks(strip, at);
        EXPECT_EQ(chosenBlock(loom.selection()), c.chosen) << c.name;
    }
    // The block is still there after the target click at 20, but the replacement uses it up.
    Loom used;
    used.clicks(W, {3, 9, 20});
    used.designer.editVX();
    EXPECT_EQ(chosenBlock(used.selection()), std::nullopt);
}

// Both bounds belong to the block, so 3 and 6 are refused just like 5. A refused click leaves the
// step, the snapshot and the canvas as they were, and the selection goes on waiting for a target.
TEST(BlockSelection, ATargetInsideTheBlockChangesNothing) {
    for (Strip strip : {Strip::Warp, Strip::Weft}) {
        Loom loom;
        loom.clicks(strip, {3, 6});
        const SelectionState before = loom.selection();
        const QImage canvas = loom.designer.resultaat1().image();
        // Changes the draft behind the selection's back: should a refused click take a snapshot,
        // the comparison with the earlier selection would fail.
        loom.model().draad[5] = {4, 1}; // a snapshot now would see this
        loom.model().inslag[5] = {4, treadleBit(1)};
        for (int inside : {3, 5, 6}) {
            loom.click(strip, inside);
            EXPECT_TRUE(loom.selection() == before) << inside;
            EXPECT_EQ(loom.designer.resultaat1().image(), canvas) << inside;
        }
        // One past the block is accepted, which shows that the refused clicks did not end the
        // selection.
        loom.click(strip, 7);
        EXPECT_EQ(loom.selection().kliknr,
                  strip == Strip::Warp ? ClickStep::WarpFirst : ClickStep::WeftFirst);
    }
}

// Walks along the borders of both strips, with points just inside and on or just past the edge.
TEST(BlockSelection, OnlyPointsStrictlyInsideAStripSelect) {
    Loom loom;
    const DraftGeometry g = loom.geometry();
    struct Point {
        int x, y;
        ClickStep kliknr; // after the click, starting from the first warp click
    };
    using enum ClickStep;
    // The left edge at x = 10 selects nothing, nor does the top edge of the weft strip, while y =
    // 0 does select in the warp strip. On the far sides the last pixel before XmaxSchacht or
    // YmaxInslag still counts.
    const Point points[] = {
        {15, 0, WarpSecond},
        {15, 19, WarpSecond},
        {15, 20, WarpFirst}, // the threading grid's edge: neither entry nor selection
        {10, 10, WarpFirst},
        {g.XmaxSchacht - 1, 10, WarpSecond},
        {g.XmaxSchacht, 10, WarpFirst},
        {g.XmaxInslag, g.YminInslag + 5, WarpFirst},
        {g.XmaxInslag + 1, g.YminInslag + 5, WeftSecond},
        {g.XmaxInslag + 19, g.YminInslag + 5, WeftSecond},
        {g.XmaxInslag + 20, g.YminInslag + 5, WarpFirst},
        {g.XmaxInslag + 10, g.YminInslag, WarpFirst},
        {g.XmaxInslag + 10, g.YmaxInslag - 1, WeftSecond},
        {g.XmaxInslag + 10, g.YmaxInslag, WarpFirst},
    };
    for (const Point &pt : points) {
        // Puts the step back before each point, so that a point that selects nothing leaves
        // WarpFirst and the points do not depend on one another.
        loom.selection().kliknr = ClickStep::WarpFirst;
        // None of these clicks may enter anything in the draft, whether or not it selects.
        const DraftModel model = loom.model();
        loom.designer.maakpatroon(pt.x, pt.y);
        EXPECT_EQ(loom.selection().kliknr, pt.kliknr) << pt.x << ", " << pt.y;
        EXPECT_EQ(loom.model(), model) << pt.x << ", " << pt.y;
    }
}

TEST(BlockSelection, NoWeftRowPastPick150IsOffered) {
    // A tall screen with cells of 4 pixels, so that all 150 picks fit and the limit comes from the
    // draft, not from the window.
    Loom loom({1920, 2160},
              {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 150, .vakgr = 4});
    // The clicks below only mean something if exactly 150 picks are shown; otherwise the test
    // stops here.
    ASSERT_EQ(loom.geometry().shownPicks, 150);
    loom.weftClick(150);
    EXPECT_EQ(loom.selection().kliknr, ClickStep::WarpFirst);
    // Rows count from 0, so 149 is the last one and stands for pick 150.
    loom.weftClick(149);
    EXPECT_EQ(loom.selection().kliknr, ClickStep::WeftSecond);
    EXPECT_EQ(loom.selection().YCopieerStart, 149);
}

// What every command does without a selection it can use: no data changes, the canvas is
// redrawn (the markers vanish) and the selection stays where it was.
TEST(BlockEdits, CommandsWithoutAUsableSelectionOnlyRedraw) {
    // The command is a std::function, so that the table can hold edits without arguments beside
    // replacements that need a palette point.
    struct Case {
        const char *name;
        std::vector<std::pair<Strip, int>> clicks;
        std::function<void(Patroonvormer &)> command;
    };
    // Wraps a member function pointer in a callable that takes the designer, which does not exist
    // yet when the table is built.
    const auto edit = [](Edit e) { return [e](Patroonvormer &d) { (d.*e)(); }; };
    const auto replace = [](int x, int y) {
        return [x, y](Patroonvormer &d) { d.veranderkleur(x, y); };
    };
    // The point (50, 60) lies on the bar of thread 2, so in the cases that use it only the
    // selection is lacking. The last three have a proper block, and there the point misses the
    // bars.
    const Case cases[] = {
        {"Insert at start-up", {}, edit(&Patroonvormer::editIX)},
        {"WIS at start-up", {}, edit(&Patroonvormer::editDEL)},
        {"Herstel at start-up", {}, edit(&Patroonvormer::editH)},
        {"replacement at start-up", {}, replace(50, 60)},
        {"Insert after one click", {{Strip::Warp, 2}}, edit(&Patroonvormer::editIX)},
        {"Ins, Spiegel without a target",
         {{Strip::Warp, 2}, {Strip::Warp, 3}},
         edit(&Patroonvormer::editIS)},
        {"Vervang without a weft target",
         {{Strip::Weft, 2}, {Strip::Weft, 3}},
         edit(&Patroonvormer::editVX)},
        {"Verv, Spiegel after one weft click", {{Strip::Weft, 2}}, edit(&Patroonvormer::editVS)},
        {"replacement after one click", {{Strip::Warp, 0}}, replace(50, 60)},
        {"replacement after one weft click", {{Strip::Weft, 0}}, replace(50, 60)},
        {"palette point between bands", {{Strip::Warp, 0}, {Strip::Warp, 3}}, replace(50, 41)},
        {"palette point beside the bars",
         {{Strip::Warp, 0}, {Strip::Warp, 3}, {Strip::Warp, 6}},
         replace(100, 60)},
        {"palette point below the bars", {{Strip::Weft, 0}, {Strip::Weft, 3}}, replace(150, 311)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Loom loom;
        // End 0 and pick 1 use thread 2, the thread under (50, 60), so a replacement that went
        // ahead by mistake would show in the model.
        loom.model().draad[0] = {2, 1};
        loom.model().inslag[1] = {2, treadleBit(1)};
        for (auto [strip, index] : c.clicks)
            loom.click(strip, index);
        const DraftModel model = loom.model();
        const SelectionState selection = loom.selection();
        c.command(loom.designer);
        EXPECT_EQ(loom.model(), model);
        EXPECT_TRUE(loom.selection() == selection);
        // Several cases have just marked column 0 or row 0. An empty track there shows that the
        // command redrew the canvas, even though the selection itself is unchanged.
        EXPECT_EQ(loom.warpMarker(0), emptyColour);
        EXPECT_EQ(loom.weftMarker(0), emptyColour);
    }
}

// With threads 2 5 2 7 2, a block over the first four and 4 as the active thread, clicking the bar
// of thread 2 must give 4 5 4 7 2. A target is not needed, and setting one makes no difference.
TEST(BlockEdits, ThreadReplacementInsideTheBlock) {
    struct Case {
        const char *name;
        Strip strip;
        std::vector<int> clicks;
    };
    const Case cases[] = {
        {"warp block with target", Strip::Warp, {0, 3, 6}},
        {"warp block without target", Strip::Warp, {3, 0}},
        {"weft block with target", Strip::Weft, {0, 3, 6}},
        {"weft block without target", Strip::Weft, {0, 3}},
    };
    const int threads[] = {2, 5, 2, 7, 2}; // the fifth lies outside the block
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Loom loom;
        for (int i = 0; i < 5; ++i) {
            // Each entry gets its own shaft or treadle, so the checks also show that a replacement
            // changes the thread alone.
            loom.model().draad[i] = {threads[i], i};
            loom.model().inslag[i + 1] = {threads[i], treadleBit(i)};
        }
        // Copied before actiefdr is set, so the checks at the end compare draad and inslag and not
        // the whole model, which would differ in the active thread.
        const DraftModel original = loom.model();
        loom.model().actiefdr = 4;
        loom.clicks(c.strip, c.clicks);
        loom.designer.veranderkleur(50, 60); // the bar of thread 2
        const bool warp = c.strip == Strip::Warp;
        for (int i = 0; i < 5; ++i) {
            const int expected = i < 4 && threads[i] == 2 ? 4 : threads[i];
            if (warp) {
                EXPECT_EQ(loom.model().draad[i], (WarpEnd{expected, i})) << i;
            } else {
                EXPECT_EQ(loom.model().inslag[i + 1], (WeftPick{expected, treadleBit(i)})) << i;
            }
        }
        // Checks the strip that was not edited. For the edited strip the condition picks the
        // original on both sides, so that line passes without testing anything.
        EXPECT_EQ(warp ? loom.model().inslag : original.inslag, original.inslag);
        EXPECT_EQ(warp ? original.draad : loom.model().draad, original.draad);
        EXPECT_EQ(loom.selection().kliknr, warp ? ClickStep::WarpFirst : ClickStep::WeftFirst);
        EXPECT_EQ(loom.selection().actie, warp ? UndoMark::Warp : UndoMark::Weft);
        loom.designer.editH();
        EXPECT_EQ(loom.model().draad, original.draad);
        EXPECT_EQ(loom.model().inslag, original.inslag);
    }
}

// Edits whose block or target lies at the end of the arrays: what fits is written, the rest of
// the array keeps its values, and nothing outside the arrays is touched (the sanitizer build
// would stop on it).
struct EndCase {
    const char *name;
    Strip strip;
    Edit edit;
    std::vector<int> clicks;
    // Runs of the expected array: `count` entries from `at` take the original entries from
    // `from` on in steps of `step`, or are empty when `from` is -1.
    struct Run {
        // With step -1 a run reads backwards: {N - 5, 6, 9, -1} fills N - 5 to N with the original
        // entries 9 down to 4.
        int at, count, from, step;
    };
    // Applied to a copy of the original array, so places that should stay as they were need no
    // run.
    std::vector<Run> runs;
};

TEST(BlockEdits, BlocksAtTheEndsOfTheArrays) {
    // The last end; the warp holds one more position after it, the weft picks 1 to N.
    constexpr int N = maxEnds;
    // The table uses N for both strips, which only holds while the two limits are equal.
    static_assert(maxPicks == N);
    // A block may be written up to and including position N, but the entries an insert moves up
    // stop at N - 1. Insert 0 to 2 at N - 4 fills N - 4 to N - 2, puts the old N - 4 at N - 1 and
    // leaves N alone. A warp delete does bring N down: removing N - 10 to N - 1 puts the old N at
    // N - 10 and empties the ten places after it.
    const EndCase cases[] = {
        {"Insert 0 to N-2 at N-1",
         Strip::Warp,
         &Patroonvormer::editIX,
         {0, N - 2, N - 1},
         {{N - 1, 2, 0, 1}}},
        {"Ins, Spiegel 0 to 9 at N-5",
         Strip::Warp,
         &Patroonvormer::editIS,
         {0, 9, N - 5},
         {{N - 5, 6, 9, -1}}},
        {"Vervang 0 to 199 at N-100",
         Strip::Warp,
         &Patroonvormer::editVX,
         {0, 199, N - 100},
         {{N - 100, 101, 0, 1}}},
        {"Verv, Spiegel 0 to 9 at N-1",
         Strip::Warp,
         &Patroonvormer::editVS,
         {0, 9, N - 1},
         {{N - 1, 2, 9, -1}}},
        {"Insert N-10 to N-1 at 0",
         Strip::Warp,
         &Patroonvormer::editIX,
         {N - 10, N - 1, 0},
         {{0, 10, N - 10, 1}, {10, N - 10, 0, 1}}},
        {"Insert 0 to 9 at N-5",
         Strip::Warp,
         &Patroonvormer::editIX,
         {0, 9, N - 5},
         {{N - 5, 6, 0, 1}}},
        {"Insert 0 to 2 at N-4",
         Strip::Warp,
         &Patroonvormer::editIX,
         {0, 2, N - 4},
         {{N - 4, 3, 0, 1}, {N - 1, 1, N - 4, 1}}},
        {"WIS N-10 to N-1",
         Strip::Warp,
         &Patroonvormer::editDEL,
         {N - 10, N - 1},
         {{N - 10, 1, N, 1}, {N - 9, 10, -1, 0}}},
        {"WIS 0 to N-1",
         Strip::Warp,
         &Patroonvormer::editDEL,
         {N - 1, 0},
         {{0, 1, N, 1}, {1, N, -1, 0}}},
        {"WIS N-1 after one click",
         Strip::Warp,
         &Patroonvormer::editDEL,
         {N - 1},
         {{N - 1, 1, N, 1}, {N, 1, -1, 0}}},
        {"weft Insert rows 0 to 99 at row N-1",
         Strip::Weft,
         &Patroonvormer::editIX,
         {0, 99, N - 1},
         {{N, 1, 1, 1}}},
        {"weft Ins, Spiegel rows 0 to 9 at row N-5",
         Strip::Weft,
         &Patroonvormer::editIS,
         {9, 0, N - 5},
         {{N - 4, 5, 10, -1}}},
        {"weft Insert rows N-10 to N-1 at row 0",
         Strip::Weft,
         &Patroonvormer::editIX,
         {N - 10, N - 1, 0},
         {{1, 10, N - 9, 1}, {11, N - 11, 1, 1}}},
        {"weft Vervang rows N-50 to N-1 at row 0",
         Strip::Weft,
         &Patroonvormer::editVX,
         {N - 50, N - 1, 0},
         {{1, 50, N - 49, 1}}},
        {"weft Verv, Spiegel rows 0 to 49 at row N-30",
         Strip::Weft,
         &Patroonvormer::editVS,
         {0, 49, N - 30},
         {{N - 29, 30, 50, -1}}},
        {"weft WIS rows N-10 to N-1",
         Strip::Weft,
         &Patroonvormer::editDEL,
         {N - 10, N - 1},
         {{N - 9, 10, -1, 0}}},
        {"weft WIS rows 0 to N-1",
         Strip::Weft,
         &Patroonvormer::editDEL,
         {0, N - 1},
         {{1, N, -1, 0}}},
    };
    for (const EndCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Every end and pick of the loom, in a room that shows a part of them.
        Loom loom({1920, 1080},
                  {.aantalschachten = 2,
                   .aantaltrappers = 2,
                   .aantaldraden = maxEnds,
                   .vakgr = 4,
                   .aantalinslagen = maxPicks},
                  Loom::Room::Window);
        // The cases click as far as column or row N - 1, so a loom that came up smaller would make
        // them meaningless.
        ASSERT_EQ(loom.geometry().ends, maxEnds);
        ASSERT_EQ(loom.geometry().shownPicks, maxPicks);
        auto &draad = loom.model().draad;
        auto &inslag = loom.model().inslag;
        // Neighbouring ends differ in thread and the pattern repeats only after 400 positions, so
        // a copy that is off by one or by a block length shows. Position 21, for instance, holds
        // {2, 1}.
        for (int i = 0; i < warpPositions; ++i)
            draad[i] = {i % 20 + 1, i / 20 % 20};
        for (int i = 1; i < weftSlots; ++i)
            inslag[i] = {i % 20 + 1, treadleBit(i / 20)};
        const DraftModel original = loom.model();
        loom.clicks(c.strip, c.clicks);
        (loom.designer.*c.edit)();

        // Runs read from original and write to expected, so runs that overlap, as when the block
        // and the moved entries cover each other's sources, do not affect one another.
        DraftModel expected = original;
        for (const EndCase::Run &run : c.runs)
            for (int i = 0; i < run.count; ++i) {
                const int at = run.at + i;
                const int from = run.from + i * run.step;
                if (c.strip == Strip::Warp)
                    expected.draad[at] = run.from < 0 ? WarpEnd{} : original.draad[from];
                else
                    expected.inslag[at] = run.from < 0 ? WeftPick{} : original.inslag[from];
            }
        EXPECT_EQ(differences(draad, expected.draad), "");
        EXPECT_EQ(differences(inslag, expected.inslag), "");
        loom.designer.editH();
        // The snapshot must cover the arrays to their last place, or the ends and picks pushed out
        // by an insert would not come back.
        EXPECT_EQ(loom.model(), original);
    }
}

// The selection is no part of the draft: an undo or redo of a block edit, or another draft set
// in place, leaves "Herstel" nothing to take back, so its snapshot never overwrites the draft.
TEST(BlockEdits, AfterUndoRedoOrAnotherDraftHerstelTakesNothingBack) {
    // The between step runs after a block edit and before editH, and has to leave actie at None by
    // itself.
    struct Case {
        const char *name;
        std::function<void(Loom &)> between;
    };
    // Removes the directory and the draft in it when the test ends, so it has to outlive the loop
    // below.
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("ander.kzpp"));
    const Case cases[] = {
        {"undo", [](Loom &l) { l.designer.document().undo(); }},
        {"undo and redo",
         [](Loom &l) {
             l.designer.document().undo();
             l.designer.document().redo();
         }},
        {"another draft opened",
         [&](Loom &l) {
             // Its threads differ from those of the edited loom, so a stale snapshot copied over
             // the opened draft would show. A failing ASSERT_TRUE here returns from the lambda
             // only, and the checks after it still run.
             DraftModel draft = startupModel();
             for (int c = 0; c < 12; ++c)
                 draft.draad[c] = {7, c % 3};
             ASSERT_TRUE(DraftFileWriter().write(other, DraftFileKind::Pattern, {}, draft));
             // The answers have to be ready before openfile asks: the edited draft may be
             // discarded, and the file to open is the one just written.
             l.dialogs.saveChoices = {SaveChoice::Discard};
             l.dialogs.fileNames.push_back(other);
             l.designer.openfile();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Loom loom;
        for (int i = 0; i < 12; ++i)
            loom.model().draad[i] = {1 + i % 4, i % 4};
        // Ends 2 to 4 are the block and 8 is the target.
        for (const int end : {2, 4, 8})
            loom.warpClick(end);
        loom.designer.editIX();
        // Makes sure there was something to take back, as otherwise the check for None after the
        // step would prove nothing.
        ASSERT_EQ(loom.selection().actie, UndoMark::Warp);
        c.between(loom);
        EXPECT_EQ(loom.selection().actie, UndoMark::None);
        // Taken after the step, not before it: editH must keep whatever draft the undo, the redo
        // or the opened file left in place.
        const DraftModel before = loom.model();
        const int steps = loom.designer.document().history().count();
        loom.designer.editH();
        EXPECT_EQ(loom.model(), before);
        EXPECT_EQ(loom.designer.document().history().count(), steps);
    }
}

} // namespace
} // namespace zelk
