#include "core/designer/patroonvormer.h"
#include "core/editing/liftplan.h"
#include "core/files/liftplantext.h"
#include "core/model/treadlingmode.h"
#include "sampletwill.h"
#include "scripteddialogs.h"
#include "testaccess.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace zelk {
namespace {

Shafts shafts(std::initializer_list<int> list) {
    Shafts shed = 0;
    for (const int s : list)
        shed |= Shafts(1) << (s - 1);
    return shed;
}

// The cloth of the first `ends` ends and `picks` picks, a row per pick: 'x' where the end is on
// top.
std::string cloth(const DraftModel &m, int ends, int picks) {
    std::string rows;
    for (int p = 1; p <= picks; ++p) {
        for (int c = 0; c < ends; ++c)
            rows += endOnTop(m, c, p) ? 'x' : '.';
        rows += '\n';
    }
    return rows;
}

// Ends on a straight draw over `shafts` shafts, every pick woven in thread 2.
DraftModel straightDraw(int shafts, int ends) {
    DraftModel m;
    for (int c = 0; c < ends; ++c)
        m.draad[c] = {1, c % shafts};
    return m;
}

// A 2/2 twill on four shafts and four treadles, treadled 1 2 3 4 twice.
DraftModel twill() {
    DraftModel m = straightDraw(4, 8);
    tieTwill22(m.trapper);
    for (int p = 1; p <= 8; ++p)
        m.inslag[p] = {2, treadleBit((p - 1) % 4)};
    return m;
}

TEST(Liftplan, ATwillBecomesItsLiftplanAndComesBackEqual) {
    const DraftModel original = twill();
    const std::string woven = cloth(original, 8, 8);
    ASSERT_EQ(woven, "xx..xx..\n"
                     ".xx..xx.\n"
                     "..xx..xx\n"
                     "x..xx..x\n"
                     "xx..xx..\n"
                     ".xx..xx.\n"
                     "..xx..xx\n"
                     "x..xx..x\n");

    DraftModel lifted = original;
    makeLiftplan(lifted, 4);
    for (int p = 1; p <= 8; ++p) {
        const int t = (p - 1) % 4 + 1;
        EXPECT_EQ(lifted.inslag[p].treadles, shafts({t, t % 4 + 1})) << p;
    }
    for (int s = 0; s < 4; ++s)
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(lifted.trapper[s + 1][t], s == t) << "the direct tie-up";
    EXPECT_EQ(cloth(lifted, 8, 8), woven);

    const std::optional<TreadlePlan> plan = oneFootPlan(lifted, 4);
    ASSERT_TRUE(plan);
    DraftModel back = lifted;
    applyTreadlePlan(back, *plan, 4);
    EXPECT_EQ(back, original);
}

// A skeleton tie-up pressed with two feet, and an empty pick that lifts nothing, survive the
// trip through the liftplan with the same cloth.
TEST(Liftplan, TwoFeetAndAPickLiftingNothingKeepTheirCloth) {
    DraftModel m = straightDraw(4, 4);
    for (int s = 0; s < 4; ++s)
        m.trapper[s + 1][s] = true; // treadle s lifts shaft s
    const Treadles picks[] = {treadleBit(0) | treadleBit(1), treadleBit(1) | treadleBit(2), 0,
                              treadleBit(3)};
    for (int p = 1; p <= 4; ++p)
        m.inslag[p] = {2, picks[p - 1]};
    const std::string woven = cloth(m, 4, 4);
    ASSERT_EQ(woven, "xx..\n"
                     ".xx.\n"
                     "....\n"
                     "...x\n");
    makeLiftplan(m, 4);
    EXPECT_EQ(cloth(m, 4, 4), woven);
    EXPECT_EQ(distinctSheds(m), (std::vector<Shafts>{shafts({1, 2}), shafts({2, 3}), shafts({4})}))
        << "nothing lifted needs no treadle";
    const auto plan = oneFootPlan(m, 3);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->picks[2], Treadles(0)) << "the empty shed presses no treadle";
    applyTreadlePlan(m, *plan, 4);
    EXPECT_EQ(cloth(m, 4, 4), woven);
}

