#pragma once

#include "core/editing/selectionstate.h"
#include "core/model/draftmodel.h"

namespace zelk {

// The edit buttons and the thread replacement: each rewrites the warp or the weft of a draft
// from the selection's snapshot (the replacement from the array itself) and marks what "Herstel"
// can take back. The caller keeps the result as a step and ends with the full redraw, also when
// there was nothing to do.
class BlockEdits {
  public:
    BlockEdits(DraftModel &model, SelectionState &selection)
        : model_(model), selection_(selection) {}

    void editIX(); // insert the block at the target
    void editIS(); // insert it mirrored
    void editVX(); // overwrite from the target on with the block
    void editVS(); // overwrite with it mirrored
    void editDEL();
    void editH(); // undo the last edit from the snapshot
    // Inside a finished or two-click block, `thread` becomes the active thread: a middle or right
    // click on the thread palette.
    void replaceInBlock(int thread);

  private:
    enum class Copy { Insert, InsertMirrored, Replace, ReplaceMirrored };
    void copyEdit(Copy how);

    DraftModel &model_;
    SelectionState &selection_;
};

} // namespace zelk
