/*
 * Runs the fill rules of the weaving designer against small drafts and compares the result with
 * strings worked out by hand. The first part calls applyFillRule directly: a table row gives the
 * rule, the loom's settings and the chosen block, helpers write short strings into a DraftModel
 * and read the outcome back as strings, and a refused rule is checked by its Dutch message. The
 * second part drives a whole Patroonvormer through strip clicks and scripted dialogs, to see that
 * a rule becomes one undo step, uses up the chosen block and keeps the frame on the canvas right.
 * Ends, shafts and treadles are stored from 0 but written from 1 in the strings, while picks and
 * the shaft rows of the tie-up are indexed from 1.
 */
#include "core/canvas/draftstyle.h"
#include "core/designer/patroonvormer.h"
#include "core/editing/fillrules.h"
#include "scripteddialogs.h"
#include "testaccess.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace zelk {
namespace {

// A shaft or treadle from 1 as one character: 1 to 9, then A for 10 up to W for 32.
char numberChar(int oneBased) {
    // 10 gives 'A' + 0 and 32 gives 'A' + 22, which is 'W'. Thread numbers pass through here as
    // well, so 0 must stay readable: it gives '0', the mark of an empty end in threadsOfEnds.
    return oneBased < 10 ? char('0' + oneBased) : char('A' + oneBased - 10);
}
// The inverse of numberChar: '7' gives 7 and 'C' gives 12. It leans on the digits sorting before
// the capitals. '.' and '+' sort before the digits too and would give negative numbers, so thread
// and treadle take those out before they call it.
int charNumber(char c) {
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

// The shafts of `count` ends from `first` (from 0); '.' for an end without a thread.
std::string threadingRow(const DraftModel &m, int first, int count) {
    // The thread decides whether an end counts as empty, not the shaft, because shaft 0 is a real
    // value: it is shaft 1, printed as '1'.
    std::string row;
    for (int e = first; e < first + count; ++e)
        row += m.draad[e].thread == 0 ? '.' : numberChar(m.draad[e].shaft + 1);
    return row;
}

// The treadle of `count` picks from slot `first`; '.' for a pick without a thread, '+' for one
// that presses more than one treadle.
std::string treadlingRow(const DraftModel &m, int first, int count) {
    std::string row;
    for (int p = first; p < first + count; ++p) {
        // A negative answer from soleTreadle becomes '+'. The thread is tested before it, so a
        // pick without a thread prints '.' whatever treadles its mask still holds.
        const int t = soleTreadle(m.inslag[p].treadles);
        row += m.inslag[p].thread == 0 ? '.' : t < 0 ? '+' : numberChar(t + 1);
    }
    return row;
}

// The thread number of each end, where threadingRow gives the shaft. An empty end shows as '0'
// here and not as '.', so an expected row such as "3737750" ends in an end without a thread.
std::string threadsOfEnds(const DraftModel &m, int first, int count) {
    std::string row;
    for (int e = first; e < first + count; ++e)
        row += numberChar(m.draad[e].thread);
    return row;
}

// The tie-up of the first `shafts` shafts and `treadles` treadles, a row per shaft from shaft 1.
std::vector<std::string> tieUpRows(const DraftModel &m, int shafts, int treadles) {
    // Shaft rows in `trapper` start at index 1 and treadles at index 0, so row 0 of the result is
    // trapper[1], and "0100" in it means that shaft 1 is tied to treadle 2.
    std::vector<std::string> rows;
    for (int s = 0; s < shafts; ++s) {
        std::string row;
        for (int t = 0; t < treadles; ++t)
            row += m.trapper[s + 1][t] ? '1' : '0';
        rows.push_back(row);
    }
    return rows;
}

// Writes a tie-up in the layout that tieUpRows reads. Cells outside the given rows keep what they
// held, so a test that depends on the rest being empty has to clear `trapper` first. Any character
// other than '1' unties the cell.
void setTieUp(DraftModel &m, const std::vector<std::string> &rows) {
    for (std::size_t s = 0; s < rows.size(); ++s)
        for (std::size_t t = 0; t < rows[s].size(); ++t)
            m.trapper[s + 1][t] = rows[s][t] == '1';
}

// Ends from `first` threaded as the row says, in thread 2; '.' leaves an end empty.
void thread(DraftModel &m, const std::string &row, int first = 0) {
    // The braces hold the thread first and the shaft from 0 second: '3' becomes {2, 2}, shaft 3 in
    // thread 2. Ends past the row are left alone, and an empty row changes nothing.
    for (std::size_t i = 0; i < row.size(); ++i)
        m.draad[first + int(i)] = row[i] == '.' ? WarpEnd{} : WarpEnd{2, charNumber(row[i]) - 1};
}

// Picks from `first` treadled as the row says, in thread 2; '.' leaves a pick empty, and '+'
// presses treadles 1 and 2 together.
void treadle(DraftModel &m, const std::string &row, int first = 1) {
    // treadleBit counts from 0, so '1' sets the bit of treadle 0. The default `first` is 1 because
    // the picks of a draft start at slot 1, unlike the ends, which start at 0.
    for (std::size_t i = 0; i < row.size(); ++i)
        m.inslag[first + int(i)] = row[i] == '.' ? WeftPick{}
                                   : row[i] == '+'
                                       ? WeftPick{2, treadleBit(0) | treadleBit(1)}
                                       : WeftPick{2, treadleBit(charNumber(row[i]) - 1)};
}

// Turns ends as a weaver counts them into the block's own numbering: ends(3, 9) is the block from
// 2 to 8, both included, which is seven ends.
std::optional<ChosenBlock> ends(int firstFromOne, int lastFromOne) {
    return ChosenBlock{Strand::Warp, firstFromOne - 1, lastFromOne - 1};
}
// No conversion here, since a pick's slot already equals its number: picks(4, 6) is the block from
// 4 to 6.
std::optional<ChosenBlock> picks(int first, int last) {
    return ChosenBlock{Strand::Weft, first, last};
}
// Stands for "no block chosen". The threading rules then fill the whole warp, while repeating to
// the end refuses, having nothing to copy.
constexpr std::nullopt_t nothing = std::nullopt;

// Designated initialisers must follow the order in which Settings declares its members, so a new
// one has to go in its proper place. The liftplan is switched on afterwards by the tests that need
// it. Changing the default of 150 picks would break the test of usedTreadles, which writes to
// picks 150 and 151.
Settings loom(int shafts, int treadles, int endCount = 150, int pickCount = 150) {
    return {.aantalschachten = shafts,
            .aantaltrappers = treadles,
            .aantaldraden = endCount,
            .aantalinslagen = pickCount};
}

// A fresh draft: no end and no pick holds a thread, the pen is thread 1.
DraftModel fresh() {
    return startupModel();
}

// `expected` is a window on the warp: it begins at `shownFrom` and is as long as the string. The
// test demands that ends outside the window stay unchanged, so the window has to cover each end
// that the rule may write.
struct ThreadingCase {
    const char *name;
    FillRule rule;
    Settings settings;
    std::optional<ChosenBlock> block;
    int shownFrom; // the first end (from 0) of `expected`
    const char *expected;
};

// A block starts again at shaft 1 on its own first end: straight on 5 over ends 3 to 9 gives
// 1234512 there. Point on 4 repeats 123432, six ends, so that the turning shafts are not doubled.
// Rosepath on 4 repeats 12343214, and broken on 4 follows 1234 with 2143. A '.' after the last end
// shows that the rule stopped in time, also at the longest warp, where the window reaches one
// position past maxEnds.
TEST(FillRules, ThreadingRulesFillTheChosenEndsOrAll) {
    const ThreadingCase cases[] = {
        {"straight on 2", FillRule::StraightThreading, loom(2, 4, 5), nothing, 0, "12121"},
        {"straight on 4", FillRule::StraightThreading, loom(4, 4, 10), nothing, 0, "1234123412.."},
        {"straight on 5, ends 3 to 9", FillRule::StraightThreading, loom(5, 4, 12), ends(3, 9), 0,
         "..1234512..."},
        {"straight on 8, a block at the last end", FillRule::StraightThreading, loom(8, 4, 20),
         ends(16, 20), 14, ".12345."},
        {"straight on 4, a block past the last end is cut", FillRule::StraightThreading,
         loom(4, 4, 10), ends(8, 14), 6, ".123...."},
        {"straight on 12", FillRule::StraightThreading, loom(12, 4, 14), nothing, 0,
         "123456789ABC12"},
        {"straight on 32", FillRule::StraightThreading, loom(32, 4, 34), nothing, 0,
         "123456789ABCDEFGHIJKLMNOPQRSTUVW12"},
        {"one end chosen", FillRule::StraightThreading, loom(4, 4), ends(6, 6), 4, ".1."},
        {"point on 2", FillRule::PointThreading, loom(2, 4, 5), nothing, 0, "12121"},
        {"broken on 4", FillRule::BrokenThreading, loom(4, 4, 10), nothing, 0, "1234214312"},
        {"broken on 6", FillRule::BrokenThreading, loom(6, 4, 14), nothing, 0, "12345643216512"},
        {"rosepath on 4", FillRule::Rosepath, loom(4, 4, 12), nothing, 0, "123432141234"},
        {"rosepath on 6", FillRule::Rosepath, loom(6, 4, 14), nothing, 0, "12345654321612"},
        {"rosepath on 4, ends 3 to 10", FillRule::Rosepath, loom(4, 4, 12), ends(3, 10), 0,
         "..12343214.."},
        {"advancing on 8, runs of 4 two shafts on", FillRule::AdvancingThreading, loom(8, 4, 20),
         nothing, 0, "12343456567878121234"},
        {"point on 4", FillRule::PointThreading, loom(4, 4, 14), nothing, 0, "12343212343212."},
        {"point on 5", FillRule::PointThreading, loom(5, 4, 12), nothing, 0, "123454321234"},
        {"point on 8, ends 2 to 19", FillRule::PointThreading, loom(8, 4, 20), ends(2, 19), 0,
         ".123456787654321234."},
        {"point on 12", FillRule::PointThreading, loom(12, 4, 24), nothing, 0,
         "123456789ABCBA9876543212"},
        {"point on 32, the last ends of the longest warp", FillRule::PointThreading,
         loom(32, 4, maxEnds), ends(maxEnds - 9, maxEnds), maxEnds - 12, "..123456789A."},
    };
    for (const ThreadingCase &c : cases) {
        SCOPED_TRACE(c.name);
        const DraftModel before = fresh();
        const RuleResult result = applyFillRule(c.rule, before, c.settings, c.block);
        // ASSERT and not EXPECT, because value() is read next and a refused rule has no draft to
        // give. It leaves the test function, so the cases after a refused one do not run.
        ASSERT_TRUE(result.ok()) << result.refusal().toStdString();
        EXPECT_TRUE(result.refusal().isEmpty());
        const std::string expected = c.expected;
        EXPECT_EQ(threadingRow(result.value(), c.shownFrom, int(expected.size())), expected);
        // Nothing but the ends of the rule: threads, treadling and tie-up as they were.
        DraftModel rest = result.value();
        // With the old ends put back, a single comparison of two drafts is enough to catch a
        // change to the treadling, the tie-up or the pen.
        rest.draad = before.draad;
        EXPECT_EQ(rest, before);
        // Runs over the array's full length, beyond the loom's last end, so a write past the warp
        // is caught too. ASSERT stops at the first difference, which keeps a shifted threading
        // from reporting hundreds of ends.
        for (int e = 0; e < warpPositions; ++e) {
            if (e < c.shownFrom || e >= c.shownFrom + int(expected.size())) {
                ASSERT_EQ(result.value().draad[e], before.draad[e]) << "end " << e + 1;
            }
        }
    }
}

// As a click in the threading: an end that holds a thread keeps it, an empty end takes the pen.
TEST(FillRules, EmptyEndsAndPicksTakeTheActiveThreadAndOthersKeepTheirs) {
    DraftModel m = fresh();
    // A pen other than the thread of the prepared ends, so that the two can be told apart. Ends 1
    // and 3 hold thread 3 and end 6 holds thread 5; the others are empty and take 7, giving
    // 373775. The seventh end lies past the warp of six and stays 0. The shafts are replaced in
    // either case, by 123432.
    m.actiefdr = 7;
    for (const auto &[end, thread] : {std::pair{0, 3}, {2, 3}, {5, 5}})
        m.draad[end] = {thread, 3};
    const Settings s = loom(4, 4, 6, 6);
    const RuleResult threaded = applyFillRule(FillRule::PointThreading, m, s, nothing);
    ASSERT_TRUE(threaded.ok());
    EXPECT_EQ(threadsOfEnds(threaded.value(), 0, 7), "3737750");
    EXPECT_EQ(threadingRow(threaded.value(), 0, 6), "123432");

    DraftModel woven = threaded.value();
    // Pick 2 already has thread 4 and treadle 4. The rule gives it a new treadle but leaves its
    // thread, hence the 4 in "7477770".
    woven.inslag[2] = {4, treadleBit(3)};
    const RuleResult treadled = applyFillRule(FillRule::TreadleAsThreaded, woven, s, nothing);
    ASSERT_TRUE(treadled.ok());
    std::string pickThreads;
    for (int p = 1; p <= 7; ++p)
        pickThreads += numberChar(treadled.value().inslag[p].thread);
    EXPECT_EQ(pickThreads, "7477770");
}

// The threading is what the rule follows; the treadling is what it overwrites. Both strings are
// laid down in thread 2 before the rule runs, and an empty string leaves the fresh draft as it is.
struct TreadlingCase {
    const char *name;
    Settings settings;
    const char *threading; // from end 1
    const char *treadling; // from pick 1, before
    std::optional<ChosenBlock> block;
    int shownFrom; // the first pick of `expected`
    const char *expected;
};

// Picks take the shafts of the threaded ends in turn and begin again when the ends run out: 123412
// over eight picks gives 12341212. Empty ends drop out first, so "12.3.4." is followed as 1234. A
// warp block limits which ends are followed, a weft block which picks are written. Picks 4 to 6 on
// the threading 4321 get 432, because following starts at end 1 and not at end 4.
TEST(FillRules, TreadleAsThreadedFollowsTheEndsPickForEnd) {
    // Two treadles for eight shafts on purpose. Without a liftplan a thread on shaft 3 would be
    // refused for want of treadles; with it the pick holds the shafts themselves, so the treadle
    // count does not matter.
    Settings liftplan = loom(8, 2, 8, 10);
    liftplan.liftplan = true;
    const TreadlingCase cases[] = {
        {"nothing chosen: past the last end from end 1 on", loom(4, 4, 6, 8), "123412", "", nothing,
         1, "12341212"},
        {"240 ends and 300 picks: picks 241 on follow ends 1 on", loom(4, 4, 240, 300),
         "12341234123412341234123412341234123412341234123412341234123412341234123412341234"
         "12341234123412341234123412341234123412341234123412341234123412341234123412341234"
         "12341234123412341234123412341234123412341234123412341234123412341234123412341234",
         "", nothing, 237, "12341234"},
        {"up to the last pick", loom(4, 4, 240, 300), "12", "", nothing, 297, "1212."},
        {"nothing chosen: until the picks run out", loom(4, 4, 8, 5), "12344321", "", nothing, 1,
         "12344."},
        {"ends without a thread are skipped", loom(4, 4, 7, 7), "12.3.4.", "", nothing, 1,
         "1234123"},
        {"a warp block is treadled from pick 1 to the last", loom(4, 4, 8, 8), "12344321", "",
         ends(3, 6), 1, "34433443"},
        {"a weft block follows the ends from end 1", loom(4, 4, 8, 10), "4321", "", picks(4, 6), 1,
         "...432...."},
        {"a weft block longer than the warp follows the ends again", loom(4, 4, 2, 6), "21",
         "111111", picks(2, 5), 1, "121211"},
        {"the whole treadling replaced, two feet too", loom(4, 4, 4, 4), "4321", "1+11", nothing, 1,
         "4321"},
        {"on twelve shafts", loom(12, 12, 12, 12), "123456789ABC", "", nothing, 1, "123456789ABC"},
        {"on 32 shafts", loom(32, 32, 4, 4), "1W2V", "", nothing, 1, "1W2V"},
        {"a liftplan lifts the end's shaft", liftplan, "18273645", "", nothing, 1, "1827364518"},
        {"a weft block at the last pick of the longest weft", loom(4, 4, 3, maxPicks), "123", "",
         picks(maxPicks - 2, maxPicks), maxPicks - 4, "..123"},
    };
    for (const TreadlingCase &c : cases) {
        SCOPED_TRACE(c.name);
        DraftModel before = fresh();
        thread(before, c.threading);
        treadle(before, c.treadling);
        // Kept apart so that the check after the rule can show that following the threading
        // rewrites picks only, in the liftplan case too.
        const TieUp tieUp = before.trapper;
        const RuleResult result =
            applyFillRule(FillRule::TreadleAsThreaded, before, c.settings, c.block);
        ASSERT_TRUE(result.ok()) << result.refusal().toStdString();
        const std::string expected = c.expected;
        EXPECT_EQ(treadlingRow(result.value(), c.shownFrom, int(expected.size())), expected);
        EXPECT_EQ(result.value().draad, before.draad);
        EXPECT_EQ(result.value().trapper, tieUp) << "the tie-up stays";
    }
}

// `strand` decides whether `before` and `expected` are read as ends or as picks, and so whether
// `shownFrom` counts from 0 or from 1. It has to agree with the strand of `block`.
struct RepeatCase {
    const char *name;
    Settings settings;
    Strand strand;
    std::optional<ChosenBlock> block;
    int shownFrom;      // the first end (from 0) or pick of `before` and `expected`
    const char *before; // the ends or picks before the rule
    const char *expected;
};

// The last copy is cut where the warp or weft ends. With "43.12." on ten ends and ends 4 and 5
// chosen, five ends are left for 12121, which makes 43.1212121. For the longest warp the final '.'
// is the position just past the last end and has to stay empty.
TEST(FillRules, RepeatToEndCopiesTheBlockUpToTheLastEndOrPick) {
    const RepeatCase cases[] = {
        {"three ends to the tenth", loom(4, 4, 10), Strand::Warp, ends(1, 3), 0, "123",
         "1231231231.."},
        {"a block in the middle, the ends before it stay", loom(4, 4, 10), Strand::Warp, ends(4, 5),
         0, "43.12.", "43.1212121.."},
        {"an empty end repeats as empty", loom(4, 4, 9), Strand::Warp, ends(1, 3), 0, "1.2",
         "1.21.21.2."},
        {"the last ends of the longest warp", loom(4, 4, maxEnds), Strand::Warp,
         ends(maxEnds - 5, maxEnds - 3), maxEnds - 7, ".123", ".123123."},
        {"picks to the last pick", loom(4, 4, 150, 7), Strand::Weft, picks(2, 3), 1, ".12",
         ".121212.."},
        {"one pick", loom(4, 4, 150, 5), Strand::Weft, picks(1, 1), 1, "3", "33333."},
    };
    for (const RepeatCase &c : cases) {
        SCOPED_TRACE(c.name);
        DraftModel before = fresh();
        const bool warp = c.strand == Strand::Warp;
        if (warp)
            thread(before, c.before, c.shownFrom);
        else
            treadle(before, c.before, c.shownFrom);
        const RuleResult result = applyFillRule(FillRule::RepeatToEnd, before, c.settings, c.block);
        ASSERT_TRUE(result.ok()) << result.refusal().toStdString();
        const std::string expected = c.expected;
        const int size = int(expected.size());
        EXPECT_EQ(warp ? threadingRow(result.value(), c.shownFrom, size)
                       : treadlingRow(result.value(), c.shownFrom, size),
                  expected);
        // The rule may only touch the strand it repeats, so the other one is compared whole.
        if (warp)
            EXPECT_EQ(result.value().inslag, before.inslag);
        else
            EXPECT_EQ(result.value().draad, before.draad);
    }
}

// The threads go with the shafts: a coloured stripe repeats as a stripe.
TEST(FillRules, RepeatToEndCarriesTheThreadsAlong) {
    // Three ends in threads 5, 5 and 9 on a warp of eight: two whole copies and then 5, 5. The
    // ninth character, 0, is the untouched end past the warp.
    DraftModel m = fresh();
    m.draad[0] = {5, 0};
    m.draad[1] = {5, 1};
    m.draad[2] = {9, 2};
    const RuleResult result = applyFillRule(FillRule::RepeatToEnd, m, loom(4, 4, 8), ends(1, 3));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(threadsOfEnds(result.value(), 0, 9), "559559550");
}

// `expected` spans the whole loom, including treadles that the weave does not need. Those must
// come out as 0.
struct TieUpCase {
    const char *name;
    FillRule rule;
    Settings settings;
    std::vector<std::string> expected; // a row per shaft, a character per treadle
};

// The rule writes the shafts × treadles area and nothing past it: the tie-up starts full.
TEST(FillRules, TieUpRulesForTheLoomsShafts) {
    // Read down a column to see what a treadle lifts. In Keper 2/2 treadle 1 lifts shafts 1 and 2,
    // treadle 2 lifts 2 and 3, and treadle 4 wraps round to 4 and 1. Satijn moves its single tie
    // by satinCounter: on 5 shafts by 2, so treadles 1 to 5 lift shafts 1, 3, 5, 2, 4, and on 8
    // shafts by 3, so 1, 4, 7, 2, 5, 8, 3, 6.
    const TieUpCase cases[] = {
        {"Linnen on 2", FillRule::Plain, loom(2, 2), {"10", "01"}},
        {"Linnen on 4, treadles past 2 cleared",
         FillRule::Plain,
         loom(4, 4),
         {"1000", "0100", "1000", "0100"}},
        {"Linnen on 6", FillRule::Plain, loom(6, 3), {"100", "010", "100", "010", "100", "010"}},
        {"Keper 2/2 on 4", FillRule::Twill22, loom(4, 4), {"1001", "1100", "0110", "0011"}},
        {"Keper 2/2 on 8",
         FillRule::Twill22,
         loom(8, 8),
         {"10011001", "11001100", "01100110", "00110011", "10011001", "11001100", "01100110",
          "00110011"}},
        {"Keper 1/3 on 4 of 6 treadles",
         FillRule::Twill13,
         loom(4, 6),
         {"100000", "010000", "001000", "000100"}},
        {"Keper 3/1 on 4", FillRule::Twill31, loom(4, 4), {"1011", "1101", "1110", "0111"}},
        {"Satijn on 5", FillRule::Satin, loom(5, 5), {"10000", "00010", "01000", "00001", "00100"}},
        {"Satijn on 8",
         FillRule::Satin,
         loom(8, 10),
         {"1000000000", "0001000000", "0000001000", "0100000000", "0000100000", "0000000100",
          "0010000000", "0000010000"}},
    };
    for (const TieUpCase &c : cases) {
        SCOPED_TRACE(c.name);
        DraftModel before = fresh();
        for (auto &row : before.trapper)
            row.fill(true);
        const RuleResult result = applyFillRule(c.rule, before, c.settings, nothing);
        ASSERT_TRUE(result.ok()) << result.refusal().toStdString();
        const int shafts = c.settings.aantalschachten, treadles = c.settings.aantaltrappers;
        EXPECT_EQ(tieUpRows(result.value(), shafts, treadles), c.expected);
        // Index `shafts` of these rows is trapper[shafts + 1], the first shaft the loom does not
        // have. It must still be full over the whole width, as must the cell next to the last
        // treadle checked below.
        EXPECT_EQ(tieUpRows(result.value(), shafts + 1, maxTreadles)[shafts],
                  std::string(maxTreadles, '1'))
            << "the shaft past the loom's";
        EXPECT_EQ(tieUpRows(result.value(), 1, treadles + 1)[0][treadles], '1')
            << "the treadle past the loom's";
        EXPECT_EQ(result.value().draad, before.draad);
        EXPECT_EQ(result.value().inslag, before.inslag);
    }
}

// The shafts each treadle lifts, a string per treadle from shaft 1.
std::vector<std::string> treadleColumns(const DraftModel &m, int shafts, int treadles) {
    // The transpose of tieUpRows. Seen by treadle, a twill reads like its formula: 2/1 starts with
    // "110", two shafts up and one down.
    std::vector<std::string> columns;
    for (int t = 0; t < treadles; ++t) {
        std::string column;
        for (int s = 0; s < shafts; ++s)
            column += m.trapper[s + 1][t] ? '1' : '0';
        columns.push_back(column);
    }
    return columns;
}

// Each next treadle lifts the same pattern one shaft further on, wrapping at the last shaft; with
// S it goes one shaft back, so 3/3 S runs 111000, 110001, 100011. The numbers add up to the
// repeat, 8 for 2/2/1/3. The shafts must be a multiple of that repeat and the treadles at least
// equal to it. Spaces and a small z are accepted, and an odd count of numbers is no twill.
TEST(FillRules, AnyTwillTypedFillsTheTieUpWorkedByHand) {
    const struct {
        const char *typed;
        Settings settings;
        std::vector<std::string> columns; // empty where refused
        const char *refusal;
    } cases[] = {
        {"2/1", loom(3, 3), {"110", "011", "101"}, nullptr},
        {"2/1", loom(6, 4), {"110110", "011011", "101101", "000000"}, nullptr},
        {"3/3 S",
         loom(6, 6),
         {"111000", "110001", "100011", "000111", "001110", "011100"},
         nullptr},
        {"2/2/1/3",
         loom(8, 8),
         {"11001000", "01100100", "00110010", "00011001", "10001100", "01000110", "00100011",
          "10010001"},
         nullptr},
        {" 1 / 3 z", loom(4, 4), {"1000", "0100", "0010", "0001"}, nullptr},
        {"2/1",
         loom(4, 4),
         {},
         "Keper 2/1 herhaalt zich over 3 schachten; het getouw heeft er 4, geen veelvoud van 3."},
        {"3/3", loom(6, 4), {}, "Keper 3/3 vraagt 6 trappers; het getouw heeft er 4."},
        {"2/x",
         loom(4, 4),
         {},
         "\"2/x\" is geen keper: schrijf de schachten omhoog en omlaag om en om, zoals 2/1, 3/3 "
         "of 2/2/1/3, met Z of S erachter voor de richting."},
        {"2/2/1",
         loom(4, 4),
         {},
         "\"2/2/1\" is geen keper: schrijf de schachten omhoog en omlaag om en om, zoals 2/1, "
         "3/3 of 2/2/1/3, met Z of S erachter voor de richting."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        DraftModel before = fresh();
        // Starts the first four treadles full, so an expected 0 there proves that the rule clears
        // old ties. On six shafts and four treadles 2/1 needs three treadles, and the fourth has
        // to come out as "000000".
        setTieUp(before, {"1111", "1111", "1111", "1111", "1111", "1111", "1111", "1111"});
        const RuleResult result =
            applyFillRule(FillRule::TwillTieUp, before, c.settings, nothing,
                          {.run = 4, .step = 2, .twill = QString::fromUtf8(c.typed)});
        // A null `refusal` marks a case that must succeed. The refused ones stop here, before
        // value() is read.
        if (c.refusal) {
            EXPECT_EQ(result.refusal(), QString::fromUtf8(c.refusal));
            continue;
        }
        ASSERT_TRUE(result.ok()) << result.refusal().toStdString();
        EXPECT_EQ(
            treadleColumns(result.value(), c.settings.aantalschachten, c.settings.aantaltrappers),
            c.columns);
    }
}

TEST(FillRules, WisOpbindingClearsTheLoomsTieUpAndRefusesNewRunsThatDoNotFit) {
    DraftModel before = fresh();
    setTieUp(before, {"1100", "0110", "0011", "1001"});
    const RuleResult cleared = applyFillRule(FillRule::ClearTieUp, before, loom(4, 4), nothing);
    ASSERT_TRUE(cleared.ok());
    EXPECT_EQ(tieUpRows(cleared.value(), 4, 4),
              (std::vector<std::string>{"0000", "0000", "0000", "0000"}));
    // The same draft and loom as just above, so the liftplan alone makes the difference between
    // clearing and refusing.
    Settings liftplan = loom(4, 4);
    liftplan.liftplan = true;
    EXPECT_FALSE(applyFillRule(FillRule::ClearTieUp, before, liftplan, nothing).ok());
    EXPECT_EQ(applyFillRule(FillRule::Rosepath, before, loom(3, 4), nothing).refusal(),
              QStringLiteral("Rozenpad vraagt 4 schachten of meer; het getouw heeft er 3."));
    EXPECT_EQ(applyFillRule(FillRule::BrokenThreading, before, loom(2, 4), nothing).refusal(),
              QStringLiteral("Gebroken inrijging vraagt 4 schachten of meer; het getouw heeft er "
                             "2."));
    // The step of 1 is within range here; the run of 5 on 4 shafts is what gets refused. The
    // message gives both ranges, worked out from the shafts: runs of 2 to 4, steps of 1 to 3.
    EXPECT_EQ(applyFillRule(FillRule::AdvancingThreading, before, loom(4, 4), nothing,
                            {.run = 5, .step = 1, .twill = {}})
                  .refusal(),
              QStringLiteral("Een voortschrijdende inrijging op 4 schachten loopt over 2 tot 4 "
                             "schachten en schuift 1 tot 3 schachten op."));
}

// 0 means that no satin exists. Steps of 1 and of one less than the shafts share no factor with
// them either, but they make a twill and do not count. That leaves nothing for 4 and 6. On 12
// shafts 2, 3 and 4 share a factor, so the answer is 5; on 30 the first one free is 7.
TEST(FillRules, SatinCounterIsTheSmallestCoprimeStep) {
    const struct {
        int shafts, counter;
    } cases[] = {{2, 0}, {4, 0},  {5, 2},  {6, 0},  {7, 2},
                 {8, 3}, {10, 3}, {12, 5}, {30, 7}, {32, 3}};
    for (const auto &c : cases)
        EXPECT_EQ(satinCounter(c.shafts), c.counter) << c.shafts << " shafts";
}

// The treadling matters although the rule does not change it: a woven pick can make more treadles
// count as used than the tie-up alone does.
struct TransformCase {
    const char *name;
    FillRule rule;
    Settings settings;
    std::vector<std::string> before;
    const char *treadling; // from pick 1
    std::vector<std::string> expected;
};

// The width is the one usedTreadles gives. With four tied treadles mirroring swaps 1 with 4 and 2
// with 3, so "110000" becomes "001100". Once a pick presses treadle 6 the mirror spans six and the
// same row becomes "000011". Inverting stops at that width too and leaves treadle 5 of the
// straight tie-up empty. Shifting gives each shaft the ties of the next one, and the last shaft
// those of shaft 1.
TEST(FillRules, TieUpTransformsWorkOnTheUsedTreadles) {
    const TransformCase cases[] = {
        {"Spiegelen: the four tied treadles of six",
         FillRule::MirrorTieUp,
         loom(4, 6),
         {"100100", "110000", "011000", "001100"},
         "1234",
         {"100100", "001100", "011000", "110000"}},
        {"Spiegelen: a pick pressing treadle 6 uses it",
         FillRule::MirrorTieUp,
         loom(4, 6),
         {"100100", "110000", "011000", "001100"},
         "1236",
         {"001001", "000011", "000110", "001100"}},
        {"Omkeren: the straight tie-up",
         FillRule::InvertTieUp,
         loom(4, 5),
         {"10000", "01000", "00100", "00010"},
         "",
         {"01110", "10110", "11010", "11100"}},
        {"Omkeren: an empty tie-up that is treadled",
         FillRule::InvertTieUp,
         loom(3, 4),
         {"0000", "0000", "0000"},
         "..2",
         {"1100", "1100", "1100"}},
        {"Verschuiven: a twill moves a shaft up",
         FillRule::ShiftTieUp,
         loom(4, 4),
         {"1001", "1100", "0110", "0011"},
         "",
         {"1100", "0110", "0011", "1001"}},
        {"Verschuiven: on 3 shafts",
         FillRule::ShiftTieUp,
         loom(3, 3),
         {"100", "010", "001"},
         "",
         {"010", "001", "100"}},
    };
    for (const TransformCase &c : cases) {
        SCOPED_TRACE(c.name);
        DraftModel before = fresh();
        // The startup draft brings a tie-up of its own. A tie left over past the rows of the case
        // would widen the used treadles and with them the result.
        before.trapper = {};
        setTieUp(before, c.before);
        treadle(before, c.treadling);
        const RuleResult result = applyFillRule(c.rule, before, c.settings, nothing);
        ASSERT_TRUE(result.ok()) << result.refusal().toStdString();
        EXPECT_EQ(tieUpRows(result.value(), c.settings.aantalschachten, c.settings.aantaltrappers),
                  c.expected);
        // Picks keep pressing the same treadle numbers; what changes in the cloth comes from the
        // tie-up alone.
        EXPECT_EQ(result.value().inslag, before.inslag);
    }
}

// The answer is the number of the highest treadle in use and not how many are in use: one tie on
// treadle 3 gives 3.
TEST(FillRules, UsedTreadlesCountTiedCellsAndWovenPicksOfTheLoom) {
    DraftModel m = fresh();
    m.trapper = {};
    EXPECT_EQ(usedTreadles(m, loom(4, 6)), 0) << "the fresh picks are not woven";
    m.trapper[3][2] = true;
    EXPECT_EQ(usedTreadles(m, loom(4, 6)), 3);
    EXPECT_EQ(usedTreadles(m, loom(2, 6)), 0) << "a shaft past the loom's does not count";
    m.inslag[151] = {1, treadleBit(5)};
    EXPECT_EQ(usedTreadles(m, loom(4, 6)), 3) << "a pick past the last one does not count";
    // Two treadles on the last pick that counts: 6 is on the loom and raises the answer from 3 to
    // 6, while 10 is past its six treadles and is ignored.
    m.inslag[150] = {1, treadleBit(5) | treadleBit(9)};
    EXPECT_EQ(usedTreadles(m, loom(4, 6)), 6) << "nor a treadle past the loom's";
    // Treadle 32 is the last one a loom of 32 treadles has, so this checks the top end of the
    // count.
    m.inslag[150] = {1, treadleBit(31)};
    EXPECT_EQ(usedTreadles(m, loom(4, 32)), 32);
}

struct RefusalCase {
    const char *name;
    FillRule rule;
    Settings settings;
    const char *threading; // from end 1
    std::optional<ChosenBlock> block;
    const char *message;
};

// Shared by a rule that writes a tie-up and one that changes an existing one, since both refuse a
// liftplan in the same words.
constexpr const char *liftplanMessage =
    "In een liftplan heft elke inslag zelf zijn schachten, en de opbinding blijft de directe. "
    "Zet eerst het liftplan terug (Weergave, Liftplan).";

// Takes the settings by value and hands back the changed copy, so a liftplan can be written inside
// a row of the table.
Settings onLiftplan(Settings s) {
    s.liftplan = true;
    return s;
}

// A block wholly past the last end is refused, where one that begins inside the warp is cut. Picks
// 28 to 31 of 30 are therefore cut at 30, which leaves nothing to repeat into. For the threading
// 123456 on four treadles the message names end 6, whose shaft asks for the most treadles, and not
// end 5, the first that does not fit. An empty stretch within a threaded warp has its own message,
// apart from a warp without threads.
TEST(FillRules, EveryRefusalSaysWhyAndGivesNoDraft) {
    const RefusalCase cases[] = {
        {"straight on a weft block", FillRule::StraightThreading, loom(4, 4), "", picks(2, 5),
         "Rechte inrijging vult kettingdraden: kies de draden in de strook boven de inrijging, "
         "of kies niets voor de hele inrijging."},
        {"point on a weft block", FillRule::PointThreading, loom(4, 4), "", picks(1, 1),
         "Puntinrijging vult kettingdraden: kies de draden in de strook boven de inrijging, of "
         "kies niets voor de hele inrijging."},
        {"a block past the last end", FillRule::StraightThreading, loom(4, 4, 10), "", ends(11, 14),
         "Het gekozen blok ligt voorbij de laatste draad van het patroon."},
        {"treadling a shaft past the treadles", FillRule::TreadleAsThreaded, loom(6, 4), "123456",
         nothing,
         "Draad 6 is ingeregen op schacht 6: trappen zoals ingeregen vraagt dan 6 trappers, en "
         "het getouw heeft er 4."},
        {"a liftplan with an end past its shafts", FillRule::TreadleAsThreaded,
         onLiftplan(loom(4, 8)), "16", nothing,
         "Draad 2 is ingeregen op schacht 6: daarvoor zijn 6 schachten nodig, en het getouw "
         "heeft er 4."},
        {"no end threaded", FillRule::TreadleAsThreaded, loom(4, 4), "", nothing,
         "Er is nog geen draad ingeregen om te volgen."},
        {"no end threaded in the block", FillRule::TreadleAsThreaded, loom(4, 4), "12..3",
         ends(3, 4), "In het gekozen blok is geen draad ingeregen om te volgen."},
        {"a weft block past the last pick", FillRule::TreadleAsThreaded, loom(4, 4, 150, 20),
         "1234", picks(21, 22), "Het gekozen blok ligt voorbij de laatste inslag van het patroon."},
        {"repeating with nothing chosen", FillRule::RepeatToEnd, loom(4, 4), "1234", nothing,
         "Kies eerst in de strook de draden of inslagen die herhaald worden."},
        {"repeating a block up to the last end", FillRule::RepeatToEnd, loom(4, 4, 10), "1234",
         ends(7, 10), "Het gekozen blok loopt tot de laatste draad: er is niets om te herhalen."},
        {"repeating a block up to the last pick", FillRule::RepeatToEnd, loom(4, 4, 150, 30), "",
         picks(28, 31),
         "Het gekozen blok loopt tot de laatste inslag: er is niets om te herhalen."},
        {"Linnen on 5", FillRule::Plain, loom(5, 6), "", nothing,
         "Linnen vraagt een even aantal schachten; het getouw heeft er 5."},
        {"Keper 2/2 on 6", FillRule::Twill22, loom(6, 6), "", nothing,
         "Keper 2/2 vraagt een aantal schachten dat een veelvoud van 4 is; het getouw heeft er 6."},
        {"Keper 3/1 on 10", FillRule::Twill31, loom(10, 10), "", nothing,
         "Keper 3/1 vraagt een aantal schachten dat een veelvoud van 4 is; het getouw heeft er "
         "10."},
        {"Keper 1/3 on too few treadles", FillRule::Twill13, loom(8, 6), "", nothing,
         "Keper 1/3 op 8 schachten vraagt 8 trappers; het getouw heeft er 6."},
        {"Satijn on 4", FillRule::Satin, loom(4, 4), "", nothing,
         "Satijn vraagt 5 schachten of meer, en niet 6; het getouw heeft er 4."},
        {"Satijn on 6", FillRule::Satin, loom(6, 8), "", nothing,
         "Satijn vraagt 5 schachten of meer, en niet 6; het getouw heeft er 6."},
        {"Satijn on too few treadles", FillRule::Satin, loom(7, 6), "", nothing,
         "Satijn op 7 schachten vraagt 7 trappers; het getouw heeft er 6."},
        {"Linnen on a liftplan", FillRule::Plain, onLiftplan(loom(4, 4)), "", nothing,
         liftplanMessage},
        {"Spiegelen on a liftplan", FillRule::MirrorTieUp, onLiftplan(loom(4, 4)), "", nothing,
         liftplanMessage},
    };
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(c.name);
        DraftModel before = fresh();
        thread(before, c.threading);
        const RuleResult result = applyFillRule(c.rule, before, c.settings, c.block);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.refusal(), QString::fromUtf8(c.message));
    }
}

TEST(FillRules, TransformsRefuseWhenNoTreadleIsUsed) {
    // Both sources of use have to be absent: the tie-up is cleared here, and a fresh draft has no
    // woven picks. With either one present the transforms would have something to work on.
    DraftModel empty = fresh();
    empty.trapper = {};
    const struct {
        FillRule rule;
        const char *message;
    } cases[] = {
        {FillRule::MirrorTieUp, "Spiegelen: de opbinding is leeg en geen inslag trapt een "
                                "trapper; er is niets te veranderen."},
        {FillRule::InvertTieUp, "Omkeren: de opbinding is leeg en geen inslag trapt een "
                                "trapper; er is niets te veranderen."},
        {FillRule::ShiftTieUp, "Verschuiven: de opbinding is leeg en geen inslag trapt een "
                               "trapper; er is niets te veranderen."},
    };
    for (const auto &c : cases) {
        const RuleResult result = applyFillRule(c.rule, empty, loom(4, 4), nothing);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.refusal(), QString::fromUtf8(c.message));
    }
}

// Gives each test its own designer on the startup draft, with the dialogs scripted: a test sets
// the answers beforehand and reads the questions and errors afterwards.
class FillDesignerTest : public testing::Test {
  protected:
    FillDesignerTest() : designer(startupModel(), {1920, 1080}, dialogs) {
        designer.kiesaantallen();
    }

    // A reference to the live draft, which changes with the next command. A test that wants to
    // compare later has to take a copy, as `const DraftModel before = model()` does.
    DraftModel &model() { return TestAccess::model(designer); }
    QUndoStack &history() { return designer.document().history(); }
    // A click in the strip above the threading, over end `end` from 1.
    void clickWarpStrip(int end) {
        // The geometry is asked for at each click, as it can change with the loom's counts. The
        // point is the middle of the end's column, ten pixels above the threading: with cells of
        // 12 pixels, end 3 is clicked 24 + 6 = 30 pixels from the left edge. The first click
        // starts a block and a second one closes it.
        const DraftGeometry g = designer.geometry();
        designer.maakpatroon(g.XminSchacht + (end - 1) * g.cell + g.cell / 2, g.YminSchacht - 10);
    }

    // Must stay declared before `designer`: members are built in this order and destroyed in
    // reverse, and the designer is constructed with these dialogs.
    ScriptedDialogs dialogs;
    Patroonvormer designer;
};

