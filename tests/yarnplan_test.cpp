/*
 * Checks the yarn calculation in two layers. Plain tests feed a finished size to
 * planForFinishedSize, put the resulting length and ends back into calculateYarn and expect the
 * size asked for to come out again; others turn metres into grams and into text for copying. The
 * window tests open the calculator from the designer's menu, type the same kind of figures into
 * its fields and follow the result into the plan text, the table, the draft and the undo history.
 * Yarn counts outlive a calculator window, so the fixture clears them before and after each test.
 */
#include "core/designer/patroonvormer.h"
#include "core/model/draftmodel.h"
#include "core/model/yarncalculation.h"
#include "menuentry.h"
#include "scripteddialogs.h"
#include "testaccess.h"
#include "ui/designer/garenberekeningwindow.h"
#include "ui/designer/patroonvormerwindow.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zelk {
namespace {

// Every end threaded with thread 1, picks 1 to 4 with thread 2: the width is the ends alone.
DraftModel fullWarp() {
    // Ends are indexed from 0 and picks from 1, which is why the two loops start differently.
    // Threading all maxEnds matters because an empty end adds no width: any number of ends up to
    // the maximum can then be calculated on this one model, 370 as well as 150.
    DraftModel model = startupModel();
    for (int c = 0; c < maxEnds; ++c)
        model.draad[c].thread = 1;
    for (int p = 1; p <= 4; ++p)
        model.inslag[p].thread = 2;
    return model;
}

// Flattens a plan into one string, so that a table row can hold its whole expected outcome, with
// "geen" for no plan at all. The digits are fixed and QString::arg writes a decimal point whatever
// the locale, so the expected strings hold on every machine.
std::string planText(const std::optional<YarnPlan> &plan) {
    if (!plan)
        return "geen";
    return QStringLiteral("%1 m, %2 -> %3 ends, %4 cm")
        .arg(plan->kettinglengte, 0, 'f', 6)
        .arg(plan->exactEnds, 0, 'f', 4)
        .arg(plan->ends)
        .arg(plan->finishedWidthCm, 0, 'f', 4)
        .toStdString();
}

// Worked by hand, 2 m × 40 cm after washing at 8 ends a cm, the warp taking up 10 % and
// shrinking 5 % in length, the weft taking up 12 % and wasting 3 %, the cloth drawing in 6 %
// and shrinking 8 % in width:
//   kettinglengte = 2 ÷ 0,95 = 2,105263 m
//   in the reed 40 ÷ 0,94 ÷ 0,92 = 46,2535 cm, × 8 = 370,03 → 370 ends = 46,25 cm
//   finished 46,25 × 0,94 × 0,92 = 39,997 cm
//   per end 2,105263 × 1,10 + 0,5 = 2,815789 m; per pick 0,4625 × 1,12 × 1,03 = 0,533540 m.
// With one krimp for both and no draw-in, as before, 40 cm came out as 337 ends: 40,0 cm by
// those formulas, but some 37,6 cm once the cloth draws in.
TEST(YarnPlan, WarpAndWeftEachTakeUpAndShrinkWithDrawInAndWaste) {
    // The six values are, in order, kettinglengte, verlies, inweving, krimp, kettingdichtheid and
    // inslagdichtheid. kettinglengte is 0 because the plan has to find it.
    YarnInputs in{0, 0.5, 10, 5, 8, 10};
    in.inwevingInslag = 12;
    in.krimpBreedte = 8;
    in.inwevingBreedte = 6;
    in.inslagafval = 3;
    const std::optional<YarnPlan> plan = planForFinishedSize({2, 40}, in);
    ASSERT_TRUE(plan);
    EXPECT_NEAR(plan->kettinglengte, 2.105263, 1e-6);
    EXPECT_NEAR(plan->reedWidthCm, 46.2535, 1e-4);
    EXPECT_EQ(plan->ends, 370);
    EXPECT_NEAR(plan->finishedWidthCm, 39.997, 1e-3);

    // The calculation starts from the length on the loom, so the planned length must be filled in
    // first. Then it runs the other way: 370 ÷ 8 = 46,25 cm in the reed, and 2,105263 × 0,95
    // brings back the 2 m asked for.
    in.kettinglengte = plan->kettinglengte;
    const YarnCalculation result = calculateYarn(fullWarp(), 370, 4, in);
    EXPECT_DOUBLE_EQ(result.widthCm, 46.25);
    EXPECT_NEAR(result.finishedWidthCm, 39.997, 1e-3);
    EXPECT_NEAR(result.finishedLength, 2.0, 1e-9);
    EXPECT_NEAR(result.warpPerEnd, 2.815789, 1e-6);
    EXPECT_NEAR(result.weftPerPick, 0.533540, 1e-6);

    // A draw-in of all the width leaves no cloth to plan.
    in.inwevingBreedte = 100;
    EXPECT_FALSE(planForFinishedSize({2, 40}, in));
}

// Worked by hand: kettinglengte = lengte ÷ (1 − krimp), ends = breedte ÷ (1 − krimp) ×
// kettingdichtheid rounded, the finished width again from the whole ends; per end =
// kettinglengte × (1 + inweving) + verlies.
TEST(YarnPlan, FromFinishedSizeWorkedByHand) {
    struct Case {
        const char *name;
        FinishedSize size;
        YarnInputs inputs; // kettinglengte is not read
        const char *plan;
        double perEnd;
    };
    // No row sets a separate shrinkage for the width, and the expected ends show krimp then
    // counting for both directions. Rounded up: 31 ÷ 0,9 × 6 = 206,67 gives 207 ends, and 207 ÷ 6
    // × 0,9 = 31,05 cm. Rounded down: 20,1 ÷ 0,8 × 12,5 = 314,06 gives 314 ends, and 314 ÷ 12,5 ×
    // 0,8 = 20,096 cm.
    const Case cases[] = {
        {"no krimp",
         {2, 50},
         {0, 0.7, 10, 0, 8, 8},
         "2.000000 m, 400.0000 -> 400 ends, 50.0000 cm",
         2.9},
        {"krimp 5 %",
         {1.9, 47.5},
         {0, 0.5, 10, 5, 10, 8},
         "2.000000 m, 500.0000 -> 500 ends, 47.5000 cm",
         2.7},
        {"rounded up",
         {3, 31},
         {0, 0.6, 8, 10, 6, 8},
         "3.333333 m, 206.6667 -> 207 ends, 31.0500 cm",
         3.6 + 0.6},
        {"rounded down",
         {0.8, 20.1},
         {0, 0, 0, 20, 12.5, 8},
         "1.000000 m, 314.0625 -> 314 ends, 20.0960 cm",
         1.0},
        {"more than the loom",
         {4.8, 300},
         {0, 1, 5, 4, 64, 8},
         "5.000000 m, 20000.0000 -> 20000 ends, 300.0000 cm",
         5.25 + 1},
        {"krimp leaves nothing", {2, 50}, {0, 0.7, 10, 100, 8, 8}, "geen", 0},
        {"no sett", {2, 50}, {0, 0.7, 10, 5, 0, 8}, "geen", 0},
        {"no width", {2, 0}, {0, 0.7, 10, 5, 8, 8}, "geen", 0},
    };
    const DraftModel model = fullWarp();
    for (const Case &c : cases) {
        const std::optional<YarnPlan> plan = planForFinishedSize(c.size, c.inputs);
        EXPECT_EQ(planText(plan), c.plan) << c.name;
        // Without a plan there is nothing to calculate from, and 20000 ends are more than a model
        // holds, so for those rows only the plan itself is compared. A plan beyond maxEnds is
        // still a plan: refusing it is left to the window.
        if (!plan || plan->ends > maxEnds)
            continue;
        // The calculation from the plan shows the size asked for, the width to the whole end.
        YarnInputs planned = c.inputs;
        planned.kettinglengte = plan->kettinglengte;
        const YarnCalculation result = calculateYarn(model, int(plan->ends), 4, planned);
        EXPECT_NEAR(result.finishedLength, c.size.lengthM, 1e-9) << c.name;
        EXPECT_NEAR(result.finishedWidthCm, plan->finishedWidthCm, 1e-9) << c.name;
        // Rounding to whole ends moves the width by at most half an end, measured after shrinkage.
        // At 6 ends a cm and 10 % that is 0,5 ÷ 6 × 0,9 = 0,075 cm, and the row that rounds up is
        // 0,05 cm off.
        const double halfEnd = 0.5 / c.inputs.kettingdichtheid * (1 - c.inputs.krimp / 100);
        EXPECT_LE(std::abs(result.finishedWidthCm - c.size.widthCm), halfEnd + 1e-9) << c.name;
        EXPECT_NEAR(result.warpPerEnd, c.perEnd, 1e-9) << c.name;
    }
}

// Ten ends of thread 1 (13 m), 667 picks of thread 2 (14,007 m) and 333 of thread 3 (6,993 m).
DraftModel threeYarns() {
    // Only the first ten ends carry yarn, so the cloth is ten ends wide even when 150 are passed
    // to the calculation. The three picks are a repeat: 1000 picks hold 333 whole repeats and one
    // pick more, which falls to thread 2, hence 667 and 333.
    DraftModel model = startupModel();
    for (int c = 0; c < 10; ++c)
        model.draad[c].thread = 1;
    const int picks[] = {2, 2, 3};
    for (int p = 1; p <= 3; ++p)
        model.inslag[p].thread = picks[p - 1];
    model.projnaam = QStringLiteral("sjaal");
    model.draadEigensch[2].colour = QStringLiteral("#102030");
    model.draadEigensch[3].colour = QStringLiteral("#FFFFFF");
    return model;
}
// Per end 1 × 1,05 + 0,25 = 1,3 m. Ten ends at 5 a cm are 2 cm wide, and with the same 5 % take-up
// a pick needs 0,021 m; 1 m at 10 picks a cm makes 1000 picks.
const YarnInputs threeYarnInputs{1, 0.25, 5, 4, 5, 10};

// Counts are kept in metres per kg whatever unit they were typed in, and are indexed by thread
// number, so typed[0] belongs to thread 1. Threads beyond the third stay at 0, which stands for no
// count.
YarnCounts countsIn(CountUnit unit, std::array<double, 3> typed) {
    YarnCounts counts{};
    for (int t = 1; t <= 3; ++t)
        counts[t] = metresPerKg(typed[t - 1], unit);
    return counts;
}

// Gives the weight of each thread row and then the total, with "-" where there is no weight. This
// keeps a missing weight apart from a weight of zero, and the suffix shows whether the total
// leaves yarn out.
std::string gramsText(const YarnCalculation &result) {
    QStringList cells;
    const auto grams = [](const YarnRow &row) {
        return row.grams ? QString::number(*row.grams, 'f', 3) : QStringLiteral("-");
    };
    for (const YarnRow &row : result.rows)
        cells << grams(row);
    cells << grams(result.total) +
                 (result.gramsIncomplete ? QStringLiteral(" onvolledig") : QString());
    return cells.join(QLatin1Char('|')).toStdString();
}

// grams = metres ÷ (metres per kg) × 1000, and Nm n is n × 1000 metres per kg.
TEST(YarnPlan, GramsFromACountInEitherUnit) {
    struct Case {
        const char *name;
        CountUnit unit;
        std::array<double, 3> counts; // threads 1 to 3; 0 is none
        const char *grams;
    };
    // Thread 2 at Nm 0,7 is 14,007 ÷ 700 × 1000 = 20,010 g. A negative count or a NaN must act
    // like no count, leaving only 6,993 ÷ 4 = 1,748 g in the total. With no weights at all the
    // total is "-" and is not called incomplete, since there is no partial sum to warn about.
    const Case cases[] = {
        {"Nm", CountUnit::Nm, {2, 0.7, 1}, "6.500|20.010|6.993|33.503"},
        {"metres per kg", CountUnit::MetresPerKg, {2000, 700, 1000}, "6.500|20.010|6.993|33.503"},
        {"one without a count", CountUnit::Nm, {2, 0.7, 0}, "6.500|20.010|-|26.510 onvolledig"},
        {"none", CountUnit::Nm, {0, 0, 0}, "-|-|-|-"},
        {"not a measure", CountUnit::Nm, {-2, std::nan(""), 4}, "-|-|1.748|1.748 onvolledig"},
    };
    const DraftModel model = threeYarns();
    for (const Case &c : cases)
        EXPECT_EQ(gramsText(calculateYarn(model, 150, 150, threeYarnInputs,
                                          countsIn(c.unit, c.counts), c.unit)),
                  c.grams)
            << c.name;
}

TEST(YarnPlan, TextForCopyingHoldsCountsAndWeights) {
    // No unit is passed to calculateYarn here, so the header in the text also checks that Nm is
    // the default.
    const YarnCalculation result = calculateYarn(threeYarns(), 150, 150, threeYarnInputs,
                                                 countsIn(CountUnit::Nm, {4, 0.7, 0}));
    const QStringList lines = yarnText(result, threeYarnInputs).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 19);
    // The five lines are the header, one row per thread and the total. Weights are rounded to
    // whole grams only when written: 3,25 and 20,01 g show as 3 and 20, and their sum 23,26 as 23.
    // Thread 3 has no count, so its last two cells stay empty but their tabs remain, which keeps
    // the columns aligned when pasted.
    EXPECT_EQ(lines.mid(14, 5).join(QLatin1Char('\n')).toStdString(),
              "Draad\tKleur\tKettingdraden\tInslagen\tKetting (m)\tInslag (m)\tTotaal (m)\t"
              "Garennummer (Nm)\tGewicht (g)\n"
              "1\t#BBBB01\t10\t0\t13,00\t0,00\t13,00\t4\t3\n"
              "2\t#102030\t0\t667\t0,00\t14,01\t14,01\t0,7\t20\n"
              "3\t#FFFFFF\t0\t333\t0,00\t6,99\t6,99\t\t\n"
              "Totaal\t\t10\t1000\t13,00\t21,00\t34,00\t\t23 (onvolledig)");
}

// A cell without an item reads as "-", so it can't be mistaken for an item whose text is empty, as
// a cleared count is.
QStringList tableRow(const QTableWidget *table, int r) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
        cells << (table->item(r, c) ? table->item(r, c)->text() : QStringLiteral("-"));
    return cells;
}

// Opens the real calculator through the menu on a draft of 150 ends that are all threaded. Dialogs
// are scripted, so errors and messages end up in lists that the tests compare instead of waiting
// for a click.
class YarnPlanWindowTest : public testing::Test {
  protected:
    YarnPlanWindowTest() : designer(fullWarp(), {1920, 1080}, dialogs), window(designer) {
        // Stored fields from an earlier run would replace the defaults, and the test of typed
        // counts relies on those: 3 m, 10 % and 0,7 m.
        QSettings().remove(QStringLiteral("garenberekening"));
        GarenberekeningWindow::forgetCounts();
        // Drawn once, as the program starts: later settings are steps.
        menuEntry(window.menuBar(), QStringLiteral("Weergave"), QStringLiteral("Standaard"))
            ->trigger();
        menuEntry(window.menuBar(), QStringLiteral("Extra"), QStringLiteral("Garenberekening…"))
            ->trigger();
        calculator = window.findChild<GarenberekeningWindow *>();
    }
    // The counts are static to the window class, so without this a count typed in one test would
    // show up in whichever test opens a calculator next.
    ~YarnPlanWindowTest() override { GarenberekeningWindow::forgetCounts(); }

    // Finished size, then verlies, inweving, krimp, kettingdichtheid, inslagdichtheid.
    void plan(FinishedSize size, const YarnInputs &in) {
        // The switch to a finished size comes before the fields are filled. From then on the
        // length on the loom follows from the plan, which is why the loop below begins at
        // fields()[1] and in.kettinglengte is not typed.
        QTest::mouseClick(calculator->fromFinished(), Qt::LeftButton);
        calculator->finishedFields()[0]->setValue(size.lengthM);
        calculator->finishedFields()[1]->setValue(size.widthCm);
        const double values[] = {in.verlies, in.inweving, in.krimp, in.kettingdichtheid,
                                 in.inslagdichtheid};
        for (int i = 0; i < 5; ++i)
            calculator->fields()[i + 1]->setValue(values[i]);
        // The take-up of the weft and the shrinkage in width go through their accessors, not the
        // raw members, because most tests leave those members unset and a field needs an actual
        // number.
        const double weft[] = {in.weftTakeUp(), in.widthShrinkage(), in.inwevingBreedte,
                               in.inslagafval};
        for (int i = 0; i < 4; ++i)
            calculator->weftFields()[i]->setValue(weft[i]);
    }

    // Declaration order matters: the designer is built with the dialogs and the window with the
    // designer, and destruction runs the other way. The calculator is found as a child of the
    // window and belongs to it, so the fixture does not delete it.
    ScriptedDialogs dialogs;
    Patroonvormer designer;
    PatroonvormerWindow window;
    GarenberekeningWindow *calculator = nullptr;
};

