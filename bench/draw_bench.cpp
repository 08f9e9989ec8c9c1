// Full standard draw and single-column/row repaints, each beside the reference of painting
// every pixel of the same canvas once. Run: build/default/bench/draw_bench
#include "benchsupport.h"
#include "core/designer/patroonvormer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace zelk {
namespace {

NoDialogs noDialogs;

struct Scene {
    ScreenSize screen;
    Settings settings;
};

const Scene scenes[] = {
    {{1920, 1080}, {4, 4, 150, 10}},
    {{3840, 2160}, {4, 4, 400, 4}},
};

// Every end and pick entered, with a tie-up that varies the thread on top.
std::unique_ptr<Patroonvormer> filledDesigner(const Scene &scene) {
    DraftModel model = filledDraft(4, 4);
    auto designer = std::make_unique<Patroonvormer>(std::move(model), scene.screen, noDialogs);
    designer->sliders() = scene.settings;
    designer->kiesaantallen(); // the first draw paints only the tie-up
    return designer;
}

void BM_ReferenceFill(benchmark::State &state) {
    auto designer = filledDesigner(scenes[state.range(0)]);
    QImage &image = const_cast<QImage &>(designer->resultaat1().image());
    unsigned shade = 0;
    for (auto _ : state) {
        image.fill(0xff000000u | (++shade & 0xff));
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_FullDraw(benchmark::State &state) {
    auto designer = filledDesigner(scenes[state.range(0)]);
    for (auto _ : state) {
        designer->kiesaantallen();
        benchmark::DoNotOptimize(designer->resultaat1().image().constBits());
    }
}

void BM_TekenKolom(benchmark::State &state) {
    auto designer = filledDesigner(scenes[state.range(0)]);
    for (auto _ : state)
        designer->TekenKolom(7);
}

void BM_TekenRij(benchmark::State &state) {
    auto designer = filledDesigner(scenes[state.range(0)]);
    for (auto _ : state)
        designer->TekenRij(7);
}

BENCHMARK(BM_ReferenceFill)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullDraw)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TekenKolom)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TekenRij)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelk
