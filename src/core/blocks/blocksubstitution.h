#pragma once

#include "core/blocks/blockprofile.h"
#include "core/editing/liftplan.h"
#include "core/editing/outcome.h"
#include "core/model/blockweave.h"

#include <vector>

namespace zelk {

struct DraftState;

// The full draft a profile becomes: every end and pick from the first, and the tie-up of every
// treadle as the shafts it lifts (bit s is shaft s, counted from 0).
struct BlockDraft {
    int blocks = 0;
    int shafts = 0;
    int treadles = 0;
    std::vector<WarpEnd> ends;
    std::vector<WeftPick> picks;
    std::vector<Shafts> tieUp;
    bool operator==(const BlockDraft &) const = default;
};

// The profile substituted with the chosen structure, or why it can't be: more blocks than the
// structure weaves, more shafts or treadles than the loom has, more ends or picks than a draft
// holds, a block treadle whose sheds the structure cannot make.
Outcome<BlockDraft> substituteBlocks(const BlockProfile &profile, const BlockChoices &choices);
// The same, reading the profile from the draft first.
Outcome<BlockDraft> substituteBlocks(const DraftModel &model, const Settings &settings,
                                     const BlockChoices &choices);

// What the substitution makes, for the dialog: "Zomer en winter, 4 blokken: 6 schachten,
// 10 trappers, 64 draden, 128 inslagen", and the loom's growth where it needs more.
QString blockDraftSummary(const BlockChoices &choices, const BlockDraft &draft,
                          const Settings &loom);

// The history's name for the step: "blokken vervangen: zomer en winter".
QString substitutionStepName(BlockWeave weave);

// Writes the substituted draft over the draft in hand: threading, tie-up, treadling and the
// picks' threads. The loom grows to the shafts and treadles it needs, never shrinks, and is no
// longer a liftplan; the ends and picks become exactly the draft's.
void applyBlockDraft(DraftState &state, const BlockDraft &draft);

} // namespace zelk