TEST_F(YarnPlanWindowTest, FinishedSizeSetsTheEndsAsOneStep) {
    ASSERT_NE(calculator, nullptr);
    ASSERT_EQ(designer.settings().aantaldraden, 150);
    // 2,7 m ÷ 0,9 = 3 m to weave; 18 cm ÷ 0,9 × 6 = 120 ends.
    plan({2.7, 18}, {0, 0.6, 8, 10, 6, 8});
    EXPECT_FALSE(calculator->fields()[0]->isEnabled());
    EXPECT_EQ(calculator->fields()[0]->value(), 3.0);
    EXPECT_EQ(calculator->inputs().kettinglengte, calculator->plan()->kettinglengte);
    EXPECT_EQ(calculator->planText()->text().toStdString(),
              "Voor 2,70 m × 18,0 cm na het wassen: kettinglengte 3,00 m en 120 kettingdraden "
              "(120,0, afgerond op hele draden; afgewerkt dus 18,0 cm breed). Per kettingdraad "
              "3,84 m met inweving en verlies. Het patroon heeft nu 150 draden.");
    QPushButton *setEnds = calculator->setEndsButton();
    EXPECT_TRUE(setEnds->isVisible());
    EXPECT_EQ(setEnds->text(), QStringLiteral("Aantal draden op 120 zetten"));

    // The number of ends must change as exactly one undo step, so that a single undo below brings
    // back the 150.
    const int steps = designer.document().history().count();
    QTest::mouseClick(setEnds, Qt::LeftButton);
    EXPECT_EQ(designer.settings().aantaldraden, 120);
    EXPECT_EQ(designer.sliders().aantaldraden, 120);
    EXPECT_EQ(designer.document().history().count(), steps + 1);
    EXPECT_EQ(designer.document().history().undoText(), QStringLiteral("aantal draden 120"));
    // Once the draft has the planned number there is nothing left to set.
    EXPECT_FALSE(setEnds->isEnabled());
    EXPECT_TRUE(calculator->summary()->text().endsWith(
        QStringLiteral("Na krimp ongeveer 2,70 m × 18,0 cm.")))
        << calculator->summary()->text().toStdString();
    EXPECT_EQ(tableRow(calculator->table(), 0)[2], QStringLiteral("120"));

    designer.document().history().undo();
    EXPECT_EQ(designer.settings().aantaldraden, 150);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
}

