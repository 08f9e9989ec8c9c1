#include "core/designer/draftexport.h"
#include "core/designer/patroonvormer.h"
#include "core/files/draftfile.h"
#include "core/files/draftfilewriter.h"
#include "core/files/draftprintout.h"
#include "core/files/wifwriter.h"
#include "filebytes.h"
#include "fulldisk.h"
#include "sampletwill.h"
#include "scripteddialogs.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace zelk {
namespace {

// The sample twill with a near-white weft.
DraftModel sampleDraft() {
    DraftModel m = sampleTwill(QStringLiteral("#fafaf5"), QStringLiteral("#7d7d7a"));
    m.projnaam = QStringLiteral("keper");
    return m;
}

class DraftExportTest : public testing::Test {
  protected:
    DraftExportTest() {
        writeBytes(path("keper.kzpp"),
                   DraftFileWriter::text(DraftFileKind::Pattern, sampleSettings, sampleDraft()));
        writeBytes(path("keper.wif"), WifWriter::text(sampleDraft(), sampleSettings).toUtf8());
        // Treadle 40 is past the loom, so the import folds the treadling and says so.
        QFile::copy(wifFile("treadle-40.wif"), path("ander.wif"));
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    QString path(const char *name) const { return path(QString::fromLatin1(name)); }

    QTemporaryDir dir;
};

// The designer of the window after "Open" or "WIF importeren" of the same file, on the screen
// the conversion lays the draft out for.
struct OpenedInTheWindow {
    explicit OpenedInTheWindow(const QString &fileName) {
        designer.setRoom({1920, 1080});
        designer.kiesaantallen();
        designer.openNamedFile(fileName);
    }
    ScriptedDialogs dialogs;
    Patroonvormer designer{startupModel(), {1920, 1080}, dialogs};
};

TEST_F(DraftExportTest, EveryInputKindToEveryOutputKind) {
    struct Input {
        const char *name;
        const char *file;
        const char *notice; // part of the notice on standard error; nullptr for none
    };
    const Input inputs[] = {
        {"pattern file", "keper.kzpp", nullptr},
        {"WIF of +Zelk", "keper.wif", nullptr},
        {"WIF of another program, folded", "ander.wif", "één trapper per combinatie"},
    };
    const char *const outputs[] = {"uit.kzpp", "uit.wif", "uit.png", "uit.jpg",
                                   "uit.pdf",  "uit.rtf", "uit.txt"};
    for (const Input &input : inputs) {
        OpenedInTheWindow opened(path(input.file));
        ASSERT_EQ(opened.dialogs.errors.isEmpty(), input.notice == nullptr) << input.name;
        const Patroonvormer &window = opened.designer;
        for (const char *output : outputs) {
            SCOPED_TRACE(std::string(input.name) + " to " + output);
            const QString out = path(output);
            const ExportResult result = exportDraft(path(input.file), out);
            ASSERT_TRUE(result.written) << result.messages.join(QLatin1Char('\n')).toStdString();
            if (input.notice) {
                ASSERT_EQ(result.messages.size(), 1);
                EXPECT_TRUE(result.messages.first().contains(QString::fromUtf8(input.notice)))
                    << result.messages.first().toStdString();
            } else {
                EXPECT_EQ(result.messages, QStringList());
            }
            const QByteArray bytes = contentsOf(out);
            const QString name = QString::fromLatin1(output);
            if (name.endsWith(QLatin1String(".kzpp")))
                EXPECT_EQ(bytes, DraftFileWriter::text(DraftFileKind::Pattern, window.settings(),
                                                       window.model()));
            else if (name.endsWith(QLatin1String(".wif")))
                EXPECT_EQ(bytes, WifWriter::text(window.model(), window.settings()).toUtf8());
            else if (name.endsWith(QLatin1String(".png")))
                EXPECT_TRUE(QImage::fromData(bytes) ==
                            opened.designer.wholePicture().convertToFormat(
                                QImage::fromData(bytes).format()));
            else if (name.endsWith(QLatin1String(".jpg")))
                EXPECT_EQ(QImage::fromData(bytes).size(), opened.designer.wholePicture().size());
            else if (name.endsWith(QLatin1String(".pdf")))
                EXPECT_TRUE(bytes.startsWith("%PDF-"));
            else
                EXPECT_EQ(bytes, DraftPrintout(window.model(), window.settings().aantalschachten,
                                               window.settings().aantaltrappers)
                                     .document(DraftPrintout::formFor(name)));
            QFile::remove(out);
        }
    }
}

// Nothing is written and the file by that name stays as it was, whatever goes wrong.
TEST_F(DraftExportTest, FailureKeepsTheOldFileAndSaysWhy) {
    writeBytes(path("kapot.kzpp"), "Datafile bij Kovs zelkprogramma patroonfile\nversie 1.0\n");
    writeBytes(path("kleuren.kzpk"),
               DraftFileWriter::text(DraftFileKind::Palette, sampleSettings, sampleDraft()));
    QDir(dir.path()).mkdir(QStringLiteral("map.pdf"));
    struct Row {
        const char *name;
        const char *in, *out;
        const char *says;
        bool fullDisk = false;
    };
    const Row rows[] = {
        {"a palette is no draft", "kleuren.kzpk", "uit.pdf", "kleurpalet"},
        {"a kind that is not read", "keper.txt", "uit.pdf", "niet omgezet"},
        {"a file that is not there", "weg.kzpp", "uit.pdf", "weg.kzpp"},
        {"a broken pattern file", "kapot.kzpp", "uit.pdf", "kapot.kzpp"},
        {"a kind that is not written", "keper.kzpp", "uit.kzpk", "niet geschreven"},
        {"a picture kind that is not written", "keper.wif", "uit.bmp", "niet geschreven"},
        {"a folder by that name", "keper.kzpp", "map.pdf", "map.pdf"},
        {"a full disk, pattern file", "keper.wif", "uit.kzpp", "uit.kzpp", true},
        {"a full disk, picture", "keper.kzpp", "uit.png", "uit.png", true},
        {"a full disk, PDF", "keper.kzpp", "uit.pdf", "uit.pdf", true},
        {"a full disk, WIF", "keper.kzpp", "uit.wif", "uit.wif", true},
        {"a full disk, printout", "keper.wif", "uit.rtf", "uit.rtf", true},
    };
    const QByteArray old("oud bestand\n");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString out = path(row.out);
        if (!QFileInfo(out).isDir())
            writeBytes(out, old);
        ExportResult result;
        {
            std::optional<FullDisk> full;
            if (row.fullDisk)
                full.emplace();
            result = exportDraft(path(row.in), out);
        }
        EXPECT_FALSE(result.written);
        ASSERT_FALSE(result.messages.isEmpty());
        EXPECT_TRUE(result.messages.join(QLatin1Char('\n')).contains(QLatin1String(row.says)))
            << result.messages.join(QLatin1Char('\n')).toStdString();
        if (!QFileInfo(out).isDir()) {
            EXPECT_EQ(contentsOf(out), old);
            QFile::remove(out);
        }
    }
}

// The real program, started with no display of any kind.
class ZelkWithoutDisplay : public DraftExportTest {
  protected:
    struct Run {
        int exitCode;
        QString out, err;
    };

