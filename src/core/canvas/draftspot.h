#pragma once

#include "core/canvas/draftgeometry.h"

#include <QPoint>

namespace zelk {

enum class DraftArea { None, Threading, TieUp, Treadling, Drawdown };

// What lies under a point of the draft canvas. Ends, shafts and treadles count from 0 and picks
// from 1, as the draft stores them; each area sets the two it is made of.
struct DraftSpot {
    DraftArea area = DraftArea::None;
    int end = -1;
    int shaft = -1;
    int treadle = -1;
    int pick = 0;
    bool operator==(const DraftSpot &) const = default;
};

// The cell of the threading, tie-up or treadling grid that a left click at (x, y) enters, by
// the same bounds as cell entry; or the drawdown cell there, among the picks the grid offers.
DraftSpot spotAt(const DraftGeometry &g, int x, int y);

enum class SelectionStrip { None, Warp, Weft };

// The selection strip a click at (x, y) lands in.
SelectionStrip stripAt(const DraftGeometry &g, int x, int y);

// Where the point p of a draft laid out as `before` lies when laid out as `after`, with another
// cell size only: in the same cell, at the same fraction of it.
QPoint zoomedPoint(const DraftGeometry &before, const DraftGeometry &after, QPoint p);

} // namespace zelk
