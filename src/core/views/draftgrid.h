#pragma once

#include "core/canvas/draftgeometry.h"
#include "core/canvas/draftstyle.h"

namespace zelk {

class RasterCanvas;

// The parts every view of the draft canvas shares: the empty grids and the tie-up.
class DraftGrid {
  public:
    // `tieUpMark` fills the tied cells.
    DraftGrid(const DraftGeometry &geometry, RasterCanvas &canvas, QRgb tieUpMark = tieUpOnColour)
        : g_(geometry), canvas_(canvas), tieUpMark_(tieUpMark) {}

    // The rectangle over the whole canvas that removes everything painted before.
    static void background(RasterCanvas &canvas);
    // The six families of grid lines, with a long tick on every fifth line, and the rulers'
    // numbers.
    void gridLines();
    // Every tenth end, pick, shaft and treadle numbered where there is room: the ends above the
    // threading and the treadles below the tie-up, left of their line; the picks and the shafts
    // right of the treadling and the tie-up, above theirs.
    void rulerNumbers();
    // Every tie-up cell, with (x0, y0) its top left corner.
    void tieUp(const TieUp &trapper, int x0, int y0);
    void tieUpCell(const TieUp &trapper, int shaft, int treadle, int x0, int y0);

  private:
    const DraftGeometry &g_;
    RasterCanvas &canvas_;
    QRgb tieUpMark_;
};

} // namespace zelk