// Each command is one step named for "Ongedaan maken", and undo gives back the draft as it was.
TEST_F(FillDesignerTest, EachRuleIsOneNamedStepThatUndoes) {
    // The order of the rows matters. After undo and redo the change stays in place, so each rule
    // starts from what the previous ones left and must still alter it to count as a step. Trappen
    // zoals ingeregen needs the threading from the rows above it, and the three transforms need
    // the twill laid down just before them.
    const struct {
        FillRule rule;
        const char *step;
    } cases[] = {
        {FillRule::StraightThreading, "rechte inrijging"},
        {FillRule::PointThreading, "puntinrijging"},
        {FillRule::TreadleAsThreaded, "trappen zoals ingeregen"},
        {FillRule::Plain, "opbinding linnen"},
        {FillRule::Twill22, "opbinding keper 2/2"},
        {FillRule::Twill13, "opbinding keper 1/3"},
        {FillRule::Twill31, "opbinding keper 3/1"},
        {FillRule::ShiftTieUp, "opbinding verschuiven"},
        {FillRule::MirrorTieUp, "opbinding spiegelen"},
        {FillRule::InvertTieUp, "opbinding omkeren"},
        {FillRule::BrokenThreading, "gebroken inrijging"},
        {FillRule::Rosepath, "rozenpad"},
        {FillRule::ClearTieUp, "opbinding wissen"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        const DraftModel before = model();
        const int steps = history().count();
        designer.fillRule(c.rule);
        EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
        EXPECT_EQ(history().count(), steps + 1);
        EXPECT_EQ(history().undoText(), QString::fromUtf8(c.step));
        EXPECT_NE(model(), before);
        const DraftModel after = model();
        designer.document().undo();
        EXPECT_EQ(model(), before);
        designer.document().redo();
        EXPECT_EQ(model(), after);
    }
    // The rules that ask first: the answers go into one step, and a cancel changes nothing.
    const int steps = history().count();
    // The first number is the run and the second the step: runs of 4 that begin one shaft further
    // each time give 1234, 2341, 3412.
    dialogs.numbers = {4, 1};
    designer.askAdvancingThreading();
    EXPECT_EQ(history().undoText(), QStringLiteral("voortschrijdende inrijging"));
    EXPECT_EQ(threadingRow(model(), 0, 12), "123423413412");
    dialogs.texts = {QStringLiteral("3/1 S")};
    designer.askTwill();
    EXPECT_EQ(history().undoText(), QStringLiteral("opbinding keper"));
    EXPECT_EQ(tieUpRows(model(), 4, 4), (std::vector<std::string>{"1110", "1101", "1011", "0111"}));
    EXPECT_EQ(history().count(), steps + 2);
    // The scripted answers are used up by now, so both questions end as cancelled and the history
    // must not grow.
    designer.askTwill();
    designer.askAdvancingThreading();
    EXPECT_EQ(history().count(), steps + 2);
    // Satijn and Herhalen tot het einde need a loom and a block of their own.
    designer.sliders().aantalschachten = 5;
    designer.sliders().aantaltrappers = 5;
    designer.kiesaantallen();
    designer.fillRule(FillRule::Satin);
    EXPECT_EQ(history().undoText(), QStringLiteral("opbinding satijn"));
    // Two clicks choose ends 1 to 3, which still hold shafts 1, 2 and 3 of the advancing
    // threading. Repeating them makes 123123 from there on.
    clickWarpStrip(1);
    clickWarpStrip(3);
    const DraftModel before = model();
    designer.fillRule(FillRule::RepeatToEnd);
    EXPECT_EQ(history().undoText(), QStringLiteral("herhalen tot het einde"));
    EXPECT_EQ(threadingRow(model(), 0, 12), "123123123123");
    designer.document().undo();
    EXPECT_EQ(model(), before);
}

// A block chosen by two clicks in the strip is what the rule fills, and is used up by it.
TEST_F(FillDesignerTest, TheStripsBlockIsFilledAndUsedUp) {
    // The far end is clicked first, to show that the block is put in order: ends 3 to 9, seven
    // ends, filled with 1234321.
    clickWarpStrip(9);
    clickWarpStrip(3);
    designer.fillRule(FillRule::PointThreading);
    EXPECT_EQ(threadingRow(model(), 0, 10), "..1234321.");
    EXPECT_EQ(chosenBlock(designer.selection()), std::nullopt);
    designer.fillRule(FillRule::StraightThreading);
    EXPECT_EQ(threadingRow(model(), 0, 10), "1234123412") << "now the whole threading";
}

// A refusal shows its message and leaves the draft, the history and the block as they were;
// a rule that changes nothing is no step.
TEST_F(FillDesignerTest, ARefusalOrNoChangeLeavesNoStep) {
    // The first call lays the threading and is a step. The same call again yields an equal draft,
    // so the count taken in between may not move.
    designer.fillRule(FillRule::StraightThreading);
    const DraftModel before = model();
    const int steps = history().count();
    designer.fillRule(FillRule::StraightThreading);
    EXPECT_EQ(history().count(), steps);

    const int lastEnd = designer.settings().aantaldraden;
    // A block up to the last end leaves nothing to repeat into. It also has to survive both
    // refusals, which is why it is compared at the end, in numbering from 0: end 2 is 1.
    clickWarpStrip(2);
    clickWarpStrip(lastEnd);
    designer.fillRule(FillRule::RepeatToEnd);
    designer.fillRule(FillRule::Satin);
    EXPECT_EQ(dialogs.errors,
              QStringList({QStringLiteral("Het gekozen blok loopt tot de laatste draad: er is "
                                          "niets om te herhalen."),
                           QStringLiteral("Satijn vraagt 5 schachten of meer, en niet 6; het "
                                          "getouw heeft er 4.")}));
    EXPECT_EQ(model(), before);
    EXPECT_EQ(history().count(), steps);
    EXPECT_EQ(chosenBlock(designer.selection()), (ChosenBlock{Strand::Warp, 1, lastEnd - 1}));
}

// The block chosen in the strip is framed over the threading and the cloth, a cell entered inside
// it keeps the frame, and Esc takes the frame, the marker and the choice away.
TEST_F(FillDesignerTest, TheChosenBlockIsFramedUntilEsc) {
    const DraftGeometry g = designer.geometry();
    const RasterCanvas &canvas = designer.resultaat1();
    // Ends 5 to 7 span from the left edge of column 5, four cells in, to the right edge of column
    // 7, seven cells in. The sample points lie on these edges and one pixel outside them, in the
    // threading and in the cloth, plus one on the upper edge, so a frame missing on either side or
    // in either area is noticed.
    const int left = g.XminSchacht + 4 * g.cell, right = g.XminSchacht + 7 * g.cell;
    const int inThreading = g.YminSchacht + g.cell / 2, inCloth = g.YminInslag + 20 * g.cell;
    // Reads the canvas anew at each call, so the same five points can be compared before the
    // choice, after it and after an edit.
    const auto framed = [&] {
        QStringList seen;
        for (const QPoint at :
             {QPoint(left, inThreading), QPoint(left - 1, inCloth), QPoint(right, inCloth),
              QPoint(right + 1, inThreading), QPoint(left + g.cell / 2, g.YminSchacht - 1)})
            seen << hex(canvas.pixel(at.x(), at.y()));
        return seen.join(u' ');
    };
    const QString frame = QStringList(5, hex(chosenFrameColour)).join(u' ');
    EXPECT_NE(framed(), frame);
    clickWarpStrip(5);
    clickWarpStrip(7);
    EXPECT_EQ(framed(), frame);
    // The middle of a column inside the block keeps its own colour: the block is outlined and not
    // filled.
    EXPECT_NE(hex(canvas.pixel(left + g.cell / 2, inCloth)), hex(chosenFrameColour));
    // A cell entered on the frame's edge.
    designer.maakpatroon(left + g.cell / 2, g.YminSchacht + g.cell / 2);
    EXPECT_EQ(framed(), frame);
    // Clearing has to take away the pixels as well as the selection. The point six pixels from the
    // top, above the first chosen end, is where the marker was and must be background again.
    designer.clearChoice();
    EXPECT_EQ(chosenBlock(designer.selection()), std::nullopt);
    EXPECT_NE(hex(canvas.pixel(left, inThreading)), hex(chosenFrameColour));
    EXPECT_EQ(hex(canvas.pixel(left + g.cell / 2, 6)), hex(backgroundColour)) << "the marker";
    designer.fillRule(FillRule::StraightThreading);
    EXPECT_EQ(threadingRow(model(), 0, 10), "1234123412") << "the whole threading";
}

// A rule over a single chosen end or pick asks whether it fills that one or all of them.
TEST_F(FillDesignerTest, ARuleOverOneEndAsksForThatEndOrAll) {
    // A single click is already a block of one end. The answer yes fills that end alone, and a
    // block of one starts at shaft 1, hence "..1...".
    clickWarpStrip(3);
    dialogs.answers = {true};
    designer.fillRule(FillRule::PointThreading);
    EXPECT_EQ(dialogs.questions,
              QStringList(QStringLiteral("Puntinrijging|Alleen draad 3 is gekozen. Alleen die "
                                         "draad vullen?\n\n\"Nee\" vult alle draden.")));
    EXPECT_EQ(threadingRow(model(), 0, 6), "..1...");
    clickWarpStrip(5);
    // Answering no widens the rule to the whole warp, which also overwrites the end filled before.
    dialogs.answers = {false};
    designer.fillRule(FillRule::StraightThreading);
    EXPECT_EQ(threadingRow(model(), 0, 6), "123412");
    // Repeating one end goes on without a question.
    clickWarpStrip(2);
    // The count of questions stays at 2. End 2 holds shaft 2 from the straight threading, so
    // copying it on gives 122222, with end 1, before the block, unchanged.
    designer.fillRule(FillRule::RepeatToEnd);
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_EQ(threadingRow(model(), 0, 6), "122222");
}

} // namespace
} // namespace zelk
