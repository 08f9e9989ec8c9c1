#include "drawdownpainter.h"

#include "canvas/rastercanvas.h"

#include <algorithm>
#include <vector>

namespace zelk {

bool endOnTop(const DraftModel &model, int end, int pick) {
    const int row = model.draad[end].shaft + 1;
    const int treadle = model.inslag[pick].treadle;
    if (row < 0 || row >= tieUpRows || treadle < 0 || treadle >= tieUpColumns)
        return false;
    return model.trapper[row][treadle];
}

void paintDrawdown(const DraftModel &model, const DraftGeometry &g, RasterCanvas &canvas,
                   const DrawdownFills &fills, int firstEnd, int lastEnd, int firstPick,
                   int lastPick) {
    const int v = g.v;
    const int left = g.XminSchacht;
    const int top = g.YminInslag;
    // Cells that share no pixel with the area drawing may touch need no work.
    const QRect area = canvas.bounds();
    firstEnd = std::max({firstEnd, 0, floorDiv(area.left() - left - 1, v)});
    lastEnd = std::min({lastEnd, warpPositions - 1, floorDiv(area.right() - left, v)});
    firstPick = std::max({firstPick, 1, 1 + floorDiv(area.top() - top - 1, v)});
    lastPick = std::min({lastPick, weftSlots - 1, 1 + floorDiv(area.bottom() - top, v)});
    if (firstEnd > lastEnd || firstPick > lastPick)
        return;

    // Neighbouring cells share an edge of the one outline colour, so the order in which they
    // are painted changes no pixel: rows of them go at once.
    std::vector<RasterCanvas::Span> spans;
    for (int c = firstEnd; c <= lastEnd; ++c) {
        if (fills.ends[c] == DrawdownFills::noCell)
            continue;
        const int first = left + c * v;
        if (!spans.empty() && spans.back().last >= first)
            spans.back().last = first + v;
        else
            spans.push_back({first, first + v});
    }
    if (spans.empty())
        return;

    const int x0 = left + firstEnd * v;
    const int width = (lastEnd - firstEnd + 1) * v + 1;
    const std::vector<QRgb> outlineRow(width, fills.outline);
    // A pixel row inside the cells as it shows where every end lies on top; a mask per treadle
    // keeps those pixels and gives the rest to the pick.
    std::vector<QRgb> endRow(width, fills.outline);
    for (int c = firstEnd; c <= lastEnd; ++c) {
        const int cell = (c - firstEnd) * v;
        std::fill(endRow.begin() + cell + 1, endRow.begin() + cell + v, fills.ends[c]);
    }
    std::array<std::vector<QRgb>, tieUpColumns + 1> masks; // the last: a treadle outside
    // A draft repeats few pairs of treadle and pick colour: each pixel row is made once.
    struct Row {
        int treadle;
        QRgb fill;
        std::vector<QRgb> pixels;
    };
    std::vector<Row> made;
    for (int p = firstPick; p <= lastPick; ++p) {
        const QRgb pickFill = fills.picks[p];
        if (pickFill == DrawdownFills::noCell)
            continue;
        const int treadle = model.inslag[p].treadle;
        const int slot = treadle >= 0 && treadle < tieUpColumns ? treadle : tieUpColumns;
        auto row = std::find_if(made.begin(), made.end(), [&](const Row &r) {
            return r.treadle == slot && r.fill == pickFill;
        });
        if (row == made.end()) {
            std::vector<QRgb> &mask = masks[slot];
            if (mask.empty()) {
                mask.assign(width, ~QRgb(0));
                for (int c = firstEnd; c <= lastEnd; ++c)
                    if (!endOnTop(model, c, p)) {
                        const int cell = (c - firstEnd) * v;
                        std::fill(mask.begin() + cell + 1, mask.begin() + cell + v, QRgb(0));
                    }
            }
            std::vector<QRgb> pixels(width);
            for (int i = 0; i < width; ++i)
                pixels[i] = (endRow[i] & mask[i]) | (pickFill & ~mask[i]);
            row = made.insert(made.end(), {slot, pickFill, std::move(pixels)});
        }
        const int y = top + (p - 1) * v;
        canvas.rows(y, y, x0, outlineRow.data(), spans);
        canvas.rows(y + 1, y + v - 1, x0, row->pixels.data(), spans);
        // The outline below is the next pick's top, which that pick paints.
        if (p == lastPick || fills.picks[p + 1] == DrawdownFills::noCell)
            canvas.rows(y + v, y + v, x0, outlineRow.data(), spans);
    }
}

} // namespace zelk