// The new ends go on with the threading's repeat, in the same step as their number, and the
// table counts them at once; without a threading the weaver hears that the new ends stay empty.
TEST_F(YarnPlanWindowTest, MoreEndsRepeatTheThreadingAndTheTableFollows) {
    // This writes into the designer's own model without making an undo step. The reference is used
    // again after the undo further down, so undo has to restore the model in place.
    DraftModel &m = TestAccess::model(designer);
    // A straight draw on 4 shafts, the colours in pairs, 150 ends; nothing past them.
    for (int c = 0; c < maxEnds; ++c)
        m.draad[c] = c < 150 ? WarpEnd{1 + c / 2 % 2, c % 4} : WarpEnd{};
    menuEntry(window.menuBar(), QStringLiteral("Weergave"), QStringLiteral("Standaard"))->trigger();
    // 40 cm ÷ 0,94 ÷ 0,92 = 46,25 cm in the reed, × 8 = 370 ends.
    YarnInputs in{0, 0.5, 10, 5, 8, 10};
    in.krimpBreedte = 8;
    in.inwevingBreedte = 6;
    plan({2, 40}, in);
    ASSERT_EQ(calculator->plan()->ends, 370);
    const int steps = designer.document().history().count();
    QTest::mouseClick(calculator->setEndsButton(), Qt::LeftButton);
    EXPECT_EQ(designer.settings().aantaldraden, 370);
    EXPECT_EQ(designer.document().history().count(), steps + 1);
    // The repeat is four ends: colours 1, 1, 2, 2 on shafts 0 to 3. As 150 is not a multiple of
    // four, the first new end, index 150, must continue at place 2 of the repeat; starting again
    // at place 0 would break the draw at the join.
    for (int c = 0; c < 370; ++c)
        ASSERT_EQ(designer.model().draad[c], designer.model().draad[c % 4]) << c;
    EXPECT_EQ(designer.model().draad[370], WarpEnd{});
    const QTableWidget *table = calculator->table();
    EXPECT_EQ(tableRow(table, table->rowCount() - 1)[2], QStringLiteral("370"));
    EXPECT_TRUE(calculator->summary()->text().startsWith(
        QStringLiteral("Breedte in het riet 46,3 cm (370 kettingdraden)")))
        << calculator->summary()->text().toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty());

    designer.document().history().undo();
    EXPECT_EQ(designer.settings().aantaldraden, 150);
    EXPECT_EQ(designer.model().draad[150], WarpEnd{});
    EXPECT_EQ(tableRow(table, table->rowCount() - 1)[2], QStringLiteral("150"));

    // With every end empty there is no repeat to find. The planned 370 still stands because it
    // comes from the finished size and not from the threading, so the same button can be used
    // again. The message counts ends from 1, so index 150 is end 151.
    for (int c = 0; c < 150; ++c)
        m.draad[c] = {};
    menuEntry(window.menuBar(), QStringLiteral("Weergave"), QStringLiteral("Standaard"))->trigger();
    QTest::mouseClick(calculator->setEndsButton(), Qt::LeftButton);
    EXPECT_EQ(designer.settings().aantaldraden, 370);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("+Zelk|Er is nog geen inrijging om te herhalen: de nieuwe "
                                         "draden 151 tot 370 blijven leeg.")});
}

