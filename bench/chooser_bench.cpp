// Drawing the thread chooser's colour field at its busiest brightness (slider 94, 2977 squares),
// beside the reference of painting every pixel of the same canvas once.
// Run: build/default/bench/chooser_bench
#include "benchsupport.h"
#include "core/chooser/kleurkiezer.h"
#include "core/designer/draftdocument.h"
#include "core/model/draftmodel.h"

#include <benchmark/benchmark.h>

namespace zelk {
namespace {

NoDialogs noDialogs;

void BM_ReferenceFill(benchmark::State &state) {
    DraftDocument document(startupModel());
    Kleurkiezer chooser(document, noDialogs);
    QImage &image = const_cast<QImage &>(chooser.colourField().image());
    unsigned shade = 0;
    for (auto _ : state) {
        image.fill(0xff000000u | (++shade & 0xff));
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_ColourField(benchmark::State &state) {
    DraftDocument document(startupModel());
    Kleurkiezer chooser(document, noDialogs);
    for (auto _ : state) {
        chooser.show_values(94);
        benchmark::DoNotOptimize(chooser.colourField().image().constBits());
    }
}

BENCHMARK(BM_ReferenceFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColourField)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelk
