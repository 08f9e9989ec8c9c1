// libFuzzer target for the pattern and palette file reader, both layouts. After every input
// either the file was rejected and the draft is exactly as it was, or it was accepted, the draft
// and its settings are valid, and saving it again reproduces the same lines.
#include "core/designer/dialogs.h"
#include "core/designer/patroonvormer.h"
#include "core/files/draftfilereader.h"
#include "core/files/draftfilewriter.h"
#include "core/model/draftmodel.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace zelk;

class OpenOneFile : public Dialogs {
  public:
    QString fileName;
    QString error;
    bool askOkCancel(const QString &, const QString &) override { return false; }
    bool askYesNo(const QString &, const QString &) override { return false; }
    // An accepted palette file is a change, so the next "Open" asks first; going on without
    // saving keeps every input reaching the reader.
    SaveChoice askSaveChanges(const QString &) override { return SaveChoice::Discard; }
    ChangedFileChoice askSaveChangedFile(const QString &) override {
        return ChangedFileChoice::Cancel;
    }
    QString chooseFileToOpen(const FileDialogRequest &) override { return fileName; }
    QString chooseFileToSave(const FileDialogRequest &, FileType * = nullptr) override {
        return {};
    }
    void showError(const QString &message) override { error = message; }
    PagesChoice askPagesChoice(const QString &, const QString &, bool) override {
        return PagesChoice::Cancel;
    }
    std::optional<int> askNumber(const QString &, const QString &, int, int, int) override {
        return {};
    }
    std::optional<QString> askText(const QString &, const QString &, const QString &) override {
        return {};
    }
    void showInformation(const QString &, const QString &) override {}
};

void check(bool condition, const char *what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Any treadle set is valid: every bit of the word is a treadle of the loom.
bool modelIsValid(const DraftModel &m) {
    for (const WarpEnd &e : m.draad)
        if (e.thread < 0 || e.thread > maxThreads || e.shaft < 0 || e.shaft >= maxShafts)
            return false;
    for (const WeftPick &p : m.inslag)
        if (p.thread < 0 || p.thread > maxThreads)
            return false;
    for (const ThreadEntry &t : m.draadEigensch)
        if (t.thickness < 0 || t.thickness > thickestThread)
            return false;
    return m.actiefdr >= 0 && m.actiefdr <= maxThreads;
}

bool settingsAreValid(const Settings &s) {
    return s.aantalschachten >= minShafts && s.aantalschachten <= maxShafts &&
           s.aantaltrappers >= minTreadles && s.aantaltrappers <= maxTreadles &&
           s.aantaldraden >= minEnds && s.aantaldraden <= maxEnds && s.aantalinslagen >= minPicks &&
           s.aantalinslagen <= maxPicks && s.vakgr >= smallestCellSize &&
           s.vakgr <= largestCellSize;
}

struct Harness {
    QTemporaryDir dir;
    OpenOneFile dialogs;
    std::unique_ptr<Patroonvormer> designer;
};

Harness *harness = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    harness = new Harness;
    // A small screen keeps the redraw after each accepted file cheap.
    harness->designer =
        std::make_unique<Patroonvormer>(startupModel(), ScreenSize{800, 600}, harness->dialogs);
    harness->designer->kiesaantallen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString name = QStringLiteral("fuzz.kzpp");

    // The reader on its own: an accepted file saves back to lines that read the same again.
    const ReadResult<DraftFileContent> result = DraftFileReader::parse(bytes, name);
    if (result.ok()) {
        const DraftFileContent &content = result.value();
        DraftModel model = startupModel();
        applyDraftFile(content, model);
        check(modelIsValid(model), "accepted file gives a valid draft");
        check(settingsAreValid(content.settings), "accepted file gives settings within the loom");
        // A palette stores no number of picks: it reads as the 150 of the first layout.
        if (content.kind == DraftFileKind::Palette)
            check(content.settings.aantalinslagen == version1::picks, "a palette has 150 picks");
        const QByteArray saved = DraftFileWriter::text(content.kind, content.settings, model);
        const ReadResult<DraftFileContent> again = DraftFileReader::parse(saved, name);
        check(again.ok(), "a saved file opens again");
        DraftModel reread = startupModel();
        applyDraftFile(again.value(), reread);
        check(reread == model, "saved and opened again, the draft is the same");
        check(DraftFileWriter::text(content.kind, again.value().settings, reread) == saved,
              "saving again reproduces the same lines");
    } else {
        check(!result.errorString().isEmpty(), "a rejected file is explained");
    }

    // Through the "Open" command: a rejected file leaves the draft and settings as they were.
    Patroonvormer &designer = *harness->designer;
    const QString path = harness->dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(bytes);
    file.close();
    const DraftModel before = designer.model();
    const Settings settingsBefore = designer.settings();
    harness->dialogs.fileName = path;
    harness->dialogs.error.clear();
    designer.openfile();
    if (result.ok()) {
        check(harness->dialogs.error.isEmpty(), "an accepted file opens without a message");
        check(modelIsValid(designer.model()), "the opened draft is valid");
    } else {
        check(!harness->dialogs.error.isEmpty(), "a rejected file gets a message");
        check(designer.model() == before, "a rejected file leaves the draft");
        check(designer.settings() == settingsBefore, "a rejected file leaves the settings");
    }
    return 0;
}