// Eight shafts, twelve sheds: eight of two neighbouring shafts and four made of two of those. A
// loom of ten treadles cannot give each its own treadle, but with two feet eight treadles do.
TEST(Liftplan, TooManyShedsForTheTreadlesAreMadeWithTwoFeet) {
    const Shafts sheds[] = {shafts({1, 2}), shafts({3, 4}),       shafts({1, 2, 3, 4}),
                            shafts({5, 6}), shafts({7, 8}),       shafts({5, 6, 7, 8}),
                            shafts({2, 3}), shafts({4, 5}),       shafts({6, 7}),
                            shafts({8, 1}), shafts({1, 2, 5, 6}), shafts({3, 4, 7, 8})};
    DraftModel m = straightDraw(8, 16);
    for (int s = 0; s < 8; ++s)
        m.trapper[s + 1][s] = true;
    for (int p = 1; p <= 24; ++p)
        m.inslag[p] = {2, sheds[(p - 1) % 12]};
    const std::string woven = cloth(m, 16, 24);
    EXPECT_EQ(distinctSheds(m).size(), 12u);

    EXPECT_FALSE(oneFootPlan(m, 10));
    const TwoFeetPlan two = twoFeetPlan(m, 10);
    EXPECT_EQ(two.needed, 8);
    EXPECT_TRUE(two.exact);
    ASSERT_TRUE(two.plan);
    // Treadles numbered as the picks first press them: pick 3 presses those of picks 1 and 2.
    EXPECT_EQ(two.plan->picks[0], treadleBit(0));
    EXPECT_EQ(two.plan->picks[1], treadleBit(1));
    EXPECT_EQ(two.plan->picks[2], treadleBit(0) | treadleBit(1));
    DraftModel treadled = m;
    applyTreadlePlan(treadled, *two.plan, 8);
    EXPECT_EQ(cloth(treadled, 16, 24), woven) << "crossing for crossing the same cloth";
    for (int p = 1; p <= 24; ++p)
        EXPECT_LE(std::popcount(treadled.inslag[p].treadles), 2) << p;

    EXPECT_FALSE(twoFeetPlan(m, 7).plan) << "seven treadles are too few even so";
    EXPECT_EQ(twoFeetPlan(m, 7).needed, 8);
}

TEST(Liftplan, EverySetOfShaftsIsTooManyForAnyLoom) {
    DraftModel m = straightDraw(8, 8);
    for (int p = 1; p < 256; ++p)
        m.inslag[p] = {2, Treadles(p)};
    EXPECT_FALSE(oneFootPlan(m, maxTreadles));
    const TwoFeetPlan two = twoFeetPlan(m, maxTreadles);
    EXPECT_FALSE(two.plan);
    EXPECT_FALSE(two.exact);
    EXPECT_GT(two.needed, maxTreadles);
}

// One line per woven pick with the shafts that rise, from a treadling with one or two feet or a
// liftplan alike; an empty pick is no line, a pick that lifts nothing says so by an empty list.
// Every answer of a mode in one line, so that a row that differs shows all of them.
std::string answers(TreadlingMode mode, const Settings &s) {
    const auto yesNo = [](bool b) { return b ? "yes" : "no"; };
    return QStringLiteral("columns %1 of %2 (%3/%4); lifts shafts %5; tie-up editable %6, shown "
                          "%7; treadles limit sheds %8; click toggles %9; steps \"%10\" \"%11\"; "
                          "loom \"%12\"; flag %13")
        .arg(mode.columns(s))
        .arg(mode.mostColumns())
        .arg(mode.columnWord(), mode.columnsWord(), QLatin1String(yesNo(mode.picksLiftShafts())),
             QLatin1String(yesNo(mode.tieUpEditable())), QLatin1String(yesNo(mode.tieUpShown())),
             QLatin1String(yesNo(mode.treadlesLimitSheds())),
             QLatin1String(yesNo(mode.clickToggles())))
        .arg(mode.toggleStepName(true).arg(3).arg(2), mode.toggleStepName(false).arg(3).arg(2),
             mode.loomWords(s.aantaltrappers), QLatin1String(yesNo(mode.liftplanFlag())))
        .toStdString();
}

