// Reading and writing the largest WIF our model makes, each beside the reference of plain stream
// reading or writing of the same bytes. Run: build/default/bench/wif_bench
#include "core/files/wifreader.h"
#include "core/files/wifwriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace zelk {
namespace {

// Every end and pick entered on the largest loom, twenty threads of varied thickness.
DraftModel fullDraft() {
    DraftModel m = startupModel();
    for (int t = 1; t <= 20; ++t)
        m.draadEigensch[t] = {QStringLiteral("#%1").arg(t * 12, 6, 16, QLatin1Char('0')),
                              1 + t % 10, std::nullopt};
    for (int c = 0; c < warpPositions; ++c)
        m.draad[c] = {1 + c % 20, c % 12};
    for (int p = 1; p < weftSlots; ++p)
        m.inslag[p] = {1 + (p * 7) % 20, treadleBit(p % 10)};
    for (int t = 0; t < 10; ++t)
        for (int s = 1; s <= 12; ++s)
            m.trapper[s][t] = (s + t) % 3 == 0;
    return m;
}

const Settings loom{12, 10, 400, 4};

void BM_ReferenceStreamRead(benchmark::State &state) {
    const QByteArray bytes = WifWriter::text(fullDraft(), loom).toUtf8();
    for (auto _ : state) {
        QTextStream in(bytes);
        int lines = 0;
        while (!in.atEnd()) {
            benchmark::DoNotOptimize(in.readLine());
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
}

void BM_WifRead(benchmark::State &state) {
    const QByteArray bytes = WifWriter::text(fullDraft(), loom).toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(WifReader::read(bytes, QStringLiteral("/b/groot.wif")));
}

void BM_ReferenceStreamWrite(benchmark::State &state) {
    const QByteArray bytes = WifWriter::text(fullDraft(), loom).toUtf8();
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("ref.wif"));
    for (auto _ : state) {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly))
            state.SkipWithError("cannot write");
        file.write(bytes);
    }
}

void BM_WifWrite(benchmark::State &state) {
    const DraftModel model = fullDraft();
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("groot.wif"));
    WifWriter writer;
    for (auto _ : state)
        if (!writer.write(name, model, loom))
            state.SkipWithError("cannot write");
}

BENCHMARK(BM_ReferenceStreamRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WifRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceStreamWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WifWrite)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelk
