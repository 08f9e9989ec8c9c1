#include "draftgeometry.h"

#include <algorithm>

namespace zelk {

int screenLimitedEnds(int requested, int treadles, int cellSize, ScreenSize screen) {
    return std::min(requested, floorDiv(screen.width - 314 - treadles * cellSize, cellSize));
}

DraftGeometry DraftGeometry::of(const Settings &s, ScreenSize screen) {
    DraftGeometry g;
    g.N = s.aantaldraden;
    g.S = s.aantalschachten;
    g.mode = TreadlingMode::of(s);
    g.T = g.mode.columns(s);
    g.v = s.vakgr;
    g.XmaxSchacht = g.N * g.v + 10;
    g.YmaxSchacht = g.S * g.v + 20;
    g.XminTrap = (g.N + 1) * g.v + 20;
    g.XmaxTrap = (g.N + g.T + 1) * g.v + 20;
    g.YmaxTrap = g.YmaxSchacht;
    g.XminInslag = g.XminTrap;
    g.YminInslag = g.S * g.v + 35;
    g.XmaxInslag = g.XmaxTrap;
    g.YmaxInslag = screen.height - 228;
    g.aantalinslag = floorDiv(screen.height - 228 - g.S * g.v, g.v);
    g.shownPicks = std::clamp(g.aantalinslag - 1, 0, std::clamp(s.aantalinslagen, 0, lastPick));
    return g;
}

} // namespace zelk
