// Opening and saving a pattern file, beside plain reading and writing of the same lines: the
// start-up-sized draft in the first layout (1413 lines), and the biggest loom's draft, 16,000
// ends and 16,000 picks on 32 shafts, in the second. For the big one the references are both
// the lines streamed and the bytes read and written whole. Run: build/default/bench/files_bench
#include "benchsupport.h"
#include "core/designer/dialogs.h"
#include "core/designer/patroonvormer.h"
#include "core/files/draftfilereader.h"
#include "core/files/draftfilewriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zelk {
namespace {

class OneFileDialogs : public NoDialogs {
  public:
    QString name;
    QString chooseFileToOpen(const FileDialogRequest &) override { return name; }
    QString chooseFileToSave(const FileDialogRequest &, FileType * = nullptr) override {
        return name;
    }
};

const Settings settings{12, 10, 150, 10};
const Settings bigSettings{maxShafts, maxTreadles, maxEnds, 10, maxPicks};

// Filled as far as the first layout stores, and no further.
DraftModel filledModel() {
    DraftModel model = filledDraft(12, 10);
    for (int c = version1::warpPositions; c < warpPositions; ++c)
        model.draad[c] = {};
    for (int p = version1::weftSlots; p < weftSlots; ++p)
        model.inslag[p] = {};
    model.inslag[0] = {1, treadleBit(0)}; // slot 0 is written to files like the others
    for (int r = 0; r < version1::tieUpRows; ++r)
        model.trapper[r][r % version1::tieUpColumns] = true;
    return model;
}

// Every end and pick entered, every fourth pick on two treadles, and a twill tie-up.
DraftModel bigModel() {
    DraftModel model = filledDraft(maxShafts, maxTreadles);
    for (int p = 4; p < weftSlots; p += 4)
        model.inslag[p].treadles |= treadleBit((p + 7) % maxTreadles);
    for (int r = 1; r <= maxShafts; ++r)
        for (int c = 0; c < maxTreadles; ++c)
            model.trapper[r][c] = (r - 1 + c) % 4 < 2;
    return model;
}

std::vector<std::string> linesOf(const QString &name) {
    std::vector<std::string> lines;
    std::ifstream in(name.toStdString());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct Files {
    QTemporaryDir dir;
    QString pattern = dir.filePath(QStringLiteral("bench.kzpp"));
    QString plain = dir.filePath(QStringLiteral("plain.kzpp"));
    QString big = dir.filePath(QStringLiteral("groot.kzpp"));
    QString bigPlain = dir.filePath(QStringLiteral("grootplain.kzpp"));
    std::vector<std::string> lines;
    std::vector<std::string> bigLines;
    std::string bigBytes;

    Files() {
        DraftFileWriter().write(pattern, DraftFileKind::Pattern, settings, filledModel());
        DraftFileWriter().write(big, DraftFileKind::Pattern, bigSettings, bigModel());
        lines = linesOf(pattern);
        bigLines = linesOf(big);
        std::ifstream in(big.toStdString(), std::ios::binary);
        bigBytes.assign(std::istreambuf_iterator<char>(in), {});
    }
};

Files &files() {
    static Files f;
    return f;
}

// Each of these rows is timed for the small file and the big one alike.
void streamRead(benchmark::State &state, const QString &file, std::size_t lineCount) {
    const std::string name = file.toStdString();
    std::vector<std::string> lines(lineCount);
    for (auto _ : state) {
        std::ifstream in(name);
        size_t n = 0;
        while (n < lines.size() && std::getline(in, lines[n]))
            ++n;
        benchmark::DoNotOptimize(n);
    }
}

void readPattern(benchmark::State &state, const QString &file) {
    for (auto _ : state) {
        const ReadResult<DraftFileContent> result = DraftFileReader::read(file);
        if (!result.ok())
            state.SkipWithError("the pattern file did not read");
        benchmark::DoNotOptimize(&result.value());
    }
}

void streamWrite(benchmark::State &state, const QString &file,
                 const std::vector<std::string> &lines) {
    const std::string name = file.toStdString();
    for (auto _ : state) {
        std::ofstream out(name);
        for (const std::string &line : lines)
            out << line << '\n';
    }
}

// Through SaveFile, as every save goes: a new file beside the old one, then renamed.
void writePattern(benchmark::State &state, const QString &file, const Settings &s,
                  const DraftModel &model) {
    DraftFileWriter writer;
    for (auto _ : state)
        if (!writer.write(file, DraftFileKind::Pattern, s, model))
            state.SkipWithError("the pattern file was not written");
}

// The whole commands as the user starts them; opening includes the full redraw.
void openCommand(benchmark::State &state, const QString &file) {
    OneFileDialogs dialogs;
    dialogs.name = file;
    Patroonvormer designer(startupModel(), {1920, 1080}, dialogs);
    designer.kiesaantallen();
    for (auto _ : state)
        designer.openfile();
}

void saveCommand(benchmark::State &state, const QString &file, const DraftModel &model,
                 const Settings &sliders) {
    OneFileDialogs dialogs;
    dialogs.name = file;
    Patroonvormer designer(model, {1920, 1080}, dialogs);
    designer.sliders() = sliders;
    designer.kiesaantallen();
    designer.savefile();
    for (auto _ : state)
        designer.savefileas();
}

void BM_ReferenceStreamRead(benchmark::State &state) {
    streamRead(state, files().pattern, files().lines.size());
}

void BM_ReadPatternFile(benchmark::State &state) {
    readPattern(state, files().pattern);
}

void BM_ReferenceStreamWrite(benchmark::State &state) {
    streamWrite(state, files().plain, files().lines);
}

void BM_WritePatternFile(benchmark::State &state) {
    writePattern(state, files().plain, settings, filledModel());
}

void BM_OpenCommand(benchmark::State &state) {
    openCommand(state, files().pattern);
}

void BM_SaveCommand(benchmark::State &state) {
    saveCommand(state, files().plain, filledModel(), Settings());
}

void BM_BigReferenceBytesRead(benchmark::State &state) {
    const std::string name = files().big.toStdString();
    std::string bytes(files().bigBytes.size(), '\0');
    for (auto _ : state) {
        std::ifstream in(name, std::ios::binary);
        in.read(bytes.data(), std::streamsize(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}

void BM_BigReferenceStreamRead(benchmark::State &state) {
    streamRead(state, files().big, files().bigLines.size());
}

void BM_BigReadPatternFile(benchmark::State &state) {
    readPattern(state, files().big);
    state.SetBytesProcessed(state.iterations() * std::int64_t(files().bigBytes.size()));
}

// The reading above without the disk and without the file's fingerprint: the checking alone.
void BM_BigParsePatternFile(benchmark::State &state) {
    const QByteArray bytes = QByteArray::fromStdString(files().bigBytes);
    for (auto _ : state) {
        const ReadResult<DraftFileContent> result =
            DraftFileReader::parse(bytes, QStringLiteral("groot.kzpp"));
        if (!result.ok())
            state.SkipWithError("the big pattern file did not parse");
        benchmark::DoNotOptimize(&result.value());
    }
}

void BM_BigReferenceBytesWrite(benchmark::State &state) {
    const std::string name = files().bigPlain.toStdString();
    for (auto _ : state) {
        std::ofstream out(name, std::ios::binary);
        out.write(files().bigBytes.data(), std::streamsize(files().bigBytes.size()));
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(files().bigBytes.size()));
}

void BM_BigReferenceStreamWrite(benchmark::State &state) {
    streamWrite(state, files().bigPlain, files().bigLines);
}

void BM_BigWritePatternFile(benchmark::State &state) {
    writePattern(state, files().bigPlain, bigSettings, bigModel());
    state.SetBytesProcessed(state.iterations() * std::int64_t(files().bigBytes.size()));
}

// The text of the file alone, without the disk.
void BM_BigPatternText(benchmark::State &state) {
    const DraftModel model = bigModel();
    for (auto _ : state)
        benchmark::DoNotOptimize(DraftFileWriter::text(DraftFileKind::Pattern, bigSettings, model));
}

void BM_BigOpenCommand(benchmark::State &state) {
    openCommand(state, files().big);
}

void BM_BigSaveCommand(benchmark::State &state) {
    saveCommand(state, files().bigPlain, bigModel(), bigSettings);
}

BENCHMARK(BM_ReferenceStreamRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadPatternFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceStreamWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WritePatternFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCommand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveCommand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BigReferenceBytesRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BigReferenceStreamRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BigReadPatternFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BigParsePatternFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BigReferenceBytesWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BigReferenceStreamWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BigWritePatternFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BigPatternText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BigOpenCommand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BigSaveCommand)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelk
