#pragma once

#include "core/model/draftmodel.h"

namespace zelk {

class RasterCanvas;

// The thread palette's bars, as the designer's palette and the chooser's show them, with left
// the x the designer's palette counts from (the chooser's lies 160 pixels further right). The
// 12-pixel separators go first: they cover the previous thickness marks, so a mark that became
// thinner shows at its new width. Then for each of the ten rows, 30 pixels apart: the colour bar
// of thread k, that of thread k + 10, and right of each a mark as wide as the thread is thick.
// Paints over what the palette showed and removes nothing else.
void paintThreadBars(RasterCanvas &canvas, const ThreadTable &table, int left);

} // namespace zelk
