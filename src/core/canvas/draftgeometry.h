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

// Edges of the three grids and the drawdown on the draft canvas, for the settings last drawn.
struct DraftGeometry {
    static DraftGeometry of(const Settings &settings, ScreenSize screen);

    int N = 0, S = 0, T = 0, v = 1;
    TreadlingMode mode; // what the T columns of the treadling grid are
    int XminSchacht = 10, YminSchacht = 20, XmaxSchacht = 0, YmaxSchacht = 0;
    int XminTrap = 0, YminTrap = 20, XmaxTrap = 0, YmaxTrap = 0;
    int XminInslag = 0, YminInslag = 0, XmaxInslag = 0, YmaxInslag = 0;
    int aantalinslag = 0;
    // Picks offered by the treadling grid and the drawdown: as many as fit, up to aantalinslagen.
    int shownPicks = 0;
};

} // namespace zelk
