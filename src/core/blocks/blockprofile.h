#pragma once

#include "core/editing/outcome.h"
#include "core/model/blockweave.h"
#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <vector>

namespace zelk {

// A profile end: the block it stands for (its shaft, A = 0) and its thread.
struct ProfileEnd {
    int block = 0;
    int thread = 0;
    bool operator==(const ProfileEnd &) const = default;
};

// A profile pick: the block treadle it presses and its thread.
struct ProfilePick {
    int treadle = 0;
    int thread = 0;
    bool operator==(const ProfilePick &) const = default;
};

// A draft read as a profile: its shafts are blocks, its treadles block treadles, and its tie-up
// says which block weaves pattern on which block treadle. Ends and picks holding no thread are
// no part of it.
struct BlockProfile {
    std::vector<ProfileEnd> ends;
    std::vector<ProfilePick> picks;
    // The blocks threaded (up to the highest) and the block treadles pressed.
    int blocks = 0;
    int treadles = 0;
    // pattern[treadle][block]
    std::vector<std::vector<bool>> pattern;

    bool weavesPattern(int treadle, int block) const { return pattern[treadle][block]; }
    // The blocks weaving pattern on the treadle.
    std::vector<int> patternBlocks(int treadle) const;
};

// The draft's ends and picks in use as a profile; refused, with why, when it threads no end or
// weaves no pick, or a pick presses two block treadles at once: a substituted pick weaves the
// blocks of one block treadle.
Outcome<BlockProfile> readBlockProfile(const DraftModel &model, const Settings &settings);

} // namespace zelk
