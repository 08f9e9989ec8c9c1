#pragma once

#include "canvas/draftgeometry.h"

#include <QRgb>

#include <array>

namespace zelk {

class RasterCanvas;

// What the drawdown's cells are filled with: per end the colour where that end lies on top, per
// pick the colour where that pick does, and the outline all cells share. An end or pick filled
// with noCell is left out, and what lies under it stays.
struct DrawdownFills {
    // Every colour the canvas paints is opaque, so a clear pixel value can mean "none".
    static constexpr QRgb noCell = 0;

    std::array<QRgb, warpPositions> ends{};
    std::array<QRgb, weftSlots> picks{};
    QRgb outline = 0;
};

// Whether the end lies on top at the crossing: a shaft or treadle outside the tie-up lifts
// nothing.
bool endOnTop(const DraftModel &model, int end, int pick);

// Paints the drawdown cells of ends firstEnd to lastEnd and picks firstPick to lastPick, each
// an outlined rectangle of the cell size filled with the end's fill where the end lies on top
// and the pick's fill where it does not. The pixels are those of painting the cells one by one,
// but a whole pixel row goes at once, and only the cells inside the canvas's clip are worked.
void paintDrawdown(const DraftModel &model, const DraftGeometry &g, RasterCanvas &canvas,
                   const DrawdownFills &fills, int firstEnd, int lastEnd, int firstPick,
                   int lastPick);

} // namespace zelk
