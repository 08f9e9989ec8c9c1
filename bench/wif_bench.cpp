// Reading and writing the largest WIF our model makes, and the first loom's largest, each beside
// the reference of plain stream reading or writing of the same bytes. Run:
// build/default/bench/wif_bench
#include "core/files/wifreader.h"
#include "core/files/wifwriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace zelk {
namespace {

// The largest draft of the first loom, and the whole of today's with two treadles on every
// seventh pick: every end and pick entered, twenty threads of varied thickness.
struct Loom {
    Settings settings;
    bool twoFeet;
};
const Loom looms[] = {
    {{12, 10, 400, 4, 150}, false},
    {{maxShafts, maxTreadles, maxEnds, 4, maxPicks}, true},
};

DraftModel fullDraft(const Loom &loom) {
    const Settings &s = loom.settings;
    DraftModel m = startupModel();
    for (int t = 1; t <= 20; ++t)
        m.draadEigensch[t] = {QStringLiteral("#%1").arg(t * 12, 6, 16, QLatin1Char('0')),
                              1 + t % 10, std::nullopt};
    for (int c = 0; c < s.aantaldraden; ++c)
        m.draad[c] = {1 + c % 20, c % s.aantalschachten};
    for (int p = 1; p <= s.aantalinslagen; ++p) {
        m.inslag[p] = {1 + (p * 7) % 20, treadleBit(p % s.aantaltrappers)};
        if (loom.twoFeet && p % 7 == 0)
            m.inslag[p].treadles |= treadleBit((p + s.aantaltrappers / 2) % s.aantaltrappers);
    }
    for (int t = 0; t < s.aantaltrappers; ++t)
        for (int r = 1; r <= s.aantalschachten; ++r)
            m.trapper[r][t] = (r + t) % 3 == 0;
    return m;
}

QByteArray fullFile(const Loom &loom) {
    return WifWriter::text(fullDraft(loom), loom.settings).toUtf8();
}

void BM_ReferenceStreamRead(benchmark::State &state) {
    const QByteArray bytes = fullFile(looms[state.range(0)]);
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
    const QByteArray bytes = fullFile(looms[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(WifReader::read(bytes, QStringLiteral("/b/groot.wif")));
}

void BM_ReferenceStreamWrite(benchmark::State &state) {
    const QByteArray bytes = fullFile(looms[state.range(0)]);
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
    const Loom &loom = looms[state.range(0)];
    const DraftModel model = fullDraft(loom);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("groot.wif"));
    WifWriter writer;
    for (auto _ : state)
        if (!writer.write(name, model, loom.settings))
            state.SkipWithError("cannot write");
}

// Argument 0: the first loom's largest draft; 1: the whole loom.
BENCHMARK(BM_ReferenceStreamRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WifRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceStreamWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WifWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelk
