#pragma once

#include "core/canvas/draftgeometry.h"
#include "core/canvas/draftstyle.h"

#include <QPoint>

#include <vector>

namespace zelk {

class RasterCanvas;

// Where a profile's block letter stands: its block (A = 0, the shaft's row) and the top left of
// its picture.
struct LetterPlace {
    int block = 0;
    QPoint at;
    bool operator==(const LetterPlace &) const = default;
};

// The block letters between the threading and the tie-up, each level with its shaft's row, which
// both grids share. Where the rows are lower than a letter, the letters stand in columns side by
// side, alternating; where even those do not fit beside the cells (past Z, on the smallest cells),
// every other block is named.
std::vector<LetterPlace> blockLetterPlaces(const DraftGeometry &g);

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
    // The profile's blocks named A, B, C, … at the threading's side (see blockLetterPlaces).
    void blockLetters();
    // Every tie-up cell, with (x0, y0) its top left corner.
    void tieUp(const TieUp &trapper, int x0, int y0);
    void tieUpCell(const TieUp &trapper, int shaft, int treadle, int x0, int y0);

  private:
    const DraftGeometry &g_;
    RasterCanvas &canvas_;
    QRgb tieUpMark_;
};

} // namespace zelk
