// Reading what the clipboard holds for a paste: a good text of the whole warp, beside texts
// another program may leave there: a second line of 10 MB, a treadle list of 10 MB and a million
// short lines. Each is read or refused at once, and "message characters" is the length of what
// the weaver is shown. Run: build/default/bench/clipboard_bench
#include "core/editing/draftclipboard.h"

#include <benchmark/benchmark.h>

namespace zelk {
namespace {

constexpr qsizetype tenMegabytes = 10 * 1000 * 1000;

QString wholeWarp() {
    CopiedStrands strands;
    for (int c = 0; c < maxEnds; ++c)
        strands.ends.push_back({1 + c % 20, c % 12});
    return clipboardText(strands);
}

const struct Text {
    const char *name;
    QString (*make)();
} texts[] = {
    {"the whole warp", wholeWarp},
    {"a second line of 10 MB",
     [] { return QStringLiteral("+Zelk draden\n") + QString(tenMegabytes, QLatin1Char('x')); }},
    {"a treadle list of 10 MB",
     [] {
         return QStringLiteral("+Zelk inslagen\ndraad 1 trappers 1") +
                QStringLiteral("+1").repeated(tenMegabytes / 2);
     }},
    {"a million short lines",
     [] { return QStringLiteral("+Zelk draden\n") + QStringLiteral("-\n").repeated(1000000); }},
};

void BM_ReadForPaste(benchmark::State &state) {
    const Text &text = texts[state.range(0)];
    const QString clipboard = text.make();
    state.SetLabel(text.name);
    qsizetype message = 0;
    for (auto _ : state) {
        const ReadResult<CopiedStrands> read = readClipboardText(clipboard);
        message = read.errorString().size();
        benchmark::DoNotOptimize(read);
    }
    state.counters["message characters"] = double(message);
}

} // namespace
} // namespace zelk

BENCHMARK(zelk::BM_ReadForPaste)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
