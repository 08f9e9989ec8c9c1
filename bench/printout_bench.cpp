// Building both printout documents of a full draft, beside the reference of writing as many
// bytes with std::ofstream. Run: build/default/bench/printout_bench
#include "core/files/draftprintout.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace zelk {
namespace {

constexpr int shafts = 12;
constexpr int treadles = 10;

// 400 ends and 150 picks, every one holding a thread, on 12 shafts and 10 treadles.
DraftModel fullDraft() {
    DraftModel model = startupModel();
    for (int p = 0; p < 400; ++p)
        model.draad[p] = {1 + p % 20, p % shafts};
    for (int k = 1; k < weftSlots; ++k)
        model.inslag[k] = {1 + (k * 7) % 20, treadleBit(k % treadles)};
    for (int s = 1; s <= shafts; ++s)
        for (int t = 0; t < treadles; ++t)
            model.trapper[s][t] = (s + t) % 3 == 0;
    return model;
}

qsizetype documentBytes() {
    const DraftModel model = fullDraft();
    const DraftPrintout printout(model, shafts, treadles);
    return printout.document(DraftPrintout::Form::Rtf).size() +
           printout.document(DraftPrintout::Form::PlainText).size();
}

void BM_ReferenceOfstream(benchmark::State &state) {
    const std::string bytes(std::size_t(documentBytes()), 'x');
    const std::string path = QDir::temp().filePath(QStringLiteral("zelk-bench.txt")).toStdString();
    for (auto _ : state) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    std::remove(path.c_str());
    state.SetBytesProcessed(state.iterations() * qint64(bytes.size()));
}

void BM_BuildPrintouts(benchmark::State &state) {
    const DraftModel model = fullDraft();
    qint64 size = 0;
    for (auto _ : state) {
        const DraftPrintout printout(model, shafts, treadles);
        const QByteArray rtf = printout.document(DraftPrintout::Form::Rtf);
        const QByteArray text = printout.document(DraftPrintout::Form::PlainText);
        benchmark::DoNotOptimize(rtf.constData());
        benchmark::DoNotOptimize(text.constData());
        size = rtf.size() + text.size();
    }
    state.SetBytesProcessed(state.iterations() * size);
}

BENCHMARK(BM_ReferenceOfstream)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildPrintouts)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelk
