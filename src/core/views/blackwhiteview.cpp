#include "blackwhiteview.h"

#include "canvas/canvascolour.h"
#include "canvas/draftstyle.h"
#include "canvas/rastercanvas.h"
#include "views/draftgrid.h"

namespace zelk {

namespace {

constexpr QRgb weftMarkerColour = 0xffeeccff;

} // namespace

void BlackWhiteView::TekenZwW() {
    const DraftGeometry &g = g_;
    const DraftModel &model = model_;
    RasterCanvas &canvas = canvas_;
    const int v = g.v;

    DraftGrid grid(g, canvas);
    DraftGrid::background(canvas);
    // aantaldraden already obeys the screen limit, so the grid is drawn for exactly N ends and
    // nothing is stored.
    grid.gridLines();
    for (int c = 0; c < g.N; ++c)
        TekenKolomZwW(c);
    grid.tieUp(model.trapper, g.XminTrap, g.YminTrap);
    for (int p = 1; p <= g.shownPicks; ++p) {
        const int x = g.XminInslag + model.inslag[p].treadle * v;
        const int y = g.YminInslag + (p - 1) * v;
        canvas.rect(x, y, x + v, y + v, weftMarkerColour, cellOutlineColour);
    }
    for (int c = 0; c < g.N; ++c) {
        const int x = g.XminSchacht + c * v;
        const int y = g.YminSchacht + model.draad[c].shaft * v;
        canvas.rect(x, y, x + v, y + v, namedBlack, cellOutlineColour);
    }
}

void BlackWhiteView::TekenKolomZwW(int c) {
    const DraftGeometry &g = g_;
    const DraftModel &model = model_;
    RasterCanvas &canvas = canvas_;
    const int v = g.v;
    const int x = g.XminSchacht + c * v;
    if (g.shownPicks <= 0)
        return;
    // Every cell of the column is outlined grey: one grey strip, then the cells' insides.
    canvas.fill(x, g.YminInslag, x + v, g.YminInslag + g.shownPicks * v, namedGrey);
    // Empty ends and picks are judged by the shaft or treadle they hold, like any other.
    const auto &tieUpRow = model.trapper[model.draad[c].shaft + 1];
    for (int p = 1; p <= g.shownPicks; ++p) {
        const int y = g.YminInslag + (p - 1) * v;
        const bool endOnTop = tieUpRow[model.inslag[p].treadle];
        canvas.fill(x + 1, y + 1, x + v - 1, y + v - 1, endOnTop ? namedBlack : namedWhite);
    }
}

} // namespace zelk
