#pragma once

#include "core/blocks/blocksubstitution.h"

namespace zelk {

// The two families of structures behind substituteBlocks: each builds the draft without checking
// the loom's limits, which the caller does once for both.
Outcome<BlockDraft> substituteUnits(const BlockProfile &profile, const BlockChoices &choices);
Outcome<BlockDraft> substituteRuns(const BlockProfile &profile, const BlockChoices &choices);

inline constexpr Shafts shaftBit(int shaft) {
    return Shafts(1) << shaft;
}

} // namespace zelk
