#include "core/blocks/blockbuild.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace zelk {

namespace {

constexpr int runShafts = 4;
constexpr int mostRun = 64;

const char *const tooManyBlocks = QT_TRANSLATE_NOOP(
    "RunWeaves", "%1 legt zijn blokken op vier schachten, A tot D; het profiel rijgt blok %2 in.");
const char *const badRun = QT_TRANSLATE_NOOP(
    "RunWeaves", "De loop van blok %1 is %2; een loop telt 1 tot %3 draden of eenheden.");
const char *const noShed = QT_TRANSLATE_NOOP(
    "RunWeaves", "Bloktrapper %1 laat %2 patroon weven; %3 kan dat niet in één inslag: kies "
                 "per bloktrapper één blok, of twee blokken naast elkaar.");

// Block k lies on shafts k and k + 1 (around four): A on 1-2, B on 2-3, C on 3-4, D on 4-1.
int blockShaft(int block, int step) {
    return (block + step) % runShafts;
}

bool sameParity(int a, int b) {
    return a % 2 == b % 2;
}

// Overshot: a run of a block alternates its two shafts, starting on whichever keeps odd and even
// shafts alternating from the end before, so that tabby weaves across every join.
void overshotRun(BlockDraft &draft, const ProfileEnd &end, int length) {
    int shaft = blockShaft(end.block, 0);
    if (!draft.ends.empty() && sameParity(draft.ends.back().shaft, shaft))
        shaft = blockShaft(end.block, 1);
    for (int i = 0; i < length; ++i) {
        draft.ends.push_back({end.thread, shaft});
        shaft =
            shaft == blockShaft(end.block, 0) ? blockShaft(end.block, 1) : blockShaft(end.block, 0);
    }
}

// The longest run of ends that a pattern pick of any one block leaves down: the weft float.
int longestPatternFloat(const std::vector<int> &shafts) {
    int longest = 0;
    for (int block = 0; block < runBlocks; ++block) {
        int run = 0;
        for (int shaft : shafts) {
            const bool down = shaft == blockShaft(block, 0) || shaft == blockShaft(block, 1);
            run = down ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

// The incidental before a unit that would start on the parity of the end before: of the two
// shafts of the other parity, the one that keeps the pattern floats across the join shortest.
int crackleIncidental(const BlockDraft &draft, const std::array<int, 4> &unit) {
    int best = -1, shortest = 0;
    for (int candidate : {blockShaft(unit[0], 3), blockShaft(unit[0], 1)}) {
        std::vector<int> join;
        for (std::size_t i = draft.ends.size() > 3 ? draft.ends.size() - 3 : 0;
             i < draft.ends.size(); ++i)
            join.push_back(draft.ends[i].shaft);
        join.push_back(candidate);
        join.insert(join.end(), unit.begin(), unit.end());
        const int floatLength = longestPatternFloat(join);
        if (best < 0 || floatLength < shortest) {
            best = candidate;
            shortest = floatLength;
        }
    }
    return best;
}

// Crackle: units of four ends, A = 1 2 3 2, B = 2 3 4 3, C = 3 4 1 4, D = 4 1 2 1. Where a unit
// would start on the parity of the end before, an incidental joins them, so that tabby weaves
// across the join and no pattern weft floats over more than three ends.
void crackleUnits(BlockDraft &draft, const ProfileEnd &end, int units) {
    const std::array<int, 4> unit = {blockShaft(end.block, 0), blockShaft(end.block, 1),
                                     blockShaft(end.block, 2), blockShaft(end.block, 1)};
    for (int u = 0; u < units; ++u) {
        if (!draft.ends.empty() && sameParity(draft.ends.back().shaft, unit[0]))
            draft.ends.push_back({end.thread, crackleIncidental(draft, unit)});
        for (int shaft : unit)
            draft.ends.push_back({end.thread, shaft});
    }
}

// The pattern treadle of a block treadle lifts what the pattern blocks' shafts leave: the
// pattern weft floats over those blocks. Nothing when that is no shed or every shaft.
std::optional<Shafts> patternShed(const BlockProfile &profile, int treadle) {
    Shafts down = 0;
    for (int block : profile.patternBlocks(treadle))
        down |= shaftBit(blockShaft(block, 0)) | shaftBit(blockShaft(block, 1));
    const Shafts all = (Shafts(1) << runShafts) - 1;
    if (down == 0 || down == all)
        return std::nullopt;
    return all & ~down;
}

QString patternWords(const BlockProfile &profile, int treadle) {
    const std::vector<int> blocks = profile.patternBlocks(treadle);
    if (blocks.empty())
        return QCoreApplication::translate("RunWeaves", "geen blok");
    QStringList letters;
    for (int block : blocks)
        letters << blockLetter(block);
    return QCoreApplication::translate("RunWeaves", "blok %1")
        .arg(letters.join(QStringLiteral(", ")));
}

std::optional<QString> refusal(const BlockProfile &profile, const BlockChoices &choices) {
    const QString name = shownBlockWeaveName(choices.weave);
    if (profile.blocks > runBlocks)
        return QCoreApplication::translate("RunWeaves", tooManyBlocks)
            .arg(name, blockLetter(profile.blocks - 1));
    for (int block = 0; block < runBlocks; ++block)
        if (choices.runs[block] < 1 || choices.runs[block] > mostRun)
            return QCoreApplication::translate("RunWeaves", badRun)
                .arg(blockLetter(block))
                .arg(choices.runs[block])
                .arg(mostRun);
    for (int treadle = 0; treadle < profile.treadles; ++treadle)
        if (!patternShed(profile, treadle))
            return QCoreApplication::translate("RunWeaves", noShed)
                .arg(treadle + 1)
                .arg(patternWords(profile, treadle), name);
    return std::nullopt;
}

void runPicks(BlockDraft &draft, const BlockProfile &profile, const BlockChoices &choices) {
    const int firstTabby = profile.treadles;
    int tabby = 0;
    for (const ProfilePick &pick : profile.picks) {
        const int block = profile.patternBlocks(pick.treadle).front();
        const int length =
            choices.weave == BlockWeave::Crackle ? 4 * choices.runs[block] : choices.runs[block];
        for (int i = 0; i < length; ++i) {
            draft.picks.push_back({choices.patternThread, treadleBit(pick.treadle)});
            if (choices.tabby) {
                draft.picks.push_back({choices.tabbyThread, treadleBit(firstTabby + tabby)});
                tabby = 1 - tabby;
            }
        }
    }
}

} // namespace

Outcome<BlockDraft> substituteRuns(const BlockProfile &profile, const BlockChoices &choices) {
    if (const std::optional<QString> why = refusal(profile, choices))
        return Outcome<BlockDraft>::refused(*why);
    BlockDraft draft;
    draft.blocks = profile.blocks;
    draft.shafts = runShafts;
    for (int treadle = 0; treadle < profile.treadles; ++treadle)
        draft.tieUp.push_back(*patternShed(profile, treadle));
    // Tabby: the odd shafts, then the even ones.
    draft.tieUp.push_back(shaftBit(0) | shaftBit(2));
    draft.tieUp.push_back(shaftBit(1) | shaftBit(3));
    draft.treadles = int(draft.tieUp.size());
    for (const ProfileEnd &end : profile.ends) {
        if (choices.weave == BlockWeave::Crackle)
            crackleUnits(draft, end, choices.runs[end.block]);
        else
            overshotRun(draft, end, choices.runs[end.block]);
    }
    runPicks(draft, profile, choices);
    return Outcome<BlockDraft>::done(std::move(draft));
}

} // namespace zelk
