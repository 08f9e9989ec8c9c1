// Opening and saving a pattern file, beside plain stream reading and writing of the same 1413
// lines. Run: build/default/bench/files_bench
#include "benchsupport.h"
#include "core/designer/dialogs.h"
#include "core/designer/patroonvormer.h"
#include "core/files/draftfilereader.h"
#include "core/files/draftfilewriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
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

DraftModel filledModel() {
    DraftModel model = filledDraft(12, 10);
    model.inslag[0] = {1, treadleBit(0)}; // slot 0 is written to files like the others
    for (int r = 0; r < tieUpRows; ++r)
        model.trapper[r][r % tieUpColumns] = true;
    return model;
}

struct Files {
    QTemporaryDir dir;
    QString pattern = dir.filePath(QStringLiteral("bench.kzpp"));
    QString plain = dir.filePath(QStringLiteral("plain.kzpp"));
    std::vector<std::string> lines;

    Files() {
        DraftFileWriter().write(pattern, DraftFileKind::Pattern, settings, filledModel());
        std::ifstream in(pattern.toStdString());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }
};

Files &files() {
    static Files f;
    return f;
}

void BM_ReferenceStreamRead(benchmark::State &state) {
    const std::string name = files().pattern.toStdString();
    std::vector<std::string> lines(version1::patternFileLines);
    for (auto _ : state) {
        std::ifstream in(name);
        size_t n = 0;
        while (n < lines.size() && std::getline(in, lines[n]))
            ++n;
        benchmark::DoNotOptimize(n);
    }
}

void BM_ReadPatternFile(benchmark::State &state) {
    for (auto _ : state) {
        const ReadResult<DraftFileContent> result = DraftFileReader::read(files().pattern);
        if (!result.ok())
            state.SkipWithError("the pattern file did not read");
        benchmark::DoNotOptimize(&result.value());
    }
}

void BM_ReferenceStreamWrite(benchmark::State &state) {
    const std::string name = files().plain.toStdString();
    for (auto _ : state) {
        std::ofstream out(name);
        for (const std::string &line : files().lines)
            out << line << '\n';
    }
}

void BM_WritePatternFile(benchmark::State &state) {
    const DraftModel model = filledModel();
    DraftFileWriter writer;
    for (auto _ : state)
        if (!writer.write(files().plain, DraftFileKind::Pattern, settings, model))
            state.SkipWithError("the pattern file was not written");
}

// The whole commands as the user starts them; opening includes the full redraw.
void BM_OpenCommand(benchmark::State &state) {
    OneFileDialogs dialogs;
    dialogs.name = files().pattern;
    Patroonvormer designer(startupModel(), {1920, 1080}, dialogs);
    designer.kiesaantallen();
    for (auto _ : state)
        designer.openfile();
}

void BM_SaveCommand(benchmark::State &state) {
    OneFileDialogs dialogs;
    dialogs.name = files().plain;
    Patroonvormer designer(filledModel(), {1920, 1080}, dialogs);
    designer.kiesaantallen();
    designer.savefile();
    for (auto _ : state)
        designer.savefileas();
}

BENCHMARK(BM_ReferenceStreamRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadPatternFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceStreamWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WritePatternFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCommand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveCommand)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelk
