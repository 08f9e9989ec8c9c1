#pragma once

#include "core/blocks/blocksubstitution.h"

namespace zelk {

// The two families of structures behind substituteBlocks: each builds the draft without checking
// the loom's limits, which the caller does once for both.
Outcome<BlockDraft> substituteUnits(const BlockProfile &profile, const BlockChoices &choices);
Outcome<BlockDraft> substituteRuns(const BlockProfile &profile, const BlockChoices &choices);

// No bit stands for a shaft past the loom's: such a draft is refused once it is built.
inline constexpr Shafts shaftBit(int shaft) {
    return shaft >= 0 && shaft < int(sizeof(Shafts) * 8) ? Shafts(1) << shaft : Shafts(0);
}

} // namespace zelk