    Run zelk(const QStringList &arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(ZELK_BINARY), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }
};

TEST_F(ZelkWithoutDisplay, ConvertsAndReports) {
    const Run help = zelk({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--export <uit>"))) << help.out.toStdString();

    const Run pdf = zelk(
        {QStringLiteral("--export"), QStringLiteral("keper.pdf"), QStringLiteral("keper.wif")});
    EXPECT_EQ(pdf.exitCode, 0) << pdf.err.toStdString();
    EXPECT_EQ(pdf.err, QString());
    EXPECT_TRUE(contentsOf(path("keper.pdf")).startsWith("%PDF-"));

    const Run png = zelk({QStringLiteral("--export=ander.png"), QStringLiteral("ander.wif")});
    EXPECT_EQ(png.exitCode, 0) << png.err.toStdString();
    EXPECT_TRUE(png.err.contains(QStringLiteral("één trapper per combinatie")))
        << png.err.toStdString();
    EXPECT_FALSE(QImage(path("ander.png")).isNull());

    writeBytes(path("kleuren.wif"), "oud\n");
    const Run refused = zelk({QStringLiteral("--export"), QStringLiteral("kleuren.wif"),
                              QStringLiteral("kleuren.kzpk")});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("kleurpalet"))) << refused.err.toStdString();
    EXPECT_EQ(contentsOf(path("kleuren.wif")), QByteArray("oud\n"));

    const Run noFile = zelk({QStringLiteral("--export"), QStringLiteral("x.pdf")});
    EXPECT_NE(noFile.exitCode, 0);
    EXPECT_TRUE(noFile.err.contains(QStringLiteral("--export"))) << noFile.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("x.pdf")));
}

} // namespace
} // namespace zelk
