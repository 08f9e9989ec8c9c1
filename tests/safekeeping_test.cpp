// No change is dropped without asking: the save question before a draft is set aside, "Nieuw",
// the recovery copy and the list of recent files.
#include "designer/patroonvormer.h"
#include "designer/patroonvormerwindow.h"
#include "designer/recoverycopy.h"
#include "files/draftfilewriter.h"
#include "scripteddialogs.h"
#include "testaccess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace zelk {
namespace {

const auto quitQuestion = QStringLiteral("Quit|programma sluiten?");

// A designer with its own folder and scripted answers.
struct Desk {
    Desk() : designer(startupModel(), {1920, 1080}, dialogs) { designer.kiesaantallen(); }

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    void clickThreading(int c, int shaft) {
        designer.maakpatroon(10 + c * 10 + 5, 20 + shaft * 10 + 5);
    }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    Patroonvormer designer;
};

class Safekeeping : public testing::Test, public Desk {};

// Each command that sets the draft aside, with each answer to the save question.
TEST_F(Safekeeping, EveryGuardedCommandAsksAndObeysTheAnswer) {
    enum class Saved { No, ToItsFile, ThroughBewaarAls, Failed };
    struct Command {
        const char *name;
        std::function<bool(Desk &)> run; // true when the command went on
    };
    // Open and WIF importeren go on to their own file dialog (cancelled by the script); Nieuw
    // replaces the draft; quitting says yes.
    const Command commands[] = {
        {"Open",
         [](Desk &t) {
             t.designer.openfile();
             return !t.dialogs.requests.isEmpty() &&
                    t.dialogs.requests.last().types.value(0).label ==
                        QStringLiteral("patroon file");
         }},
        {"WIF importeren",
         [](Desk &t) {
             t.designer.wifimporteren();
             return !t.dialogs.requests.isEmpty() &&
                    t.dialogs.requests.last().title == QStringLiteral("+Zelk   WIF importeren");
         }},
        {"Nieuw",
         [](Desk &t) {
             t.designer.nieuw();
             return t.designer.model().draad[3] == WarpEnd{};
         }},
        {"quit", [](Desk &t) { return t.designer.on_totclosing(); }},
    };
    struct Answer {
        const char *name;
        SaveChoice choice;
        Saved saved;
        bool goesOn;
    };
    const Answer answers[] = {
        {"Bewaren, to the pattern's own file", SaveChoice::Save, Saved::ToItsFile, true},
        {"Bewaren without a file: Bewaar als", SaveChoice::Save, Saved::ThroughBewaarAls, true},
        {"Bewaren that fails", SaveChoice::Save, Saved::Failed, false},
        {"Niet bewaren", SaveChoice::Discard, Saved::No, true},
        {"Annuleren", SaveChoice::Cancel, Saved::No, false},
    };
    for (const Command &command : commands)
        for (const Answer &answer : answers) {
            SCOPED_TRACE(std::string(command.name) + ", " + answer.name);
            QTemporaryDir folder;
            const QString file = folder.filePath(QStringLiteral("mijn.kzpp"));
            Desk t;
            if (answer.saved == Saved::ToItsFile) {
                t.dialogs.fileNames = {file};
                t.designer.savefile();
            }
            t.clickThreading(3, 2);
            ASSERT_TRUE(t.designer.document().isModified());
            const DraftModel before = t.designer.model();
            t.dialogs.questions.clear();
            t.dialogs.requests.clear();
            t.dialogs.saveChoices = {answer.choice};
            if (answer.saved == Saved::ThroughBewaarAls)
                t.dialogs.fileNames = {file};
            if (answer.saved == Saved::Failed)
                t.dialogs.fileNames = {folder.filePath(QStringLiteral("geen/map.kzpp"))};

            const bool wentOn = command.run(t);

            EXPECT_EQ(t.dialogs.questions.value(0),
                      QStringLiteral("+Zelk|Wijzigingen in %1 bewaren?").arg(before.projnaam));
            EXPECT_EQ(t.dialogs.questions.size(), 1); // never also "programma sluiten?"
            EXPECT_EQ(wentOn, answer.goesOn);
            if (answer.saved == Saved::ToItsFile || answer.saved == Saved::ThroughBewaarAls) {
                QFile saved(file);
                ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
                EXPECT_EQ(saved.readAll().split('\n').value(57 + 2 * 3), QByteArray("1"));
            }
            if (answer.saved == Saved::Failed) {
                EXPECT_EQ(t.dialogs.errors.size(), 1);
            }
            if (!answer.goesOn) {
                EXPECT_EQ(t.designer.model(), before);
                EXPECT_TRUE(t.designer.document().isModified());
            }
        }
}

TEST_F(Safekeeping, WithoutChangesOnlyQuittingAsksItsOwnQuestion) {
    designer.nieuw();
    designer.openfile();
    designer.wifimporteren();
    EXPECT_EQ(dialogs.questions, QStringList());
    EXPECT_EQ(dialogs.requests.size(), 2);
    dialogs.answers = {true};
    EXPECT_TRUE(designer.on_totclosing());
    EXPECT_EQ(dialogs.questions, QStringList{quitQuestion});
}

TEST_F(Safekeeping, NieuwStartsAsTheProgramStarts) {
    const Patroonvormer fresh(startupModel(), {1920, 1080}, dialogs);
    dialogs.fileNames = {path("sjaal.kzpp")};
    clickThreading(5, 1);
    designer.sliders() = {6, 5, 120, 8};
    designer.kiesaantallen();
    designer.savefile();
    ASSERT_EQ(designer.model().projnaam, QStringLiteral("sjaal."));
    designer.nieuw();
    EXPECT_EQ(designer.model(), startupModel());
    EXPECT_EQ(designer.settings(), Settings());
    EXPECT_EQ(designer.sliders(), Settings());
    EXPECT_EQ(designer.filename(), QStringLiteral("/"));
    EXPECT_EQ(designer.windowTitle(), fresh.windowTitle());
    EXPECT_FALSE(designer.document().isModified());
    EXPECT_FALSE(designer.document().history().canUndo());
}

TEST_F(Safekeeping, TheTitleMarksUnsavedChanges) {
    PatroonvormerWindow window(designer);
    EXPECT_EQ(shownTitle(window), designer.windowTitle());
    clickThreading(2, 1);
    window.refreshFromDesigner();
    EXPECT_EQ(shownTitle(window), designer.windowTitle() + QLatin1Char('*'));
    dialogs.fileNames = {path("a.kzpp")};
    designer.savefile();
    window.refreshFromDesigner();
    EXPECT_EQ(shownTitle(window), designer.windowTitle());
    designer.document().undo(); // back before the save: a change again
    window.refreshFromDesigner();
    EXPECT_EQ(shownTitle(window), designer.windowTitle() + QLatin1Char('*'));
}

TEST_F(Safekeeping, RecoveryCopyIsKeptWhileChangesAreUnsaved) {
    const QString folder = path("herstel");
    {
        RecoveryCopy copy(designer, folder, 3600 * 1000, QStringLiteral("een"));
        copy.keep();
        EXPECT_FALSE(QFile::exists(copy.path())); // nothing unsaved yet
        clickThreading(4, 3);
        copy.keep();
        ASSERT_TRUE(QFile::exists(copy.path()));
        dialogs.fileNames = {path("b.kzpp")};
        designer.savefile();
        EXPECT_FALSE(QFile::exists(copy.path())); // a save takes it away
        clickThreading(5, 3);
        copy.keep();
        EXPECT_TRUE(QFile::exists(copy.path()));
    }
    // A clean end of the program takes it away too.
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.kzpp")}, QDir::Files), QStringList());
}

TEST_F(Safekeeping, ACopyLeftBehindIsOfferedOnceAndNeverARunningProgramsCopy) {
    const QString folder = path("herstel");
    dialogs.fileNames = {path("sjaal.kzpp")};
    designer.savefile();
    clickThreading(7, 2);
    RecoveryCopy running(designer, folder, 3600 * 1000, QStringLiteral("loopt"));
    running.keep();
    ASSERT_TRUE(QFile::exists(running.path()));

    // Another program starting now finds the copy locked by this one: nothing is offered.
    ScriptedDialogs otherDialogs;
    Patroonvormer other(startupModel(), {1920, 1080}, otherDialogs);
    other.kiesaantallen();
    EXPECT_FALSE(RecoveryCopy::offerLeftBehind(other, folder));
    EXPECT_EQ(otherDialogs.questions, QStringList());

    // A program that died left its copy and its lock behind, with no one holding it.
    const QString dead = QDir(folder).filePath(QStringLiteral("herstel-weg.kzpp"));
    ASSERT_TRUE(QFile::copy(running.path(), dead));
    ASSERT_TRUE(QFile::copy(running.path().chopped(5) + QStringLiteral(".namen"),
                            dead.chopped(5) + QStringLiteral(".namen")));
    otherDialogs.answers = {true};
    EXPECT_TRUE(RecoveryCopy::offerLeftBehind(other, folder));
    ASSERT_EQ(otherDialogs.questions.size(), 1);
    EXPECT_TRUE(
        otherDialogs.questions[0].contains(QStringLiteral("Er is een niet-bewaard ontwerp van ")));
    EXPECT_TRUE(otherDialogs.questions[0].endsWith(QStringLiteral(" gevonden. Terughalen?")));
    EXPECT_EQ(other.model().draad[7], designer.model().draad[7]);
    EXPECT_EQ(other.model().projnaam, QStringLiteral("sjaal."));
    EXPECT_EQ(other.filename(), path("sjaal.kzpp"));
    EXPECT_TRUE(other.document().isModified());
    EXPECT_FALSE(QFile::exists(dead));
    EXPECT_TRUE(QFile::exists(running.path()));

    // Refused, a copy left behind is deleted, and the draft stays as it was.
    ASSERT_TRUE(QFile::copy(running.path(), dead));
    otherDialogs.answers = {false};
    const DraftModel kept = other.model();
    EXPECT_FALSE(RecoveryCopy::offerLeftBehind(other, folder));
    EXPECT_FALSE(QFile::exists(dead));
    EXPECT_EQ(other.model(), kept);
}

TEST_F(Safekeeping, RecentFilesListTheLastEightNewestFirst) {
    QStringList names;
    for (int i = 0; i < 10; ++i) {
        names.prepend(dir.filePath(QStringLiteral("r%1.kzpp").arg(i)));
        dialogs.fileNames = {names.first()};
        designer.savefile();
    }
    EXPECT_EQ(designer.recentFiles().names(), names.mid(0, 8));
    // Opening one again brings it to the front, without the save question: nothing changed.
    designer.openRecent(names[5]);
    EXPECT_EQ(designer.recentFiles().names().first(), names[5]);
    EXPECT_EQ(designer.filename(), names[5]);
    EXPECT_EQ(dialogs.questions, QStringList());
    // A file that is gone gets a message and leaves the list.
    QFile::remove(names[2]);
    designer.openRecent(names[2]);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains(names[2]));
    EXPECT_FALSE(designer.recentFiles().names().contains(names[2]));
    EXPECT_EQ(designer.filename(), names[5]);
}

} // namespace
} // namespace zelk
