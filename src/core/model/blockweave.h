#pragma once

#include <QString>

#include <array>

namespace zelk {

// The structures a profile can be substituted with. The first six are unit weaves: every block
// becomes one unit of threading and every block pick one unit of treadling. Overshot and
// crackle lay their blocks on the pairs of four shafts, 1-2, 2-3, 3-4 and 4-1, in runs.
enum class BlockWeave {
    ZomerEnWinter,
    MsEnOs,
    Huck,
    Bronson,
    GekeerdeKeper,
    Dubbelweefsel,
    Overshot,
    Crackle
};
inline constexpr std::array allBlockWeaves = {BlockWeave::ZomerEnWinter, BlockWeave::MsEnOs,
                                              BlockWeave::Huck,          BlockWeave::Bronson,
                                              BlockWeave::GekeerdeKeper, BlockWeave::Dubbelweefsel,
                                              BlockWeave::Overshot,      BlockWeave::Crackle};

// The name the dialog lists: "Zomer en winter".
QString blockWeaveName(BlockWeave weave);
// The same in the weaver's language; blockWeaveName is also what the pattern file stores.
QString shownBlockWeaveName(BlockWeave weave);
// The weave a stored name gives, as the pattern file keeps it; false when it names none.
bool blockWeaveNamed(const QString &name, BlockWeave &weave);

// A block's letter: A for block 0 (shaft 1 of a profile), and past Z on as AA, AB, …
QString blockLetter(int block);

// The order of a summer and winter unit's pattern picks on its two tie-down treadles.
enum class UnitOrder {
    Mirrored,   // x y y x
    Alternating // x y x y
};

// Overshot and crackle lay their blocks on four shafts: A to D.
inline constexpr int runBlocks = 4;

// What the weaver chose for the structure. Not every weave asks every choice: the tabby and the
// unit's order are summer and winter's, overshot's and crackle's; the runs only theirs.
struct BlockChoices {
    BlockWeave weave = BlockWeave::ZomerEnWinter;
    UnitOrder order = UnitOrder::Mirrored;
    // A tabby pick after each pattern pick.
    bool tabby = true;
    // The palette threads of the pattern picks and of the tabby (or second layer's) picks.
    int patternThread = 1;
    int tabbyThread = 2;
    // Per block A to D: overshot's ends for each profile end, crackle's units (four ends each);
    // a profile pick weaves as many pattern picks as its block's run has ends.
    std::array<int, runBlocks> runs{4, 4, 4, 4};
    bool operator==(const BlockChoices &) const = default;
};

// Whether the structure asks the tabby choice, the unit's order, the run sizes.
bool asksTabby(BlockWeave weave);
bool asksUnitOrder(BlockWeave weave);
bool asksRuns(BlockWeave weave);
// Whether it lays its blocks in runs on four shafts (overshot, crackle).
bool weavesInRuns(BlockWeave weave);

} // namespace zelk
