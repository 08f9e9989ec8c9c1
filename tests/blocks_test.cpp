// Block substitution. The unit weaves follow Madelyn van der Hoogt, "The Complete Book of
// Drafting for Handweavers" (1993), overshot and crackle Marguerite Porter Davison, "A
// Handweaver's Pattern Book", in the forms docs/blocks.md draws for one and two blocks, on a loom
// with a rising shed: a tie-up cell lifts its shaft.
#include "core/blocks/blockorder.h"
#include "core/blocks/blocksubstitution.h"
#include "core/editing/draftstep.h"
#include "core/views/floatcheck.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace zelk {
namespace {

// A profile draft: each end threaded on its block's shaft and each pick on its block treadle,
// all with thread 1; pattern[t] are the blocks weaving pattern on block treadle t.
DraftState profileDraft(const std::vector<int> &blocks, const std::vector<int> &treadles,
                        const std::vector<std::vector<int>> &pattern) {
    DraftState state{startupModel(), Settings{}};
    state.model.trapper = {};
    for (int e = 0; e < int(blocks.size()); ++e)
        state.model.draad[e] = {1, blocks[e]};
    for (int p = 1; p <= int(treadles.size()); ++p)
        state.model.inslag[p] = {1, treadleBit(treadles[p - 1])};
    for (int t = 0; t < int(pattern.size()); ++t)
        for (int b : pattern[t])
            state.model.trapper[b + 1][t] = true;
    state.settings.aantaldraden = int(blocks.size());
    state.settings.aantalinslagen = int(treadles.size());
    return state;
}

BlockDraft substituted(const DraftState &profile, const BlockChoices &choices) {
    const Outcome<BlockDraft> draft = substituteBlocks(profile.model, profile.settings, choices);
    EXPECT_TRUE(draft.ok()) << draft.refusal().toStdString();
    return draft.ok() ? draft.value() : BlockDraft{};
}

// The substituted draft written over a fresh draft, as the command does.
DraftState woven(const BlockDraft &draft) {
    DraftState state{startupModel(), Settings{}};
    applyBlockDraft(state, draft);
    return state;
}

// One unit of the cloth: row by row, 'x' where the end lies on top.
std::string unitCloth(const DraftModel &model, int firstEnd, int ends, int firstPick, int picks) {
    std::string cloth;
    for (int p = firstPick; p < firstPick + picks; ++p) {
        for (int e = firstEnd; e < firstEnd + ends; ++e)
            cloth += endOnTop(model, e, p) ? 'x' : '.';
        cloth += '/';
    }
    return cloth;
}

struct UnitWeaveRow {
    const char *name;
    BlockWeave weave;
};

class UnitWeaves : public ::testing::TestWithParam<UnitWeaveRow> {};

// Cut into units, the cloth shows one texture wherever the profile says pattern and another
// wherever it says background, on two, three and four blocks. The profile runs A B C … and back,
// and block treadle t weaves pattern on blocks t and t + 2, so that every block meets both.
TEST_P(UnitWeaves, WeaveExactlyTwoTextures) {
    for (int blocks = 2; blocks <= 4; ++blocks) {
        std::vector<int> ends, picks;
        std::vector<std::vector<int>> pattern(blocks);
        for (int b = 0; b < blocks; ++b) {
            ends.push_back(b);
            picks.push_back(b);
            pattern[b] = {b, (b + 2) % blocks};
        }
        for (int b = blocks - 1; b >= 0; --b) {
            ends.push_back(b);
            picks.push_back(b);
        }
        BlockChoices choices;
        choices.weave = GetParam().weave;
        const DraftState profile = profileDraft(ends, picks, pattern);
        const BlockDraft draft = substituted(profile, choices);
        const DraftState cloth = woven(draft);
        const int unitEnds = int(draft.ends.size() / ends.size());
        const int unitPicks = int(draft.picks.size() / picks.size());
        std::set<std::string> patternUnits, backgroundUnits;
        for (int e = 0; e < int(ends.size()); ++e)
            for (int p = 0; p < int(picks.size()); ++p) {
                const bool isPattern = profile.model.trapper[ends[e] + 1][picks[p]];
                (isPattern ? patternUnits : backgroundUnits)
                    .insert(unitCloth(cloth.model, e * unitEnds, unitEnds, 1 + p * unitPicks,
                                      unitPicks));
            }
        EXPECT_EQ(patternUnits.size(), 1u) << blocks << " blocks";
        EXPECT_EQ(backgroundUnits.size(), 1u) << blocks << " blocks";
        EXPECT_NE(*patternUnits.begin(), *backgroundUnits.begin()) << blocks << " blocks";
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, UnitWeaves,
                         ::testing::Values(UnitWeaveRow{"ZomerEnWinter", BlockWeave::ZomerEnWinter},
                                           UnitWeaveRow{"MsEnOs", BlockWeave::MsEnOs},
                                           UnitWeaveRow{"Huck", BlockWeave::Huck},
                                           UnitWeaveRow{"Bronson", BlockWeave::Bronson},
                                           UnitWeaveRow{"GekeerdeKeper", BlockWeave::GekeerdeKeper},
                                           UnitWeaveRow{"Dubbelweefsel",
                                                        BlockWeave::Dubbelweefsel}),
                         [](const auto &info) { return std::string(info.param.name); });

// The draft as a weaver writes it: shafts and treadles counted from 1.
struct WrittenDraft {
    std::string threading;
    std::vector<std::string> tieUp;
    std::string treadling;
    std::string weftThreads;
};

WrittenDraft written(const BlockDraft &draft) {
    WrittenDraft w;
    auto add = [](std::string &to, int n) { to += (to.empty() ? "" : " ") + std::to_string(n); };
    for (const WarpEnd &end : draft.ends)
        add(w.threading, end.shaft + 1);
    for (Shafts lifted : draft.tieUp) {
        std::string shafts;
        for (int s = 0; s < draft.shafts; ++s)
            if ((lifted >> s) & 1U)
                add(shafts, s + 1);
        w.tieUp.push_back(shafts);
    }
    for (const WeftPick &pick : draft.picks) {
        add(w.treadling, soleTreadle(pick.treadles) + 1);
        add(w.weftThreads, pick.thread);
    }
    return w;
}

struct HandDraftRow {
    const char *name;
    BlockChoices choices;
    WrittenDraft expected;
};

class HandDrafts : public ::testing::TestWithParam<HandDraftRow> {};

// Two blocks, A then B; block treadle 1 weaves pattern on A, treadle 2 on B; one pick each. The
// expected drafts are worked by hand from the units in docs/blocks.md.
TEST_P(HandDrafts, TwoBlocksAsWorkedByHand) {
    const DraftState profile = profileDraft({0, 1}, {0, 1}, {{0}, {1}});
    const WrittenDraft got = written(substituted(profile, GetParam().choices));
    const WrittenDraft &want = GetParam().expected;
    EXPECT_EQ(got.threading, want.threading);
    EXPECT_EQ(got.tieUp, want.tieUp);
    EXPECT_EQ(got.treadling, want.treadling);
    EXPECT_EQ(got.weftThreads, want.weftThreads);
}

BlockChoices choose(BlockWeave weave) {
    BlockChoices choices;
    choices.weave = weave;
    return choices;
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, HandDrafts,
    ::testing::Values(HandDraftRow{"ZomerEnWinter",
                                   choose(BlockWeave::ZomerEnWinter),
                                   {"1 3 2 3 1 4 2 4",
                                    {"1 4", "2 4", "1 3", "2 3", "1 2", "3 4"},
                                    "1 5 2 6 2 5 1 6 3 5 4 6 4 5 3 6",
                                    "1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2"}},
                      HandDraftRow{"MsEnOs",
                                   choose(BlockWeave::MsEnOs),
                                   {"1 3 1 3 4 2 4 2 1 5 1 5 6 2 6 2",
                                    {"1 3 6", "2 4 5", "1 4 5", "2 3 6"},
                                    "1 2 1 2 3 4 3 4",
                                    "1 1 1 1 1 1 1 1"}},
                      HandDraftRow{"Huck",
                                   choose(BlockWeave::Huck),
                                   {"1 3 1 3 1 2 1 4 1 4 1 2",
                                    {"2 4", "2 3", "1", "2 3 4"},
                                    "3 1 3 1 3 4 3 2 3 2 3 4",
                                    "2 1 2 1 2 2 2 1 2 1 2 2"}},
                      HandDraftRow{"Bronson",
                                   choose(BlockWeave::Bronson),
                                   {"1 3 1 2 1 4 1 2",
                                    {"2 4", "2 3", "1", "2 3 4"},
                                    "3 1 3 4 3 2 3 4",
                                    "2 1 2 2 2 1 2 2"}},
                      HandDraftRow{"GekeerdeKeper",
                                   choose(BlockWeave::GekeerdeKeper),
                                   {"1 2 3 4 5 6 7 8",
                                    {"1 2 3 8", "2 3 4 5", "1 3 4 6", "1 2 4 7", "4 5 6 7",
                                     "1 6 7 8", "2 5 7 8", "3 5 6 8"},
                                    "1 2 3 4 5 6 7 8",
                                    "1 1 1 1 1 1 1 1"}},
                      HandDraftRow{"Dubbelweefsel",
                                   choose(BlockWeave::Dubbelweefsel),
                                   {"1 3 2 4 5 7 6 8",
                                    {"1 5 7 8", "1 2 3 7", "2 6 7 8", "1 2 4 8", "1 3 4 5",
                                     "3 5 6 7", "2 3 4 6", "4 5 6 8"},
                                    "1 2 3 4 5 6 7 8",
                                    "1 2 1 2 1 2 1 2"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Four blocks A B C D, one profile end each, woven as writ: block treadle t weaves pattern on
// block t alone.
DraftState fourBlockProfile() {
    return profileDraft({0, 1, 2, 3}, {0, 1, 2, 3}, {{0}, {1}, {2}, {3}});
}

// Overshot with runs of four: blocks on 1-2, 2-3, 3-4, 4-1, each run starting where odd and even
// shafts keep alternating; the pattern treadle lifts the other two shafts, tabby 1-3 and 2-4.
TEST(Overshot, FourBlocksAsWorkedByHand) {
    const WrittenDraft got = written(substituted(fourBlockProfile(), choose(BlockWeave::Overshot)));
    EXPECT_EQ(got.threading, "1 2 1 2 3 2 3 2 3 4 3 4 1 4 1 4");
    EXPECT_EQ(got.tieUp, (std::vector<std::string>{"3 4", "1 4", "1 2", "2 3", "1 3", "2 4"}));
    EXPECT_EQ(got.treadling, "1 5 1 6 1 5 1 6 2 5 2 6 2 5 2 6 3 5 3 6 3 5 3 6 4 5 4 6 4 5 4 6");
}

// Crackle, one unit a block: 1 2 3 2, 2 3 4 3, 3 4 1 4, 4 1 2 1, each unit after the first
// joined by an incidental on the shaft before its first.
TEST(Crackle, FourBlocksAsWorkedByHand) {
    BlockChoices choices = choose(BlockWeave::Crackle);
    choices.runs = {1, 1, 1, 1};
    choices.tabby = false;
    const WrittenDraft got = written(substituted(fourBlockProfile(), choices));
    EXPECT_EQ(got.threading, "1 2 3 2 1 2 3 4 3 2 3 4 1 4 3 4 1 2 1");
    EXPECT_EQ(got.tieUp, (std::vector<std::string>{"3 4", "1 4", "1 2", "2 3", "1 3", "2 4"}));
    EXPECT_EQ(got.treadling, "1 1 1 1 2 2 2 2 3 3 3 3 4 4 4 4");
}

// A symmetrical four-block profile of runs of different sizes, woven as writ with tabby: no warp
// float passes more than three picks; crackle's weft floats pass at most three ends, overshot's
// a run and the shared end at either side.
TEST(RunWeaves, FloatsStayWithinTheStructure) {
    const DraftState profile = profileDraft({0, 0, 1, 2, 3, 2, 1, 0, 0},
                                            {0, 0, 1, 2, 3, 2, 1, 0, 0}, {{0}, {1}, {2}, {3}});
    for (BlockWeave weave : {BlockWeave::Overshot, BlockWeave::Crackle}) {
        BlockChoices choices = choose(weave);
        choices.runs =
            weave == BlockWeave::Overshot ? std::array{4, 6, 2, 5} : std::array{1, 2, 1, 2};
        const BlockDraft draft = substituted(profile, choices);
        const DraftState cloth = woven(draft);
        const FloatReport floats =
            findFloats(cloth.model, int(draft.ends.size()), int(draft.picks.size()));
        ASSERT_TRUE(floats.longestWarp());
        EXPECT_LE(floats.longestWarp()->length, 3) << blockWeaveName(weave).toStdString();
        const int weftLimit = weave == BlockWeave::Crackle ? 3 : 6 + 2;
        EXPECT_LE(floats.longestWeft()->length, weftLimit) << blockWeaveName(weave).toStdString();
    }
}

struct RefusalRow {
    const char *name;
    // Made when the test runs: a draft is too large to keep a row of them on the stack.
    std::function<DraftState()> profile;
    BlockWeave weave;
    const char *says;
};

DraftState withEnds(std::vector<int> blocks, int copies) {
    std::vector<int> ends;
    for (int c = 0; c < copies; ++c)
        ends.insert(ends.end(), blocks.begin(), blocks.end());
    return profileDraft(ends, {0, 1}, {{0}, {1}});
}

std::vector<int> upTo(int count) {
    std::vector<int> n(count);
    for (int i = 0; i < count; ++i)
        n[i] = i;
    return n;
}

DraftState twoFeet() {
    DraftState state = profileDraft({0, 1}, {0, 1}, {{0}, {1}});
    state.model.inslag[2].treadles = treadleBit(0) | treadleBit(1);
    return state;
}

DraftState nothingThreaded() {
    DraftState state = profileDraft({0, 1}, {0, 1}, {{0}, {1}});
    state.model.draad = {};
    return state;
}

class Refusals : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(Refusals, SayWhatTheDraftWouldNeed) {
    BlockChoices choices = choose(GetParam().weave);
    const DraftState profile = GetParam().profile();
    const Outcome<BlockDraft> draft = substituteBlocks(profile.model, profile.settings, choices);
    ASSERT_FALSE(draft.ok());
    EXPECT_TRUE(draft.refusal().contains(QString::fromUtf8(GetParam().says)))
        << draft.refusal().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, Refusals,
    ::testing::Values(
        RefusalRow{"NoEnds", nothingThreaded, BlockWeave::Huck, "geen ingeregen draden"},
        RefusalRow{"NoPicks",
                   [] {
                       return profileDraft({0, 1}, {}, {{0}});
                   },
                   BlockWeave::Huck, "geen inslagen"},
        RefusalRow{"TwoFeet", twoFeet, BlockWeave::ZomerEnWinter,
                   "Inslag 2 van het profiel trapt 2"},
        RefusalRow{"TooManyShafts", [] { return profileDraft(upTo(31), {0}, {{0}}); },
                   BlockWeave::ZomerEnWinter,
                   "Zomer en winter met 31 blokken vraagt 33 schachten; het getouw heeft er ten "
                   "hoogste 32."},
        RefusalRow{"TooManyTreadles",
                   [] {
                       return profileDraft({0, 1}, upTo(16), {{0}});
                   },
                   BlockWeave::ZomerEnWinter, "vraagt 34 trappers"},
        RefusalRow{"TooManyEnds",
                   [] {
                       return withEnds({0, 1}, 1400);
                   },
                   BlockWeave::Huck,
                   "Huck maakt van dit profiel 16800 draden; een patroon telt er ten hoogste "
                   "16000."},
        RefusalRow{"FiveOvershotBlocks",
                   [] {
                       return withEnds({0, 4}, 1);
                   },
                   BlockWeave::Overshot, "het profiel rijgt blok E in"},
        RefusalRow{"OvershotAcrossEveryShaft",
                   [] {
                       return profileDraft({0, 2}, {0}, {{0, 2}});
                   },
                   BlockWeave::Overshot, "Bloktrapper 1 laat blok A, C patroon weven"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BlockOrder, ReadAsTypedOrRefused) {
    const auto order = readBlockOrder(QStringLiteral(" a4 B2,C  D C B2 A4 "), 4);
    ASSERT_TRUE(order.ok()) << order.errorString().toStdString();
    EXPECT_EQ(blockOrderText(order.value()), QStringLiteral("A4 B2 C D C B2 A4"));
    EXPECT_EQ(blockOrderLength(order.value()), 15);
    const struct {
        const char *text;
        const char *says;
    } refused[] = {
        {"", "Er is geen blokvolgorde getypt."},
        {"A4 E2", "In \"E2\" staat blok E; het getouw heeft blokken A tot D."},
        {"A0", "In \"A0\" is het aantal 0"},
        {"4A", "\"4A\" is geen groep van een blokvolgorde"},
        {"A4x", "\"A4x\" is geen groep van een blokvolgorde"},
    };
    for (const auto &row : refused) {
        const auto read = readBlockOrder(QString::fromUtf8(row.text), 4);
        ASSERT_FALSE(read.ok()) << row.text;
        EXPECT_TRUE(read.errorString().startsWith(QString::fromUtf8(row.says)))
            << read.errorString().toStdString();
    }
}

// Over chosen ends the order repeats to the block's end; with none chosen it is laid once. Empty
// ends and picks take the thread given.
TEST(BlockOrder, LaidOnShaftsOrBlockTreadles) {
    DraftModel model = startupModel();
    const std::vector<BlockGroup> order = {{0, 2}, {1, 1}};
    layBlockOrder(model, {Strand::Warp, 2, 8}, order, true, 5);
    std::string shafts;
    for (int e = 0; e < 10; ++e)
        shafts += char('0' + model.draad[e].shaft) + std::string(model.draad[e].thread ? "" : "_");
    EXPECT_EQ(shafts, "0_0_00100100_");
    layBlockOrder(model, {Strand::Weft, 1, 150}, order, false, 3);
    EXPECT_EQ(model.inslag[3], (WeftPick{3, treadleBit(1)}));
    EXPECT_EQ(model.inslag[4], WeftPick{});
}

// The dialog's line, with the loom growing to what the structure needs.
TEST(BlockDraftSummary, NamesWhatItMakes) {
    std::vector<int> ends, picks;
    for (int b : {0, 1, 2, 3, 3, 2, 1, 0})
        for (int i = 0; i < 2; ++i) {
            ends.push_back(b);
            picks.push_back(b);
        }
    const DraftState profile = profileDraft(ends, picks, {{0}, {1}, {2}, {3}});
    BlockChoices choices;
    const BlockDraft draft = substituted(profile, choices);
    EXPECT_EQ(blockDraftSummary(choices, draft, profile.settings),
              QStringLiteral("Zomer en winter, 4 blokken: 6 schachten, 10 trappers, 64 draden, "
                             "128 inslagen; het getouw krijgt 6 schachten en 10 trappers"));
    EXPECT_EQ(substitutionStepName(BlockWeave::MsEnOs),
              QStringLiteral("blokken vervangen: m's en o's"));
}

} // namespace
} // namespace zelk
