#pragma once

#include "core/canvas/draftgeometry.h"

namespace zelk {

class RasterCanvas;

// The structure of the cloth in black and white: black where the end lies on top, white where
// the pick does, whatever the threads' colours, with the grids, the tie-up and fixed-colour
// markers for every end and pick. A picture only: it keeps nothing and changes no data.
class BlackWhiteView {
  public:
    BlackWhiteView(const DraftModel &model, const DraftGeometry &geometry, RasterCanvas &canvas)
        : model_(model), g_(geometry), canvas_(canvas) {}

    void TekenZwW();
    void TekenKolomZwW(int c);

  private:
    void paintCells(int firstEnd, int lastEnd);

    const DraftModel &model_;
    const DraftGeometry &g_;
    RasterCanvas &canvas_;
};

} // namespace zelk