// A skeleton tie-up of 16 treadles, each lifting one shaft of 16, and every pick pressing two
// neighbouring treadles: the liftplan and back keep tie-up and treadling as they were, and a shed
// the skeleton cannot make gets a treadle that lifted nothing, the others keeping theirs.
TEST(Liftplan, BackToTreadlesTheLoomsTieUpIsTriedFirst) {
    ScriptedDialogs dialogs;
    Patroonvormer designer(startupModel(), {1920, 1080}, dialogs);
    designer.sliders().aantalschachten = 16;
    designer.sliders().aantaltrappers = 18;
    designer.kiesaantallen();
    DraftModel &m = TestAccess::model(designer);
    m.trapper = {};
    for (int s = 0; s < 16; ++s) {
        m.trapper[s + 1][s] = true;
        m.draad[s] = {1, s};
    }
    for (int p = 1; p <= 32; ++p)
        m.inslag[p] = {2, treadleBit((p - 1) % 16) | treadleBit(p % 16)};
    const DraftModel skeleton = m;

    designer.switchLiftplan();
    ASSERT_TRUE(designer.settings().liftplan);
    designer.switchLiftplan();
    EXPECT_EQ(dialogs.questions, QStringList());
    EXPECT_EQ(dialogs.errors, QStringList());
    ASSERT_FALSE(designer.settings().liftplan);
    EXPECT_EQ(designer.model(), skeleton);

    designer.switchLiftplan();
    const Shafts three = shafts({1, 2, 3});
    designer.document().change(QStringLiteral("inslag 33"), [&](DraftState &state) {
        state.model.inslag[33] = {2, three};
    });
    designer.switchLiftplan();
    for (int s = 0; s < 16; ++s)
        for (int t = 0; t < 16; ++t)
            EXPECT_EQ(designer.model().trapper[s + 1][t], s == t) << s << ", " << t;
    for (int p = 1; p <= 32; ++p)
        EXPECT_EQ(designer.model().inslag[p], skeleton.inslag[p]) << p;
    EXPECT_EQ(designer.model().inslag[33].treadles, treadleBit(16));
    EXPECT_EQ(shedOf(designer.model().trapper, treadleBit(16), 16), three);
}

TEST(TreadlingMode, EachModeAnswersForTheGridAsTheDraftMeansIt) {
    struct Case {
        const char *name;
        bool liftplan;
        std::string expected;
    };
    // Six shafts and four treadles, so that the columns say which of the two they count.
    const Case cases[] = {
        {"treadles", false,
         "columns 4 of 32 (trapper/trappers); lifts shafts no; tie-up editable yes, shown yes; "
         "treadles limit sheds yes; click toggles no; steps \"inslag 3 trapper 2 erbij\" "
         "\"inslag 3 trapper 2 eraf\"; loom \"4 trappers\"; flag no"},
        {"liftplan", true,
         "columns 6 of 32 (schacht/schachten); lifts shafts yes; tie-up editable no, shown no; "
         "treadles limit sheds no; click toggles yes; steps \"inslag 3 schacht 2 omhoog\" "
         "\"inslag 3 schacht 2 omlaag\"; loom \"liftplan\"; flag yes"},
    };
    for (const Case &c : cases) {
        Settings s;
        s.aantalschachten = 6;
        s.aantaltrappers = 4;
        s.liftplan = c.liftplan;
        const TreadlingMode mode = TreadlingMode::of(s);
        EXPECT_EQ(answers(mode, s), c.expected) << c.name;
        EXPECT_EQ(TreadlingMode::ofLiftplanFlag(mode.liftplanFlag()), mode) << c.name;
    }
}

TEST(LiftplanText, ALinePerWovenPickWithItsShafts) {
    DraftModel m = twill();
    m.inslag[2].treadles = treadleBit(0) | treadleBit(2); // shafts 1 2 and 3 4
    m.inslag[3].thread = 0;
    m.inslag[5].treadles = 0;
    const Settings s{.aantalschachten = 4, .aantalinslagen = 6};
    const QByteArray expected = "1: 1 2\n"
                                "2: 1 2 3 4\n"
                                "4: 1 4\n"
                                "5:\n"
                                "6: 2 3\n";
    EXPECT_EQ(LiftplanText::text(m, s), expected);
    makeLiftplan(m, 4);
    EXPECT_EQ(LiftplanText::text(m, s), expected) << "the liftplan says the same";

    QTemporaryDir dir;
    LiftplanText writer;
    EXPECT_TRUE(writer.write(dir.filePath(QStringLiteral("plan.txt")), m, s));
    EXPECT_FALSE(writer.write(dir.path(), m, s)) << "a folder is no file";
    EXPECT_TRUE(writer.errorString().startsWith(QStringLiteral("Het liftplan")))
        << writer.errorString().toStdString();
}

} // namespace
} // namespace zelk
