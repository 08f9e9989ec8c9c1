#include "core/canvas/canvascolour.h"
#include "core/chooser/kleurkiezer.h"
#include "core/designer/draftdocument.h"
#include "core/designer/patroonvormer.h"
#include "scripteddialogs.h"
#include "testaccess.h"
#include "testsupport.h"
#include "ui/canvas/canvaswidget.h"
#include "ui/chooser/kleurkiezerwindow.h"
#include "ui/designer/patroonvormerwindow.h"
#include "ui/widgets/labeledslider.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace zelk {
namespace {

constexpr QRgb grey = colourFieldBackground;
constexpr QRgb paper = kleurpalBackground;
constexpr QRgb startThread = 0xffbbbb01;

class ChooserTest : public testing::Test {
  protected:
    ChooserTest()
        : document(startupModel()), table(document.model().draadEigensch),
          chooser(document, dialogs) {}

    QRgb field(int x, int y) { return chooser.colourField().pixel(x, y); }
    QRgb pal(int x, int y) { return chooser.kleurpal().pixel(x, y); }
    void keepAt(int x, int y) {
        chooser.kleurmotion(x, y);
        chooser.klikvoorkleur();
    }

    DraftDocument document;
    const ThreadTable &table;
    ScriptedDialogs dialogs;
    Kleurkiezer chooser;
};

// Where the field is painted, and how many squares: every coloured pixel must lie in the square
// its own colour names (left edge at red + green, centred on green) and sum to the brightness.
struct FieldSurvey {
    int squares = 0;
    int minX = INT_MAX, maxX = -1;
    QStringList misplaced;
};

FieldSurvey survey(const RasterCanvas &canvas, int helderheid) {
    FieldSurvey s;
    QSet<QRgb> colours;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const QRgb c = canvas.pixel(x, y);
            if (c == grey || (c == namedBlack && (x == 0 || y == 0)))
                continue;
            colours.insert(c);
            s.minX = std::min(s.minX, x);
            s.maxX = std::max(s.maxX, x);
            const int r = qRed(c), g = qGreen(c), b = qBlue(c);
            const bool placed = r + g + b == helderheid && r + g <= x && x <= r + g + 4 &&
                                g - 2 <= y && y <= g + 1 && r % 4 == 0 && g % 4 == 0;
            if (!placed && s.misplaced.size() < 5)
                s.misplaced << QStringLiteral("%1 at %2,%3").arg(hex(c)).arg(x).arg(y);
        }
    s.squares = int(colours.size());
    return s;
}

TEST_F(ChooserTest, OpensWithTheSliceAtBrightness360AndAnEmptySwatchArea) {
    EXPECT_EQ(chooser.waarde1(), 90);
    EXPECT_EQ(chooser.helderheid(), 360);
    EXPECT_EQ(chooser.dikte(), 8);
    EXPECT_EQ(chooser.kept(), (Rgb{0, 0, 0}));
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("+Zelk       Draad keuze") +
                                         QString(55, QLatin1Char(' ')) + QStringLiteral("nieuw"));

    const FieldSurvey s = survey(chooser.colourField(), 360);
    EXPECT_EQ(s.minX, 108);
    EXPECT_EQ(s.maxX, 360);
    EXPECT_EQ(s.squares, 2961);
    EXPECT_EQ(s.misplaced, QStringList());
    EXPECT_EQ(hex(field(0, 0)), QStringLiteral("#000000")); // the background's outline
    EXPECT_EQ(field(599, 399), grey);

    // Kept swatch, preview swatch and thickness sample wait for the first motion or click.
    for (int y : {10, 50, 100, 150, 200})
        EXPECT_EQ(hex(pal(50, y)), hex(paper)) << y;
    EXPECT_EQ(chooser.kleurvak().image().size(), QSize(40, 40));
    // Bars, marks 8 pixels wide, and the picker's widths 1 to 10.
    EXPECT_EQ(pal(215, 30), startThread);
    EXPECT_EQ(pal(315, 300), startThread);
    EXPECT_EQ(pal(256, 30), 0xff101010u);
    EXPECT_EQ(pal(263, 30), 0xff101010u);
    EXPECT_EQ(pal(264, 30), paper);
    EXPECT_EQ(pal(420, 294), paper); // line 10 covers 295 to 304
    EXPECT_EQ(pal(420, 295), 0xff101010u);
    EXPECT_EQ(pal(420, 304), 0xff101010u);
    EXPECT_EQ(pal(420, 305), paper);
    EXPECT_EQ(pal(420, 29), paper); // line 1 is the single row 30
    EXPECT_EQ(pal(420, 30), 0xff101010u);
}

TEST_F(ChooserTest, ColourFieldAtEachConfirmedBrightness) {
    struct Case {
        int slider, squares, minX, maxX;
    };
    const Case cases[] = {
        {0, 0, -1, -1},       {1, 1, 0, 4}, // brightness 4: red 0, green 0, blue 4
        {90, 2961, 108, 360}, {94, 2977, 124, 376}, {187, 1, 496, 500},
    };
    for (const Case &c : cases) {
        chooser.show_values(c.slider);
        const FieldSurvey s = survey(chooser.colourField(), 4 * c.slider);
        EXPECT_EQ(s.squares, c.squares) << c.slider;
        EXPECT_EQ(s.misplaced, QStringList()) << c.slider;
        if (c.squares > 0) {
            EXPECT_EQ(s.minX, c.minX) << c.slider;
            EXPECT_EQ(s.maxX, c.maxX) << c.slider;
        }
    }
    // The single square at the top brightness, and nothing of the earlier fields left over.
    for (int y = 246; y <= 249; ++y)
        for (int x = 496; x <= 500; ++x)
            EXPECT_EQ(hex(field(x, y)), QStringLiteral("#f8f8fc")) << x << "," << y;
    EXPECT_EQ(field(495, 248), grey);
    EXPECT_EQ(field(498, 245), grey);
    EXPECT_EQ(field(498, 250), grey);
    EXPECT_EQ(field(200, 100), grey);
}

TEST_F(ChooserTest, ConfirmingRedrawsTheFieldAndNothingElse) {
    keepAt(200, 100);
    chooser.kleurbinden(420, 150);
    chooser.kleurmotion(250, 50);
    const QImage palette = chooser.kleurpal().image().copy();
    const QImage before = chooser.colourField().image().copy();

    chooser.show_values(90);
    EXPECT_EQ(chooser.colourField().image(), before);
    chooser.show_values(94);
    EXPECT_EQ(chooser.helderheid(), 376);
    EXPECT_NE(chooser.colourField().image(), before);
    EXPECT_EQ(chooser.kleurpal().image(), palette);
    EXPECT_EQ(chooser.kept(), (Rgb{100, 100, 160}));
    EXPECT_EQ(chooser.pointed(), (Rgb{200, 50, 110}));
    EXPECT_EQ(chooser.dikte(), 5);
}

TEST_F(ChooserTest, PointerMapsExactlyToThePreview) {
    struct Case {
        int slider, x, y;
        Rgb pointed;
        const char *preview;
    };
    const Case cases[] = {
        {90, 200, 100, {100, 100, 160}, "#6464a0"},
        {90, 0, 0, {0, 0, 360}, "#000168"}, // blue carries into green
        {90, 20, 300, {-280, 300, 340}, "#000002"},
        {90, 201, 102, {99, 102, 159}, "#63669f"}, // not rounded to the square at 200, 100
        {94, 0, 0, {0, 0, 376}, "#000178"},
        {0, 1, 0, {1, 0, -1}, "#00ffff"}, // blue borrows from red
    };
    for (const Case &c : cases) {
        chooser.show_values(c.slider);
        chooser.kleurmotion(c.x, c.y);
        EXPECT_EQ(chooser.pointed(), c.pointed) << c.x << "," << c.y;
        for (const QPoint p : {QPoint(10, 80), QPoint(55, 120), QPoint(100, 159)})
            EXPECT_EQ(hex(pal(p.x(), p.y())), QLatin1String(c.preview)) << c.x << "," << c.y;
        EXPECT_EQ(pal(55, 79), paper);
        EXPECT_EQ(pal(55, 160), paper);
        EXPECT_EQ(pal(55, 30), paper); // the kept swatch waits for a click
    }
}

TEST_F(ChooserTest, KeptColourGoesToTheBarClickedWithTheShadeOfItsHalves) {
    struct Case {
        const char *name;
        int slider;
        QPoint keep; // no keep when negative
        QPoint bar;
        int thread;
        const char *colour, *shade;
    };
    const Case cases[] = {
        {"shade packed from halves", 90, {360, 0}, {215, 30}, 1, "#000002", "#b40000"},
        {"nothing kept yet", 90, {-1, -1}, {215, 30}, 1, "#000000", "#000000"},
        {"negative blue floors", 0, {1, 0}, {215, 60}, 2, "#00ffff", "#000002"},
        {"plain colour", 90, {200, 100}, {215, 300}, 10, "#6464a0", "#323250"},
        {"right column top", 90, {200, 100}, {285, 17}, 11, "#6464a0", "#323250"},
        {"right column end", 90, {200, 100}, {345, 40}, 11, "#6464a0", "#323250"},
        {"right column last", 90, {200, 100}, {315, 287}, 20, "#6464a0", "#323250"},
        {"right column last end", 90, {200, 100}, {315, 310}, 20, "#6464a0", "#323250"},
        {"row 0 left", 90, {200, 100}, {215, 0}, 0, "#6464a0", "#323250"},
        {"row 0 right", 90, {200, 100}, {315, 10}, 10, "#6464a0", "#323250"},
    };
    for (const Case &c : cases) {
        DraftDocument document(startupModel());
        const ThreadTable &fresh = document.model().draadEigensch;
        Kleurkiezer k(document, dialogs);
        k.show_values(c.slider);
        if (c.keep.x() >= 0) {
            k.kleurmotion(c.keep.x(), c.keep.y());
            k.klikvoorkleur();
        }
        k.kleurbinden(c.bar.x(), c.bar.y());
        ThreadTable expected = startupModel().draadEigensch;
        expected[c.thread].colour = QLatin1String(c.colour);
        expected[c.thread].shade = QLatin1String(c.shade);
        for (int t = 0; t < threadCount; ++t)
            EXPECT_EQ(fresh[t], expected[t]) << c.name << ", thread " << t;
        if (c.thread > 0) {
            const int x = c.thread <= 10 ? 215 : 315;
            const int y = 30 * ((c.thread - 1) % 10 + 1);
            EXPECT_EQ(hex(k.kleurpal().pixel(x, y)), QLatin1String(c.colour)) << c.name;
        }
    }
}

TEST_F(ChooserTest, KeptSwatchShowsTheKeptColour) {
    keepAt(200, 100);
    EXPECT_EQ(hex(pal(10, 0)), QStringLiteral("#6464a0"));
    EXPECT_EQ(hex(pal(100, 59)), QStringLiteral("#6464a0"));
    EXPECT_EQ(pal(55, 60), paper);
    chooser.kleurmotion(0, 0);
    EXPECT_EQ(hex(pal(55, 30)), QStringLiteral("#6464a0"));
    EXPECT_EQ(chooser.kept(), (Rgb{100, 100, 160}));
}

TEST_F(ChooserTest, ThicknessIsPickedAndAssigned) {
    TestAccess::model(document).draadEigensch[1].thickness = 2;
    chooser.kleurbinden(262, 30); // before any pick: the start thickness
    EXPECT_EQ(table[1].thickness, 8);

    chooser.kleurbinden(420, 150); // yvak 5, yrest 13
    EXPECT_EQ(chooser.dikte(), 5);
    for (int y = 198; y <= 202; ++y)
        EXPECT_EQ(pal(50, y), 0xff101010u) << y;
    EXPECT_EQ(pal(50, 197), paper);
    EXPECT_EQ(pal(50, 203), paper);

    chooser.kleurbinden(365, 60);
    EXPECT_EQ(table[12].thickness, 5);
    EXPECT_EQ(pal(358, 60), 0xff101010u);
    EXPECT_EQ(pal(362, 60), 0xff101010u);
    EXPECT_EQ(pal(357, 60), paper);
    EXPECT_EQ(pal(363, 60), paper);

    // A thinner mark leaves nothing of its old width behind.
    chooser.kleurbinden(420, 30);
    chooser.kleurbinden(256, 30);
    EXPECT_EQ(table[1].thickness, 1);
    EXPECT_EQ(pal(260, 30), 0xff101010u);
    EXPECT_EQ(pal(259, 30), paper);
    EXPECT_EQ(pal(256, 30), paper);
    EXPECT_EQ(pal(50, 200), 0xff101010u);
    EXPECT_EQ(pal(50, 201), paper);

    // Row 0 of the picker picks thickness 0: the sample disappears, and a mark of 0 is no mark.
    chooser.kleurbinden(420, 5);
    EXPECT_EQ(chooser.dikte(), 0);
    EXPECT_EQ(pal(50, 200), paper);
    chooser.kleurbinden(260, 300);
    EXPECT_EQ(table[10].thickness, 0);
    EXPECT_EQ(pal(260, 300), paper);
    chooser.kleurbinden(260, 5);
    EXPECT_EQ(table[0].thickness, 0);
}

TEST_F(ChooserTest, ClicksThatHitNothingChangeNothingButRepaintThePalette) {
    keepAt(200, 100);
    const QPoint misses[] = {{215, 41},  {215, 46},  {180, 30}, {250, 30}, {255, 30}, {270, 30},
                             {280, 30},  {350, 30},  {355, 30}, {370, 30}, {400, 30}, {440, 30},
                             {315, 311}, {315, 399}, {150, 30}, {500, 30}, {420, 316}};
    const ThreadTable before = table;
    for (const QPoint p : misses) {
        // Spoil a bar, a mark and a picker line; the click's repaint must restore them.
        chooser.kleurpal().line(180, 30, 440, 30, 1, 0xff00ff00);
        chooser.kleurpal().line(260, 18, 260, 40, 12, 0xff00ff00);
        chooser.kleurbinden(p.x(), p.y());
        EXPECT_EQ(table, before) << p.x() << "," << p.y();
        EXPECT_EQ(chooser.dikte(), 8) << p.x() << "," << p.y();
        EXPECT_EQ(pal(215, 30), startThread) << p.x() << "," << p.y();
        EXPECT_EQ(pal(260, 30), 0xff101010u) << p.x() << "," << p.y();
        EXPECT_EQ(pal(420, 30), 0xff101010u) << p.x() << "," << p.y();
    }
}

TEST_F(ChooserTest, CloseRequestAsks) {
    dialogs.answers = {false, true};
    EXPECT_FALSE(chooser.on_closing());
    EXPECT_TRUE(chooser.on_closing());
    EXPECT_EQ(dialogs.questions, QStringList(2, QStringLiteral("Quit|draadkeuze sluiten?")));
}

// Through the windows, offscreen.
class ChooserWindowTest : public testing::Test {
  protected:
    ChooserWindowTest() : designer(startupModel(), {1920, 1080}, dialogs), window(designer) {
        window.show();
    }

    void kiesDraden() {
        for (QAction *m : window.menuBar()->actions())
            if (m->text() == QLatin1String("Kies draden"))
                for (QAction *a : m->menu()->actions())
                    if (a->text() == QLatin1String("Kies draden"))
                        a->trigger();
    }
    QList<KleurkiezerWindow *> openChoosers() {
        QList<KleurkiezerWindow *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *c = qobject_cast<KleurkiezerWindow *>(w); c && c->isVisible())
                found << c;
        return found;
    }

    ScriptedDialogs dialogs;
    Patroonvormer designer;
    PatroonvormerWindow window;
};

TEST_F(ChooserWindowTest, LayoutTitleAndControls) {
    designer.document().setProjectName(QStringLiteral("sjaal"));
    kiesDraden();
    KleurkiezerWindow *c = window.chooser();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    EXPECT_TRUE(c->isWindow());
    EXPECT_EQ(c->windowTitle(), QStringLiteral("+Zelk       Draad keuze") +
                                    QString(55, QLatin1Char(' ')) + QStringLiteral("sjaal"));
    EXPECT_EQ(c->confirmButton()->text(), QStringLiteral("   Bevestig Helderheid    "));
    EXPECT_EQ(c->closeButton()->text(), QStringLiteral("     Sluit Draadkeuze     "));
    EXPECT_EQ(c->brightnessSlider()->minimum(), 0);
    EXPECT_EQ(c->brightnessSlider()->maximum(), 187);
    EXPECT_EQ(c->brightnessSlider()->value(), 90);
    EXPECT_EQ(c->brightnessSlider()->slider()->width(), 500);
    EXPECT_EQ(c->colourField()->size(), QSize(600, 400));
    EXPECT_EQ(c->kleurpal()->size(), QSize(600, 400));
    EXPECT_EQ(c->kleurvak()->size(), QSize(40, 40));

    // Slider above the buttons above the field; the palette beside the field, the swatch
    // canvas below the palette; the buttons at the two edges of their cell.
    const QRect slider = c->brightnessSlider()->geometry();
    const QRect confirm = c->confirmButton()->geometry();
    const QRect close = c->closeButton()->geometry();
    const QRect field = c->colourField()->geometry();
    const QRect pal = c->kleurpal()->geometry();
    const QRect vak = c->kleurvak()->geometry();
    EXPECT_LE(slider.bottom(), confirm.top());
    EXPECT_EQ(confirm.top(), close.top());
    EXPECT_LE(confirm.bottom(), field.top());
    EXPECT_EQ(close.left(), field.left());
    EXPECT_EQ(confirm.right(), field.right());
    EXPECT_EQ(pal.top(), field.top());
    EXPECT_EQ(pal.left(), field.right() + 1);
    EXPECT_EQ(vak.left(), pal.left());
    EXPECT_EQ(vak.top(), pal.bottom() + 1);
}

TEST_F(ChooserWindowTest, TroughClickStepsByOneAndOnlyTheButtonConfirms) {
    kiesDraden();
    KleurkiezerWindow *c = window.chooser();
    QSlider *s = c->brightnessSlider()->slider();
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() - 5, s->height() / 2));
    EXPECT_EQ(s->value(), 91);
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(5, s->height() / 2));
    EXPECT_EQ(s->value(), 90);
    s->setValue(187);
    EXPECT_EQ(c->chooser().waarde1(), 90);
    QTest::mouseMove(c->colourField(), QPoint(1, 1));
    EXPECT_EQ(c->chooser().pointed(), (Rgb{0, 1, 359}));
    QTest::mouseClick(c->confirmButton(), Qt::LeftButton);
    EXPECT_EQ(c->chooser().waarde1(), 187);
    EXPECT_EQ(hex(c->chooser().colourField().pixel(498, 248)), QStringLiteral("#f8f8fc"));
}

// What the weaver gives a thread shows in the designer at once; "Annuleren" takes it all back,
// and "Ok" keeps it as one step.
TEST_F(ChooserWindowTest, AssignmentShowsInTheDesignerAtOnceUntilOkOrAnnuleren) {
    // Thread 1 on end 0 and pick 1, so the drawdown's first cell is thread 1.
    const DraftGeometry g = designer.geometry();
    QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, {}, QPoint(15, 25));
    QTest::mouseClick(window.draftCanvas(), Qt::LeftButton, {},
                      QPoint(g.XminInslag + 5, g.YminInslag + 5));
    const QPoint drawdown(15, g.YminInslag + 5);
    ASSERT_EQ(designer.resultaat1().pixel(drawdown.x(), drawdown.y()), startThread);
    const int steps = designer.document().history().count();
    const ThreadTable before = designer.model().draadEigensch;

    kiesDraden();
    KleurkiezerWindow *c = window.chooser();
    EXPECT_EQ(c->colourLabel()->text(), QStringLiteral("Kleur:"));
    const auto assign = [&] {
        QTest::mouseMove(c->colourField(), QPoint(200, 100));
        QTest::mouseClick(c->colourField(), Qt::LeftButton, {}, QPoint(200, 100));
        QTest::mouseClick(c->kleurpal(), Qt::LeftButton, {}, QPoint(215, 30));
        QTest::mouseClick(c->kleurpal(), Qt::LeftButton, {}, QPoint(420, 90));
        QTest::mouseClick(c->kleurpal(), Qt::LeftButton, {}, QPoint(262, 30));
        EXPECT_EQ(designer.model().draadEigensch[1].colour, QStringLiteral("#6464a0"));
        EXPECT_EQ(designer.model().draadEigensch[1].shade, QStringLiteral("#323250"));
        EXPECT_EQ(designer.model().draadEigensch[1].thickness, 3);
        EXPECT_EQ(hex(c->chooser().kleurpal().pixel(215, 30)), QStringLiteral("#6464a0"));
        EXPECT_EQ(c->colourLabel()->text(), QStringLiteral("kleur voor draad 1"));
        // At once in the designer, its palette and its cloth.
        EXPECT_EQ(hex(designer.kleurpal2().pixel(55, 30)), QStringLiteral("#6464a0"));
        EXPECT_EQ(hex(designer.resultaat1().pixel(drawdown.x(), drawdown.y())),
                  QStringLiteral("#6464a0"));
    };
    assign();
    QTest::mouseClick(c->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(designer.model().draadEigensch, before);
    EXPECT_EQ(designer.kleurpal2().pixel(55, 30), startThread);
    EXPECT_EQ(designer.resultaat1().pixel(drawdown.x(), drawdown.y()), startThread);
    EXPECT_EQ(designer.document().history().count(), steps) << "nothing left to undo";

    assign();
    QTest::mouseClick(c->okButton(), Qt::LeftButton);
    EXPECT_EQ(designer.document().history().count(), steps + 1) << "one step for all of it";
    QTest::mouseClick(c->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(designer.model().draadEigensch[1].colour, QStringLiteral("#6464a0")) << "kept by Ok";
    designer.document().undo();
    EXPECT_EQ(designer.model().draadEigensch, before);
    EXPECT_EQ(designer.resultaat1().pixel(drawdown.x(), drawdown.y()), startThread);
    c->sluitvenster();
}

TEST_F(ChooserWindowTest, SecondKiesDradenRaisesTheOpenChooser) {
    kiesDraden();
    QPointer<KleurkiezerWindow> first = window.chooser();
    QTest::mouseClick(first->kleurpal(), Qt::LeftButton, {}, QPoint(420, 90));
    kiesDraden();
    EXPECT_EQ(window.chooser(), first.data());
    EXPECT_EQ(openChoosers().size(), 1);
    EXPECT_EQ(first->chooser().dikte(), 3); // the same window, not a fresh one

    // Once closed, the next one starts afresh.
    QTest::mouseClick(first->closeButton(), Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    kiesDraden();
    ASSERT_NE(window.chooser(), nullptr);
    EXPECT_EQ(window.chooser()->chooser().dikte(), 8);
    EXPECT_EQ(openChoosers().size(), 1);
}

TEST_F(ChooserWindowTest, CloseRequestAsksButTheButtonClosesAtOnce) {
    kiesDraden();
    KleurkiezerWindow *c = window.chooser();
    dialogs.answers = {false};
    EXPECT_FALSE(c->close());
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(dialogs.questions, QStringList(QStringLiteral("Quit|draadkeuze sluiten?")));

    dialogs.answers = {true};
    EXPECT_TRUE(c->close());
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_TRUE(openChoosers().isEmpty());

    kiesDraden();
    dialogs.questions.clear();
    QTest::mouseClick(window.chooser()->closeButton(), Qt::LeftButton);
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_TRUE(openChoosers().isEmpty());
}

TEST_F(ChooserWindowTest, ClosingTheProgramTakesTheChooserWithoutItsQuestion) {
    kiesDraden();
    dialogs.answers = {true};
    window.close();
    EXPECT_EQ(dialogs.questions, QStringList(QStringLiteral("Quit|programma sluiten?")));
    EXPECT_TRUE(openChoosers().isEmpty());
}

// Each bar carries its thread's number, light on a dark thread and dark on a light one, on the
// chooser's palette as on the designer's.
TEST(ThreadBars, AreNumbered) {
    DraftModel model = startupModel();
    model.draadEigensch[2].colour = QStringLiteral("#FFFFFF");
    model.draadEigensch[12].colour = QStringLiteral("#000000");
    DraftDocument document(model);
    ScriptedDialogs dialogs;
    Kleurkiezer chooser(document, dialogs);
    // The pixels of a colour in the bar's first part, where its number stands.
    const auto inBar = [&](int thread, QRgb colour) {
        const int x0 = 160 + (thread > 10 ? 120 : 20),
                  y = 30 * (thread > 10 ? thread - 10 : thread);
        int count = 0;
        for (int x = x0; x < x0 + 20; ++x)
            for (int dy = -5; dy <= 5; ++dy)
                count += chooser.kleurpal().pixel(x, y + dy) == colour;
        return count;
    };
    EXPECT_GT(inBar(2, 0xff000000), 0) << "dark on white";
    EXPECT_GT(inBar(12, 0xffffffff), 0) << "light on black";
    EXPECT_EQ(inBar(2, 0xffffffff) + inBar(2, 0xff000000), 11 * 20) << "bar and number alone";
    for (int thread : {1, 10, 11, 20})
        EXPECT_GT(inBar(thread, 0xff000000) + inBar(thread, 0xffffffff), 0) << thread;
}

} // namespace
} // namespace zelk
