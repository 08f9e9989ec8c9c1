#pragma once

#include "core/canvas/draftgeometry.h"
#include "core/editing/selectionstate.h"

#include <QRect>
#include <QRgb>

#include <array>

namespace zelk {

class RasterCanvas;

// The clicks in the two selection strips: each advances the click state, marks the block or
// the target on the draft canvas and snapshots the array it selects from into the edit buffer.
class BlockSelection {
  public:
    BlockSelection(const DraftModel &model, const DraftGeometry &geometry,
                   SelectionState &selection, RasterCanvas &canvas)
        : model_(model), g_(geometry), selection_(selection), canvas_(canvas) {}

    // Where the markers are painted: above the threading, and right of the treadling.
    static std::array<QRect, 2> markerTracks(const DraftGeometry &g);

    // (x, y) lies in the warp strip; the column it names is the end.
    void warpStep(int x, int y);
    // (x, y) lies in the weft strip; the row it names is the pick minus one.
    void weftStep(int x, int y);
    // Nothing chosen any more: the markers go, and the next click in either strip starts a block.
    void clear();

  private:
    void takeWarpSnapshot();
    void takeWeftSnapshot();
    void eraseMarkerTracks();
    void warpMarker(int first, int last, QRgb colour);
    void weftMarker(int first, int last, QRgb colour);

    const DraftModel &model_;
    const DraftGeometry &g_;
    SelectionState &selection_;
    RasterCanvas &canvas_;
};

} // namespace zelk
