#pragma once

#include "core/model/settings.h"

#include <QSize>

namespace zelk {

// The layout formulas take the window to be as wide as the screen they are fed, but the column
// right of the draft canvas is 300 pixels wide where they leave it 246.
inline constexpr int rightColumnExcess = 300 - 246;

// The size to feed the formulas so that the window, frame included, fits an available area of
// availableWidth × availableHeight when its frame adds frameWidth × frameHeight.
ScreenSize roomInside(int availableWidth, int availableHeight, int frameWidth, int frameHeight);

// The smallest screen, no smaller than the room, on which the formulas show every chosen end
// (no ends limit applies) and offer every pick to a click, with the settings' cell size. Where
// the draft needs more room one way, a scroll bar of scrollBarExtent pixels takes that much from
// the room the other way: the canvas is then as large as what shows of it that way.
ScreenSize screenFor(const Settings &settings, ScreenSize room, int scrollBarExtent = 0);

// How much of a canvas of `canvas` pixels a room shows beside the scroll bars it then needs: the
// room's own canvas, less a bar's breadth each way the canvas runs past it.
QSize shownPart(QSize canvas, ScreenSize room, int scrollBarExtent);

// The cell size `steps` zoom steps away, within the slider's range: the steps grow with the cell,
// some fifth of it each, so that a large cell does not creep by a pixel a step.
int zoomedCellSize(int cell, int steps);

// The largest cell size at which the whole draft fits the room without scrolling; the smallest
// cell size where even that does not fit.
int fittingCellSize(const Settings &settings, ScreenSize room);

// The draft canvas that the formulas lay out on a screen: `breed` × `hoog`.
constexpr int canvasWidth(ScreenSize screen) {
    return screen.width - 246;
}
constexpr int canvasHeight(ScreenSize screen) {
    return screen.height - 168;
}

} // namespace zelk