// Empty ends are no width, so the plan says how many there are.
TEST_F(YarnPlanWindowTest, PlanNamesTheEmptyEnds) {
    for (int c = 100; c < 150; ++c)
        TestAccess::model(designer).draad[c].thread = 0;
    // The threads were emptied directly in the model, so the calculator is handed the draft again
    // before the text is read.
    calculator->setDraft(150, 4);
    plan({2.7, 18}, {0, 0.6, 8, 10, 6, 8});
    EXPECT_TRUE(calculator->planText()->text().endsWith(
        QStringLiteral("Het patroon heeft nu 150 draden, waarvan 50 leeg: lege draden tellen niet "
                       "mee in de breedte, dus vul de inrijging aan.")))
        << calculator->planText()->text().toStdString();
}

TEST_F(YarnPlanWindowTest, EndsTheDraftCannotHoldAreRefused) {
    struct Case {
        const char *name;
        FinishedSize size;
        double sett;
        long long ends;
        const char *note;
    };
    // Both plans exist but fall outside what a draft can hold: 300 ÷ 0,96 × 64 = 20000 ends, and
    // 0,1 ÷ 0,96 × 5 = 0,52, rounded to 1.
    const Case cases[] = {
        {"above the loom",
         {4.8, 300},
         64,
         20000,
         " Dat is meer dan de 16000 draden die een patroon kan hebben."},
        {"below the least", {1, 0.1}, 5, 1, " Een patroon heeft minstens 2 draden."},
    };
    for (const Case &c : cases) {
        plan(c.size, {0, 1, 5, 4, c.sett, 8});
        ASSERT_EQ(calculator->plan()->ends, c.ends) << c.name;
        EXPECT_TRUE(calculator->planText()->text().contains(QLatin1String(c.note)))
            << calculator->planText()->text().toStdString();
        // Errors pile up in the list, so the one from the previous case has to go before the exact
        // comparison below.
        dialogs.errors.clear();
        const int steps = designer.document().history().count();
        const Settings before = designer.settings();
        QTest::mouseClick(calculator->setEndsButton(), Qt::LeftButton);
        EXPECT_EQ(designer.settings(), before) << c.name;
        EXPECT_EQ(designer.document().history().count(), steps) << c.name;
        EXPECT_EQ(dialogs.errors,
                  QStringList{QStringLiteral("Een patroon heeft 2 tot 16000 draden, geen %1. Het "
                                             "aantal draden blijft 150.")
                                  .arg(c.ends)})
            << c.name;
    }
}

TEST_F(YarnPlanWindowTest, CountsTypedPerThreadGiveGramsInTheChosenUnit) {
    QTableWidget *table = calculator->table();
    const int count = GarenberekeningWindow::countColumn;
    ASSERT_EQ(table->rowCount(), 3); // threads 1 and 2, the total
    EXPECT_EQ(table->horizontalHeaderItem(count)->text(), QStringLiteral("Garennummer (Nm)"));
    EXPECT_TRUE(table->item(0, count)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(table->item(2, count)->flags() & Qt::ItemIsEditable);

    // 150 ends × (3 m × 1,1 + 0,7 m) = 600 m of thread 1; at Nm 8, 75 g.
    table->item(0, count)->setText(QStringLiteral("8"));
    EXPECT_EQ(tableRow(table, 0).mid(6).join(QLatin1Char('|')), QStringLiteral("600,00|8|75"));
    EXPECT_TRUE(tableRow(table, 2).last().endsWith(QStringLiteral(" (onvolledig)")));

    struct Case {
        const char *name;
        const char *typed;
        const char *shown; // count and grams after it
        bool refused;
    };
    // The order of the rows matters: the two refused entries must leave the 2,5 of the row before
    // them, at 600 ÷ 2500 × 1000 = 240 g. Emptying is not refused; it takes the count away and the
    // weight with it.
    const Case cases[] = {
        {"decimal comma", "2,5", "2,5|240", false},
        {"decimal point", "2.5", "2,5|240", false},
        {"not a number", "dik", "2,5|240", true},
        {"zero", "0", "2,5|240", true},
        {"emptied", "", "|", false},
    };
    for (const Case &c : cases) {
        table->item(0, count)->setText(QLatin1String(c.typed));
        EXPECT_EQ(tableRow(table, 0).mid(count).join(QLatin1Char('|')), QLatin1String(c.shown))
            << c.name;
        EXPECT_EQ(calculator->countNote()->text().startsWith(QStringLiteral("„")), c.refused)
            << c.name << ": " << calculator->countNote()->text().toStdString();
    }

    // Another unit shows the same yarn in it, and the count outlives the window for the run.
    table->item(0, count)->setText(QStringLiteral("8"));
    calculator->unitChoice()->setCurrentIndex(1);
    EXPECT_EQ(table->horizontalHeaderItem(count)->text(), QStringLiteral("Garennummer (m per kg)"));
    EXPECT_EQ(tableRow(table, 0).mid(count).join(QLatin1Char('|')), QStringLiteral("8000|75"));
    // The old window has to be gone before the menu opens another, or findChild could return the
    // old one. The local table pointer goes with it, so the row below is read through the new
    // calculator.
    delete calculator;
    menuEntry(window.menuBar(), QStringLiteral("Extra"), QStringLiteral("Garenberekening…"))
        ->trigger();
    calculator = window.findChild<GarenberekeningWindow *>();
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(tableRow(calculator->table(), 0).mid(count).join(QLatin1Char('|')),
              QStringLiteral("8000|75"));
}

} // namespace
} // namespace zelk
