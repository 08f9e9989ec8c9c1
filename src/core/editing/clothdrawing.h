#pragma once

#include "core/editing/liftplan.h"
#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace zelk {

// The cloth of the ends and picks the grid offers: at each crossing of an end and a pick that
// both carry a thread, whether the end lies on top. Ends on one shaft weave alike and share one
// column, so a cloth of 16,000 × 16,000 holds a column per shaft and per end drawn on rather than
// 256 million crossings.
class Cloth {
  public:
    // Ends 0 to ends - 1 and picks 1 to picks, none of them weaving yet.
    Cloth(int ends, int picks);
    // The cloth the draft weaves.
    static Cloth of(const DraftModel &model, int ends, int picks);

    int ends() const { return int(columnOf_.size()); }
    int picks() const { return picks_; }
    bool weavesEnd(int end) const { return columnOf_[std::size_t(end)] >= 0; }
    bool weavesPick(int pick) const { return wovenPicks_[std::size_t(pick - 1)]; }
    // False where the end or the pick weaves nothing.
    bool onTop(int end, int pick) const;
    // An end or a pick that starts to weave: the weft lies on top at all its crossings.
    void weaveEnd(int end);
    void weavePick(int pick);
    // Only where both the end and the pick weave.
    void set(int end, int pick, bool onTop);

    // Bit pick - 1 of a column is set where the end lies on top; picks that do not weave are 0.
    using Column = std::vector<std::uint64_t>;
    const std::vector<Column> &columns() const { return columns_; }
    // The column of each end, -1 for an end that does not weave.
    const std::vector<int> &columnOf() const { return columnOf_; }

  private:
    int picks_ = 0;
    std::vector<Column> columns_;
    std::vector<int> columnOf_;
    std::vector<bool> ownColumn_; // no other end shares it: a crossing set changes this end only
    std::vector<bool> wovenPicks_;
};

// The threading and the sheds that weave a cloth: equal ends share a shaft and equal picks a
// shed, both numbered in the order of first use.
struct ClothPlan {
    int shaftsNeeded = 0;
    // The distinct sheds that lift something: a pick that lifts nothing presses no treadle.
    int treadlesNeeded = 0;
    std::vector<int> shafts; // per end of the cloth, -1 for an end that does not weave
    // Per pick of the cloth (index pick - 1); none for a pick that does not weave, and none at
    // all when more than maxShafts shafts are needed.
    std::vector<std::optional<Shafts>> sheds;
};

// The plan that weaves the cloth on a threading of its own.
ClothPlan planCloth(const Cloth &cloth);

// Why the cloth cannot be woven on the draft's threading: an end on no shaft of the loom, or a
// shaft whose ends lie differently in one pick.
struct ThreadingConflict {
    int end = -1; // the end on no shaft of the loom, or -1
    int shaft = -1;
    int pick = 0;
    std::vector<int> onTop, below; // the ends of the shaft, by how they lie in the pick
};

// The plan that weaves the cloth on the threading the draft has, for a loom of `shafts` shafts.
std::variant<ClothPlan, ThreadingConflict> planOnThreading(const Cloth &cloth,
                                                           const DraftModel &model, int shafts);

// Whether the loom of these settings weaves the plan: its shafts, and its treadles unless the
// treadling is a liftplan.
bool loomFits(const ClothPlan &plan, const Settings &settings);

// Writes the plan into the draft: the shafts of the ends that weave, and the tie-up and
// treadles (or in a liftplan the shafts lifted) of the picks that weave. Ends and picks outside
// the cloth keep their entries. The plan must fit the loom.
void applyClothPlan(DraftModel &model, const ClothPlan &plan, const Settings &settings);

} // namespace zelk
