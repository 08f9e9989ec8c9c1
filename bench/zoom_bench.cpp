// Zooming at the largest grid, where every zoom makes a new virtual canvas and draws it whole,
// and a drag across every end in one motion; each beside the reference of painting every pixel
// of the largest canvas once. Run: build/default/bench/zoom_bench
#include "benchsupport.h"
#include "core/designer/celldrag.h"
#include "core/designer/patroonvormer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace zelk {
namespace {

NoDialogs noDialogs;

// 400 ends on 12 shafts and 10 treadles, in the room of a full 1920 × 1080 screen.
std::unique_ptr<Patroonvormer> largestDesigner(int cellSize) {
    auto designer =
        std::make_unique<Patroonvormer>(filledDraft(12, 10), ScreenSize{1920, 1080}, noDialogs);
    designer->setRoom({1866, 1080}, 15);
    designer->sliders() = {12, 10, 400, cellSize};
    designer->kiesaantallen(); // the first draw paints only the tie-up
    designer->kiesaantallen();
    return designer;
}

void BM_ReferenceFill(benchmark::State &state) {
    auto designer = largestDesigner(largestCellSize);
    QImage &image = const_cast<QImage &>(designer->resultaat1().image());
    unsigned shade = 0;
    for (auto _ : state) {
        image.fill(0xff000000u | (++shade & 0xff));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["pixels"] = image.width() * image.height();
}

// One step of the wheel, to the largest cells and back: a new canvas of up to 55 MB and a full
// draw each. Where a page fault is dear, first touching the new canvas costs most of it.
void BM_ZoomStep(benchmark::State &state) {
    auto designer = largestDesigner(largestCellSize);
    int size = largestCellSize;
    for (auto _ : state) {
        size = size == largestCellSize ? largestCellSize - 1 : largestCellSize;
        designer->zoom(size);
        benchmark::DoNotOptimize(designer->resultaat1().image().constBits());
    }
}

// A drag from the first end to the last in one motion: 400 entries folded into one step.
void BM_DragAcrossAllEnds(benchmark::State &state) {
    auto designer = largestDesigner(largestCellSize);
    CellDrag drag(*designer);
    const DraftGeometry g = designer->geometry();
    const int y = g.YminSchacht + g.cell / 2;
    int shaft = 0;
    for (auto _ : state) {
        shaft = (shaft + 1) % g.shafts;
        drag.press(g.XminSchacht + g.cell / 2, y + shaft * g.cell);
        drag.move(g.XmaxSchacht - g.cell / 2, y + shaft * g.cell);
        drag.release();
    }
}

BENCHMARK(BM_ReferenceFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragAcrossAllEnds)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelk
