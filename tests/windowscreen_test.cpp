// The designer window on screens of several sizes, each with a window frame: the test runs with
// an offscreen configuration that lays them side by side.
#include "core/canvas/draftspot.h"
#include "core/designer/patroonvormer.h"
#include "core/designer/pointertext.h"
#include "core/files/draftfilewriter.h"
#include "menuentry.h"
#include "screensizes.h"
#include "scripteddialogs.h"
#include "ui/canvas/canvaswidget.h"
#include "ui/chooser/kleurkiezerwindow.h"
#include "ui/designer/draftview.h"
#include "ui/designer/garenberekeningwindow.h"
#include "ui/designer/patroonvormerwindow.h"
#include "ui/designer/startup.h"
#include "ui/designer/statusline.h"
#include "ui/help/helpned.h"
#include "ui/help/overned.h"
#include "ui/widgets/labeledslider.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace zelk {
namespace {

// The designer as the program starts it, on one screen.
class OnScreen {
  public:
    explicit OnScreen(QScreen *screen)
        : screen_(screen), designer(startupModel(), {1920, 1080}, dialogs), window(designer) {
        window.setScreen(screen);
        startDesigner(window, designer, QString());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    CanvasWidget *canvas() { return window.draftCanvas(); }
    QRect available() const { return screen_->availableGeometry(); }

    void apply(int cellSize, int ends) {
        window.sliders()[0]->slider()->setValue(cellSize);
        window.sliders()[3]->slider()->setValue(ends);
        QTest::mouseClick(window.okButton(), Qt::LeftButton);
    }
    // Scrolls the canvas pixel into view and clicks it where the screen shows it.
    void scrollAndClick(QPoint p) {
        DraftView *view = window.draftView();
        // Shown where its own pane shows it, not under another pane.
        if (!canvas()->rect().contains(inView(p)) || view->canvasPointAt(inView(p)) != p)
            view->showAt(p, canvas()->rect().center());
        const QPoint inWindow = canvas()->mapTo(&window, inView(p));
        ASSERT_EQ(window.childAt(inWindow), canvas()) << "hidden: " << p.x() << ", " << p.y();
        ASSERT_TRUE(available().contains(canvas()->mapToGlobal(inView(p))));
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, inView(p));
    }
    // A mouse event at the canvas pixel, wherever the panes show it.
    void mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = {}) {
        const QPoint at = inView(p);
        QMouseEvent event(type, at, canvas()->mapToGlobal(at), button, buttons, modifiers);
        QCoreApplication::sendEvent(canvas(), &event);
    }
    // A wheel over the canvas reaches the scroll area's viewport.
    void ctrlWheel(QPoint p, int delta) {
        QWheelEvent event(inView(p), canvas()->mapToGlobal(inView(p)), {}, {0, delta}, Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window.draftView()->viewport(), &event);
    }
    // Where the canvas pixel shows in the scroll area.
    QPoint inView(QPoint p) const { return window.draftView()->viewPointOf(p); }

  private:
    QScreen *screen_;

  public:
    ScriptedDialogs dialogs;
    Patroonvormer designer;
    PatroonvormerWindow window;
};

TEST(WindowOnScreen, TheWindowWithItsFrameFitsTheAvailableArea) {
    for (const QSize size : screenSizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        QScreen *screen = screenOfSize(size);
        ASSERT_NE(screen, nullptr);
        OnScreen on(screen);
        const QRect frame = on.window.frameGeometry();
        EXPECT_TRUE(on.available().contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_GT(frame.width() - on.window.width(), 0) << "the platform gives a frame";
        EXPECT_EQ(frame.width(), on.available().width());
        // The formulas get what the window has: the canvas column and the 300-pixel one.
        EXPECT_EQ(on.designer.room(),
                  roomInside(size.width(), size.height(), frame.width() - on.window.width(),
                             frame.height() - on.window.height()));
        EXPECT_EQ(on.window.settingsBar()->width(), on.window.draftView()->width());
        EXPECT_EQ(on.window.settingsBar()->width() + 300, on.window.width());
        EXPECT_EQ(on.window.sliders()[0]->x(), on.designer.RKant() - 692);
        // The leftmost slider clears "Ok" on every screen.
        EXPECT_LT(on.window.okButton()->geometry().right(), on.window.sliders()[0]->x());
        // On a low screen the buttons and the palette still lie one above the other.
        EXPECT_GT(on.window.paletteCanvas()->y(), on.window.editButtonField()->geometry().bottom());
    }
}

// The help, about, chooser and yarn windows open inside the screen they open on, frame and all;
// the help's text follows its window.
TEST(WindowOnScreen, EveryWindowFitsTheScreenItOpensOn) {
    ScriptedDialogs dialogs;
    Patroonvormer designer(startupModel(), {1920, 1080}, dialogs);
    for (const QSize size : screenSizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        QScreen *screen = screenOfSize(size);
        ASSERT_NE(screen, nullptr);
        HelpNed help;
        OverNed about;
        KleurkiezerWindow chooser(designer.document(), dialogs);
        GarenberekeningWindow yarn(designer.model());
        const std::pair<const char *, QWidget *> windows[] = {
            {"help", &help}, {"about", &about}, {"chooser", &chooser}, {"yarn", &yarn}};
        for (const auto &[name, window] : windows) {
            SCOPED_TRACE(name);
            // Where a window manager may put it: well down the screen.
            window->setScreen(screen);
            window->move(screen->availableGeometry().topLeft() + QPoint(40, 200));
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            const QRect frame = window->frameGeometry();
            EXPECT_TRUE(screen->availableGeometry().contains(frame))
                << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        }
        // Where the screen has room, the help shows its 40 lines; made larger, it shows more.
        const QSize area = help.helptext()->size();
        help.resize(help.width() + 100, help.height() - 50);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(help.helptext()->size(), area + QSize(100, -50));
    }
}

TEST(WindowOnScreen, LastEndAndLastPickAreEnteredAtTheSmallestAndLargestCells) {
    for (const QSize size : screenSizes)
        for (int v : {smallestCellSize, largestCellSize}) {
            SCOPED_TRACE(testing::Message()
                         << size.width() << "x" << size.height() << ", cell size " << v);
            OnScreen on(screenOfSize(size));
            QTest::mouseClick(on.window.paletteCanvas(), Qt::LeftButton, {}, QPoint(150, 30));
            on.apply(v, 400);
            const DraftGeometry g = on.designer.geometry();
            ASSERT_EQ(g.ends, 400);
            ASSERT_EQ(g.shownPicks, 150);
            on.scrollAndClick({g.XminSchacht + 399 * v + v / 2, g.YminSchacht + 3 * v + v / 2});
            on.scrollAndClick({g.XminInslag + 2 * v + v / 2, g.YminInslag + 149 * v + v / 2});
            EXPECT_EQ(on.designer.model().draad[399], (WarpEnd{11, 3}));
            EXPECT_EQ(on.designer.model().inslag[150], (WeftPick{11, treadleBit(2)}));
            EXPECT_EQ(on.window.sliders()[3]->value(), 400);
            EXPECT_TRUE(on.available().contains(on.window.frameGeometry()));
        }
}

// The canvas scrolls only the way the draft needs more room than the window has.
TEST(WindowOnScreen, OnlyADraftThatDoesNotFitScrolls) {
    struct Case {
        QSize screen;
        int cellSize, ends;
        bool down, across;
    };
    const Case cases[] = {
        {{1920, 1080}, 4, 150, false, false}, {{1920, 1080}, 5, 300, false, false},
        {{1920, 1080}, 6, 150, true, false}, // 150 picks need 1187 pixels
        {{1920, 1080}, 4, 400, false, true}, // 400 ends need 1930
        {{1366, 768}, 4, 150, true, false},   {{1280, 720}, 14, 2, true, false},
        {{1280, 720}, 14, 400, true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.screen.width() << ", " << c.cellSize << ", " << c.ends);
        OnScreen on(screenOfSize(c.screen));
        on.apply(c.cellSize, c.ends);
        const DraftView *view = on.window.draftView();
        EXPECT_EQ(view->verticalScrollBar()->maximum() > 0, c.down);
        EXPECT_EQ(view->horizontalScrollBar()->maximum() > 0, c.across);
        // What does not scroll, the canvas fills.
        EXPECT_EQ(on.canvas()->size().boundedTo(view->viewport()->size()),
                  view->viewport()->size());
    }
}

TEST(WindowOnScreen, ZoomKeepsTheCellUnderThePointer) {
    OnScreen on(screenOfSize({1366, 768}));
    DraftGeometry g = on.designer.geometry();
    const QPoint cell(g.XminSchacht + 60 * 10 + 3, g.YminInslag + 79 * 10 + 6);
    on.window.draftView()->showAt(cell, {500, 300});
    ASSERT_EQ(on.inView(cell), QPoint(500, 300));
    on.mouse(QEvent::MouseMove, cell, Qt::NoButton, Qt::NoButton);
    const QString text =
        QStringLiteral("draad 61 × inslag 80 · kleur draad 0 · schering boven, over kleur draad 0");
    EXPECT_EQ(on.window.pointerText()->text(), text);

    // Among the large cells a step is two pixels.
    on.ctrlWheel(cell, 2 * QWheelEvent::DefaultDeltasPerStep);
    EXPECT_EQ(on.designer.settings().vakgr, 14);
    EXPECT_EQ(on.window.sliders()[0]->value(), 14);
    g = on.designer.geometry();
    QPoint under = on.window.draftView()->canvasPointAt({500, 300});
    EXPECT_EQ(spotAt(g, under.x(), under.y()), (DraftSpot{DraftArea::Drawdown, 60, -1, -1, 80}));
    EXPECT_EQ(on.window.pointerText()->text(), text);

    // The key does the same around the pointer.
    on.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&on.window));
    QTest::keyClick(&on.window, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(on.designer.settings().vakgr, 12);
    g = on.designer.geometry();
    under = on.window.draftView()->canvasPointAt({500, 300});
    EXPECT_EQ(spotAt(g, under.x(), under.y()), (DraftSpot{DraftArea::Drawdown, 60, -1, -1, 80}));
    // Below the smallest cell nothing changes. The wheel's two notches at once were one step,
    // and each key press that zooms is one more.
    for (int k = 0; k < 10; ++k)
        QTest::keyClick(&on.window, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(on.designer.settings().vakgr, smallestCellSize);
    EXPECT_EQ(on.designer.document().history().count(), 1 + 7); // 12, 10, 8, 7, 6, 5, 4
    QTest::keyClick(&on.window, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(on.designer.settings().vakgr, smallestCellSize + 1);
}

// Zwart-Wit is drawn in as the standard view is; over the impression and the back side the
// status line says that a click in the cloth draws nothing there.
TEST(WindowOnScreen, TheStatusLineSaysWhereAViewTakesNoClicksInTheCloth) {
    OnScreen on(screenOfSize({1920, 1080}));
    const DraftGeometry g = on.designer.geometry();
    const QPoint cell(g.XminSchacht + 3 * 10 + 5, g.YminInslag + 2 * 10 + 5);
    on.mouse(QEvent::MouseMove, cell, Qt::NoButton, Qt::NoButton);
    const QString named = on.window.pointerText()->text();
    EXPECT_TRUE(named.startsWith(QStringLiteral("draad 4 × inslag 3"))) << named.toStdString();
    on.designer.impressie();
    EXPECT_EQ(on.window.pointerText()->text(),
              QStringLiteral("Impressie: een klik in het weefsel tekent niet; teken in Standaard "
                             "of Zwart-Wit."));
    on.designer.achterkant();
    EXPECT_EQ(on.window.pointerText()->text(),
              QStringLiteral("Achterzijde: een klik in het weefsel tekent niet; teken in "
                             "Standaard of Zwart-Wit."));
    on.designer.TekenZwW();
    EXPECT_EQ(on.window.pointerText()->text(), named);
    // A click in the cloth of Zwart-Wit draws, and the view stays.
    on.mouse(QEvent::MouseButtonPress, cell, Qt::LeftButton, Qt::LeftButton);
    on.mouse(QEvent::MouseButtonRelease, cell, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(on.designer.document().history().undoText(), QStringLiteral("weefsel tekenen"));
    EXPECT_EQ(on.designer.shownView(), ShownView::BlackWhite);
}

// Counts the layout requests any widget receives.
class LayoutRequests : public QObject {
  public:
    int seen = 0;

  protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::LayoutRequest)
            ++seen;
        return false;
    }
};

TEST(WindowOnScreen, ThePointerIsNamedWithoutARedrawOrANewLayout) {
    OnScreen on(screenOfSize({1920, 1080}));
    const QImage before = on.designer.resultaat1().image();
    QCoreApplication::sendPostedEvents();
    LayoutRequests layouts;
    qApp->installEventFilter(&layouts);
    on.mouse(QEvent::MouseMove, {375, 45}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(on.window.pointerText()->text(), QStringLiteral("draad 37 · schacht 3"));
    on.mouse(QEvent::MouseMove, {1205, 1200}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(on.window.pointerText()->text().startsWith(QStringLiteral("draad 120 × inslag")));
    QCoreApplication::sendPostedEvents();
    qApp->removeEventFilter(&layouts);
    // A new text lays out no part of the window: that would cost more than painting a cell.
    EXPECT_EQ(layouts.seen, 0);
    EXPECT_TRUE(on.designer.resultaat1().changed().isEmpty());
    EXPECT_TRUE(on.designer.resultaat1().image() == before);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(on.canvas(), &leave);
    EXPECT_EQ(on.window.pointerText()->text(), QString());
    QTest::mouseMove(on.window.paletteCanvas(), {50, 60});
    EXPECT_EQ(on.window.pointerText()->text(), QStringLiteral("draad 2 · kleur #BBBB01 · dikte 8"));
}

TEST(WindowOnScreen, ADragEntersTheCellsItPassesAsOneStep) {
    OnScreen on(screenOfSize({1280, 720}));
    const int steps = on.designer.document().history().count();
    on.mouse(QEvent::MouseButtonPress, {15, 25}, Qt::LeftButton, Qt::LeftButton);
    on.mouse(QEvent::MouseMove, {40, 27}, Qt::NoButton, Qt::LeftButton);
    on.mouse(QEvent::MouseMove, {65, 25}, Qt::NoButton, Qt::LeftButton);
    on.mouse(QEvent::MouseButtonRelease, {65, 25}, Qt::LeftButton, Qt::NoButton);
    on.mouse(QEvent::MouseMove, {95, 25}, Qt::NoButton, Qt::NoButton);
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(on.designer.model().draad[c], (WarpEnd{c <= 5 ? 1 : 0, 0})) << c;
    EXPECT_EQ(on.designer.document().history().count(), steps + 1);
    EXPECT_EQ(on.designer.resultaat1().pixel(55, 25), 0xffbbbb01u) << "painted as clicked";
}

// The wheel scrolls the draft under a pointer that stays put: the status line names the cell
// that has come under it.
TEST(WindowOnScreen, TheStatusLineFollowsTheWheel) {
    OnScreen on(screenOfSize({1366, 768}));
    const DraftGeometry g = on.designer.geometry();
    const QPoint cell(g.XminSchacht + 20 * 10 + 5, g.YminInslag + 9 * 10 + 5); // end 21, pick 10
    on.mouse(QEvent::MouseMove, cell, Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(
        on.window.pointerText()->text().startsWith(QStringLiteral("draad 21 × inslag 10 ")));
    QScrollBar *down = on.window.draftView()->verticalScrollBar();
    QWheelEvent wheel(on.inView(cell), on.canvas()->mapToGlobal(on.inView(cell)), {},
                      {0, -QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(on.window.draftView()->viewport(), &wheel);
    ASSERT_GT(down->value(), 0);
    const QPoint under = cell + QPoint(0, down->value());
    EXPECT_EQ(on.window.pointerText()->text(),
              draftPointText(on.designer.model(), g, under.x(), under.y()));
    EXPECT_FALSE(on.window.pointerText()->text().contains(QStringLiteral("inslag 10 ")));
}

// A draft set in place of the one in hand is shown from its top left, wherever the last one was
// scrolled to.
TEST(WindowOnScreen, ANewDraftStartsAtTheTopLeft) {
    QTemporaryDir dir;
    const QString pattern = dir.filePath(QStringLiteral("sjaal.kzpp"));
    const QString wif = dir.filePath(QStringLiteral("sjaal.wif"));
    {
        ScriptedDialogs dialogs;
        Patroonvormer maker(startupModel(), {1920, 1080}, dialogs);
        maker.sliders() = {
            .aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 150, .vakgr = 14};
        maker.kiesaantallen();
        ASSERT_TRUE(DraftFileWriter().write(pattern, DraftFileKind::Pattern, maker.settings(),
                                            maker.model()));
        dialogs.fileNames.push_back(wif);
        maker.wifexporteren();
        ASSERT_TRUE(dialogs.errors.isEmpty());
    }
    const std::pair<const char *, std::function<void(OnScreen &)>> commands[] = {
        {"Nieuw", [](OnScreen &) {}},
        {"Open", [&](OnScreen &on) { on.dialogs.fileNames.push_back(pattern); }},
        {"WIF importeren", [&](OnScreen &on) { on.dialogs.fileNames.push_back(wif); }},
    };
    for (const auto &[command, answer] : commands) {
        SCOPED_TRACE(command);
        OnScreen on(screenOfSize({1366, 768}));
        on.apply(14, 400);
        DraftView *view = on.window.draftView();
        // The drawdown's far corner, which only scrolling shows.
        view->showAt({on.designer.geometry().XmaxSchacht, 100000}, {0, 0});
        ASSERT_GT(view->horizontalScrollBar()->value(), 0);
        ASSERT_GT(view->verticalScrollBar()->value(), 0);
        answer(on);
        on.dialogs.saveChoices = {SaveChoice::Discard};
        QAction *entry =
            menuEntry(on.window.menuBar(), QStringLiteral("File"), QString::fromLatin1(command));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        ASSERT_TRUE(on.dialogs.errors.isEmpty())
            << on.dialogs.errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    }
}

// Each slider's label and value fit inside the box of its scale, on every screen: no text stands
// out into the next box.
TEST(WindowOnScreen, EveryLabelFitsItsSliderBox) {
    for (const QSize size : screenSizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        OnScreen on(screenOfSize(size));
        QRect previous;
        for (const LabeledSlider *box : on.window.sliders()) {
            const QRect scale = box->slider()->geometry();
            for (const QLabel *label : box->findChildren<QLabel *>()) {
                SCOPED_TRACE(label->text().toStdString());
                EXPECT_LE(label->sizeHint().width(), scale.width());
                EXPECT_TRUE(box->rect().contains(label->geometry()));
            }
            EXPECT_LE(box->width(), scale.width() + 4);
            EXPECT_FALSE(box->geometry().intersects(previous));
            previous = box->geometry();
        }
    }
}

// What QScrollBar gives its style to lay out and paint by.
QStyleOptionSlider barOption(const QScrollBar &bar) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    return option;
}

double lightness(const QImage &image, const QRect &area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (area.width() * area.height());
}

// The draft's scroll bars: the thumb lies at the start at the top left and at the end at the
// bottom right, and it is the darker part, so that it reads as the thumb and the track beside it
// as the track.
TEST(WindowOnScreen, ScrollBarThumbsLieWhereTheViewIsAndStandOut) {
    OnScreen on(screenOfSize({1366, 768}));
    on.apply(14, 400);
    for (QScrollBar *bar : {on.window.draftView()->horizontalScrollBar(),
                            on.window.draftView()->verticalScrollBar()}) {
        const bool across = bar->orientation() == Qt::Horizontal;
        SCOPED_TRACE(across ? "across" : "down");
        ASSERT_GT(bar->maximum(), 0);
        const QStyleOptionSlider start = barOption(*bar);
        const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &start,
                                                          QStyle::SC_ScrollBarGroove, bar);
        for (const int value : {bar->minimum(), bar->maximum()}) {
            bar->setValue(value);
            const QStyleOptionSlider option = barOption(*bar);
            const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                             QStyle::SC_ScrollBarSlider, bar);
            if (value == bar->minimum())
                EXPECT_EQ(across ? thumb.left() : thumb.top(),
                          across ? groove.left() : groove.top());
            else
                EXPECT_EQ(across ? thumb.right() : thumb.bottom(),
                          across ? groove.right() : groove.bottom());
            const QImage shown = bar->grab().toImage();
            const QRect track = across ? QRect(QPoint(thumb.right() + 3, groove.top() + 2),
                                               QPoint(groove.right() - 2, groove.bottom() - 2))
                                       : QRect(QPoint(groove.left() + 2, thumb.bottom() + 3),
                                               QPoint(groove.right() - 2, groove.bottom() - 2));
            const QRect beside = value == bar->minimum()
                                     ? track
                                     : (across ? QRect(QPoint(groove.left() + 2, track.top()),
                                                       QPoint(thumb.left() - 3, track.bottom()))
                                               : QRect(QPoint(track.left(), groove.top() + 2),
                                                       QPoint(track.right(), thumb.top() - 3)));
            EXPECT_LT(lightness(shown, thumb.adjusted(2, 2, -2, -2)) + 20, lightness(shown, beside))
                << "value " << value;
        }
    }
}

} // namespace
} // namespace zelk
