// The cloth views at the largest grid, each beside the reference of painting every pixel
// of the same canvas once. Each view's row carries its ratio to that reference, measured in
// alternation with it in the same loop; the float check of the largest draft likewise beside a
// pass over its crossings. Run: build/default/bench/views_bench
#include "benchsupport.h"
#include "core/designer/patroonvormer.h"
#include "core/views/floatcheck.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include <time.h>

namespace zelk {
namespace {

NoDialogs noDialogs;

// 3840 x 2160, cell size 4, every end and pick entered, with a tie-up that varies the thread
// on top.
std::unique_ptr<Patroonvormer> filledDesigner() {
    DraftModel model = filledDraft(4, 4);
    auto designer =
        std::make_unique<Patroonvormer>(std::move(model), ScreenSize{3840, 2160}, noDialogs);
    designer->sliders() = {4, 4, 400, 4};
    designer->kiesaantallen();
    designer->kiesaantallen(); // the first draw paints only the tie-up
    return designer;
}

// A picture the canvas's size: filling the canvas itself would paint behind its back.
QImage pictureLike(Patroonvormer &designer) {
    return QImage(designer.resultaat1().image().size(), QImage::Format_RGB32);
}

void fillOnce(QImage &image, unsigned &shade) {
    image.fill(0xff000000u | (++shade & 0xff));
    benchmark::DoNotOptimize(image.constBits());
}

void BM_ReferenceFill(benchmark::State &state) {
    auto designer = filledDesigner();
    QImage image = pictureLike(*designer);
    unsigned shade = 0;
    for (auto _ : state)
        fillOnce(image, shade);
}

// This thread's processor time in nanoseconds: on a machine shared with other work, wall time
// would charge the view or the reference with whatever else ran.
long long threadNanos() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

template <typename View>
void runView(benchmark::State &state, View view) {
    auto designer = filledDesigner();
    QImage image = pictureLike(*designer);
    unsigned shade = 0;
    long long viewTime = 0, fillTime = 0;
    for (auto _ : state) {
        const long long start = threadNanos();
        std::invoke(view, *designer);
        benchmark::DoNotOptimize(designer->resultaat1().image().constBits());
        const long long viewed = threadNanos();
        state.PauseTiming();
        const long long fillStart = threadNanos();
        fillOnce(image, shade);
        fillTime += threadNanos() - fillStart;
        state.ResumeTiming();
        viewTime += viewed - start;
    }
    state.counters["x_fill"] = double(viewTime) / double(fillTime);
}

void BM_TekenZwW(benchmark::State &state) {
    runView(state, &Patroonvormer::TekenZwW);
}
void BM_impressie(benchmark::State &state) {
    runView(state, &Patroonvormer::impressie);
}
void BM_achterkant(benchmark::State &state) {
    runView(state, &Patroonvormer::achterkant);
}
// The float view as its menu entry draws it, with every float longer than one marked.
void BM_flotteringen(benchmark::State &state) {
    runView(state, [](Patroonvormer &designer) {
        designer.TekenZwW();
        paintFloats(designer.model(), designer.geometry(), designer.resultaat1(), 1);
    });
}

// The float check of the largest draft, 16,000 ends by 16,000 picks on 32 shafts, two treadles a
// pick, beside one plain pass over its 256 million crossings that reads the end's shaft and the
// pick's treadles.
void BM_findFloatsLargest(benchmark::State &state) {
    DraftModel model = filledDraft(maxShafts, maxTreadles);
    for (int p = 1; p <= maxPicks; ++p)
        model.inslag[p].treadles |= treadleBit((p + 1) % maxTreadles);
    long long checkTime = 0, passTime = 0;
    for (auto _ : state) {
        const long long start = threadNanos();
        const FloatReport report = findFloats(model, maxEnds, maxPicks);
        benchmark::DoNotOptimize(report.warp.data());
        const long long checked = threadNanos();
        state.PauseTiming();
        const long long passStart = threadNanos();
        unsigned sum = 0;
        for (int c = 0; c < maxEnds; ++c)
            for (int p = 1; p <= maxPicks; ++p)
                sum += unsigned(model.draad[c].shaft) ^ model.inslag[p].treadles;
        benchmark::DoNotOptimize(sum);
        passTime += threadNanos() - passStart;
        state.ResumeTiming();
        checkTime += checked - start;
    }
    state.counters["x_pass"] = double(checkTime) / double(passTime);
}

BENCHMARK(BM_ReferenceFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TekenZwW)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_impressie)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_achterkant)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_flotteringen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_findFloatsLargest)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelk
