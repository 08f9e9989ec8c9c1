#include "draftgrid.h"

#include "core/canvas/canvascolour.h"
#include "core/canvas/draftstyle.h"
#include "core/canvas/rastercanvas.h"

#include "core/canvas/letterpicture.h"
#include "core/canvas/numberpicture.h"
#include "core/model/blockweave.h"

#include <algorithm>
#include <utility>

namespace zelk {

namespace {

// 1 on every fifth grid line counted from the grid's edge (k = 0, 5, 10, ...), else 0.
int longTick(int k) {
    return floorDiv(floorMod(k - 1, 5), 4);
}

// The lines k = first to last at origin + k·v that may fall inside [low, high]: a pane shows few
// of a large draft's lines.
std::pair<int, int> linesWithin(int origin, int v, int low, int high, int first, int last) {
    return {std::max(first, floorDiv(low - origin, v)),
            std::min(last, floorDiv(high - origin, v) + 1)};
}

constexpr QRgb numberColour = 0xff404040;

const QImage &numberPicture(int number) {
    return zelk::numberPicture(number, numberColour);
}

} // namespace

void DraftGrid::rulerNumbers() {
    const DraftGeometry &g = g_;
    const int v = g.cell;
    const QRect reach = canvas_.bounds();
    const auto [firstEnd, lastEnd] =
        linesWithin(10, v, reach.left(), reach.right() + 40, 0, g.ends);
    for (int k = std::max(10, firstEnd + 9 - (firstEnd + 9) % 10); k <= lastEnd; k += 10) {
        const QImage &n = numberPicture(k);
        canvas_.picture(10 + k * v - n.width(), g.YminSchacht - numberHeight, n);
    }
    const auto [firstRow, lastRow] =
        linesWithin(g.YminInslag, v, reach.top(), reach.bottom() + numberHeight, 0, g.shownPicks);
    for (int k = std::max(10, firstRow + 9 - (firstRow + 9) % 10); k <= lastRow; k += 10) {
        const QImage &n = numberPicture(k);
        if (g.XmaxInslag + 18 + n.width() <= canvas_.width())
            canvas_.picture(g.XmaxInslag + 18, g.YminInslag + k * v - numberHeight, n);
    }
    for (int k = 10; k <= g.shafts; k += 10) {
        const QImage &n = numberPicture(k);
        if (g.XmaxTrap + 4 + n.width() <= canvas_.width())
            canvas_.picture(g.XmaxTrap + 4, g.YminTrap + k * v - numberHeight, n);
    }
    for (int k = 10; k <= g.columns; k += 10) {
        const QImage &n = numberPicture(k);
        canvas_.picture(g.XminTrap + k * v - n.width(), g.YmaxTrap + 2, n);
    }
}

std::vector<LetterPlace> blockLetterPlaces(const DraftGeometry &g) {
    const int v = g.cell;
    // Clear of the threading's last line and a chosen block's frame beside it, and of the
    // tie-up's first line.
    const int left = g.XmaxSchacht + 2, room = g.XminTrap - 2 - left + 1;
    int widest = 0;
    for (int block = 0; block < g.shafts; ++block)
        widest = std::max(widest, lettersWidth(int(blockLetter(block).size())));
    // Letters in neighbouring columns may overlap in height; in one column they keep a pixel
    // apart.
    int columns = (letterHeight + v) / v;
    int every = 1;
    if (columns * (widest + 1) - 1 > room) {
        every = columns;
        columns = 1;
    }
    std::vector<LetterPlace> places;
    for (int block = 0; block < g.shafts; block += every) {
        const int column = block / every % columns;
        places.push_back(
            {block, QPoint(left + column * (widest + 1),
                           g.YminSchacht + block * v + floorDiv(v - letterHeight, 2))});
    }
    return places;
}

void DraftGrid::blockLetters() {
    for (const LetterPlace &place : blockLetterPlaces(g_))
        canvas_.picture(place.at.x(), place.at.y(),
                        letterPicture(blockLetter(place.block), numberColour));
}

void DraftGrid::background(RasterCanvas &canvas) {
    canvas.rect(0, 0, canvas.width(), canvas.height(), backgroundColour, namedBlack);
}

void DraftGrid::gridLines() {
    const DraftGeometry &g = g_;
    const int S = g.shafts, T = g.columns, N = g.ends, v = g.cell;
    const int rows = g.shownPicks;
    const QRect reach = canvas_.bounds();
    for (int k = 0; k <= S; ++k)
        canvas_.line(10, 20 + k * v, 10 + N * v, 20 + k * v, 1, gridLineColour);
    const auto [firstEnd, lastEnd] = linesWithin(10, v, reach.left(), reach.right(), 0, N);
    for (int k = firstEnd; k <= lastEnd; ++k)
        canvas_.line(10 + k * v, 20 - 10 * longTick(k), 10 + k * v, 20 + S * v, 1, gridLineColour);
    for (int k = 1; k <= T + 1; ++k)
        canvas_.line(N * v + 20 + k * v, g.YminInslag, N * v + 20 + k * v, g.YminInslag + rows * v,
                     1, gridLineColour);
    const auto [firstRow, lastRow] =
        linesWithin(g.YminInslag, v, reach.top(), reach.bottom(), 0, rows);
    for (int k = firstRow; k <= lastRow; ++k)
        canvas_.line(g.XminInslag, g.YminInslag + k * v, g.XmaxInslag + 10 * longTick(k),
                     g.YminInslag + k * v, 1, gridLineColour);
    for (int k = 0; k <= S; ++k)
        canvas_.line(g.XminTrap, 20 + k * v, g.XmaxTrap, 20 + k * v, 1, gridLineColour);
    for (int k = 1; k <= T + 1; ++k)
        canvas_.line((N + k) * v + 20, 20, (N + k) * v + 20, 20 + S * v, 1, gridLineColour);
    rulerNumbers();
}

void DraftGrid::tieUpCell(const TieUp &trapper, int s, int t, int x0, int y0) {
    const int v = g_.cell;
    canvas_.rect(x0 + t * v, y0 + s * v, x0 + (t + 1) * v, y0 + (s + 1) * v,
                 trapper[s + 1][t] ? tieUpMark_ : backgroundColour, cellOutlineColour);
}

void DraftGrid::tieUp(const TieUp &trapper, int x0, int y0) {
    for (int t = 0; t < g_.columns; ++t)
        for (int s = 0; s < g_.shafts; ++s)
            tieUpCell(trapper, s, t, x0, y0);
}

} // namespace zelk
