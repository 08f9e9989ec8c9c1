// No change is dropped without asking: the save question before a draft is set aside, "Nieuw",
// the recovery copy and the list of recent files.
#include "core/designer/patroonvormer.h"
#include "core/designer/recoverycopy.h"
#include "core/files/draftfilewriter.h"
#include "draftcells.h"
#include "filebytes.h"
#include "fulldisk.h"
#include "scripteddialogs.h"
#include "testaccess.h"
#include "ui/designer/patroonvormerwindow.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace zelk {
namespace {

const auto quitQuestion = QStringLiteral("Quit|programma sluiten?");

// A designer with its own folder and scripted answers.
struct Desk {
    Desk() : designer(startupModel(), {1920, 1080}, dialogs) { designer.kiesaantallen(); }

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    void clickThreading(int c, int shaft) { zelk::clickThreading(designer, c, shaft); }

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

            // The question names the draft as the title does, without the name's last dot.
            EXPECT_EQ(t.dialogs.questions.value(0),
                      QStringLiteral("+Zelk|Wijzigingen in %1 bewaren?")
                          .arg(QString(before.projnaam).remove(QLatin1Char('.'))));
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
    designer.sliders() = {
        .aantalschachten = 6, .aantaltrappers = 5, .aantaldraden = 120, .vakgr = 8};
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
    EXPECT_EQ(shownTitle(window), designer.windowTitle() + QLatin1Char('*'));
    dialogs.fileNames = {path("a.kzpp")};
    designer.savefile();
    EXPECT_EQ(shownTitle(window), designer.windowTitle());
    designer.document().undo(); // back before the save: a change again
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
    RecoveryCopy otherCopy(other, folder, 3600 * 1000, QStringLiteral("ander"));
    EXPECT_FALSE(otherCopy.offerLeftBehind());
    EXPECT_EQ(otherDialogs.questions, QStringList());

    // A program that died left its copy and its lock behind, with no one holding it.
    const QString dead = QDir(folder).filePath(QStringLiteral("herstel-weg.kzpp"));
    ASSERT_TRUE(QFile::copy(running.path(), dead));
    ASSERT_TRUE(QFile::copy(running.path().chopped(5) + QStringLiteral(".namen"),
                            dead.chopped(5) + QStringLiteral(".namen")));
    otherDialogs.answers = {true};
    EXPECT_TRUE(otherCopy.offerLeftBehind());
    ASSERT_EQ(otherDialogs.questions.size(), 1);
    EXPECT_TRUE(
        otherDialogs.questions[0].contains(QStringLiteral("Er is een niet-bewaard ontwerp van ")));
    EXPECT_TRUE(otherDialogs.questions[0].endsWith(QStringLiteral(" gevonden. Terughalen?")));
    EXPECT_EQ(other.model().draad[7], designer.model().draad[7]);
    EXPECT_EQ(other.model().projnaam, QStringLiteral("sjaal."));
    EXPECT_EQ(other.filename(), path("sjaal.kzpp"));
    EXPECT_TRUE(other.document().isModified());
    EXPECT_FALSE(QFile::exists(dead));
    EXPECT_TRUE(QFile::exists(otherCopy.path())); // the draft taken back, until it is saved
    EXPECT_TRUE(QFile::exists(running.path()));

    // Refused, a copy left behind is deleted, and the draft stays as it was.
    ASSERT_TRUE(QFile::copy(running.path(), dead));
    otherDialogs.answers = {false};
    const DraftModel kept = other.model();
    EXPECT_FALSE(otherCopy.offerLeftBehind());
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

// A copy that a crashed run left behind, as it leaves it: the draft, and the names beside it.
void leaveCopy(const QString &folder, const char *id, const QByteArray &draft, const QString &names,
               const QDateTime &when) {
    QDir().mkpath(folder);
    const QString copy =
        QDir(folder).filePath(QStringLiteral("herstel-%1.kzpp").arg(QLatin1String(id)));
    writeBytes(copy, draft);
    writeBytes(copy.chopped(5) + QStringLiteral(".namen"), names.toUtf8());
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

TEST_F(Safekeeping, ADamagedCopyHidesNoGoodOneAndEachIsNamedByItsDraft) {
    const QString folder = path("herstel");
    DraftModel good = startupModel();
    good.draad[3] = {2, 1};
    const QByteArray goodText = DraftFileWriter::text(DraftFileKind::Pattern, Settings(), good);
    const QDateTime older = QDateTime::currentDateTime().addSecs(-3600);
    const QDateTime newer = QDateTime::currentDateTime().addSecs(-60);
    const auto shown = [](const QDateTime &when) {
        return QLocale(QLocale::Dutch).toString(when, QStringLiteral("d MMMM yyyy, HH:mm"));
    };
    struct Row {
        const char *name;
        QString names; // the file and project lines beside the good copy
        bool takeBack;
        QString described;
    };
    const Row rows[] = {
        {"saved draft, taken back", path("sjaal.kzpp") + QStringLiteral("\nsjaal.\n"), true,
         QStringLiteral("sjaal (sjaal.kzpp), ") + shown(older)},
        {"draft never saved, refused", QStringLiteral("/\nnieuw\n"), false,
         QStringLiteral("nieuw (nog niet bewaard), ") + shown(older)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QDir(folder).removeRecursively();
        leaveCopy(folder, "oud", goodText, row.names, older);
        leaveCopy(folder, "kapot", "Datafile\nversie 1.0\nKZPP\nrommel\n", row.names, newer);
        ScriptedDialogs otherDialogs;
        Patroonvormer other(startupModel(), {1920, 1080}, otherDialogs);
        other.kiesaantallen();
        RecoveryCopy copy(other, folder, 3600 * 1000, QStringLiteral("nu"));
        otherDialogs.answers = {row.takeBack};

        EXPECT_EQ(copy.offerLeftBehind(), row.takeBack);

        EXPECT_EQ(otherDialogs.questions,
                  QStringList{QStringLiteral("+Zelk   herstel|Er is een niet-bewaard ontwerp van "
                                             "%1 gevonden. Terughalen?")
                                  .arg(row.described)});
        EXPECT_EQ(other.model().draad[3], row.takeBack ? good.draad[3] : WarpEnd{});
        EXPECT_EQ(other.document().isModified(), row.takeBack);
        EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("herstel-oud.kzpp"))));
        // The damaged copy stays for another try, and asks nothing.
        EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("herstel-kapot.kzpp"))));
        EXPECT_EQ(otherDialogs.errors, QStringList());
    }
}

TEST_F(Safekeeping, WithoutAPlaceForTheCopyTheWeaverIsToldOnce) {
    struct Row {
        const char *name;
        bool fileInTheWay; // a file where the folder belongs
        bool fullDisk;
        const char *reason;
    };
    const Row rows[] = {
        {"folder cannot be made", true, false, "de map bestaat niet"},
        {"full disk", false, true, "het bestand wordt te groot"}, // a file-size limit
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("herstel"));
        if (row.fileInTheWay)
            writeBytes(folder, "geen map");
        Desk t;
        RecoveryCopy copy(t.designer, folder, 3600 * 1000, QStringLiteral("een"));
        {
            std::optional<FullDisk> full;
            if (row.fullDisk)
                full.emplace();
            t.clickThreading(4, 3);
            copy.keep();
            t.clickThreading(5, 3);
            copy.keep();
        }
        EXPECT_FALSE(QFile::exists(copy.path()));
        EXPECT_EQ(t.dialogs.errors,
                  QStringList{QStringLiteral("Er kan geen herstelkopie bewaard worden in %1 (%2); "
                                             "bewaar zelf geregeld.")
                                  .arg(folder, QString::fromUtf8(row.reason))});
    }
}

