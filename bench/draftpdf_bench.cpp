// Making the PDF of the largest draft, all its pages, beside the reference of writing as many
// bytes with std::ofstream. Run: build/default/bench/draftpdf_bench
#include "benchsupport.h"
#include "core/files/draftpdf.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace zelk {
namespace {

const Settings largest{12, 10, 400, 4};

DraftPageInfo pageInfo() {
    return {QStringLiteral("bench"), QStringLiteral("/"), QDate(2026, 1, 1)};
}

void BM_ReferenceOfstream(benchmark::State &state) {
    const DraftModel model = filledDraft(largest.aantalschachten, largest.aantaltrappers);
    const std::string bytes(std::size_t(draftPdf(model, largest, pageInfo()).size()), 'x');
    const std::string path = QDir::temp().filePath(QStringLiteral("zelk-bench.pdf")).toStdString();
    for (auto _ : state) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    std::remove(path.c_str());
    state.SetBytesProcessed(state.iterations() * qint64(bytes.size()));
}

void BM_DraftPdf(benchmark::State &state) {
    const DraftModel model = filledDraft(largest.aantalschachten, largest.aantaltrappers);
    qint64 size = 0;
    for (auto _ : state) {
        const QByteArray pdf = draftPdf(model, largest, pageInfo());
        benchmark::DoNotOptimize(pdf.constData());
        size = pdf.size();
    }
    state.SetBytesProcessed(state.iterations() * size);
}

BENCHMARK(BM_ReferenceOfstream)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DraftPdf)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelk
