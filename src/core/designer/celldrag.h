#pragma once

#include "core/canvas/draftspot.h"

#include <QPoint>

namespace zelk {

class Patroonvormer;

// A drag with the left button on the draft canvas. The press is a click; moving on with the
// button held enters every cell of the pressed grid (threading, tie-up or treadling) that the
// pointer passes, as a click on each would, and the whole drag is one step of the history.
class CellDrag {
  public:
    explicit CellDrag(Patroonvormer &designer) : designer_(designer) {}

    void press(int x, int y);
    void move(int x, int y);
    void release() { area_ = DraftArea::None; }

  private:
    Patroonvormer &designer_;
    DraftArea area_ = DraftArea::None;
    DraftSpot last_;
    QPoint point_;
    int mergeKey_ = -1;
};

} // namespace zelk