// Two programs on one file: each read it, the second saved a change, then the first saves.
TEST_F(Safekeeping, BewaarAsksBeforeOverwritingAFileChangedBehindItsBack) {
    struct Row {
        const char *name;
        ChangedFileChoice choice;
    };
    const Row rows[] = {
        {"Bewaren", ChangedFileChoice::Save},
        {"Bewaar als", ChangedFileChoice::SaveAs},
        {"Annuleren", ChangedFileChoice::Cancel},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        const QString shared = folder.filePath(QStringLiteral("gedeeld.kzpp"));
        const QString elsewhere = folder.filePath(QStringLiteral("ander.kzpp"));
        ASSERT_TRUE(
            DraftFileWriter().write(shared, DraftFileKind::Pattern, Settings(), startupModel()));
        Desk first, second;
        ASSERT_TRUE(first.designer.openDraftFile(shared));
        ASSERT_TRUE(second.designer.openDraftFile(shared));
        second.clickThreading(2, 3);
        second.designer.savefileas();
        EXPECT_EQ(second.dialogs.questions, QStringList()); // its own file, as it read it
        const QByteArray secondsWork = contentsOf(shared);

        first.clickThreading(5, 1);
        first.dialogs.changedFileChoices = {row.choice};
        first.dialogs.fileNames = {elsewhere};
        first.designer.savefileas();

        EXPECT_EQ(first.dialogs.questions,
                  QStringList{QStringLiteral("+Zelk|Het bestand gedeeld.kzpp is intussen buiten "
                                             "+Zelk veranderd. Toch bewaren?")});
        const QByteArray firstsWork = DraftFileWriter::text(
            DraftFileKind::Pattern, first.designer.settings(), first.designer.model());
        switch (row.choice) {
        case ChangedFileChoice::Save:
            EXPECT_EQ(contentsOf(shared), firstsWork);
            EXPECT_FALSE(first.designer.document().isModified());
            // What it wrote is what it knows now: the next "Bewaar" asks nothing.
            first.clickThreading(6, 1);
            first.designer.savefileas();
            EXPECT_EQ(first.dialogs.questions.size(), 1);
            break;
        case ChangedFileChoice::SaveAs:
            EXPECT_EQ(contentsOf(shared), secondsWork);
            EXPECT_EQ(contentsOf(elsewhere), firstsWork);
            EXPECT_EQ(first.designer.filename(), elsewhere);
            EXPECT_FALSE(first.designer.document().isModified());
            break;
        case ChangedFileChoice::Cancel:
            EXPECT_EQ(contentsOf(shared), secondsWork);
            EXPECT_FALSE(QFile::exists(elsewhere));
            EXPECT_TRUE(first.designer.document().isModified());
            EXPECT_EQ(first.designer.filename(), shared);
            break;
        }
    }
}

// The file as a row expects to find it: "ours" (the draft saved, and so no longer changed),
// "absent", "pipe", or the bytes another program left there.
void expectLeft(const QString &name, const char *after, Patroonvormer &designer) {
    const QLatin1String left(after);
    const QFileInfo file(name);
    if (left == QLatin1String("ours"))
        EXPECT_EQ(contentsOf(name), DraftFileWriter::text(DraftFileKind::Pattern,
                                                          designer.settings(), designer.model()));
    else if (left == QLatin1String("absent"))
        EXPECT_FALSE(file.exists());
    else if (left == QLatin1String("pipe"))
        EXPECT_TRUE(file.exists() && !file.isFile());
    else
        EXPECT_EQ(contentsOf(name), QByteArray(after));
    EXPECT_EQ(designer.document().isModified(), left != QLatin1String("ours"));
}

