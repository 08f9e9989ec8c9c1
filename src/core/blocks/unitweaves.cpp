#include "core/blocks/blockbuild.h"

#include <functional>

namespace zelk {

namespace {

// One pick of a unit: a unit treadle of the block treadle, or a tabby treadle; woven with the
// pattern thread, or the tabby (second layer's) thread.
struct UnitStep {
    int treadle = 0;
    bool tabby = false;
    bool second = false;
};

// A unit weave for a number of blocks: the unit threading of each block, the shafts that unit
// treadle j lifts for a block weaving pattern or background, the tabby sheds and the picks of one
// unit. The tie-up of a unit treadle is the union of what it lifts for every block.
struct UnitPlan {
    int shafts = 0;
    int unitTreadles = 0;
    std::function<std::vector<int>(int block)> threading;
    std::function<Shafts(int j, int block, bool pattern)> lift;
    std::vector<Shafts> tabbySheds;
    std::vector<UnitStep> picks;
};

Shafts shaftRange(int first, int last) {
    Shafts shafts = 0;
    for (int s = first; s <= last; ++s)
        shafts |= shaftBit(s);
    return shafts;
}

// Summer and winter: tie-down shafts 1 and 2, block k on shaft k + 3, the unit 1 k 2 k. Treadle
// x lifts tie-down 1, y tie-down 2, each with the block shafts of the background blocks: the
// pattern weft floats over three ends where the block weaves pattern.
UnitPlan zomerEnWinter(int blocks, const BlockChoices &choices) {
    UnitPlan plan;
    plan.shafts = blocks + 2;
    plan.unitTreadles = 2;
    plan.threading = [](int b) { return std::vector<int>{0, b + 2, 1, b + 2}; };
    plan.lift = [](int j, int b, bool pattern) {
        return shaftBit(j) | (pattern ? 0 : shaftBit(b + 2));
    };
    plan.tabbySheds = {shaftRange(0, 1), shaftRange(2, blocks + 1)};
    const std::vector<int> order =
        choices.order == UnitOrder::Mirrored ? std::vector{0, 1, 1, 0} : std::vector{0, 1, 0, 1};
    for (std::size_t i = 0; i < order.size(); ++i) {
        plan.picks.push_back({order[i], false, false});
        if (choices.tabby)
            plan.picks.push_back({int(i % 2), true, true});
    }
    return plan;
}

// M's and O's with blocks that work alone: shafts 1 and 2 shared, block k on its own two
// shafts p and q, the unit 1 p 1 p q 2 q 2. Pattern groups the ends by four (1 p 1 p against
// q 2 q 2), background weaves plain.
UnitPlan msEnOs(int blocks) {
    UnitPlan plan;
    plan.shafts = 2 * blocks + 2;
    plan.unitTreadles = 2;
    plan.threading = [](int b) {
        const int p = 2 * b + 2, q = 2 * b + 3;
        return std::vector<int>{0, p, 0, p, q, 1, q, 1};
    };
    plan.lift = [](int j, int b, bool pattern) {
        const int p = 2 * b + 2, q = 2 * b + 3;
        const bool liftsP = pattern == (j == 0);
        return shaftBit(j) | shaftBit(liftsP ? p : q);
    };
    plan.picks = {{0, false, false}, {1, false, false}, {0, false, false}, {1, false, false}};
    return plan;
}

// Huck lace (unit 1 k 1 k 1 2) and spot Bronson (unit 1 k 1 2): shaft 1 on every other end,
// block k on shaft k + 3. Tabby a lifts shaft 1, tabby b shaft 2 and every block shaft; the
// pattern treadle is tabby b without the shafts of the pattern blocks, whose weft then floats
// over the unit's ends but the last.
UnitPlan lace(int blocks, bool huck) {
    UnitPlan plan;
    plan.shafts = blocks + 2;
    plan.unitTreadles = 1;
    plan.threading = [huck](int b) {
        return huck ? std::vector<int>{0, b + 2, 0, b + 2, 0, 1} : std::vector<int>{0, b + 2, 0, 1};
    };
    plan.lift = [](int, int b, bool pattern) {
        return shaftBit(1) | (pattern ? 0 : shaftBit(b + 2));
    };
    plan.tabbySheds = {shaftBit(0), shaftBit(1) | shaftRange(2, blocks + 1)};
    const UnitStep a{0, true, true}, b{1, true, true}, pattern{0, false, false};
    plan.picks = huck ? std::vector{a, pattern, a, pattern, a, b} : std::vector{a, pattern, a, b};
    return plan;
}

// Turned twill: block k on shafts 4k + 1 to 4k + 4 threaded straight; pattern weaves 3/1
// (warp face), background the same twill turned, 1/3 (weft face).
UnitPlan gekeerdeKeper(int blocks) {
    UnitPlan plan;
    plan.shafts = 4 * blocks;
    plan.unitTreadles = 4;
    plan.threading = [](int b) { return std::vector<int>{4 * b, 4 * b + 1, 4 * b + 2, 4 * b + 3}; };
    plan.lift = [](int j, int b, bool pattern) {
        if (!pattern)
            return shaftBit(4 * b + (j + 3) % 4);
        return shaftBit(4 * b + j) | shaftBit(4 * b + (j + 1) % 4) | shaftBit(4 * b + (j + 2) % 4);
    };
    for (int j = 0; j < 4; ++j)
        plan.picks.push_back({j, false, false});
    return plan;
}

// Double weave: block k on shafts 4k + 1 to 4k + 4, threaded 1 3 2 4: the ends of its first two
// shafts make one layer, of the last two the other. Pattern brings the first layer to the face,
// background the second; the first layer's picks take the pattern thread, the second's the tabby
// thread.
UnitPlan dubbelweefsel(int blocks) {
    UnitPlan plan;
    plan.shafts = 4 * blocks;
    plan.unitTreadles = 4;
    plan.threading = [](int b) { return std::vector<int>{4 * b, 4 * b + 2, 4 * b + 1, 4 * b + 3}; };
    plan.lift = [](int j, int b, bool pattern) {
        const Shafts first = shaftRange(4 * b, 4 * b + 1),
                     second = shaftRange(4 * b + 2, 4 * b + 3);
        const int within = j / 2; // the pick's shaft within its layer
        const bool firstLayerPick = j % 2 == 0;
        if (firstLayerPick)
            return shaftBit(4 * b + within) | (pattern ? 0 : second);
        return shaftBit(4 * b + 2 + within) | (pattern ? first : 0);
    };
    for (int j = 0; j < 4; ++j)
        plan.picks.push_back({j, false, j % 2 == 1});
    return plan;
}

UnitPlan unitPlan(const BlockChoices &choices, int blocks) {
    switch (choices.weave) {
    case BlockWeave::MsEnOs:
        return msEnOs(blocks);
    case BlockWeave::Huck:
        return lace(blocks, true);
    case BlockWeave::Bronson:
        return lace(blocks, false);
    case BlockWeave::GekeerdeKeper:
        return gekeerdeKeper(blocks);
    case BlockWeave::Dubbelweefsel:
        return dubbelweefsel(blocks);
    default:
        return zomerEnWinter(blocks, choices);
    }
}

std::vector<Shafts> unitTieUp(const BlockProfile &profile, const UnitPlan &plan) {
    std::vector<Shafts> tieUp;
    for (int t = 0; t < profile.treadles; ++t)
        for (int j = 0; j < plan.unitTreadles; ++j) {
            Shafts lifted = 0;
            for (int b = 0; b < profile.blocks; ++b)
                lifted |= plan.lift(j, b, profile.weavesPattern(t, b));
            tieUp.push_back(lifted);
        }
    tieUp.insert(tieUp.end(), plan.tabbySheds.begin(), plan.tabbySheds.end());
    return tieUp;
}

} // namespace

Outcome<BlockDraft> substituteUnits(const BlockProfile &profile, const BlockChoices &choices) {
    const UnitPlan plan = unitPlan(choices, profile.blocks);
    BlockDraft draft;
    draft.blocks = profile.blocks;
    draft.shafts = plan.shafts;
    draft.tieUp = unitTieUp(profile, plan);
    draft.treadles = int(draft.tieUp.size());
    for (const ProfileEnd &end : profile.ends)
        for (int shaft : plan.threading(end.block))
            draft.ends.push_back({end.thread, shaft});
    const int firstTabby = profile.treadles * plan.unitTreadles;
    for (const ProfilePick &pick : profile.picks)
        for (const UnitStep &step : plan.picks) {
            const int treadle = step.tabby ? firstTabby + step.treadle
                                           : pick.treadle * plan.unitTreadles + step.treadle;
            draft.picks.push_back(
                {step.second ? choices.tabbyThread : choices.patternThread, treadleBit(treadle)});
        }
    return Outcome<BlockDraft>::done(std::move(draft));
}

} // namespace zelk
