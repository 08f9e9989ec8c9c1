#include "core/designer/patroonvormer.h"
#include "core/designer/recoverycopy.h"
#include "core/files/draftfile.h"
#include "core/files/draftfilewriter.h"
#include "core/files/wifwriter.h"
#include "filebytes.h"
#include "sampletwill.h"
#include "scripteddialogs.h"
#include "testaccess.h"
#include "ui/canvas/canvaswidget.h"
#include "ui/designer/patroonvormerwindow.h"
#include "ui/designer/startup.h"
#include "ui/widgets/labeledslider.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace zelk {
namespace {

// What main() builds, with scripted answers in place of message boxes, started with the
// program's own arguments; with a recovery folder, its recovery copy keeps drafts there, and
// `script` answers what the start asks.
struct Program {
    explicit Program(const QStringList &arguments, const QString &recoveryFolder = QString(),
                     const std::function<void(ScriptedDialogs &)> &script = {}) {
        if (script)
            script(dialogs);
        const CommandLine commandLine =
            readCommandLine(QStringList{QStringLiteral("zelk")} + arguments);
        EXPECT_FALSE(commandLine.exitCode) << commandLine.answer.toStdString();
        if (!recoveryFolder.isEmpty())
            recovery = std::make_unique<RecoveryCopy>(designer, recoveryFolder, 3600 * 1000,
                                                      QStringLiteral("nu"));
        startDesigner(window, designer, commandLine.fileName, recovery.get());
    }

    ScriptedDialogs dialogs;
    Patroonvormer designer{startupModel(), {1920, 1080}, dialogs};
    PatroonvormerWindow window{designer};
    std::unique_ptr<RecoveryCopy> recovery;
};

DraftModel sampleDraft() {
    return sampleTwill(QStringLiteral("#aa3300"), QStringLiteral("#551900"));
}

class StartupTest : public testing::Test {
  protected:
    // Names on the command line are relative to the folder the program starts in.
    StartupTest() { QDir::setCurrent(folder); }
    ~StartupTest() override { QDir::setCurrent(previous); }

    QString path(const QString &name) const { return folder + QLatin1Char('/') + name; }

    void writeBytes(const QString &name, const QByteArray &bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).canonicalPath();
    const QString previous = QDir::currentPath();
};

struct Opened {
    const char *name;
    const char *argument; // as typed in the sample's folder
    bool wholeDraft;      // threading, treadling and tie-up as well as the threads
    bool thicknessKept;   // a WIF's thicknesses are scaled to the thickest
    Settings settings;
    const char *projnaam;
};

// A WIF knows no cell size, so the one in force stays; a palette leaves the draft's own parts.
const Opened opened[] = {
    {"pattern file", "keper.kzpp", true, true, sampleSettings, "keper."},
    {"palette file", "keper.kzpk", false, true, sampleSettings, "nieuw"},
    {"WIF file",
     "keper.wif",
     true,
     false,
     {.aantalschachten = 6, .aantaltrappers = 6, .aantaldraden = 40, .vakgr = Settings{}.vakgr},
     "keper"},
};

TEST_F(StartupTest, FileOnTheCommandLineOpensAsTheMenuWouldOpenIt) {
    const DraftModel sample = sampleDraft();
    ASSERT_TRUE(DraftFileWriter().write(path(QStringLiteral("keper.kzpp")), DraftFileKind::Pattern,
                                        sampleSettings, sample));
    ASSERT_TRUE(DraftFileWriter().write(path(QStringLiteral("keper.kzpk")), DraftFileKind::Palette,
                                        sampleSettings, sample));
    WifWriter wif;
    ASSERT_TRUE(wif.write(path(QStringLiteral("keper.wif")), sample, sampleSettings))
        << wif.errorString().toStdString();

    for (const Opened &row : opened) {
        SCOPED_TRACE(row.name);
        Program program({QString::fromLatin1(row.argument)});
        const Patroonvormer &designer = program.designer;
        EXPECT_EQ(program.dialogs.errors, QStringList());
        EXPECT_EQ(program.designer.filename(), path(QString::fromLatin1(row.argument)));
        EXPECT_EQ(designer.settings(), row.settings);
        EXPECT_EQ(designer.sliders(), row.settings);
        for (int t = 1; t <= 2; ++t) {
            EXPECT_EQ(designer.model().draadEigensch[t].colour, sample.draadEigensch[t].colour);
            if (row.thicknessKept) {
                EXPECT_EQ(designer.model().draadEigensch[t].thickness,
                          sample.draadEigensch[t].thickness);
            }
        }
        const DraftModel &expected = row.wholeDraft ? sample : startupModel();
        EXPECT_EQ(designer.model().draad, expected.draad);
        EXPECT_EQ(designer.model().inslag, expected.inslag);
        EXPECT_EQ(designer.model().trapper, expected.trapper);
        EXPECT_EQ(designer.model().projnaam, QString::fromLatin1(row.projnaam));

        // The window shows the opened draft: its title, its sliders and its drawdown.
        // A palette joins the draft in hand: a change not yet saved.
        EXPECT_EQ(shownTitle(program.window),
                  designer.windowTitle() + (row.wholeDraft ? QString() : QStringLiteral("*")));
        EXPECT_EQ(program.window.sliders()[0]->value(), row.settings.vakgr);
        EXPECT_EQ(program.window.sliders()[1]->value(), row.settings.aantalschachten);
        EXPECT_EQ(program.window.sliders()[3]->value(), row.settings.aantaldraden);
        EXPECT_TRUE(program.window.isVisible());
    }
}

struct Refused {
    const char *name;
    const char *fileName;
    QByteArray content;  // empty: no such file
    const char *message; // %1 is the full path
};

const Refused refused[] = {
    {"damaged pattern file", "kapot.kzpp", "Datafile\nversie 1.0\nKZPX\n",
     "Het bestand \"%1\" is niet geopend: regel 3 (\"KZPX\") is geen \"KZPP\" of \"KZPK\"; dit "
     "is geen patroonfile of kleurpalet. Het ontwerp is niet veranderd."},
    {"damaged WIF file", "kapot.wif", "[WEAVING]\nShafts=4\n",
     "Het WIF bestand %1 is niet ingelezen: dit is geen WIF bestand: de sectie [WIF] "
     "ontbreekt. Het ontwerp is niet veranderd."},
    {"missing file",
     "weg.kzpk",
     {},
     "Het bestand \"%1\" is niet geopend: het kan niet worden gelezen (het bestand of de map "
     "bestaat niet). Het ontwerp is niet veranderd."},
    {"file of another kind", "foto.png", "\x89PNG",
     "Het bestand \"%1\" is niet geopend: +Zelk opent patroonfiles (.kzpp), kleurpaletten "
     "(.kzpk), WIF bestanden (.wif), Fiberworks bestanden (.dtx) en WeavePoint bestanden "
     "(.wpo). Het ontwerp is niet veranderd."},
    {"pattern name in capitals", "KEPER.KZPP", "Datafile\nversie 1.0\nKZPP\n",
     "Het bestand \"%1\" is niet geopend: +Zelk opent patroonfiles (.kzpp), kleurpaletten "
     "(.kzpk), WIF bestanden (.wif), Fiberworks bestanden (.dtx) en WeavePoint bestanden "
     "(.wpo). Het ontwerp is niet veranderd."},
};

TEST_F(StartupTest, FileThatCannotBeOpenedIsNamedAndTheStartUpDraftStays) {
    Program untouched({});
    for (const Refused &row : refused) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.fileName);
        if (!row.content.isEmpty())
            writeBytes(name, row.content);
        const QString message = QString::fromUtf8(row.message).arg(path(name));
        Program program({path(name)});
        EXPECT_EQ(program.dialogs.errors, QStringList{message});
        EXPECT_EQ(program.designer.model(), untouched.designer.model());
        EXPECT_EQ(program.designer.settings(), untouched.designer.settings());
        EXPECT_EQ(shownTitle(program.window), shownTitle(untouched.window));
        EXPECT_EQ(program.designer.resultaat1().image(), untouched.designer.resultaat1().image());
        EXPECT_TRUE(program.window.isVisible());
    }
}

// A crashed run on crash.kzpp left a changed draft behind; the program starts again on that file
// (a double click in the file manager).
TEST_F(StartupTest, ADraftTakenBackIsNotThrownAwayByTheFileNamedOnTheCommandLine) {
    struct Row {
        const char *name;
        bool takeBack;                    // the answer to "Terughalen?"
        std::optional<SaveChoice> choice; // the answer to the save question, when asked
        bool recoveredInHand;             // else the file's own draft
        bool savedToTheFile;              // the recovered draft went to crash.kzpp
    };
    const Row rows[] = {
        {"Terughalen, then Annuleren", true, SaveChoice::Cancel, true, false},
        {"Terughalen, then Niet bewaren", true, SaveChoice::Discard, false, false},
        {"Terughalen, then Bewaren", true, SaveChoice::Save, true, true},
        {"not taken back", false, std::nullopt, false, false},
    };
    const QString file = path(QStringLiteral("crash.kzpp"));
    const QString folder = path(QStringLiteral("herstel"));
    const DraftModel onDisk = sampleDraft();
    DraftModel changed = sampleDraft();
    changed.draad[2] = {2, 5};
    changed.projnaam = QStringLiteral("crash.");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QDir(folder).removeRecursively();
        ASSERT_TRUE(DraftFileWriter().write(file, DraftFileKind::Pattern, sampleSettings, onDisk));
        const QByteArray fileBefore = contentsOf(file);
        QDir().mkpath(folder);
        writeBytes(QStringLiteral("herstel/herstel-weg.kzpp"),
                   DraftFileWriter::text(DraftFileKind::Pattern, sampleSettings, changed));
        writeBytes(QStringLiteral("herstel/herstel-weg.namen"),
                   (file + QStringLiteral("\ncrash.\n")).toUtf8());

        Program program({QStringLiteral("crash.kzpp")}, folder, [&](ScriptedDialogs &dialogs) {
            dialogs.answers = {row.takeBack};
            if (row.choice)
                dialogs.saveChoices = {*row.choice};
        });
        const Patroonvormer &designer = program.designer;

        QStringList asked{program.dialogs.questions.value(0)};
        if (row.choice)
            asked << QStringLiteral("+Zelk|Wijzigingen in crash bewaren?");
        EXPECT_EQ(program.dialogs.questions, asked);
        EXPECT_EQ(program.dialogs.errors, QStringList());
        EXPECT_EQ(designer.model().draad, (row.recoveredInHand ? changed : onDisk).draad);
        EXPECT_EQ(designer.filename(), file);
        EXPECT_EQ(shownTitle(program.window),
                  designer.windowTitle() + (row.recoveredInHand && !row.savedToTheFile
                                                ? QStringLiteral("*")
                                                : QString()));
        EXPECT_EQ(designer.windowTitle().endsWith(QStringLiteral(" crash")), true);
        if (row.savedToTheFile)
            EXPECT_EQ(contentsOf(file),
                      DraftFileWriter::text(DraftFileKind::Pattern, designer.settings(), changed));
        else
            EXPECT_EQ(contentsOf(file), fileBefore);
        // The copy lives on only while its draft is in hand and unsaved.
        const bool copyKept = row.recoveredInHand && !row.savedToTheFile;
        EXPECT_EQ(QFile::exists(program.recovery->path()), copyKept);
        EXPECT_FALSE(QFile::exists(QStringLiteral("herstel/herstel-weg.kzpp")));
        EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.kzpp")}, QDir::Files).size(),
                  copyKept ? 1 : 0);
    }
}

// What the start asks (a draft left behind, a file that cannot be opened) comes over the window
// shown, made active and placed inside the screen, not before it.
TEST_F(StartupTest, QuestionsAtTheStartComeOverTheWindowShownAndPlaced) {
    const QString folder = path(QStringLiteral("herstel"));
    QDir().mkpath(folder);
    writeBytes(QStringLiteral("herstel/herstel-weg.kzpp"),
               DraftFileWriter::text(DraftFileKind::Pattern, sampleSettings, sampleDraft()));
    writeBytes(QStringLiteral("herstel/herstel-weg.namen"), QByteArray("\nnieuw\n"));
    ScriptedDialogs dialogs;
    Patroonvormer designer(startupModel(), {1920, 1080}, dialogs);
    PatroonvormerWindow window(designer);
    QStringList seen;
    dialogs.whenAsked = [&] {
        const QWindow *handle = window.windowHandle();
        const QRect available = window.screen()->availableGeometry();
        seen << QStringLiteral("%1 %2 %3 %4")
                    .arg(window.isVisible())
                    .arg(handle && handle->isExposed())
                    .arg(window.isActiveWindow())
                    .arg(available.contains(window.frameGeometry()));
    };
    dialogs.answers = {false}; // "Nee" to the draft left behind
    RecoveryCopy recovery(designer, folder, 3600 * 1000, QStringLiteral("nu"));
    startDesigner(window, designer, path(QStringLiteral("weg.kzpp")), &recovery);
    ASSERT_EQ(dialogs.questions.size(), 1);
    ASSERT_EQ(dialogs.errors.size(), 1);
    // Shown, exposed, active, inside the screen: at the question, then at the message.
    EXPECT_EQ(seen.join(QLatin1Char(',')).toStdString(), "1 1 1 1,1 1 1 1");
}

// A click on the window while it is shown and placed, before the file named on the command line
// is in, is no edit: no question about changes to "nieuw", and the file's draft as it was saved.
TEST_F(StartupTest, TheWindowTakesNoEditsBeforeTheNamedFileIsIn) {
    const DraftModel sample = sampleDraft();
    ASSERT_TRUE(DraftFileWriter().write(path(QStringLiteral("keper.kzpp")), DraftFileKind::Pattern,
                                        sampleSettings, sample));
    ScriptedDialogs dialogs;
    Patroonvormer designer(startupModel(), {1920, 1080}, dialogs);
    PatroonvormerWindow window(designer);
    bool clicked = false;
    // A threading cell and a treadling cell, as soon as the start lets events through.
    QTimer::singleShot(0, &window, [&] {
        const DraftGeometry g = designer.geometry();
        QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, {}, QPoint(15, 25));
        QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, {},
                          QPoint(g.XminInslag + 5, g.YminInslag + 5));
        clicked = true;
    });
    startDesigner(window, designer, path(QStringLiteral("keper.kzpp")), nullptr);
    ASSERT_TRUE(clicked);
    EXPECT_EQ(dialogs.questions, QStringList());
    EXPECT_EQ(designer.filename(), path(QStringLiteral("keper.kzpp")));
    EXPECT_EQ(designer.model().draad, sample.draad);
    EXPECT_EQ(designer.model().inslag, sample.inslag);
    EXPECT_TRUE(window.isEnabled());
}

struct Arguments {
    const char *name;
    QStringList arguments;
    std::optional<int> exitCode;
    QString fileName; // as expected: a relative one is taken from the working folder
    QStringList answerHolds;
};

TEST_F(StartupTest, CommandLine) {
    const QString version = QStringLiteral(ZELK_PROJECT_VERSION);
    const Arguments rows[] = {
        {"no file", {}, std::nullopt, {}, {}},
        {"relative name",
         {QStringLiteral("map/../keper.kzpp")},
         std::nullopt,
         QStringLiteral("keper.kzpp"),
         {}},
        {"absolute name",
         {QStringLiteral("/tmp/x.wif")},
         std::nullopt,
         QStringLiteral("/tmp/x.wif"),
         {}},
        {"version",
         {QStringLiteral("--version")},
         0,
         {},
         {QStringLiteral("zelk %1\n").arg(version)}},
        {"help",
         {QStringLiteral("--help")},
         0,
         {},
         {QStringLiteral("[bestand]"), QStringLiteral("--version"), QStringLiteral("bestand"),
          QStringLiteral(".kzpp"), QStringLiteral(".kzpk"), QStringLiteral(".wif")}},
        {"unknown option",
         {QStringLiteral("--kleur")},
         1,
         {},
         {QStringLiteral("zelk: "), QStringLiteral("kleur")}},
        {"two files",
         {QStringLiteral("a.kzpp"), QStringLiteral("b.kzpp")},
         1,
         {},
         {QStringLiteral("zelk: geef hoogstens één bestand om te openen.\n")}},
    };
    for (const Arguments &row : rows) {
        SCOPED_TRACE(row.name);
        const CommandLine line =
            readCommandLine(QStringList{QStringLiteral("zelk")} + row.arguments);
        EXPECT_EQ(line.exitCode, row.exitCode);
        const bool relative = !row.fileName.isEmpty() && !row.fileName.startsWith(QLatin1Char('/'));
        EXPECT_EQ(line.fileName, relative ? path(row.fileName) : row.fileName);
        for (const QString &part : row.answerHolds)
            EXPECT_TRUE(line.answer.contains(part)) << line.answer.toStdString();
        if (row.answerHolds.isEmpty()) {
            EXPECT_EQ(line.answer, QString());
        }
    }
}

// Qt's own dialogs speak Dutch with the rest of the program, whatever the system's language.
TEST(DutchQtTexts, FileDialogAndQuestionButtons) {
    setUpApplication(*QCoreApplication::instance());

    QMessageBox question(QMessageBox::Question, QStringLiteral("Quit"),
                         QStringLiteral("programma sluiten?"),
                         QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(question.button(QMessageBox::Cancel)->text(), QStringLiteral("Annuleren"));

    QFileDialog dialog(nullptr, QStringLiteral("+Zelk kies file"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QStringList shown;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        shown << label->text();
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        shown << button->text();
    for (const char *english : {"Look in:", "File &name:", "Files of type:", "&Open", "Cancel"})
        EXPECT_FALSE(shown.contains(QLatin1String(english))) << english;
    for (const char *dutch : {"Zoeken in:", "Bestands&naam:", "&Openen", "Annuleren"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(dutch)))
            << dutch << " not in " << shown.join(QLatin1Char('|')).toStdString();
    // Qt's catalogue lacks the name of the type column's folders; we add it.
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("Map"));
}

} // namespace
} // namespace zelk
