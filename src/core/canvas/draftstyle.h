#pragma once

#include "core/canvas/draftgeometry.h"

#include <QRgb>

namespace zelk {

// Drawing colours of the standard view.
inline constexpr QRgb backgroundColour = 0xfff0f0e9;
inline constexpr QRgb gridLineColour = 0xff888887;
inline constexpr QRgb cellOutlineColour = 0xff888888;
inline constexpr QRgb tieUpOnColour = 0xffff8888;
inline constexpr QRgb paletteSeparatorColour = 0xffeeeeee;
inline constexpr QRgb thicknessMarkColour = 0xff101010;

// The selection strips' markers.
inline constexpr QRgb blockMarkerColour = 0xff44aa44;
inline constexpr QRgb targetMarkerColour = 0xffff0000;
// The frame over the grids around the block chosen in a strip.
inline constexpr QRgb chosenFrameColour = 0xffff7f00;

inline constexpr int paletteWidth = 200;
inline constexpr int paletteHeight = 430;

// The thread palettes' bands: ten rows of bars 30 pixels apart, threads 1 to 10 on the left and
// 11 to 20 on the right. The row a height y names by the band rule, or -1 for none.
constexpr int paletteRow(int y) {
    const int yvak = floorDiv(y + 13, 30);
    const int yrest = floorMod(y + 13, 30);
    return (yrest < 24 && yvak < 11) ? yvak : -1;
}

// The thread a click at (x, y) on the designer's palette names, or -1 for none. Row 0 of the
// left column names thread 0.
constexpr int paletteThreadAt(int x, int y) {
    const int row = paletteRow(y);
    if (row < 0)
        return -1;
    if (20 < x && x < 90)
        return row;
    if (120 < x && x < 190)
        return row + 10;
    return -1;
}

} // namespace zelk
