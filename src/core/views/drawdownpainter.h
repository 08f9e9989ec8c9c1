#pragma once

#include "core/canvas/draftgeometry.h"
#include "core/canvas/rastercanvas.h"

#include <QRgb>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace zelk {

// What the drawdown's cells are filled with: per end the colour where that end lies on top, per
// pick the colour where that pick does, and the outline all cells share. An end or pick filled
// with noCell is left out, and what lies under it stays.
struct DrawdownFills {
    // Every colour the canvas paints is opaque, so a clear pixel value can mean "none".
    static constexpr QRgb noCell = 0;

    std::array<QRgb, warpPositions> ends{};
    std::array<QRgb, weftSlots> picks{};
    QRgb outline = 0;
};

// Of the cells first to last, each v pixels from `origin` on, those that share a pixel with the
// pixels low to high: of a large draft, a pane shows few.
inline std::pair<int, int> cellsWithin(int origin, int v, int low, int high, int first, int last) {
    return {std::max(first, floorDiv(low - origin - 1, v)),
            std::min(last, floorDiv(high - origin, v))};
}

// to[i] = from[i] where all bits of mask[i] are set, and other where none are: a pixel row of
// cells where ends lie on top and where picks do, without a branch per pixel.
void selectPixels(const QRgb *from, const QRgb *mask, QRgb other, QRgb *to, std::size_t size);

// Paints drawdown cells, each an outlined rectangle of the cell size filled with the end's fill
// where the end lies on top and the pick's fill where it does not. The pixels are those of
// painting the cells one by one, but a whole pixel row goes at once, and only the cells inside
// the canvas's clip are worked.
class DrawdownPainter {
  public:
    // The cells of ends firstEnd to lastEnd and picks firstPick to lastPick.
    void paint(const DraftModel &model, const DraftGeometry &g, RasterCanvas &canvas,
               const DrawdownFills &fills, int firstEnd, int lastEnd, int firstPick, int lastPick);

  private:
    struct Row {
        Treadles treadles = 0;
        QRgb fill = 0;
        std::vector<QRgb> pixels;
    };
    // Which end pixels a set of treadles keeps: all bits where the end lies on top.
    struct Mask {
        Treadles treadles = 0;
        std::vector<QRgb> pixels;
    };
    // Rows kept for reuse within one painting, and a spare one.
    static constexpr std::size_t keptRows = 32;

    // The runs of pixels the cells of ends firstEnd to lastEnd cover, into spans_.
    void findSpans(const DrawdownFills &fills, int left, int v, int firstEnd, int lastEnd);
    // The pixel row inside the cells of pick p, filled with pickFill where the pick lies on top:
    // one kept from an earlier pick alike, or made from endRow_.
    const Row &rowOf(const DraftModel &model, int p, QRgb pickFill, int v, int firstEnd,
                     int lastEnd);
    // The mask of pick p's treadles, kept or made.
    const Mask &maskOf(const DraftModel &model, int p, int v, int firstEnd, int lastEnd);

    // Kept from call to call, so that a click paints its column without asking for memory.
    std::vector<RasterCanvas::Span> spans_;
    std::vector<QRgb> outlineRow_;
    std::vector<QRgb> endRow_;
    std::array<Mask, keptRows + 1> masks_;
    std::size_t maskCount_ = 0;
    std::array<Row, keptRows + 1> rows_;
    std::size_t made_ = 0;
};

} // namespace zelk
