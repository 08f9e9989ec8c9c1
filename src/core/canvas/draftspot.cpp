#include "draftspot.h"

#include <algorithm>

namespace zelk {

DraftSpot spotAt(const DraftGeometry &g, int x, int y) {
    const int v = g.cell;
    const int lastRow = g.YminInslag + g.shownPicks * v;
    DraftSpot spot;
    if (g.XminSchacht < x && x < g.XmaxSchacht && g.YminSchacht < y && y < g.YmaxSchacht) {
        spot.area = DraftArea::Threading;
        spot.end = floorDiv(x - g.XminSchacht, v);
        spot.shaft = floorDiv(y - g.YminSchacht, v);
    } else if (g.XminTrap < x && x < g.XmaxTrap && g.YminTrap < y && y < g.YmaxTrap) {
        spot.area = DraftArea::TieUp;
        spot.shaft = floorDiv(y - g.YminTrap, v);
        spot.treadle = floorDiv(x - g.XminTrap, v);
    } else if (g.XminInslag < x && x < g.XmaxInslag && g.YminInslag < y && y < g.YmaxOfferedPicks) {
        spot.area = DraftArea::Treadling;
        spot.pick = 1 + floorDiv(y - g.YminInslag, v);
        spot.treadle = floorDiv(x - g.XminInslag, v);
    } else if (g.XminSchacht < x && x < g.XmaxSchacht && g.YminInslag < y && y < lastRow) {
        spot.area = DraftArea::Drawdown;
        spot.end = floorDiv(x - g.XminSchacht, v);
        spot.pick = 1 + floorDiv(y - g.YminInslag, v);
    }
    return spot;
}

SelectionStrip stripAt(const DraftGeometry &g, int x, int y) {
    if (g.XminSchacht < x && x < g.XmaxSchacht && g.YminWarpStrip < y && y < g.YmaxWarpStrip)
        return SelectionStrip::Warp;
    if (g.XminWeftStrip < x && x < g.XmaxWeftStrip && g.YminInslag < y && y < g.YmaxOfferedPicks)
        return SelectionStrip::Weft;
    return SelectionStrip::None;
}

namespace {

// The same cell counted from a grid's edge, and the place inside it scaled to the new cell size;
// a point off the grid lines stays off them, where it would belong to no cell on an outer edge.
int rescale(int p, int edgeBefore, int edgeAfter, int vBefore, int vAfter) {
    const int cell = floorDiv(p - edgeBefore, vBefore);
    const int inside = floorMod(p - edgeBefore, vBefore);
    const int scaled = inside == 0 ? 0 : std::max(1, inside * vAfter / vBefore);
    return edgeAfter + cell * vAfter + scaled;
}

} // namespace

QPoint zoomedPoint(const DraftGeometry &before, const DraftGeometry &after, QPoint p) {
    // Left of the middle of the gap between threading and tie-up, x counts from the threading's
    // edge, right of it from the tie-up's; the same for y about the gap above the drawdown.
    const bool left = 2 * p.x() < before.XmaxSchacht + before.XminTrap;
    const bool top = 2 * p.y() < before.YmaxSchacht + before.YminInslag;
    const int x =
        left ? rescale(p.x(), before.XminSchacht, after.XminSchacht, before.cell, after.cell)
             : rescale(p.x(), before.XminTrap, after.XminTrap, before.cell, after.cell);
    const int y =
        top ? rescale(p.y(), before.YminSchacht, after.YminSchacht, before.cell, after.cell)
            : rescale(p.y(), before.YminInslag, after.YminInslag, before.cell, after.cell);
    return {x, y};
}

} // namespace zelk
