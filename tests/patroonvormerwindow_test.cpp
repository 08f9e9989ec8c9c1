#include "core/designer/patroonvormer.h"
#include "menuentry.h"
#include "scripteddialogs.h"
#include "testaccess.h"
#include "ui/canvas/canvaswidget.h"
#include "ui/designer/draftview.h"
#include "ui/designer/patroonvormerwindow.h"
#include "ui/designer/statusline.h"
#include "ui/widgets/labeledslider.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace zelk {
namespace {

class WindowTest : public testing::Test {
  protected:
    WindowTest() : designer(startupModel(), {1920, 1080}, dialogs), window(designer) {
        window.show();
    }

    ScriptedDialogs dialogs;
    Patroonvormer designer;
    PatroonvormerWindow window;
};

// On the whole 1920 × 1080 screen the window is fed 1866 × 1080: its column right of the canvas
// is 54 pixels wider than the formulas allow for. The start-up draft needs a taller canvas for
// its 150 picks, which scrolls; beside that scroll bar the 150 ends need 3 pixels more than
// show.
TEST_F(WindowTest, TitleSlidersAndLayout) {
    EXPECT_EQ(shownTitle(window), designer.windowTitle());
    EXPECT_EQ(window.frameGeometry(), QRect(0, 0, 1920, window.height()));
    struct Expected {
        int x, minimum, maximum, value;
    };
    const Expected expected[] = {{928, 4, 14, 10},
                                 {1038, 2, 32, 4},
                                 {1148, 2, 32, 4},
                                 {1418, 2, 16000, 150},
                                 {1258, 2, 16000, 150}};
    for (int i = 0; i < 5; ++i) {
        const LabeledSlider *s = window.sliders()[i];
        EXPECT_EQ(s->pos(), QPoint(expected[i].x, 4)) << i;
        EXPECT_EQ(s->minimum(), expected[i].minimum) << i;
        EXPECT_EQ(s->maximum(), expected[i].maximum) << i;
        EXPECT_EQ(s->value(), expected[i].value) << i;
    }
    EXPECT_EQ(window.okButton()->pos(), QPoint(510, 20));
    EXPECT_EQ(window.okButton()->text(), QStringLiteral("       Ok        "));
    EXPECT_EQ(window.settingsBar()->size(), QSize(1620, 62));
    EXPECT_EQ(window.draftView()->geometry(), QRect(0, 62, 1620, 912));
    // The canvas is the window's part of a draft that needs more room.
    EXPECT_EQ(designer.resultaat1().width(), 314 + (150 + 4) * 10 - 246);
    EXPECT_EQ(designer.resultaat1().height(), 1635);
    EXPECT_EQ(window.draftCanvas()->size(), window.draftView()->viewport()->size());
    EXPECT_EQ(window.logoCanvas()->pos(), QPoint(1620, 0));
    EXPECT_EQ(window.editButtonField()->pos(), QPoint(1620, 62));
    // The status bar lies under the canvas, and the palette ends level with it.
    const QWidget *statusBar = window.pointerText()->parentWidget();
    EXPECT_EQ(statusBar->geometry().topLeft(), QPoint(0, 62 + 912));
    EXPECT_EQ(window.paletteCanvas()->geometry().bottom(), statusBar->geometry().bottom());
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
              QStringLiteral(
                  "File:,Nieuw,Open,Recent geopend,Bewaar,Bewaar als,-,print "
                  "binding,Liftplan als tekst…,Afdrukken…,PDF maken…,"
                  "WIF importeren,WIF exporteren,-,Exit,"
                  "Bewerken:,Ongedaan maken,Opnieuw,-,Knippen,Kopiëren,Plakken,Keuze opheffen,-,"
                  "Rechte inrijging,Puntinrijging,Voortschrijdende inrijging,"
                  "Gebroken inrijging,Rozenpad,Trappen zoals ingeregen,"
                  "Herhalen tot het einde,Kleurvolgorde…,Blokvolgorde…,Opbinding,"
                  "-,Blokken vervangen…,-,Inrijging vast,Opnieuw afleiden,"
                  "Weergave:,Standaard,Zwart-Wit,Impressie,Achterzijde,Flotteringen,"
                  "Zwarte tekens,-,Inzoomen,Uitzoomen,Passend,-,Liftplan,Profiel,"
                  "Kies draden:,Kies draden,Weven:,Weefhulp…,Scheerbrief…,Rietplan…,"
                  "Trapkaart…,Extra:,Garenberekening…,-,Taal,Help:,help,over"));
}

// The tie-up rules sit in a submenu of their own; each entry says what it does and fills the
// tie-up as one step.
TEST_F(WindowTest, TieUpSubmenuEntriesInOrderWithTooltips) {
    QAction *tieUp =
        menuEntry(window.menuBar(), QStringLiteral("Bewerken"), QStringLiteral("Opbinding"));
    ASSERT_NE(tieUp, nullptr);
    ASSERT_NE(tieUp->menu(), nullptr);
    EXPECT_FALSE(tieUp->toolTip().isEmpty());
    EXPECT_NE(tieUp->toolTip(), tieUp->text());
    QStringList seen;
    for (QAction *a : tieUp->menu()->actions()) {
        seen << (a->isSeparator() ? QStringLiteral("-") : a->text());
        if (!a->isSeparator()) {
            EXPECT_NE(a->toolTip(), a->text()) << a->text().toStdString();
        }
    }
    EXPECT_EQ(seen.join(QLatin1Char(',')),
              QStringLiteral("Linnen,Keper 2/2,Keper 1/3,Keper 3/1,Satijn,Keper…,-,Spiegelen,"
                             "Omkeren,Verschuiven,-,Wis opbinding"));

    for (QAction *a : tieUp->menu()->actions())
        if (a->text() == QStringLiteral("Keper 2/2"))
            a->trigger();
    EXPECT_EQ(designer.document().history().undoText(), QStringLiteral("opbinding keper 2/2"));
    QString firstTreadle;
    for (int s = 1; s <= 4; ++s)
        firstTreadle += designer.model().trapper[s][0] ? u'1' : u'0';
    EXPECT_EQ(firstTreadle, QStringLiteral("1100")) << "treadle 1 lifts shafts 1 and 2";
    menuEntry(window.menuBar(), QStringLiteral("Bewerken"), QStringLiteral("Puntinrijging"))
        ->trigger();
    EXPECT_EQ(designer.document().history().undoText(), QStringLiteral("puntinrijging"));
    EXPECT_EQ(designer.model().draad[4], (WarpEnd{1, 2}));
}

// All 400 ends are shown on a canvas grown for them, which the window scrolls.
// Every control says in a tooltip what it does; a menu entry with keys names them.
TEST_F(WindowTest, EveryControlHasATooltip) {
    QList<QWidget *> controls{window.okButton()};
    for (LabeledSlider *slider : window.sliders())
        controls << slider;
    for (QPushButton *button : window.editButtonField()->findChildren<QPushButton *>())
        controls << button;
    for (const QWidget *control : controls)
        EXPECT_FALSE(control->toolTip().isEmpty()) << control->metaObject()->className();
    for (QAction *m : window.menuBar()->actions())
        for (QAction *a : m->menu()->actions()) {
            if (a->isSeparator())
                continue;
            EXPECT_NE(a->toolTip(), a->text()) << a->text().toStdString();
            for (const QKeySequence &key : a->shortcuts())
                EXPECT_TRUE(a->toolTip().contains(key.toString(QKeySequence::NativeText)))
                    << a->toolTip().toStdString();
        }
    EXPECT_EQ(menuEntry(window.menuBar(), QStringLiteral("File"), QStringLiteral("Afdrukken…"))
                  ->toolTip(),
              QStringLiteral("Drukt het patroon af, na een voorbeeld van de bladen (Ctrl+P)"));
    EXPECT_EQ(menuEntry(window.menuBar(), QStringLiteral("Weergave"), QStringLiteral("Uitzoomen"))
                  ->toolTip(),
              QStringLiteral("Kleinere vakjes; het vakje onder de muis blijft staan (Ctrl+-)"));
}

TEST_F(WindowTest, SlidersApplyOnlyThroughOkOrStandaard) {
    window.sliders()[1]->slider()->setValue(6);
    EXPECT_EQ(designer.settings().aantalschachten, 4);
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    EXPECT_EQ(designer.settings().aantalschachten, 6);
    window.sliders()[3]->slider()->setValue(400);
    menuEntry(window.menuBar(), QStringLiteral("Weergave"), QStringLiteral("Standaard"))->trigger();
    EXPECT_EQ(designer.settings().aantaldraden, 400);
    EXPECT_EQ(window.sliders()[3]->value(), 400);
    EXPECT_EQ(designer.resultaat1().width(), 314 + (400 + 4) * 10 - 246);
    EXPECT_EQ(window.draftView()->size(), QSize(1620, 912));
}

// The numbers of shafts, treadles, ends and picks are typed where they are shown: Enter moves the
// slider to it, and like a slider moved by hand it reaches the draft only through "Ok". What the
// field cannot hold it refuses.
TEST_F(WindowTest, CountsAreTypedExactlyAndApplyOnlyThroughOk) {
    EXPECT_EQ(window.sliders()[0]->typedValue(), nullptr) << "the cell size is only shown";
    struct Field {
        const char *name;
        int slider;
        int Settings::*setting;
    };
    const Field fields[] = {{"aantal schachten", 1, &Settings::aantalschachten},
                            {"aantal trappers", 2, &Settings::aantaltrappers},
                            {"aantal draden", 3, &Settings::aantaldraden},
                            {"aantal inslagen", 4, &Settings::aantalinslagen}};
    struct Case {
        const char *typed;
        int long_, short_; // where the range ends at 16000, and where at 32 (which refuses "160")
    };
    const Case cases[] = {
        {"27", 27, 27}, {"2", 2, 2}, {"16000", 16000, 16}, {"160000", 16000, 16}, {"12", 12, 12}};
    for (const Field &f : fields) {
        SCOPED_TRACE(f.name);
        LabeledSlider *slider = window.sliders()[f.slider];
        QSpinBox *field = slider->typedValue();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->value(), designer.settings().*f.setting);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.typed);
            const int value = slider->maximum() > 32 ? c.long_ : c.short_;
            const int before = designer.settings().*f.setting;
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, QString::fromLatin1(c.typed));
            QTest::keyClick(field, Qt::Key_Return);
            EXPECT_NE(window.focusWidget(), field) << "the keys are the window's again";
            EXPECT_EQ(slider->value(), value);
            EXPECT_EQ(designer.sliders().*f.setting, value);
            EXPECT_EQ(designer.settings().*f.setting, before);
            QTest::mouseClick(window.okButton(), Qt::LeftButton);
            EXPECT_EQ(designer.settings().*f.setting, value);
        }
        // A slider moved by hand shows its value in the field.
        slider->slider()->setValue(23);
        EXPECT_EQ(field->value(), 23);
    }
    // The picks set how many rows the treadling and the cloth offer.
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    EXPECT_EQ(designer.geometry().shownPicks, 23);
}

// "Ok" clicked while a number is still being typed takes that number, as Enter would have: the
// button leaves the focus where it is, so the field would not finish by itself.
TEST_F(WindowTest, OkTakesANumberStillBeingTyped) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSpinBox *field = window.sliders()[4]->typedValue();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("17"));
    ASSERT_TRUE(field->hasFocus());
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    EXPECT_EQ(designer.settings().aantalinslagen, 17);
    EXPECT_EQ(designer.geometry().shownPicks, 17);
}

// A click or Tab into a number field selects what it shows: the number typed replaces it. A
// second click, once in the field, places the cursor.
TEST_F(WindowTest, ClickOrTabIntoANumberSelectsIt) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        QSpinBox *field = window.sliders()[i]->typedValue();
        ASSERT_NE(field, nullptr);
        QWidget *text = field->findChild<QLineEdit *>();
        ASSERT_NE(text, nullptr);
        field->setValue(24);
        QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
        EXPECT_TRUE(field->hasFocus());
        QTest::keyClicks(text, QStringLiteral("12"));
        QTest::keyClick(text, Qt::Key_Return);
        EXPECT_EQ(window.sliders()[i]->value(), 12) << "typed over 24, not beside it";

        field->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(field->findChild<QLineEdit *>()->selectedText(), QStringLiteral("12"));
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(text->width() - 2, text->height() / 2));
        EXPECT_TRUE(field->findChild<QLineEdit *>()->selectedText().isEmpty());
        field->clearFocus();
    }
}

TEST_F(WindowTest, ClicksReachTheDesigner) {
    QTest::mouseClick(window.paletteCanvas(), Qt::LeftButton, {}, QPoint(150, 30));
    EXPECT_EQ(designer.model().actiefdr, 11);
    QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, {}, QPoint(15, 25));
    EXPECT_EQ(designer.model().draad[0], (WarpEnd{11, 0}));
    QTest::mouseClick(window.draftCanvas(), Qt::RightButton, {}, QPoint(25, 25));
    EXPECT_EQ(designer.model().draad[1], (WarpEnd{0, 0}));
    // In the treadling a click replaces the pick's treadle, one with Ctrl adds one.
    const DraftGeometry g = designer.geometry();
    const auto treadle = [&](int t) {
        return window.draftView()->viewPointOf(
            {g.XminInslag + t * g.cell + g.cell / 2, g.YminInslag + g.cell / 2});
    };
    QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, {}, treadle(1));
    QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, Qt::ControlModifier, treadle(3));
    EXPECT_EQ(designer.model().inslag[1], (WeftPick{11, treadleBit(1) | treadleBit(3)}));
    QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, {}, treadle(2));
    EXPECT_EQ(designer.model().inslag[1], (WeftPick{11, treadleBit(2)}));
}

TEST_F(WindowTest, InrijgingVastIsAModeAndAClickInTheClothDraws) {
    QAction *fixed =
        menuEntry(window.menuBar(), QStringLiteral("Bewerken"), QStringLiteral("Inrijging vast"));
    ASSERT_TRUE(fixed->isCheckable());
    const int steps = designer.document().history().count();
    fixed->trigger();
    EXPECT_TRUE(designer.threadingFixed());
    fixed->trigger();
    EXPECT_FALSE(designer.threadingFixed());
    EXPECT_EQ(designer.document().history().count(), steps);
    // On the empty start-up draft a click threads the end and the pick, the warp on top.
    const DraftGeometry g = designer.geometry();
    QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, Qt::ControlModifier,
                      window.draftView()->viewPointOf({g.XminSchacht + 2 * g.cell + g.cell / 2,
                                                       g.YminInslag + 2 * g.cell + g.cell / 2}));
    EXPECT_EQ(designer.model().draad[2], (WarpEnd{1, 0}));
    EXPECT_EQ(designer.model().inslag[3], (WeftPick{1, treadleBit(0)}));
    EXPECT_TRUE(endOnTop(designer.model(), 2, 3));
    EXPECT_EQ(designer.document().history().undoText(), QStringLiteral("weefsel tekenen"));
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

// "Zwarte tekens" is a tick the next window starts with; not a step of the draft.
TEST_F(WindowTest, BlackMarksAreATickRemembered) {
    QAction *marks =
        menuEntry(window.menuBar(), QStringLiteral("Weergave"), QStringLiteral("Zwarte tekens"));
    ASSERT_NE(marks, nullptr);
    ASSERT_TRUE(marks->isCheckable());
    EXPECT_FALSE(marks->isChecked());
    const int steps = designer.document().history().count();
    marks->trigger();
    EXPECT_TRUE(designer.blackMarks());
    EXPECT_TRUE(marks->isChecked());
    EXPECT_EQ(designer.document().history().count(), steps);
    {
        ScriptedDialogs otherDialogs;
        Patroonvormer other(startupModel(), {1920, 1080}, otherDialogs);
        PatroonvormerWindow second(other);
        EXPECT_TRUE(other.blackMarks());
        EXPECT_TRUE(second.commandAction(CommandId::BlackMarks)->isChecked());
    }
    marks->trigger();
    EXPECT_FALSE(designer.blackMarks());
    EXPECT_FALSE(marks->isChecked());
}

// "Passend" shows the whole draft without scrolling, as one step; "Uitzoomen" goes no further
// than it.
TEST_F(WindowTest, PassendShowsTheWholeDraft) {
    EXPECT_FALSE(designer.paneLayout().whole()) << "150 picks need more than the window's height";
    menuEntry(window.menuBar(), QStringLiteral("Weergave"), QStringLiteral("Passend"))->trigger();
    EXPECT_EQ(designer.settings().vakgr, 5);
    EXPECT_TRUE(designer.paneLayout().whole());
    EXPECT_EQ(designer.document().history().undoText(), QStringLiteral("vakgrootte 5"));
    EXPECT_EQ(window.sliders()[0]->value(), 5);
}

TEST_F(WindowTest, EscClearsTheChosenBlock) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, {}, QPoint(35, 10));
    EXPECT_EQ(chosenBlock(designer.selection()), (ChosenBlock{Strand::Warp, 2, 2}));
    QTest::keyClick(window.draftCanvas(), Qt::Key_Escape);
    EXPECT_EQ(chosenBlock(designer.selection()), std::nullopt);
}

TEST_F(WindowTest, ClosingAsksAndCancelKeepsEverything) {
    dialogs.answers = {false};
    menuEntry(window.menuBar(), QStringLiteral("File"), QStringLiteral("Exit"))->trigger();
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
