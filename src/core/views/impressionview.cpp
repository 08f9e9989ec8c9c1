#include "impressionview.h"

#include "canvas/canvascolour.h"
#include "canvas/rastercanvas.h"
#include "model/draftmodel.h"
#include "views/draftgrid.h"

#include <array>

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

} // namespace

ImpressionBands ImpressionBands::of(const DraftModel &model, int breed, int hoog) {
    ImpressionBands bands;
    appendBands(bands.SchBre, bands.drtel, model.draad, model.draadEigensch, breed);
    appendBands(bands.InslBre, bands.insltel, model.inslag, model.draadEigensch, hoog);
    return bands;
}

void ImpressionView::paint(bool backSide) {
    const DraftModel &model = model_;
    RasterCanvas &canvas = canvas_;
    DraftGrid::background(canvas);

    std::array<ThreadPaint, threadCount> paints;
    for (int k = 0; k < threadCount; ++k) {
        const ThreadEntry &entry = model.draadEigensch[k];
        paints[k].colour = canvasColour(entry.colour);
        paints[k].hasShade = entry.shade.has_value();
        if (entry.shade)
            paints[k].shade = canvasColour(*entry.shade);
    }

    const ImpressionBands bands = ImpressionBands::of(model, canvas.width(), canvas.height());
    const std::vector<int> &xs = bands.SchBre;
    const std::vector<int> &ys = bands.InslBre;
    // Rows from the top, cells from the left: a cell paints over the shade line its upper and
    // left neighbours drew on the shared edge.
    for (int j = 0; j + 2 <= bands.insltel; ++j) {
        const WeftPick &pick = model.inslag[j];
        if (pick.thread == 0)
            continue;
        for (int i = 0; i + 3 <= bands.drtel; ++i) {
            const WarpEnd &end = model.draad[i];
            if (end.thread == 0)
                continue;
            const bool endOnTop = model.trapper[end.shaft + 1][pick.treadle] != backSide;
            const ThreadPaint &top = paints[endOnTop ? end.thread : pick.thread];
            const int x0 = xs[i], x1 = xs[i + 1], y0 = ys[j], y1 = ys[j + 1];
            canvas.fill(x0, y0, x1, y1, top.colour);
            if (!top.hasShade)
                continue;
            if (endOnTop) {
                canvas.line(x0, y0, x0, y1, 1, top.shade);
                canvas.line(x1, y0, x1, y1, 1, top.shade);
            } else {
                canvas.line(x0, y0, x1, y0, 1, top.shade);
                canvas.line(x0, y1, x1, y1, 1, top.shade);
            }
        }
    }
}

} // namespace zelk
