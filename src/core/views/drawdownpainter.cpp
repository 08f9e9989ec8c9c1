#include "drawdownpainter.h"

#include <algorithm>

namespace zelk {

void selectPixels(const QRgb *__restrict from, const QRgb *__restrict mask, QRgb other,
                  QRgb *__restrict to, std::size_t size) {
    // Blocks of a fixed size, which the compiler turns into vector instructions.
    constexpr std::size_t block = 16;
    std::size_t i = 0;
    for (; i + block <= size; i += block)
        for (std::size_t k = i; k < i + block; ++k)
            to[k] = (from[k] & mask[k]) | (other & ~mask[k]);
    for (; i < size; ++i)
        to[i] = (from[i] & mask[i]) | (other & ~mask[i]);
}

void DrawdownPainter::paint(const DraftModel &model, const DraftGeometry &g, RasterCanvas &canvas,
                            const DrawdownFills &fills, int firstEnd, int lastEnd, int firstPick,
                            int lastPick) {
    const int v = g.cell;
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
    findSpans(fills, left, v, firstEnd, lastEnd);
    if (spans_.empty())
        return;

    const int x0 = left + firstEnd * v;
    const std::size_t width = std::size_t(lastEnd - firstEnd + 1) * v + 1;
    outlineRow_.assign(width, fills.outline);
    // A pixel row inside the cells as it shows where every end lies on top; a mask per set of
    // treadles keeps those pixels and gives the rest to the pick.
    endRow_.assign(width, fills.outline);
    for (int c = firstEnd; c <= lastEnd; ++c) {
        const auto cell = endRow_.begin() + (c - firstEnd) * v;
        std::fill(cell + 1, cell + v, fills.ends[c]);
    }
    maskCount_ = 0;
    made_ = 0;
    const RasterCanvas::Batch batch(canvas);
    for (int p = firstPick; p <= lastPick; ++p) {
        const QRgb pickFill = fills.picks[p];
        if (pickFill == DrawdownFills::noCell)
            continue;
        const Row &row = rowOf(model, p, pickFill, v, firstEnd, lastEnd);
        const int y = top + (p - 1) * v;
        canvas.rows(y, y, x0, outlineRow_.data(), spans_);
        canvas.rows(y + 1, y + v - 1, x0, row.pixels.data(), spans_);
        // The outline below is the next pick's top, which that pick paints.
        if (p == lastPick || fills.picks[p + 1] == DrawdownFills::noCell)
            canvas.rows(y + v, y + v, x0, outlineRow_.data(), spans_);
    }
}

void DrawdownPainter::findSpans(const DrawdownFills &fills, int left, int v, int firstEnd,
                                int lastEnd) {
    spans_.clear();
    for (int c = firstEnd; c <= lastEnd; ++c) {
        if (fills.ends[c] == DrawdownFills::noCell)
            continue;
        const int first = left + c * v;
        if (!spans_.empty() && spans_.back().last >= first)
            spans_.back().last = first + v;
        else
            spans_.push_back({first, first + v});
    }
}

const DrawdownPainter::Row &DrawdownPainter::rowOf(const DraftModel &model, int p, QRgb pickFill,
                                                   int v, int firstEnd, int lastEnd) {
    const Treadles treadles = model.inslag[p].treadles;
    // A draft repeats few pairs of treadles and pick colour: most rows are made once.
    const auto made = rows_.begin() + made_;
    auto row = std::find_if(rows_.begin(), made, [&](const Row &r) {
        return r.treadles == treadles && r.fill == pickFill;
    });
    if (row != made)
        return *row;
    const Mask &mask = maskOf(model, p, v, firstEnd, lastEnd);
    // Past the last row kept, the spare one is made again each time.
    if (made_ < keptRows)
        ++made_;
    const std::size_t width = endRow_.size();
    row->treadles = treadles;
    row->fill = pickFill;
    row->pixels.resize(width);
    selectPixels(endRow_.data(), mask.pixels.data(), pickFill, row->pixels.data(), width);
    return *row;
}

const DrawdownPainter::Mask &DrawdownPainter::maskOf(const DraftModel &model, int p, int v,
                                                     int firstEnd, int lastEnd) {
    const Treadles treadles = model.inslag[p].treadles;
    const auto masked = masks_.begin() + maskCount_;
    auto mask =
        std::find_if(masks_.begin(), masked, [&](const Mask &m) { return m.treadles == treadles; });
    if (mask != masked)
        return *mask;
    // Past the last mask kept, the spare one is made again each time.
    if (maskCount_ < keptRows)
        ++maskCount_;
    mask->treadles = treadles;
    mask->pixels.assign(endRow_.size(), ~QRgb(0));
    for (int c = firstEnd; c <= lastEnd; ++c)
        if (!endOnTop(model, c, p)) {
            const auto cell = mask->pixels.begin() + (c - firstEnd) * v;
            std::fill(cell + 1, cell + v, QRgb(0));
        }
    return *mask;
}

} // namespace zelk
