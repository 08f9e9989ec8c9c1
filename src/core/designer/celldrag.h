#pragma once

#include "core/canvas/draftspot.h"

#include <QPoint>

#include <optional>

namespace zelk {

class Patroonvormer;

// A drag with the left button on the draft canvas. The press is a click; moving on with the
// button held enters every cell of the pressed grid (threading, tie-up or treadling) that the
// pointer passes, as a click on each would, or in the cloth gives every crossing passed what the
// pressed one became; the whole drag is one step of the history.
class CellDrag {
  public:
    explicit CellDrag(Patroonvormer &designer) : designer_(designer) {}

    // With `adding`, the press and every pick the drag passes add or take away a treadle, as a
    // click with Ctrl does, all alike; in the cloth Ctrl changes nothing.
    void press(int x, int y, bool adding = false);
    void move(int x, int y);
    void release();

  private:
    Patroonvormer &designer_;
    DraftArea area_ = DraftArea::None;
    std::optional<bool> pressing_; // while adding: what the treadles passed become
    DraftSpot last_;
    QPoint point_;
    int mergeKey_ = -1;
};

} // namespace zelk
