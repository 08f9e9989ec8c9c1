#pragma once

#include "core/model/draftmodel.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zelk {

// The shafts one pick lifts: bit s is shaft s, counted from 0.
using Shafts = std::uint32_t;
static_assert(maxShafts <= 32, "a pick's shafts are the bits of one 32-bit word");

// A liftplan names for each pick the shafts that rise. The draft keeps it as a treadling on the
// direct tie-up, treadle s lifting shaft s alone, so that every view, check and file reads it as
// any other treadling: a pick's treadles are its shafts.

// The shafts the treadles lift together, of the first `shafts`.
Shafts shedOf(const TieUp &tieUp, Treadles treadles, int shafts);

// Each pick lifts the union of its treadles' shafts of the first `shafts`, on the direct tie-up;
// nothing else of the draft changes, and the cloth stays the same. Every pick is worked, empty
// ones and those past the picks shown too.
void makeLiftplan(DraftModel &model, int shafts);

// Treadles for a liftplan: the tie-up of each treadle, and for each pick the treadles pressed.
struct TreadlePlan {
    std::vector<Shafts> tieUp;   // one entry per treadle
    std::vector<Treadles> picks; // index 0 is pick 1
};

// The distinct sheds of the picks that weave, in the order of first use.
std::vector<Shafts> distinctSheds(const DraftModel &model);

// One treadle per distinct shed of the picks that weave, in order of first use, one foot a pick;
// a pick that lifts nothing presses no treadle, nor does an empty pick whose shed the treadles
// do not make. Nothing when more treadles are needed than `treadles`.
std::optional<TreadlePlan> oneFootPlan(const DraftModel &model, int treadles);

// As few treadles as this finds, each shed made by one treadle or by two pressed together whose
// tie-ups give exactly that shed. `needed` is how many it uses; when they are too many for any
// loom it stops counting, and `exact` is false.
struct TwoFeetPlan {
    int needed = 0;
    bool exact = true;
    std::optional<TreadlePlan> plan; // when needed <= the loom's treadles
};
TwoFeetPlan twoFeetPlan(const DraftModel &model, int treadles);

// Treadles on a tie-up the loom already has, its first `treadles` treadles: each pick's shed
// made by one treadle of it or two pressed together, and a shed they cannot make given a treadle
// of its own where the tie-up has one that lifts nothing. Nothing when those run out.
std::optional<TreadlePlan> planOnTieUp(const DraftModel &model, const TieUp &tieUp, int shafts,
                                       int treadles);

// Writes the plan into the draft: the tie-up of `shafts` shafts and the plan's treadles cleared
// and set, and the treadles of picks 1 to the plan's last.
void applyTreadlePlan(DraftModel &model, const TreadlePlan &plan, int shafts);

} // namespace zelk
