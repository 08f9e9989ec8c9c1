#include "blackwhiteview.h"

#include "core/canvas/canvascolour.h"
#include "core/canvas/draftstyle.h"
#include "core/canvas/rastercanvas.h"
#include "core/views/draftgrid.h"
#include "core/views/drawdownpainter.h"

namespace zelk {

namespace {

constexpr QRgb weftMarkerColour = 0xffeeccff;

} // namespace

void BlackWhiteView::TekenZwW() {
    const DraftGeometry &g = g_;
    const DraftModel &model = model_;
    RasterCanvas &canvas = canvas_;
    const int v = g.cell;

    DraftGrid grid(g, canvas, blackMarks_ ? namedBlack : tieUpOnColour);
    const QRgb weftMark = blackMarks_ ? namedBlack : weftMarkerColour;
    DraftGrid::background(canvas);
    // aantaldraden already obeys the screen limit, so the grid is drawn for exactly N ends and
    // nothing is stored.
    grid.gridLines();
    paintCells(0, g.ends - 1);
    grid.tieUp(model.trapper, g.XminTrap, g.YminTrap);
    const QRect reach = canvas.bounds();
    const auto [firstRow, lastRow] =
        cellsWithin(g.YminInslag, v, reach.top(), reach.bottom(), 0, g.shownPicks - 1);
    // An empty end or pick weaves nothing: no marker, as in the standard view.
    for (int p = firstRow + 1; p <= lastRow + 1; ++p) {
        if (model.inslag[p].thread == 0)
            continue;
        const int y = g.YminInslag + (p - 1) * v;
        forEachTreadle(model.inslag[p].treadles, [&](int treadle) {
            const int x = g.XminInslag + treadle * v;
            canvas.rect(x, y, x + v, y + v, weftMark, cellOutlineColour);
        });
    }
    const auto [firstEnd, lastEnd] =
        cellsWithin(g.XminSchacht, v, reach.left(), reach.right(), 0, g.ends - 1);
    for (int c = firstEnd; c <= lastEnd; ++c) {
        if (model.draad[c].thread == 0)
            continue;
        const int x = g.XminSchacht + c * v;
        const int y = g.YminSchacht + model.draad[c].shaft * v;
        canvas.rect(x, y, x + v, y + v, namedBlack, cellOutlineColour);
    }
}

void BlackWhiteView::TekenKolomZwW(int c) {
    paintCells(c, c);
}

void BlackWhiteView::paintCells(int firstEnd, int lastEnd) {
    // Every cell is outlined grey, black where the end lies on top and white where the pick
    // does. An empty end or pick weaves nothing and is left out, whatever shaft or treadle it
    // holds.
    DrawdownFills fills;
    for (int c = 0; c < warpPositions; ++c)
        fills.ends[c] = model_.draad[c].thread != 0 ? namedBlack : DrawdownFills::noCell;
    for (int p = 0; p < weftSlots; ++p)
        fills.picks[p] = model_.inslag[p].thread != 0 ? namedWhite : DrawdownFills::noCell;
    fills.outline = namedGrey;
    DrawdownPainter().paint(model_, g_, canvas_, fills, firstEnd, lastEnd, 1, g_.shownPicks);
}

} // namespace zelk
