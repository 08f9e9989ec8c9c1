#include "core/designer/patroonvormer.h"
#include "core/model/draftmodel.h"
#include "core/model/yarncalculation.h"
#include "menuentry.h"
#include "scripteddialogs.h"
#include "testaccess.h"
#include "ui/designer/garenberekeningwindow.h"
#include "ui/designer/patroonvormerwindow.h"

#include <QAction>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace zelk {
namespace {

// Ends 0, 1, ... and picks 1, 2, ... with these threads; 0 leaves one empty.
DraftModel draft(const std::vector<int> &ends, const std::vector<int> &picks) {
    DraftModel model = startupModel();
    for (int c = 0; c < int(ends.size()); ++c)
        model.draad[c].thread = ends[c];
    for (int p = 1; p <= int(picks.size()); ++p)
        model.inslag[p].thread = picks[p - 1];
    return model;
}

std::string row(const YarnRow &r) {
    return QStringLiteral("%1: %2 ends, %3 picks, %4 m + %5 m")
        .arg(r.thread)
        .arg(r.ends)
        .arg(r.picks)
        .arg(r.warpMetres, 0, 'f', 3)
        .arg(r.weftMetres, 0, 'f', 3)
        .toStdString();
}

std::vector<std::string> rows(const YarnCalculation &result) {
    std::vector<std::string> out;
    for (const YarnRow &r : result.rows)
        out.push_back(row(r));
    out.push_back(row(result.total));
    return out;
}

// Worked by hand with: breedte = ends / kettingdichtheid; per end = kettinglengte × (1 +
// inweving) + verlies; picks = inslagdichtheid × 100 × kettinglengte, the drawn picks repeated
// in order; per pick = breedte × (1 + inweving).
TEST(YarnCalculation, WorkedByHand) {
    struct Case {
        const char *name;
        DraftModel model;
        int ends, picks;
        YarnInputs inputs;
        double widthCm, finishedLength, finishedWidthCm;
        std::vector<std::string> rows; // per thread used, then the totals (thread 0)
    };
    const Case cases[] = {
        // 2 cm; 2 × 1,1 + 0,5 = 2,7 m per end; 2000 picks of 0,02 × 1,1 = 0,022 m.
        {"one thread in the warp, another in the weft",
         draft(std::vector<int>(20, 1), {2, 2, 2, 2}),
         150,
         150,
         {2, 0.5, 10, 5, 10, 10},
         2.0,
         1.9,
         1.9,
         {"1: 20 ends, 0 picks, 54.000 m + 0.000 m", "2: 0 ends, 2000 picks, 0.000 m + 44.000 m",
          "0: 20 ends, 2000 picks, 54.000 m + 44.000 m"}},
        // 5 cm; 3 m per end; 2400 picks of 0,05 m.
        {"no waste, no take-up, one thread both ways",
         draft(std::vector<int>(30, 3), {3, 3}),
         150,
         150,
         {3, 0, 0, 0, 6, 8},
         5.0,
         3.0,
         5.0,
         {"3: 30 ends, 2400 picks, 90.000 m + 120.000 m",
          "0: 30 ends, 2400 picks, 90.000 m + 120.000 m"}},
        // 2 cm; 1,05 + 0,25 = 1,3 m per end; 1000 picks = 333 repeats of 2, 2, 3 and one
        // pick of 2, each 0,02 × 1,05 = 0,021 m.
        {"a thread only in the weft, the last repeat cut off",
         draft(std::vector<int>(10, 1), {2, 2, 3}),
         150,
         150,
         {1, 0.25, 5, 0, 5, 10},
         2.0,
         1.0,
         2.0,
         {"1: 10 ends, 0 picks, 13.000 m + 0.000 m", "2: 0 ends, 667 picks, 0.000 m + 14.007 m",
          "3: 0 ends, 333 picks, 0.000 m + 6.993 m",
          "0: 10 ends, 1000 picks, 13.000 m + 21.000 m"}},
        // Three ends: 1 cm; 0,5 × 1,2 + 0,2 = 0,8 m per end; 200 picks, 100 of each, of
        // 0,01 × 1,2 = 0,012 m. Thread 9 lies beyond the ends and picks shown.
        {"empty ends and picks, and threads not shown",
         draft({1, 0, 4, 4, 0, 0, 0, 9}, {4, 0, 1, 0, 9}),
         5,
         3,
         {0.5, 0.2, 20, 10, 3, 4},
         1.0,
         0.45,
         0.9,
         {"1: 1 ends, 100 picks, 0.800 m + 1.200 m", "4: 2 ends, 100 picks, 1.600 m + 1.200 m",
          "0: 3 ends, 200 picks, 2.400 m + 2.400 m"}},
        {"no weft drawn",
         draft(std::vector<int>(8, 1), {}),
         150,
         150,
         {1, 0, 0, 50, 4, 10},
         2.0,
         0.5,
         1.0,
         {"1: 8 ends, 0 picks, 8.000 m + 0.000 m", "0: 8 ends, 0 picks, 8.000 m + 0.000 m"}},
        {"nothing entered",
         startupModel(),
         150,
         150,
         {},
         0,
         2.85,
         0,
         {"0: 0 ends, 0 picks, 0.000 m + 0.000 m"}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        const YarnCalculation result = calculateYarn(k.model, k.ends, k.picks, k.inputs);
        EXPECT_EQ(rows(result), k.rows);
        EXPECT_NEAR(result.widthCm, k.widthCm, 1e-9);
        EXPECT_NEAR(result.finishedLength, k.finishedLength, 1e-9);
        EXPECT_NEAR(result.finishedWidthCm, k.finishedWidthCm, 1e-9);
    }
}

TEST(YarnCalculation, InputsThatAreNoMeasureCountAsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const DraftModel model = draft({1, 2, 1}, {1, 2});
    const YarnInputs inputs[] = {
        {nan, -1, nan, -5, 0, inf},
        {inf, inf, inf, inf, inf, inf},
        {-3, -3, -3, 200, -3, -3},
    };
    for (const YarnInputs &in : inputs) {
        const YarnCalculation result = calculateYarn(model, 1000, 1000, in);
        ASSERT_EQ(result.rows.size(), 2u);
        for (double value : {result.total.warpMetres, result.total.weftMetres, result.widthCm,
                             result.finishedLength, result.finishedWidthCm})
            EXPECT_TRUE(std::isfinite(value) && value >= 0) << value;
        EXPECT_GE(result.total.picks, 0);
    }
}

const char *const assumptionLines =
    "Breedte in het riet = kettingdraden ÷ kettingdichtheid.\n"
    "Per kettingdraad: kettinglengte × (1 + inweving) + verlies.\n"
    "Inslagen: inslagdichtheid × kettinglengte; de getekende inslagen worden in volgorde "
    "herhaald.\n"
    "Per inslag: breedte in het riet × (1 + inweving inslag) × (1 + inslagafval).\n"
    "Lege draden en inslagen tellen niet mee. Krimp verandert het garenverbruik niet, alleen de "
    "maten na het wassen: lengte × (1 − krimp), breedte × (1 − inweving in de breedte) × (1 − "
    "krimp in de breedte).\n";

TEST(YarnCalculation, TextForCopyingHoldsInputsTableAndFormulas) {
    DraftModel model = draft(std::vector<int>(10, 1), {2, 2, 3});
    model.projnaam = QStringLiteral("sjaal");
    model.draadEigensch[2].colour = QStringLiteral("#102030");
    model.draadEigensch[3].colour = QStringLiteral("#FFFFFF");
    const YarnInputs inputs{1, 0.25, 5, 4, 5, 10};
    const std::string expected = std::string("Garenverbruik voor sjaal\n"
                                             "Kettinglengte\t1,00 m\n"
                                             "Verlies\t0,25 m\n"
                                             "Inweving\t5,0 %\n"
                                             "Krimp\t4,0 %\n"
                                             "Inweving inslag\t5,0 %\n"
                                             "Krimp in de breedte\t4,0 %\n"
                                             "Inweving in de breedte\t0,0 %\n"
                                             "Inslagafval\t0,0 %\n"
                                             "Kettingdichtheid\t5,0 draden per cm\n"
                                             "Inslagdichtheid\t10,0 inslagen per cm\n"
                                             "Breedte in het riet\t2,0 cm\n"
                                             "Na krimp\t0,96 m × 1,9 cm\n"
                                             "\n"
                                             "Draad\tKleur\tKettingdraden\tInslagen\tKetting (m)\t"
                                             "Inslag (m)\tTotaal (m)\n"
                                             "1\t#BBBB01\t10\t0\t13,00\t0,00\t13,00\n"
                                             "2\t#102030\t0\t667\t0,00\t14,01\t14,01\n"
                                             "3\t#FFFFFF\t0\t333\t0,00\t6,99\t6,99\n"
                                             "Totaal\t\t10\t1000\t13,00\t21,00\t34,00\n"
                                             "\n") +
                                 assumptionLines;
    EXPECT_EQ(yarnText(calculateYarn(model, 150, 150, inputs), inputs).toStdString(), expected);
}

QStringList tableRow(const QTableWidget *table, int r) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
        cells << (table->item(r, c) ? table->item(r, c)->text() : QStringLiteral("-"));
    return cells;
}

class YarnWindowTest : public testing::Test {
  protected:
    YarnWindowTest() {
        QSettings().remove(QStringLiteral("garenberekening"));
        GarenberekeningWindow::forgetCounts();
    }
    void enter(GarenberekeningWindow &window, const YarnInputs &in) {
        const double values[] = {in.kettinglengte, in.verlies,          in.inweving,
                                 in.krimp,         in.kettingdichtheid, in.inslagdichtheid};
        for (int i = 0; i < 6; ++i)
            window.fields()[i]->setValue(values[i]);
        const double weft[] = {in.weftTakeUp(), in.widthShrinkage(), in.inwevingBreedte,
                               in.inslagafval};
        for (int i = 0; i < 4; ++i)
            window.weftFields()[i]->setValue(weft[i]);
    }
    // The window gives the weft's own take-up and krimp, also where they are the warp's.
    static YarnInputs weftOwn(YarnInputs in) {
        in.inwevingInslag = in.weftTakeUp();
        in.krimpBreedte = in.widthShrinkage();
        return in;
    }
};

TEST_F(YarnWindowTest, TableFollowsTheInputsAndCopiesAsText) {
    const DraftModel model = draft(std::vector<int>(20, 1), {2, 2, 2, 2});
    GarenberekeningWindow window(model);
    window.setDraft(150, 150);
    const YarnInputs in{2, 0.5, 10, 5, 10, 10};
    enter(window, in);
    EXPECT_EQ(window.inputs(), weftOwn(in));

    const QTableWidget *table = window.table();
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(tableRow(table, 0).join(QLatin1Char('|')),
              QStringLiteral("1|#BBBB01|20|0|54,00|0,00|54,00||"));
    EXPECT_EQ(tableRow(table, 2).join(QLatin1Char('|')),
              QStringLiteral("Totaal||20|2000|54,00|44,00|98,00||"));
    EXPECT_EQ(table->item(0, 1)->background().color(), QColor(0xbb, 0xbb, 0x01));
    EXPECT_TRUE(window.summary()->text().startsWith(
        QStringLiteral("Breedte in het riet 2,0 cm (20 kettingdraden), 2000 inslagen")))
        << window.summary()->text().toStdString();

    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(window.copyButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              yarnText(calculateYarn(model, 150, 150, in), in));
}

TEST_F(YarnWindowTest, ValuesAreKeptForTheNextWindow) {
    const DraftModel model = startupModel();
    const YarnInputs in{4.5, 0.8, 12, 7, 9.5, 11};
    {
        GarenberekeningWindow window(model);
        EXPECT_EQ(window.inputs(), weftOwn(YarnInputs{})); // the first time
        enter(window, in);
    }
    GarenberekeningWindow again(model);
    EXPECT_EQ(again.inputs(), weftOwn(in));

    // Stored values that are no measure: the start value, or the nearest the field allows.
    QSettings().setValue(QStringLiteral("garenberekening/kettinglengte"), QStringLiteral("lang"));
    QSettings().setValue(QStringLiteral("garenberekening/kettingdichtheid"), -4);
    QSettings().setValue(QStringLiteral("garenberekening/krimp"), 500);
    const YarnInputs read = GarenberekeningWindow(model).inputs();
    EXPECT_EQ(read.kettinglengte, YarnInputs{}.kettinglengte);
    EXPECT_EQ(read.kettingdichtheid, 0.1);
    EXPECT_EQ(read.krimp, 99);
}

// Values kept before the weft had its own take-up and krimp still read, and give the numbers
// they gave: the weft starts from the warp's.
TEST_F(YarnWindowTest, ValuesKeptBeforeTheWeftHadItsOwnGiveTheSameNumbers) {
    const DraftModel model = draft(std::vector<int>(20, 1), {2, 2, 2, 2});
    const YarnInputs kept{2.5, 0.6, 12, 7, 9, 11};
    const char *const keys[] = {"kettinglengte", "verlies",          "inweving",
                                "krimp",         "kettingdichtheid", "inslagdichtheid"};
    const double values[] = {2.5, 0.6, 12, 7, 9, 11};
    for (int i = 0; i < 6; ++i)
        QSettings().setValue(QStringLiteral("garenberekening/") + QLatin1String(keys[i]),
                             values[i]);
    GarenberekeningWindow window(model);
    window.setDraft(20, 4);
    EXPECT_EQ(window.weftFields()[0]->value(), 12);
    EXPECT_EQ(window.weftFields()[1]->value(), 7);
    EXPECT_EQ(window.weftFields()[2]->value(), 0);
    EXPECT_EQ(window.weftFields()[3]->value(), 0);
    const YarnCalculation before = calculateYarn(model, 20, 4, kept);
    const YarnCalculation now = calculateYarn(model, 20, 4, window.inputs());
    EXPECT_EQ(now.weftPerPick, before.weftPerPick);
    EXPECT_EQ(now.finishedWidthCm, before.finishedWidthCm);
    EXPECT_EQ(now.total.metres(), before.total.metres());
}

TEST_F(YarnWindowTest, ExtraMenuOpensOneCalculatorThatFollowsTheDraft) {
    ScriptedDialogs dialogs;
    Patroonvormer designer(draft(std::vector<int>(20, 1), {2, 2, 2, 2}), {1920, 1080}, dialogs);
    PatroonvormerWindow window(designer);
    QStringList titles;
    for (QAction *m : window.menuBar()->actions())
        titles << m->text();
    ASSERT_GE(titles.size(), 2);
    EXPECT_EQ(titles.mid(titles.size() - 2),
              (QStringList{QStringLiteral("Extra"), QStringLiteral("Help")}));

    QAction *entry =
        menuEntry(window.menuBar(), QStringLiteral("Extra"), QStringLiteral("Garenberekening…"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    entry->trigger();
    const auto calculators = window.findChildren<GarenberekeningWindow *>();
    ASSERT_EQ(calculators.size(), 1);
    GarenberekeningWindow *calculator = calculators.first();
    EXPECT_TRUE(calculator->isVisible());
    enter(*calculator, {2, 0.5, 10, 5, 10, 10});
    EXPECT_EQ(tableRow(calculator->table(), 0)[2], QStringLiteral("20"));

    // A change to the draft reaches the open calculator with the window's next refresh.
    TestAccess::model(designer).draad[20].thread = 1;
    menuEntry(window.menuBar(), QStringLiteral("Weergave"), QStringLiteral("Standaard"))->trigger();
    EXPECT_EQ(tableRow(calculator->table(), 0)[2], QStringLiteral("21"));
}

} // namespace
} // namespace zelk
