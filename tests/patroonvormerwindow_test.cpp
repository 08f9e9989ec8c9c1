#include "canvas/canvaswidget.h"
#include "designer/labeledslider.h"
#include "designer/patroonvormer.h"
#include "designer/patroonvormerwindow.h"
#include "scripteddialogs.h"
#include "testaccess.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace zelk {
namespace {

class WindowTest : public testing::Test {
  protected:
    WindowTest() : designer(startupModel(), {1920, 1080}, dialogs), window(designer) {
        window.show();
    }

    QAction *menuEntry(const QString &menu, const QString &entry) {
        for (QAction *m : window.menuBar()->actions())
            if (m->text() == menu)
                for (QAction *a : m->menu()->actions())
                    if (a->text() == entry)
                        return a;
        return nullptr;
    }

    ScriptedDialogs dialogs;
    Patroonvormer designer;
    PatroonvormerWindow window;
};

TEST_F(WindowTest, TitleSlidersAndLayout) {
    EXPECT_EQ(shownTitle(window), designer.windowTitle());
    struct Expected {
        int x, minimum, maximum, value;
    };
    const Expected expected[] = {
        {1142, 4, 14, 10}, {1252, 2, 12, 4}, {1362, 2, 10, 4}, {1472, 2, 400, 150}};
    for (int i = 0; i < 4; ++i) {
        const LabeledSlider *s = window.sliders()[i];
        EXPECT_EQ(s->pos(), QPoint(expected[i].x, 4)) << i;
        EXPECT_EQ(s->minimum(), expected[i].minimum) << i;
        EXPECT_EQ(s->maximum(), expected[i].maximum) << i;
        EXPECT_EQ(s->value(), expected[i].value) << i;
    }
    EXPECT_EQ(window.okButton()->pos(), QPoint(537, 20));
    EXPECT_EQ(window.okButton()->text(), QStringLiteral("       Ok        "));
    EXPECT_EQ(window.settingsBar()->size(), QSize(1674, 62));
    EXPECT_EQ(window.draftCanvas()->size(), QSize(1674, 912));
    EXPECT_EQ(window.draftCanvas()->pos().y(), 62);
    EXPECT_EQ(window.logoCanvas()->pos(), QPoint(1674, 0));
    EXPECT_EQ(window.editButtonField()->pos(), QPoint(1674, 62));
    EXPECT_EQ(window.paletteCanvas()->geometry().bottom(), 62 + 912 - 1);
    for (const char *text :
         {"Insert", "Vervang", "Herstel", "Ins, Spiegel", "Verv, Spiegel", "WIS"})
        EXPECT_NE(window.editButton(QString::fromLatin1(text)), nullptr) << text;
    EXPECT_EQ(window.editButton(QStringLiteral("Verv, Spiegel"))->pos(), QPoint(100, 50));
}

TEST_F(WindowTest, MenusInTheirOrder) {
    QStringList seen;
    for (QAction *m : window.menuBar()->actions()) {
        seen << m->text() + QLatin1Char(':');
        for (QAction *a : m->menu()->actions())
            seen << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    EXPECT_EQ(seen.join(QLatin1Char(',')),
              QStringLiteral("File:,Nieuw,Open,Recent geopend,Bewaar,Bewaar als,-,print "
                             "binding,Afdrukken…,PDF maken…,"
                             "WIF importeren,WIF exporteren,-,Exit,"
                             "Bewerken:,Ongedaan maken,Opnieuw,"
                             "Weergave:,Standaard,Zwart-Wit,Impressie,Achterzijde,Flotteringen,"
                             "Kies draden:,Kies draden,Extra:,Garenberekening…,Help:,help,over"));
}

TEST_F(WindowTest, SlidersApplyOnlyThroughOkOrStandaard) {
    window.sliders()[1]->slider()->setValue(6);
    EXPECT_EQ(designer.settings().aantalschachten, 4);
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    EXPECT_EQ(designer.settings().aantalschachten, 6);
    window.sliders()[3]->slider()->setValue(400);
    menuEntry(QStringLiteral("Weergave"), QStringLiteral("Standaard"))->trigger();
    EXPECT_EQ(designer.settings().aantaldraden, 156);
    EXPECT_EQ(window.sliders()[3]->value(), 400);
}

TEST_F(WindowTest, ClicksReachTheDesigner) {
    QTest::mouseClick(window.paletteCanvas(), Qt::LeftButton, {}, QPoint(150, 30));
    EXPECT_EQ(designer.model().actiefdr, 11);
    QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, {}, QPoint(15, 25));
    EXPECT_EQ(designer.model().draad[0], (WarpEnd{11, 0}));
    QTest::mouseClick(window.draftCanvas(), Qt::RightButton, {}, QPoint(25, 25));
    EXPECT_EQ(designer.model().draad[1], (WarpEnd{0, 0}));
}

TEST_F(WindowTest, EditButtonsAndPaletteReplacementWorkOnTheSelection) {
    auto &draad = TestAccess::model(designer).draad;
    for (int i = 0; i < 10; ++i)
        draad[i] = {i + 1, i % 4};
    TestAccess::model(designer).draadEigensch[3].colour = QStringLiteral("#0000FF");
    const Threading original = draad;
    // Block 0 to 2 and target 6 in the warp strip above the threading grid.
    for (int x : {15, 35, 75})
        QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, {}, QPoint(x, 10));
    QTest::mouseClick(window.editButton(QStringLiteral("Ins, Spiegel")), Qt::LeftButton);
    EXPECT_EQ(draad[6], (WarpEnd{3, 2}));
    EXPECT_EQ(draad[8], (WarpEnd{1, 0}));
    EXPECT_EQ(draad[9], (WarpEnd{7, 2}));
    // At once on the canvas: end 6 now carries thread 3 on shaft 2.
    EXPECT_EQ(designer.resultaat1().pixel(10 + 6 * 10 + 5, 20 + 2 * 10 + 5), 0xff0000ffu);
    QTest::mouseClick(window.editButton(QStringLiteral("Herstel")), Qt::LeftButton);
    EXPECT_EQ(draad, original);

    for (int x : {15, 35})
        QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, {}, QPoint(x, 10));
    QTest::mouseClick(window.editButton(QStringLiteral("WIS")), Qt::LeftButton);
    EXPECT_EQ(draad[0], original[3]);

    for (int x : {15, 45})
        QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, {}, QPoint(x, 10));
    QTest::mouseClick(window.paletteCanvas(), Qt::MiddleButton, {}, QPoint(50, 120));
    EXPECT_EQ(draad[0], (WarpEnd{1, 3})) << "thread 4 became the active thread 1";
}

TEST_F(WindowTest, ClosingAsksAndCancelKeepsEverything) {
    dialogs.answers = {false};
    menuEntry(QStringLiteral("File"), QStringLiteral("Exit"))->trigger();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(dialogs.questions.size(), 2);
    dialogs.answers = {true};
    window.close();
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace zelk
