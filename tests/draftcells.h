#pragma once

// Where the cells of the standard view lie on the draft canvas, and clicks in their middles.
#include "core/canvas/draftgeometry.h"
#include "core/designer/patroonvormer.h"

#include <QPoint>

namespace zelk {

// The middle of a cell, in canvas pixels: ends, shafts and treadles count from 0, picks from 1.
inline QPoint threadingCentre(const DraftGeometry &g, int end, int shaft) {
    return {g.XminSchacht + end * g.cell + g.cell / 2, g.YminSchacht + shaft * g.cell + g.cell / 2};
}
inline QPoint tieUpCentre(const DraftGeometry &g, int treadle, int shaft) {
    return {g.XminTrap + treadle * g.cell + g.cell / 2, g.YminTrap + shaft * g.cell + g.cell / 2};
}
inline QPoint treadlingCentre(const DraftGeometry &g, int treadle, int pick) {
    return {g.XminInslag + treadle * g.cell + g.cell / 2,
            g.YminInslag + (pick - 1) * g.cell + g.cell / 2};
}
inline QPoint drawdownCentre(const DraftGeometry &g, int end, int pick) {
    return {g.XminSchacht + end * g.cell + g.cell / 2,
            g.YminInslag + (pick - 1) * g.cell + g.cell / 2};
}

// A left click on the draft canvas.
inline void clickAt(Patroonvormer &designer, QPoint point) {
    designer.maakpatroon(point.x(), point.y());
}
inline void clickThreading(Patroonvormer &designer, int end, int shaft) {
    clickAt(designer, threadingCentre(designer.geometry(), end, shaft));
}

// Colours of the standard view: an empty cell, and threads of the tests' own.
constexpr QRgb emptyColour = 0xfff0f0e9;
constexpr QRgb red = 0xffff0000;
constexpr QRgb blue = 0xff0000ff;

} // namespace zelk
