#include "core/designer/draftexport.h"
#include "core/designer/patroonvormer.h"
#include "core/files/draftfile.h"
#include "core/files/draftfilewriter.h"
#include "core/files/draftprintout.h"
#include "core/files/picturewriter.h"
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

#include <cstdio>
#include <optional>

namespace zelk {
namespace {

// The sample twill with a near-white weft.
DraftModel sampleDraft() {
    DraftModel m = sampleTwill(QStringLiteral("#fafaf5"), QStringLiteral("#7d7d7a"));
    m.projnaam = QStringLiteral("keper");
    return m;
}

// A draft of 4,000 ends by 4,000 picks on every shaft and treadle, at a cell size: too large a
// picture at the start-up cell size, and one that fits at the smallest.
QByteArray bigDraft(int cellSize) {
    return DraftFileWriter::text(DraftFileKind::Pattern,
                                 Settings{.aantalschachten = maxShafts,
                                          .aantaltrappers = maxTreadles,
                                          .aantaldraden = 4000,
                                          .vakgr = cellSize,
                                          .aantalinslagen = 4000},
                                 startupModel());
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

// What the conversion reads and writes, named in full where it refuses a name, and the file it
// converts never written over, by whatever path it is named.
TEST_F(DraftExportTest, RefusalsNameWhatItReadsAndWrites) {
    writeBytes(path("kleuren.kzpk"),
               DraftFileWriter::text(DraftFileKind::Palette, sampleSettings, sampleDraft()));
    QDir(dir.path()).mkdir(QStringLiteral("map"));
    QFile::link(path("keper.wif"), path("link.wif"));
    const auto unknownInput = QStringLiteral(
        "Het bestand \"%1\" is niet omgezet: +Zelk zet patroonfiles (.kzpp), WIF bestanden "
        "(.wif), Fiberworks bestanden (.dtx) en WeavePoint bestanden (.wpo) om.");
    const auto unknownOutput = QStringLiteral(
        "\"%2\" is niet geschreven: +Zelk schrijft een patroonfile (.kzpp), een WIF bestand "
        "(.wif), een plaatje (.png, .jpg), een PDF (.pdf) of de binding als tekst (.rtf, .txt).");
    const auto sameFile = QStringLiteral("\"%2\" is niet geschreven: het is het bestand dat wordt "
                                         "omgezet (\"%1\"). Kies een andere naam om naar te "
                                         "schrijven.");
    struct Row {
        const char *name;
        const char *in, *out;
        QString says;
    };
    const Row rows[] = {
        {"a kind that is not read", "keper.txt", "uit.pdf", unknownInput},
        {"a palette", "kleuren.kzpk", "uit.pdf",
         QStringLiteral("Het bestand \"%1\" is niet omgezet: een kleurpalet (.kzpk) is geen heel "
                        "ontwerp. Open het in +Zelk bij een patroon.")},
        {"a kind that is not written", "keper.kzpp", "uit.bmp", unknownOutput},
        {"a picture name in capitals", "keper.kzpp", "uit.PNG", unknownOutput},
        {"a palette is not written", "keper.kzpp", "uit.kzpk", unknownOutput},
        {"the file it converts", "keper.wif", "keper.wif", sameFile},
        {"the same file by another path", "keper.wif", "map/../keper.wif", sameFile},
        {"the same file through a link", "keper.wif", "link.wif", sameFile},
        {"the pattern file it converts", "keper.kzpp", "keper.kzpp", sameFile},
    };
    const QByteArray wif = contentsOf(path("keper.wif"));
    const QByteArray pattern = contentsOf(path("keper.kzpp"));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString in = path(row.in), out = path(row.out);
        const ExportResult result = exportDraft(in, out);
        EXPECT_FALSE(result.written);
        EXPECT_EQ(result.messages, QStringList{QString(row.says)
                                                   .replace(QLatin1String("%1"), in)
                                                   .replace(QLatin1String("%2"), out)});
        EXPECT_EQ(contentsOf(path("keper.wif")), wif);
        EXPECT_EQ(contentsOf(path("keper.kzpp")), pattern);
    }
}

// A picture larger than a picture can be is never painted: the weaver may make it at a smaller
// cell size, for the picture alone; without a window it is refused. The old file stays.
TEST_F(DraftExportTest, TooLargeAPictureOffersASmallerCellSize) {
    writeBytes(path("groot.kzpp"), bigDraft(10));
    const QByteArray old("oud plaatje\n");
    for (const char *name : {"groot.png", "groot.jpg"}) {
        SCOPED_TRACE(name);
        const QString out = path(name);
        writeBytes(out, old);
        const ExportResult refused = exportDraft(path("groot.kzpp"), out);
        EXPECT_FALSE(refused.written);
        const QString said = refused.messages.join(QLatin1Char('\n'));
        for (const char *part :
             {"40.388 × 40.415 beeldpunten", "kleinere vakgrootte voor het plaatje",
              "(hoogstens 4)", "PDF (.pdf)"})
            EXPECT_TRUE(said.contains(QString::fromUtf8(part))) << said.toStdString();
        EXPECT_EQ(contentsOf(out), old);

        OpenedInTheWindow opened(path("groot.kzpp"));
        opened.dialogs.fileNames.push_back(out);
        opened.designer.savefile();
        ASSERT_EQ(opened.dialogs.numberQuestions.size(), 1);
        const ScriptedDialogs::NumberQuestion &asked = opened.dialogs.numberQuestions.first();
        EXPECT_EQ(asked.question, refused.messages.value(0));
        EXPECT_EQ(asked.value, smallestCellSize);
        EXPECT_EQ(asked.min, smallestCellSize);
        EXPECT_EQ(asked.max, smallestCellSize);
        // Cancelled: nothing written, nothing else said, the draft's cell size as it was.
        EXPECT_EQ(opened.dialogs.errors, QStringList());
        EXPECT_EQ(contentsOf(out), old);
        EXPECT_EQ(opened.designer.settings().vakgr, 10);
        EXPECT_EQ(opened.designer.pictureSize(smallestCellSize), QSize(16196, 16223));
    }
}

// The picture at another cell size is the one a draft of that cell size shows, in the view shown;
// the draft in hand keeps its settings and its canvas.
TEST_F(DraftExportTest, PictureAtAnotherCellSize) {
    const int cellSize = sampleSettings.vakgr == 6 ? 8 : 6;
    for (const bool blackWhite : {false, true}) {
        SCOPED_TRACE(blackWhite ? "black and white" : "standard");
        OpenedInTheWindow opened(path("keper.kzpp"));
        OpenedInTheWindow zoomed(path("keper.kzpp"));
        zoomed.designer.zoom(cellSize);
        if (blackWhite) {
            opened.designer.TekenZwW();
            zoomed.designer.TekenZwW();
        }
        const QImage before = opened.designer.wholePicture();
        const QImage picture = opened.designer.pictureAt(cellSize);
        EXPECT_EQ(picture.size(), opened.designer.pictureSize(cellSize));
        EXPECT_TRUE(picture == zoomed.designer.wholePicture());
        EXPECT_EQ(opened.designer.settings().vakgr, sampleSettings.vakgr);
        EXPECT_FALSE(opened.designer.document().isModified());
        EXPECT_TRUE(opened.designer.wholePicture() == before);
    }
}

// The real program, started with no display of any kind.
class ZelkWithoutDisplay : public DraftExportTest {
  protected:
    struct Run {
        int exitCode;
        QString out, err;
    };

    Run zelk(const QStringList &arguments) { return run(QStringLiteral(ZELK_BINARY), arguments); }
    // The program started by a shell script, as "$0", for names the shell makes of bytes.
    Run inShell(const QString &script) {
        return run(QStringLiteral("sh"),
                   {QStringLiteral("-c"), script, QStringLiteral(ZELK_BINARY)});
    }

    Run run(const QString &program, const QStringList &arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir.path());
        process.start(program, arguments);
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

// A file named on the command line is written under exactly that name, or nothing is written and
// the run ends in 1; so is the file converted, and a second --export is no silent choice.
TEST_F(ZelkWithoutDisplay, WritesTheNamedFileOrNone) {
    const QByteArray latin1Name = QFile::encodeName(dir.path()) + "/oud\xe9.wif";
    std::FILE *old = std::fopen(latin1Name.constData(), "w");
    ASSERT_NE(old, nullptr);
    std::fputs("oud\n", old);
    std::fclose(old);
    QDir(dir.path()).mkdir(QStringLiteral("map"));
    struct Row {
        const char *name;
        const char *arguments; // after the program, as the shell reads them
        int exitCode;
        const char *says;    // part of standard error
        const char *written; // the file written, or nullptr
    };
    const Row rows[] = {
        {"a name to write that is no text", R"sh(--export "$(printf 'oud\351.wif')" keper.kzpp)sh",
         1, "tekenset", nullptr},
        {"a name to read that is no text", R"sh(--export uit.pdf "$(printf 'in\351.kzpp')")sh", 1,
         "tekenset", nullptr},
        {"--export twice", "--export a.pdf --export b.pdf keper.kzpp", 1, "--export", nullptr},
        {"the file converted", "--export keper.wif keper.wif", 1, "omgezet", nullptr},
        {"the file converted by another path", "--export map/../keper.wif ./keper.wif", 1,
         "omgezet", nullptr},
        {"a name in the system's encoding", "--export 'oud€.wif' keper.kzpp", 0, nullptr,
         "oud€.wif"},
    };
    const QByteArray wif = contentsOf(path("keper.wif"));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        const Run run = inShell(QStringLiteral("exec \"$0\" ") + QString::fromUtf8(row.arguments));
        EXPECT_EQ(run.exitCode, row.exitCode) << run.err.toStdString();
        if (row.says) {
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(row.says))) << run.err.toStdString();
        }
        QStringList after = QDir(dir.path()).entryList(QDir::Files);
        if (row.written) {
            EXPECT_TRUE(after.removeOne(QString::fromUtf8(row.written)));
            QFile::remove(path(QString::fromUtf8(row.written)));
        }
        EXPECT_EQ(after, before);
        EXPECT_EQ(contentsOf(path("keper.wif")), wif);
        std::FILE *kept = std::fopen(latin1Name.constData(), "r");
        ASSERT_NE(kept, nullptr);
        char line[8] = {};
        EXPECT_STREQ(std::fgets(line, sizeof line, kept), "oud\n");
        std::fclose(kept);
    }
    // The temporary folder cannot name it to remove it.
    std::remove(latin1Name.constData());
}

#if defined(__SANITIZE_ADDRESS__)
#define ZELK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELK_ADDRESS_SANITIZER 1
#endif
#endif

// Where memory is short, a picture is refused, never painted into nothing: the run says so and
// ends in 1, and the old file stays. A gigabyte of address space holds the program and a picture
// of the sample, not a picture of a big draft even at the smallest cell size.
TEST_F(ZelkWithoutDisplay, PictureWithoutMemoryForIt) {
#ifdef ZELK_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#endif
    writeBytes(path("groot.kzpp"), bigDraft(10));
    writeBytes(path("klein.kzpp"), bigDraft(smallestCellSize));
    struct Row {
        const char *name;
        const char *in, *out;
        int exitCode;
        const char *says; // nullptr for nothing
    };
    const Row rows[] = {
        {"the sample", "keper.kzpp", "keper.png", 0, nullptr},
        {"a big draft", "groot.kzpp", "groot.png", 1, "40.388 × 40.415 beeldpunten"},
        {"a big draft at the smallest cell size", "klein.kzpp", "klein.png", 1,
         "16.196 × 16.223 beeldpunten, meer dan er nu geheugen voor is"},
    };
    const QByteArray old("oud plaatje\n");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        writeBytes(path(row.out), old);
        const Run run = inShell(QStringLiteral("ulimit -v 1048576 && exec \"$0\" --export %1 %2")
                                    .arg(QLatin1String(row.out), QLatin1String(row.in)));
        EXPECT_EQ(run.exitCode, row.exitCode) << run.err.toStdString();
        if (row.says) {
            EXPECT_TRUE(run.err.contains(QString::fromUtf8(row.says))) << run.err.toStdString();
            EXPECT_EQ(contentsOf(path(row.out)), old);
        } else {
            EXPECT_FALSE(QImage(path(row.out)).isNull()) << run.err.toStdString();
        }
    }
}

} // namespace
} // namespace zelk
