/*
 * Checks the step-by-step weaving aid at three levels: the computed order of sheds, the assistant
 * that walks through it and stores the weaver's place, and the windows reached from the menu.
 * Small draft builders supply models whose sheds can be worked out by hand, and the expected texts
 * are spelled out in full. The assistant tests build one assistant after another over the same
 * folder, so what a later one reports must come from what an earlier one stored. The window tests
 * drive the same behaviour through key presses, with scripted dialog answers that must be queued
 * before the action that asks for them.
 */
#include "core/designer/draftdocument.h"
#include "core/designer/patroonvormer.h"
#include "core/loom/weavingassistant.h"
#include "menuentry.h"
#include "sampletwill.h"
#include "scripteddialogs.h"
#include "testsupport.h"
#include "ui/designer/patroonvormerwindow.h"
#include "ui/loom/loomsheetwindow.h"
#include "ui/loom/weefhulpwindow.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace zelk {
namespace {

// Four shafts in a 2/2 twill on treadles 1 to 4, and tabby on treadles 5 (shafts 1 and 3) and 6
// (shafts 2 and 4).
DraftModel twillLoom() {
    DraftModel m = startupModel();
    // Clears the tie-up that comes with the startup model, so that no ties remain besides those
    // set below.
    m.trapper = {};
    tieTwill22(m.trapper);
    // The first index is the shaft, counted from 1; the second is the treadle, counted from 0.
    // Column 4 is therefore treadle 5.
    m.trapper[1][4] = m.trapper[3][4] = true;
    m.trapper[2][5] = m.trapper[4][5] = true;
    // Eight ends of thread 1 in a straight draw, repeated twice: 0, 1, 2, 3, 0, 1, 2, 3. The count
    // matches aantaldraden in loom().
    for (int e = 0; e < 8; ++e)
        m.draad[std::size_t(e)] = {1, e % 4};
    return m;
}

// The pick count bounds how much of the draft is woven, so it has to cover the picks a builder
// fills in. With liftplan set, a pick's columns are named as shafts instead of treadles.
Settings loom(int picks, bool liftplan = false) {
    return {.aantalschachten = 4,
            .aantaltrappers = 6,
            .aantaldraden = 8,
            .aantalinslagen = picks,
            .liftplan = liftplan};
}

// One treadle per pick, with the weft going from thread 1 to thread 2 after pick 2. That gives a
// single colour change within the draft, and another where a repeat starts over at pick 1.
DraftModel treadled() {
    DraftModel m = twillLoom();
    for (int k = 1; k <= 4; ++k)
        m.inslag[std::size_t(k)] = {k <= 2 ? 1 : 2, treadleBit(k - 1)};
    return m;
}

// Two treadles per pick, to show that the shed is the union of their ties: treadles 1 and 2 lift
// shafts 1,2 and 2,3, which makes 1,2,3.
DraftModel twoFeet() {
    DraftModel m = twillLoom();
    m.inslag[1] = {1, treadleBit(0) | treadleBit(1)};
    m.inslag[2] = {1, treadleBit(2) | treadleBit(3)};
    return m;
}

// Direct tie-up; a pick's columns are its shafts.
DraftModel liftplan() {
    DraftModel m = startupModel();
    m.trapper = {};
    for (int s = 0; s < 4; ++s)
        m.trapper[std::size_t(s + 1)][std::size_t(s)] = true;
    m.inslag[1] = {1, treadleBit(0) | treadleBit(2)};
    m.inslag[2] = {2, treadleBit(1) | treadleBit(3)};
    m.inslag[3] = {2, treadleBit(0)};
    return m;
}

// Pick 2 has a treadle but thread 0, and that is enough to make it empty. The sequence skips it,
// so draft pick 3 becomes the second pick woven.
DraftModel withEmptyPick() {
    DraftModel m = twillLoom();
    m.inslag[1] = {1, treadleBit(0)};
    m.inslag[2] = {0, treadleBit(1)};
    m.inslag[3] = {2, treadleBit(2)};
    return m;
}

// A step as the weaver reads it: the pick, what to press or lift, the shafts that rise, the
// thread, and "!" where the weft changes at the next pick of its kind.
QString described(const ShedSequence &sequence, int step) {
    const Shed &shed = sequence.at(step);
    QStringList shafts;
    for (const int s : ShedSequence::numbers(shed.shafts))
        shafts << QString::number(s);
    // The last pick never gets the mark, because no pick follows it. In the treadled draft woven
    // twice, pick 4 reads "inslag 4 van 8: trapper 4 ^1,4 d2 !", since pick 5 returns to thread 1,
    // while pick 8 ends without it.
    return QStringLiteral("%1: %2 ^%3 d%4%5")
        .arg(sequence.pickText(step), sequence.columnsText(step), shafts.join(QLatin1Char(',')))
        .arg(shed.thread)
        .arg(sequence.threadChangesNext(step) ? QStringLiteral(" !") : QString());
}

// One row of the table: a builder for the draft, how it is woven, and the expected text of the
// steps in order. An empty list of steps demands a sequence of size 0.
struct SequenceCase {
    const char *name;
    std::function<DraftModel()> draft;
    Settings settings;
    WeavingOptions options;
    std::vector<const char *> steps;
};

// treadleBit counts from 0, so bits 4 and 5 are the treadles 5 and 6 that twillLoom() ties for
// tabby. The two take turns, A after the first pattern pick and B after the second.
const WeavingOptions tabbyOnFiveAndSix{
    .tabby = true, .tabbyA = treadleBit(4), .tabbyB = treadleBit(5), .tabbyThread = 3};

TEST(ShedSequence, StepsOfEachKindOfDraft) {
    // Back and forth does not repeat the turning picks: three picks woven twice run 1 2 3 2 1 2 3
    // 2 1, nine in all. In the tabby case pick 1 is marked although a tabby pick comes between,
    // because its thread is compared with the next pattern pick and not with the tabby.
    const SequenceCase cases[] = {
        {"treadled, twice",
         treadled,
         loom(4),
         {.repeats = 2},
         {"inslag 1 van 8: trapper 1 ^1,2 d1", "inslag 2 van 8: trapper 2 ^2,3 d1 !",
          "inslag 3 van 8: trapper 3 ^3,4 d2", "inslag 4 van 8: trapper 4 ^1,4 d2 !",
          "inslag 5 van 8: trapper 1 ^1,2 d1", "inslag 6 van 8: trapper 2 ^2,3 d1 !",
          "inslag 7 van 8: trapper 3 ^3,4 d2", "inslag 8 van 8: trapper 4 ^1,4 d2"}},
        {"two feet",
         twoFeet,
         loom(2),
         {},
         {"inslag 1 van 2: trappers 1 + 2 ^1,2,3 d1", "inslag 2 van 2: trappers 3 + 4 ^1,3,4 d1"}},
        {"liftplan back and forth, twice",
         liftplan,
         loom(3, true),
         {.repeats = 2, .backAndForth = true},
         {"inslag 1 van 9: schachten 1, 3 ^1,3 d1 !", "inslag 2 van 9: schachten 2, 4 ^2,4 d2",
          "inslag 3 van 9: schacht 1 ^1 d2", "inslag 4 van 9: schachten 2, 4 ^2,4 d2 !",
          "inslag 5 van 9: schachten 1, 3 ^1,3 d1 !", "inslag 6 van 9: schachten 2, 4 ^2,4 d2",
          "inslag 7 van 9: schacht 1 ^1 d2", "inslag 8 van 9: schachten 2, 4 ^2,4 d2 !",
          "inslag 9 van 9: schachten 1, 3 ^1,3 d1"}},
        {"empty pick left out, tabby between",
         withEmptyPick,
         loom(3),
         tabbyOnFiveAndSix,
         {"inslag 1 van 2: trapper 1 ^1,2 d1 !", "binding 1 van 2: trapper 5 ^1,3 d3",
          "inslag 2 van 2: trapper 3 ^3,4 d2", "binding 2 van 2: trapper 6 ^2,4 d3"}},
        {"nothing woven", twillLoom, loom(4), {}, {}},
    };
    for (const SequenceCase &c : cases) {
        const DraftModel model = c.draft();
        const ShedSequence sequence(model, c.settings, c.options);
        QStringList steps;
        for (int s = 0; s < sequence.size(); ++s)
            steps << described(sequence, s);
        QStringList expected;
        for (const char *step : c.steps)
            expected << QString::fromUtf8(step);
        // A non-fatal check with the case name, so one failing draft does not hide the results of
        // the others.
        EXPECT_EQ(steps, expected) << c.name;
    }
}

// The longest treadling woven the most times: each step is worked out when asked.
TEST(ShedSequence, ManyRepeatsOfTheLongestTreadling) {
    DraftModel m = twillLoom();
    for (int k = 1; k <= maxPicks; ++k)
        m.inslag[std::size_t(k)] = {1 + k % 2, treadleBit((k - 1) % 4)};
    const ShedSequence sequence(m, loom(maxPicks),
                                {.repeats = 999, .backAndForth = true, .tabby = true});
    // A round there and back without repeating its ends takes 2 * maxPicks - 2 picks, and one
    // closing pick returns to the start. For a draft of 3 picks woven twice this gives 4 * 2 + 1 =
    // 9.
    const int pattern = (2 * maxPicks - 2) * 999 + 1;
    // Tabby doubles the steps, one after each pattern pick. The check is fatal because the steps
    // looked up below rely on this length.
    ASSERT_EQ(sequence.size(), 2 * pattern);
    const int last = sequence.stepOfPick(pattern);
    EXPECT_EQ(sequence.pickText(last), QStringLiteral("inslag %1 van %1").arg(pattern));
    EXPECT_EQ(sequence.at(last).draftPick, 1);
    // On the way back in the first round: 1000 picks before the draft's last again.
    EXPECT_EQ(sequence.at(sequence.stepOfPick(maxPicks + 1000)).draftPick, maxPicks - 1000);
}

// Googletest makes a new fixture for each test, so the folder starts out without a kept place.
// Within a test, model_ and settings_ can be edited between two assistants to imitate a draft
// changed between sessions.
class WeavingAssistantTest : public ::testing::Test {
  protected:
    QTemporaryDir folder_;
    DraftModel model_ = treadled();
    Settings settings_ = loom(4);
    const QString draft_ = QStringLiteral("/weefsels/keper.kzpp");

    // Builds a new assistant from the current model and settings, as if the aid were opened again.
    // Assistants made this way share the draft path and folder, and therefore the kept place.
    WeavingAssistant assistant() const {
        return WeavingAssistant(model_, settings_, draft_, folder_.path());
    }
};

TEST_F(WeavingAssistantTest, StepsForwardAndBackWithinTheSequence) {
    WeavingAssistant a = assistant();
    a.setOptions({.repeats = 2});
    EXPECT_FALSE(a.back()); // at the first pick
    EXPECT_TRUE(a.next());
    EXPECT_TRUE(a.next());
    // Shed numbers count from 1 while steps count from 0: two steps forward from step 0 is step 2,
    // which is pick 3.
    EXPECT_EQ(a.shed().number, 3);
    EXPECT_TRUE(a.back());
    EXPECT_EQ(a.shed().number, 2);
    EXPECT_TRUE(a.threadChangesNext());
    // The results are step indices, not pick numbers. From step 1 the next three are 2, 3 and 4,
    // and the current step is left out.
    EXPECT_EQ(a.upcoming(3), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(a.goToPick(8));
    EXPECT_FALSE(a.next()); // past the last pick
    EXPECT_TRUE(a.upcoming(3).empty());
    // Four picks woven twice make eight, so 9 is refused.
    EXPECT_FALSE(a.goToPick(9));
    EXPECT_TRUE(a.first());
    EXPECT_EQ(a.step(), 0);
    EXPECT_TRUE(a.errorString().isEmpty());
}

TEST_F(WeavingAssistantTest, PlaceAndOptionsSurviveANewAssistant) {
    {
        WeavingAssistant a = assistant();
        EXPECT_EQ(a.start(), WeavingAssistant::Start::New);
        a.setOptions(tabbyOnFiveAndSix);
        a.goToPick(2);
        a.next(); // the tabby after pattern pick 2
    }
    const WeavingAssistant again = assistant();
    EXPECT_EQ(again.start(), WeavingAssistant::Start::Kept);
    EXPECT_EQ(again.options(), tabbyOnFiveAndSix);
    // The place is kept as a step, not just as a pattern pick: the steps run pick 1, tabby 1, pick
    // 2, tabby 2, and the new assistant stands on the fourth.
    EXPECT_EQ(again.sequence().pickText(again.step()), QStringLiteral("binding 2 van 4"));
    // Another draft file has a place of its own.
    const WeavingAssistant other(model_, settings_, QStringLiteral("/weefsels/ander.kzpp"),
                                 folder_.path());
    EXPECT_EQ(other.start(), WeavingAssistant::Start::New);
    EXPECT_EQ(other.step(), 0);
}

TEST_F(WeavingAssistantTest, OtherOptionsKeepThePatternPick) {
    WeavingAssistant a = assistant();
    a.setOptions({.repeats = 3});
    a.goToPick(7);
    a.setOptions({.repeats = 3, .tabby = true, .tabbyA = treadleBit(4), .tabbyB = treadleBit(5)});
    // The pattern pick is kept, not the step index. Pick 7 was step 6 without tabby and becomes
    // step 12 once a tabby follows each pattern pick.
    EXPECT_EQ(a.sequence().pickText(a.step()), QStringLiteral("inslag 7 van 12"));
    a.setOptions({.repeats = 1});
    EXPECT_EQ(a.step(), 0); // pick 7 is no more
}

TEST_F(WeavingAssistantTest, AChangedDraftIsToldAndTheWeaverChooses) {
    // A temporary assistant is enough: moving to a pick stores the place, here step 2.
    assistant().goToPick(3);
    model_.inslag[2].treadles = treadleBit(3);
    {
        WeavingAssistant changed = assistant();
        EXPECT_EQ(changed.start(), WeavingAssistant::Start::DraftChanged);
        // A changed draft does not move the weaver by itself; the old step is still offered until
        // a choice is made.
        EXPECT_EQ(changed.step(), 2);
        // Accepts the changed draft as the one the place belongs to, which is why the next
        // assistant reports Kept.
        changed.continueChanged();
    }
    WeavingAssistant kept = assistant();
    EXPECT_EQ(kept.start(), WeavingAssistant::Start::Kept);
    EXPECT_EQ(kept.step(), 2);

    settings_.aantalinslagen = 2; // fewer picks: the kept place lies past the end
    WeavingAssistant shorter = assistant();
    EXPECT_EQ(shorter.start(), WeavingAssistant::Start::DraftChanged);
    // Step 2 no longer exists in a sequence of two picks, so the place is brought back to the last
    // step, 1.
    EXPECT_EQ(shorter.step(), 1);
    shorter.startAgain();
    EXPECT_EQ(assistant().step(), 0);
}

TEST_F(WeavingAssistantTest, AnUnwritablePlaceIsToldAndStepsStillWork) {
    // A folder cannot be created under /proc, so storing the place fails whichever user runs the
    // test. The step itself must still be taken in memory.
    WeavingAssistant a(model_, settings_, draft_, QStringLiteral("/proc/geen-plaats"));
    EXPECT_TRUE(a.next());
    EXPECT_EQ(a.step(), 1);
    EXPECT_FALSE(a.errorString().isEmpty());
}

// The window from the menu, keyed by the weaver, closed and opened again, as at the loom.
class WeefhulpWindowTest : public ::testing::Test {
  protected:
    WeefhulpWindowTest() {
        // The kept places go to a folder of this test, never to the user's own.
        qputenv("XDG_DATA_HOME", dataHome_.path().toLocal8Bit());
    }
    // The environment belongs to the whole process, so the variable is removed before the members,
    // and with them the folder it names, are destroyed.
    ~WeefhulpWindowTest() override { qunsetenv("XDG_DATA_HOME"); }

    // Gives null when no such window is a direct child of the main window, so callers check the
    // pointer before using it.
    WeefhulpWindow *openFromMenu() {
        trigger("Weefhulp…");
        return window_.findChild<WeefhulpWindow *>(QString(), Qt::FindDirectChildrenOnly);
    }
    void trigger(const char *text) {
        QAction *entry =
            menuEntry(window_.menuBar(), QStringLiteral("Weven"), QString::fromUtf8(text));
        EXPECT_NE(entry, nullptr) << text;
        // The check above does not stop the test, so a missing entry must be guarded against here
        // to get a failure instead of a crash.
        if (entry)
            entry->trigger();
    }
    // A file that cannot be opened reads as empty, which makes the comparisons in the tests fail
    // without a separate check.
    QByteArray written(const QString &name) {
        QFile file(dataHome_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void press(WeefhulpWindow &w, Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&w, key);
    }

    // The order of these members matters: designer_ is built with dialogs_ and window_ with
    // designer_, and destruction runs in reverse, so the window goes first.
    QTemporaryDir dataHome_;
    ScriptedDialogs dialogs_;
    Patroonvormer designer_{treadled(), {1920, 1080}, dialogs_};
    PatroonvormerWindow window_{designer_};
};

TEST_F(WeefhulpWindowTest, KeysStepAndTheWindowOpensAgainAtThePick) {
    designer_.document().adjustSettings(loom(4));
    WeefhulpWindow *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pickLabel()->text(), QStringLiteral("inslag 1 van 4"));
    // Two spaces lead from pick 1 to pick 3; right and left then go to 4 and back to 3.
    press(*w, Qt::Key_Space, 2);
    press(*w, Qt::Key_Right);
    press(*w, Qt::Key_Left);
    EXPECT_EQ(w->pickLabel()->text(), QStringLiteral("inslag 3 van 4"));
    EXPECT_EQ(w->shedLabel()->text(), QStringLiteral("trapper 3"));
    EXPECT_EQ(w->weftLabel()->text(), QStringLiteral("draad 2"));
    press(*w, Qt::Key_Home);
    press(*w, Qt::Key_PageDown);
    EXPECT_EQ(w->pickLabel()->text(), QStringLiteral("inslag 2 van 4"));
    EXPECT_EQ(w->noticeLabel()->text(),
              QStringLiteral("Let op: hierna wisselt de inslag naar draad 2"));
    // Queued before askPick(), which takes its number from the scripted dialogs instead of waiting
    // for a user.
    dialogs_.numbers = {4};
    w->askPick();
    EXPECT_EQ(w->pickLabel()->text(), QStringLiteral("inslag 4 van 4"));
    press(*w, Qt::Key_Backspace);
    w->close();
    // No event loop runs here, so deferred deletions have to be carried out by hand. Otherwise the
    // closed window could still be a child and be found again below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    w = openFromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pickLabel()->text(), QStringLiteral("inslag 3 van 4"));
    EXPECT_TRUE(dialogs_.questions.isEmpty());
}

TEST_F(WeefhulpWindowTest, AChangedDraftAsksToGoOnOrStartAgain) {
    designer_.document().adjustSettings(loom(4));
    WeefhulpWindow *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    press(*w, Qt::Key_Enter, 2);
    // Recolouring a pick that is already woven counts as a change too, even though the sheds and
    // the number of picks stay the same.
    designer_.document().change(QStringLiteral("inslag 1"),
                                [](DraftState &s) { s.model.inslag[1].thread = 2; });

    dialogs_.answers = {true};
    w = openFromMenu();
    ASSERT_EQ(dialogs_.questions.size(), 1);
    EXPECT_TRUE(dialogs_.questions.front().startsWith(QStringLiteral("Weefhulp|Het patroon is "
                                                                     "veranderd")));
    EXPECT_EQ(w->pickLabel()->text(), QStringLiteral("inslag 3 van 4"));

    // This restores the original thread, yet the question must come again: the draft is compared
    // with the one accepted at the previous answer, not with the first one.
    designer_.document().change(QStringLiteral("inslag 1"),
                                [](DraftState &s) { s.model.inslag[1].thread = 1; });
    dialogs_.answers = {false};
    w = openFromMenu();
    // The list of questions keeps growing over the test, so 2 means one new question.
    EXPECT_EQ(dialogs_.questions.size(), 2);
    EXPECT_EQ(w->pickLabel()->text(), QStringLiteral("inslag 1 van 4"));
}

TEST_F(WeefhulpWindowTest, SheetsOpenFromTheMenuAndAreSaved) {
    trigger("Scheerbrief…");
    auto *warping = window_.findChild<LoomSheetWindow *>(QStringLiteral("Scheerbrief"));
    ASSERT_NE(warping, nullptr);
    EXPECT_TRUE(warping->text()->toPlainText().contains(QStringLiteral("draad 1: 8 draden")));
    dialogs_.fileNames = {dataHome_.filePath(QStringLiteral("scheerbrief.txt"))};
    warping->saveAs();
    // The saved text ends with a newline, so splitting it yields one empty string after the last
    // line of the sheet.
    EXPECT_EQ(
        QString::fromUtf8(written(QStringLiteral("scheerbrief.txt"))).split(QLatin1Char('\n')),
        warping->sheet().lines + QStringList{QString()});

    trigger("Rietplan…");
    auto *sleying = window_.findChild<LoomSheetWindow *>(QStringLiteral("Rietplan"));
    ASSERT_NE(sleying, nullptr);
    sleying->reed()->setValue(40); // the yarn window's sett of 8 per cm: 2 ends a dent
    EXPECT_TRUE(sleying->text()->toPlainText().contains(QStringLiteral("Per tand: 2 (2 draden")));
    // With 50 dents per 10 cm, 8 ends per cm fall over 5 dents, or 1.6 a dent. The uneven filling
    // 2-2-1-2-1 adds up to those 8 ends.
    sleying->reed()->setValue(50);
    EXPECT_TRUE(sleying->text()->toPlainText().contains(QStringLiteral("Per tand: 2-2-1-2-1")));

    // Unlike the two sheets above, this entry asks for a file name as soon as it is triggered, so
    // the name has to be queued first.
    dialogs_.fileNames = {dataHome_.filePath(QStringLiteral("trapkaart.pdf"))};
    trigger("Trapkaart…");
    EXPECT_EQ(dialogs_.requests.last().title, QStringLiteral("+Zelk   Trapkaart"));
    EXPECT_TRUE(written(QStringLiteral("trapkaart.pdf")).startsWith("%PDF"));
    EXPECT_TRUE(dialogs_.errors.isEmpty());
}

} // namespace
} // namespace zelk
