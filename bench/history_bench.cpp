// The undo history: the memory of 1,000 one-cell steps and the time of undoing one, each beside
// a full redraw of the same draft. Run: build/default/bench/history_bench
#include "benchsupport.h"
#include "core/designer/patroonvormer.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace zelk {
namespace {

NoDialogs noDialogs;

struct Scene {
    ScreenSize screen;
    Settings settings;
};

const Scene scenes[] = {
    {{1920, 1080}, {12, 10, 400, 4}},
    {{3840, 2160}, {4, 4, 400, 4}},
};

std::unique_ptr<Patroonvormer> filledDesigner(const Scene &scene) {
    auto designer = std::make_unique<Patroonvormer>(
        filledDraft(scene.settings.aantalschachten, scene.settings.aantaltrappers), scene.screen,
        noDialogs);
    designer->sliders() = scene.settings;
    designer->kiesaantallen();
    designer->fullRedraw();
    return designer;
}

// A threading click on end c, shaft s, as the window forwards it.
void clickThreading(Patroonvormer &designer, int c, int s) {
    const int v = designer.settings().vakgr;
    designer.maakpatroon(10 + c * v + v / 2, 20 + s * v + v / 2);
}

void BM_FullRedraw(benchmark::State &state) {
    auto designer = filledDesigner(scenes[state.range(0)]);
    for (auto _ : state) {
        designer->fullRedraw();
        benchmark::DoNotOptimize(designer->resultaat1().image().constBits());
    }
}

// Undo and redo of one threading cell: the redo (outside the timing) brings the step back.
void BM_UndoOneCell(benchmark::State &state) {
    auto designer = filledDesigner(scenes[state.range(0)]);
    clickThreading(*designer, 7, 2);
    DraftDocument &document = designer->document();
    for (auto _ : state) {
        document.undo();
        benchmark::DoNotOptimize(designer->resultaat1().image().constBits());
        state.PauseTiming();
        document.redo();
        state.ResumeTiming();
    }
}

// Heap bytes that 1,000 one-cell steps hold, beside one copy of the draft and one canvas image.
void BM_ThousandStepsMemory(benchmark::State &state) {
    for (auto _ : state) {
        auto designer = filledDesigner(scenes[state.range(0)]);
        malloc_trim(0);
        const std::size_t before = mallinfo2().uordblks;
        const int shafts = designer->settings().aantalschachten;
        for (int i = 0; i < 1000; ++i)
            clickThreading(*designer, i % 100, (i / 100 + 1 + i) % shafts);
        const std::size_t after = mallinfo2().uordblks;
        const double bytes = double(after) - double(before);
        const double image = double(designer->resultaat1().image().sizeInBytes());
        state.counters["steps"] = designer->document().history().count();
        state.counters["bytes_per_step"] = bytes / 1000;
        state.counters["draft_copy_bytes"] = double(sizeof(DraftState));
        state.counters["all_steps_per_canvas"] = bytes / image;
    }
}

BENCHMARK(BM_FullRedraw)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoOneCell)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThousandStepsMemory)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelk
