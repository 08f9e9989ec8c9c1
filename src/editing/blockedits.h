#pragma once

namespace zelk {

class Patroonvormer;

// The edit buttons and the thread replacement: each rewrites the warp or the weft from the
// selection's snapshot (the replacement from the array itself), marks what can be undone, and
// ends with the full redraw, also when there was nothing to do.
class BlockEdits {
  public:
    explicit BlockEdits(Patroonvormer &designer) : designer_(designer) {}

    void editIX(); // insert the block at the target
    void editIS(); // insert it mirrored
    void editVX(); // overwrite from the target on with the block
    void editVS(); // overwrite with it mirrored
    void editDEL();
    void editH(); // undo the last edit from the snapshot
    // A middle or right click at (x, y) on the thread palette: inside the block, the thread
    // clicked becomes the active thread.
    void veranderkleur(int x, int y);

  private:
    enum class Copy { Insert, InsertMirrored, Replace, ReplaceMirrored };
    void copyEdit(Copy how);
    // Inside a finished or two-click block, `thread` becomes the active thread.
    void replaceInBlock(int thread);

    Patroonvormer &designer_;
};

} // namespace zelk
