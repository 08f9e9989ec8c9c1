#pragma once

#include "core/model/draftmodel.h"
#include "core/model/treadlingmode.h"

namespace zelk {

// Floor division and a modulo that is never negative, as all pixel arithmetic here needs.
constexpr int floorDiv(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
constexpr int floorMod(int a, int b) {
    return a - floorDiv(a, b) * b;
}

// The number of ends that fit beside the tie-up on this screen, or fewer if fewer were asked.
int screenLimitedEnds(int requested, int treadles, int cellSize, ScreenSize screen);

// Every area of the draft canvas, for the settings last drawn: the three grids, the drawdown and
// the two selection strips.
struct DraftGeometry {
    static DraftGeometry of(const Settings &settings, ScreenSize screen);

    int ends = 0;       // aantaldraden: the threading's and the drawdown's columns
    int shafts = 0;     // aantalschachten: the threading's and the tie-up's rows
    int columns = 0;    // the treadling grid's (and the tie-up's) columns, as the mode counts them
    int cell = 1;       // vakgr: a cell's side in pixels
    TreadlingMode mode; // what the treadling grid's columns are
    int XminSchacht = 10, YminSchacht = 20, XmaxSchacht = 0, YmaxSchacht = 0;
    int XminTrap = 0, YminTrap = 20, XmaxTrap = 0, YmaxTrap = 0;
    int XminInslag = 0, YminInslag = 0, XmaxInslag = 0, YmaxInslag = 0;
    // The pick rows the screen has room for below the threading (see docs/glossary.md); not the
    // draft's aantalinslagen.
    int aantalinslag = 0;
    // Picks offered by the treadling grid and the drawdown: as many as fit, up to aantalinslagen.
    int shownPicks = 0;
    // Where clicks in the treadling and the weft strip end: the last pick offered, or YmaxInslag.
    int YmaxOfferedPicks = 0;
    // The selection strips, where clicks choose a block: above the threading, across its columns
    // (XminSchacht to XmaxSchacht); and right of the treadling, from YminInslag down to
    // YmaxOfferedPicks. A click counts strictly inside the edges, as in the grids.
    int YminWarpStrip = 0, YmaxWarpStrip = 0;
    int XminWeftStrip = 0, XmaxWeftStrip = 0;
};

} // namespace zelk
