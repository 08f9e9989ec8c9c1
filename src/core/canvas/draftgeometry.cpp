#include "draftgeometry.h"

#include <algorithm>

namespace zelk {

int screenLimitedEnds(int requested, int treadles, int cellSize, ScreenSize screen) {
    return std::min(requested, floorDiv(screen.width - 314 - treadles * cellSize, cellSize));
}

DraftGeometry DraftGeometry::of(const Settings &s, ScreenSize screen) {
    DraftGeometry g;
    g.ends = s.aantaldraden;
    g.shafts = s.aantalschachten;
    g.mode = TreadlingMode::of(s);
    g.columns = g.mode.columns(s);
    g.cell = s.vakgr;
    g.XmaxSchacht = g.ends * g.cell + 10;
    g.YmaxSchacht = g.shafts * g.cell + 20;
    g.XminTrap = (g.ends + 1) * g.cell + 20;
    g.XmaxTrap = (g.ends + g.columns + 1) * g.cell + 20;
    g.YmaxTrap = g.YmaxSchacht;
    g.XminInslag = g.XminTrap;
    g.YminInslag = g.shafts * g.cell + 35;
    g.XmaxInslag = g.XmaxTrap;
    g.YmaxInslag = screen.height - 228;
    g.aantalinslag = floorDiv(screen.height - 228 - g.shafts * g.cell, g.cell);
    g.shownPicks = std::clamp(g.aantalinslag - 1, 0, std::clamp(s.aantalinslagen, 0, lastPick));
    g.YmaxOfferedPicks = std::min(g.YmaxInslag, g.YminInslag + g.shownPicks * g.cell);
    g.YminWarpStrip = g.YminSchacht - 25;
    g.YmaxWarpStrip = g.YminSchacht;
    g.XminWeftStrip = g.XmaxInslag;
    g.XmaxWeftStrip = g.XmaxInslag + 20;
    return g;
}

} // namespace zelk