// What happened to the file outside +Zelk is not overwritten without a word: a file removed is
// asked about as a changed one is; something that is no file in its place is refused; and a
// change made while the question is open, between the check and the new copy replacing the
// file, is kept and the save refused.
TEST_F(Safekeeping, BewaarKeepsWhatHappenedToTheFileOutside) {
    const auto remove = [](const QString &name) { ASSERT_TRUE(QFile::remove(name)); };
    const auto change = [](const QByteArray &bytes) {
        return [bytes](const QString &name) { writeBytes(name, bytes); };
    };
    const auto pipe = [](const QString &name) {
        ASSERT_TRUE(QFile::remove(name));
        ASSERT_EQ(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    };
    const QString removed = QStringLiteral(
        "+Zelk|Het bestand gedeeld.kzpp is intussen buiten +Zelk verwijderd. Toch bewaren?");
    const QString changed = QStringLiteral(
        "+Zelk|Het bestand gedeeld.kzpp is intussen buiten +Zelk veranderd. Toch bewaren?");
    const QString changedMeanwhile =
        QStringLiteral("het bestand is intussen buiten +Zelk veranderd");
    struct Row {
        const char *name;
        std::function<void(const QString &)> before;    // before "Bewaar"
        std::function<void(const QString &)> meanwhile; // while the question is open
        ChangedFileChoice choice;
        QString question;  // empty: none
        QString error;     // a part of the message shown; empty: none
        const char *after; // "ours", "absent", "pipe", or the bytes left there
    };
    const Row rows[] = {
        {"removed, Bewaren", remove, {}, ChangedFileChoice::Save, removed, {}, "ours"},
        {"removed, Annuleren", remove, {}, ChangedFileChoice::Cancel, removed, {}, "absent"},
        {"a named pipe in its place",
         pipe,
         {},
         ChangedFileChoice::Save,
         {},
         QStringLiteral("er staat iets anders dan een gewoon bestand met die naam"),
         "pipe"},
        {"changed again while asked", change("tweede\n"), change("derde\n"),
         ChangedFileChoice::Save, changed, changedMeanwhile, "derde\n"},
        {"removed while asked", change("tweede\n"), remove, ChangedFileChoice::Save, changed,
         changedMeanwhile, "absent"},
        {"put back while asked", remove, change("terug\n"), ChangedFileChoice::Save, removed,
         changedMeanwhile, "terug\n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Desk t;
        const QString shared = t.path("gedeeld.kzpp");
        ASSERT_TRUE(
            DraftFileWriter().write(shared, DraftFileKind::Pattern, Settings(), startupModel()));
        ASSERT_TRUE(t.designer.openDraftFile(shared));
        t.clickThreading(5, 1);
        row.before(shared);
        t.dialogs.changedFileChoices = {row.choice};
        bool happened = false; // once: the question comes first, any message after it
        if (row.meanwhile)
            t.dialogs.whenAsked = [&] {
                if (!std::exchange(happened, true))
                    row.meanwhile(shared);
            };

        t.designer.savefileas();

        EXPECT_EQ(t.dialogs.questions,
                  row.question.isEmpty() ? QStringList() : QStringList{row.question});
        ASSERT_EQ(t.dialogs.errors.size(), row.error.isEmpty() ? 0 : 1);
        if (!row.error.isEmpty()) {
            EXPECT_TRUE(t.dialogs.errors.first().contains(row.error))
                << t.dialogs.errors.first().toStdString();
        }
        expectLeft(shared, row.after, t.designer);
        // Nothing of the save is left beside the file.
        EXPECT_EQ(
            QDir(t.dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QLatin1String(row.after) == QLatin1String("absent")
                ? QStringList()
                : QStringList{QStringLiteral("gedeeld.kzpp")});
    }
}

TEST_F(Safekeeping, ANameThatWritesAPaletteUnderTheDraftsTypeIsQuestionedFirst) {
    const auto paletteType = QStringLiteral("kleurpalet bewaren");
    const auto patternType = QStringLiteral("patroonfiles");
    struct Row {
        const char *name;
        QString type;
        bool asked;
        bool goOn;        // the answer when asked
        int linesWritten; // 0: nothing written
    };
    const Row rows[] = {
        {"sjaal.Kzpp", patternType, true, true, 57},
        {"SJAAL.KZPP", patternType, true, false, 0},
        {"sjaal.kzpp.bak", patternType, true, false, 0},
        {"sjaal.Kzpp", paletteType, false, false, 57},
        {"sjaal.kzpp", patternType, false, false, 1413},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.name) + ", " + row.type.toStdString());
        QTemporaryDir folder;
        const QString name = folder.filePath(QString::fromLatin1(row.name));
        Desk t;
        t.clickThreading(3, 2);
        t.dialogs.fileNames = {name};
        t.dialogs.chosenTypes = {row.type};
        t.dialogs.answers = {row.goOn};

        t.designer.savefile();

        const QStringList question{
            QStringLiteral("+Zelk|%1 wordt een kleurpalet, zonder inrijging, trapping en "
                           "opbinding. Doorgaan?")
                .arg(QString::fromLatin1(row.name))};
        EXPECT_EQ(t.dialogs.questions, row.asked ? question : QStringList());
        const QByteArray written = contentsOf(name);
        EXPECT_EQ(written.count('\n'), row.linesWritten);
        EXPECT_EQ(t.designer.filename(), row.linesWritten ? name : QStringLiteral("/"));
        EXPECT_EQ(t.designer.document().isModified(), row.linesWritten != 1413);
    }
}

TEST_F(Safekeeping, OpenSaysWhyANameInOtherLettersIsNotRead) {
    for (const char *name : {"SJAAL.KZPP", "sjaal.Kzpk"}) {
        SCOPED_TRACE(name);
        Desk t;
        const QString file = t.path(name);
        DraftModel other = startupModel();
        other.draad[1] = {3, 3};
        ASSERT_TRUE(DraftFileWriter().write(file, DraftFileKind::Pattern, Settings(), other));
        t.clickThreading(2, 1);
        const DraftModel before = t.designer.model();
        t.dialogs.saveChoices = {SaveChoice::Discard};
        t.dialogs.fileNames = {file};
        t.designer.openfile();
        EXPECT_EQ(t.dialogs.errors,
                  QStringList{QStringLiteral("Het bestand \"%1\" is niet geopend: +Zelk leest "
                                             "alleen namen die precies op .kzpp of .kzpk "
                                             "eindigen, in kleine letters. Het ontwerp is niet "
                                             "veranderd.")
                                  .arg(file)});
        EXPECT_EQ(t.designer.model(), before);
    }
}

// The real program, killed as a crash kills it: a change made three seconds before is taken
// back at the next start, and what the killed programs left is cleared up as it is offered.
TEST(Crash, AChangeThreeSecondsBeforeAKillIsTakenBack) {
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("data/zelk/zelk/herstel"));
    const QString palette = home.filePath(QStringLiteral("kleuren.kzpk"));
    DraftModel threads = startupModel();
    threads.draadEigensch[1].colour = QStringLiteral("#123456");
    ASSERT_TRUE(DraftFileWriter().write(palette, DraftFileKind::Palette, Settings(), threads));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));

    // A palette named on the command line joins the start-up draft: a change. The other program
    // changes nothing.
    QProcess changed, idle;
    changed.setArguments({palette});
    for (QProcess *program : {&changed, &idle}) {
        program->setProcessEnvironment(environment);
        program->setProgram(QStringLiteral(ZELK_BINARY));
        program->start();
        ASSERT_TRUE(program->waitForStarted());
    }
    // Kept: a program that has ended has no process id.
    const qint64 changedId = changed.processId();
    const qint64 idleId = idle.processId();
    const auto fileOf = [&](qint64 id, const char *extension) {
        return QDir(folder).filePath(
            QStringLiteral("herstel-%1.%2").arg(id).arg(QLatin1String(extension)));
    };
    // The lock appears as a program sets up its copy, right before the palette is opened.
    const QDeadlineTimer startUp(60000);
    while (!(QFile::exists(fileOf(changedId, "lock")) && QFile::exists(fileOf(idleId, "lock"))) &&
           !startUp.hasExpired())
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(fileOf(changedId, "lock")));
    ASSERT_TRUE(QFile::exists(fileOf(idleId, "lock")));
    // The copy follows the change within seconds; the programs are killed once it is there, with
    // a little grace for a loaded machine, far below the old half minute.
    const QDeadlineTimer copied(8000);
    while (!QFile::exists(fileOf(changedId, "namen")) && !copied.hasExpired())
        QThread::msleep(20);
    for (QProcess *program : {&changed, &idle}) {
        ::kill(pid_t(program->processId()), SIGKILL);
        program->waitForFinished();
    }
    ASSERT_TRUE(QFile::exists(fileOf(idleId, "lock"))); // a crash leaves its lock behind

    ScriptedDialogs dialogs;
    Patroonvormer designer(startupModel(), {1920, 1080}, dialogs);
    designer.kiesaantallen();
    RecoveryCopy copy(designer, folder, 3600 * 1000, QStringLiteral("daarna"));
    dialogs.answers = {true};
    EXPECT_TRUE(copy.offerLeftBehind());
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(designer.model().draadEigensch[1].colour, QStringLiteral("#123456"));
    EXPECT_EQ(designer.filename(), palette);
    // Of the killed programs nothing is left; the draft taken back is this program's copy now.
    EXPECT_EQ(
        QDir(folder).entryList(QDir::Files),
        (QStringList{QStringLiteral("herstel-daarna.kzpp"), QStringLiteral("herstel-daarna.lock"),
                     QStringLiteral("herstel-daarna.namen")}));
}

} // namespace
} // namespace zelk
