#pragma once

#include "core/canvas/draftgeometry.h"

namespace zelk {

class RasterCanvas;

// The structure of the cloth in black and white: black where the end lies on top, white where
// the pick does, whatever the threads' colours, with the grids, the tie-up and fixed-colour
// markers for every end and pick. A picture only: it keeps nothing and changes no data.
class BlackWhiteView {
  public:
    // With blackMarks the treadling and the tie-up are marked black as well.
    BlackWhiteView(const DraftModel &model, const DraftGeometry &geometry, RasterCanvas &canvas,
                   bool blackMarks = false)
        : model_(model), g_(geometry), canvas_(canvas), blackMarks_(blackMarks) {}

    void TekenZwW();
    void TekenKolomZwW(int c);

  private:
    void paintCells(int firstEnd, int lastEnd);

    const DraftModel &model_;
    const DraftGeometry &g_;
    RasterCanvas &canvas_;
    bool blackMarks_;
};

} // namespace zelk
