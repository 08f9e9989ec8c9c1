#include "impressionview.h"

#include "core/canvas/canvascolour.h"
#include "core/canvas/rastercanvas.h"
#include "core/model/draftmodel.h"
#include "core/views/draftgrid.h"
#include "core/views/drawdownpainter.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace zelk {

namespace {

template <std::size_t Size, typename Thread>
void appendBands(std::vector<int> &edges, int &count, const std::array<Thread, Size> &threads,
                 const ThreadTable &table, int limit) {
    edges.reserve(Size + 1);
    int edge = 10;
    edges.push_back(edge);
    // The band that crosses the limit is still counted: it is one of the bands left unpainted.
    while (edge < limit && count < int(Size)) {
        edge += table[threads[count].thread].thickness + 1;
        edges.push_back(edge);
        ++count;
    }
}

struct ThreadPaint {
    QRgb colour = 0;
    QRgb shade = 0;
    bool hasShade = false;
};
using ThreadPaints = std::array<ThreadPaint, threadCount>;

ThreadPaints threadPaints(const ThreadTable &table) {
    ThreadPaints paints;
    for (int k = 0; k < threadCount; ++k) {
        const ThreadEntry &entry = table[k];
        paints[k].colour = canvasColour(entry.colour);
        paints[k].hasShade = entry.shade.has_value();
        if (entry.shade)
            paints[k].shade = canvasColour(*entry.shade);
    }
    return paints;
}

// A pixel row across the ends firstEnd up to endAfter as their bands show them, from x0 on.
// Cells from the left paint over the shade line their left neighbour drew on the shared edge:
// each pixel shows the last end whose band covers it (its owner, -1 where none does).
struct EndRow {
    int x0 = 0;
    int width = 0;
    std::vector<QRgb> colours;
    std::vector<int> owner;
    std::vector<RasterCanvas::Span> spans; // where an end with a thread lies
};

EndRow endRow(const DraftModel &model, const ThreadPaints &paints, const std::vector<int> &xs,
              int firstEnd, int endAfter) {
    EndRow row;
    row.x0 = xs[firstEnd];
    row.width = xs[endAfter] - row.x0 + 1;
    row.colours.resize(row.width);
    row.owner.assign(row.width, -1);
    for (int i = firstEnd; i < endAfter; ++i) {
        const WarpEnd &end = model.draad[i];
        if (end.thread == 0)
            continue;
        const ThreadPaint &paint = paints[end.thread];
        const int first = xs[i] - row.x0, last = xs[i + 1] - row.x0;
        std::fill(row.colours.begin() + first, row.colours.begin() + last + 1, paint.colour);
        std::fill(row.owner.begin() + first, row.owner.begin() + last + 1, i);
        if (paint.hasShade)
            row.colours[first] = row.colours[last] = paint.shade;
        if (!row.spans.empty() && row.spans.back().last + 1 >= xs[i])
            row.spans.back().last = xs[i + 1];
        else
            row.spans.push_back({xs[i], xs[i + 1]});
    }
    return row;
}

// Rows from the top paint over the one above. Along a pixel row each pixel takes its end's
// colours where that end lies on top, else the pick's.
void paintPicks(RasterCanvas &canvas, const DraftModel &model, const ThreadPaints &paints,
                const std::vector<int> &ys, int picks, const EndRow &row, bool backSide) {
    const QRect reach = canvas.bounds();
    const int width = row.width;
    std::unordered_map<Treadles, std::vector<QRgb>> masks; // one per set of treadles pressed
    std::vector<QRgb> edgeRow(width), middleRow(width);
    for (int j = 0; j < picks; ++j) {
        if (ys[j + 1] < reach.top())
            continue;
        if (ys[j] > reach.bottom())
            break;
        const WeftPick &pick = model.inslag[j];
        if (pick.thread == 0)
            continue;
        std::vector<QRgb> &mask = masks[pick.treadles];
        if (mask.empty()) {
            mask.assign(width, 0);
            for (int x = 0; x < width; ++x)
                if (row.owner[x] >= 0 && endOnTop(model, row.owner[x], j) != backSide)
                    mask[x] = ~QRgb(0);
        }
        // Where the pick lies on top, its shade runs along the band's top and bottom rows.
        const ThreadPaint &paint = paints[pick.thread];
        const QRgb edge = paint.hasShade ? paint.shade : paint.colour;
        selectPixels(row.colours.data(), mask.data(), edge, edgeRow.data(), width);
        selectPixels(row.colours.data(), mask.data(), paint.colour, middleRow.data(), width);
        const int y0 = ys[j], y1 = ys[j + 1];
        canvas.rows(y0, y0, row.x0, edgeRow.data(), row.spans);
        canvas.rows(y0 + 1, y1 - 1, row.x0, middleRow.data(), row.spans);
        canvas.rows(y1, y1, row.x0, edgeRow.data(), row.spans);
    }
}

} // namespace

ImpressionBands ImpressionBands::of(const DraftModel &model, int breed, int hoog) {
    ImpressionBands bands;
    appendBands(bands.SchBre, bands.drtel, model.draad, model.draadEigensch, breed);
    appendBands(bands.InslBre, bands.insltel, model.inslag, model.draadEigensch, hoog);
    return bands;
}

void ImpressionView::paint(bool backSide) {
    RasterCanvas &canvas = canvas_;
    DraftGrid::background(canvas);

    const ImpressionBands bands = ImpressionBands::of(model_, canvas.width(), canvas.height());
    const std::vector<int> &xs = bands.SchBre;
    // Of the bands counted, the last two ends and the last weft slot stay unpainted.
    const int ends = bands.drtel - 2;
    const int picks = bands.insltel - 1;
    if (ends <= 0 || picks <= 0)
        return;

    // Only the ends and picks whose bands reach the pixels drawing can touch are worked: a pane
    // shows few. The edges rise from band to band.
    const QRect reach = canvas.bounds();
    const int firstEnd =
        int(std::lower_bound(xs.begin() + 1, xs.begin() + ends + 1, reach.left()) - xs.begin()) - 1;
    const int endAfter =
        int(std::upper_bound(xs.begin(), xs.begin() + ends, reach.right()) - xs.begin());
    if (firstEnd >= endAfter)
        return;

    const ThreadPaints paints = threadPaints(model_.draadEigensch);
    const EndRow row = endRow(model_, paints, xs, firstEnd, endAfter);
    if (row.spans.empty())
        return;
    paintPicks(canvas, model_, paints, bands.InslBre, picks, row, backSide);
}

} // namespace zelk
