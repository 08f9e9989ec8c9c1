// The designer window hands the window system only what a command changed: a click, an undo of
// one cell and a selection marker repaint their few cells, never the whole canvas.
#include "core/designer/patroonvormer.h"
#include "scripteddialogs.h"
#include "testaccess.h"
#include "ui/canvas/canvaswidget.h"
#include "ui/designer/draftview.h"
#include "ui/designer/patroonvormerwindow.h"
#include "ui/designer/statusline.h"
#include "ui/widgets/labeledslider.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zelk {
namespace {

// Every paint event of every widget, by widget.
class PaintLog : public QObject {
  public:
    std::map<QWidget *, QRegion> painted;

  protected:
    bool eventFilter(QObject *object, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            if (auto *widget = qobject_cast<QWidget *>(object))
                painted[widget] += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

std::string describe(const QRegion &region) {
    std::string text;
    for (const QRect &r : region)
        text += " " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
                std::to_string(r.width()) + "x" + std::to_string(r.height());
    return text.empty() ? " nothing" : text;
}

// Whether the window system holds the canvas's pixels where the widget sits, seen in the
// offscreen window's backing store.
testing::AssertionResult showsCanvas(CanvasWidget *widget) {
    const auto *store =
        dynamic_cast<const QImage *>(widget->window()->backingStore()->paintDevice());
    if (!store)
        return testing::AssertionFailure() << "the backing store is no image";
    const QImage &canvas = widget->canvas().image();
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    // Only what the scroll area lets show.
    for (const QRect &shown : widget->visibleRegion())
        for (int y = shown.top(); y <= shown.bottom(); ++y)
            for (int x = shown.left(); x <= shown.right(); ++x)
                if (store->pixel(at.x() + x, at.y() + y) != canvas.pixel(x, y))
                    return testing::AssertionFailure()
                           << "the window shows another pixel at " << x << "," << y;
    return testing::AssertionSuccess();
}

class CanvasRepaintTest : public testing::Test {
  protected:
    CanvasRepaintTest() : designer(filledDraft(), {1920, 1080}, dialogs), window(designer) {
        window.move(0, 0);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        qApp->installEventFilter(&log);
    }
    ~CanvasRepaintTest() override { qApp->removeEventFilter(&log); }

    // Every end and pick entered, so that a column or row of the drawdown has cells to show.
    static DraftModel filledDraft() {
        DraftModel model = startupModel();
        for (int c = 0; c < warpPositions; ++c)
            model.draad[c] = {1 + c % 20, c % 4};
        for (int p = 1; p < weftSlots; ++p)
            model.inslag[p] = {1 + p % 7, treadleBit(p % 4)};
        return model;
    }

    // What the command has the window hand over, once the window system had its turn.
    std::map<QWidget *, QRegion> paintsOf(const std::function<void()> &command) {
        log.painted.clear();
        command();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return std::exchange(log.painted, {});
    }
    // The pointer is brought there and the focus given first, as a click would: what those
    // repaint (hover marks, the focus leaving "Ok", the scroll area's frame and bars) belongs to
    // the pointer and the focus, not to the click.
    void click(QWidget *canvas, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        // The draft's pixels are where its panes show them.
        if (canvas == window.draftCanvas()) {
            const QPoint at = window.draftView()->viewPointOf({x, y});
            x = at.x();
            y = at.y();
        }
        QTest::mouseMove(canvas, QPoint(x, y));
        for (QWidget *w = canvas; w; w = w->parentWidget())
            if (w->focusPolicy() & Qt::ClickFocus) {
                w->setFocus(Qt::MouseFocusReason);
                break;
            }
        settle();
        QTest::mouseClick(canvas, button, {}, QPoint(x, y));
    }
    // Lets the window finish what earlier events set going, and forgets what that repainted.
    void settle() {
        for (int round = 0; round < 10; ++round) {
            log.painted.clear();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (log.painted.empty())
                break;
        }
        log.painted.clear();
    }
    void trigger(const QString &menu, const QString &entry) {
        for (QAction *m : window.menuBar()->actions())
            if (m->text() == menu)
                for (QAction *a : m->menu()->actions())
                    if (a->text().startsWith(entry))
                        return a->trigger();
        FAIL() << "no menu entry " << entry.toStdString();
    }

    // Where the panes show a region of the draft canvas.
    QRegion shown(const QRegion &region) const {
        QRegion inPanes;
        for (const RasterCanvas::Pane &pane : designer.paneLayout().panes())
            inPanes += (region & pane.source).translated(pane.at - pane.source.topLeft());
        return inPanes;
    }

    ScriptedDialogs dialogs;
    Patroonvormer designer;
    PatroonvormerWindow window;
    PaintLog log;
};

TEST_F(CanvasRepaintTest, ACommandRepaintsOnlyTheCellsItChanged) {
    // The entries show from the second draw on.
    paintsOf([&] { QTest::mouseClick(window.okButton(), Qt::LeftButton); });
    settle();
    const DraftGeometry g = designer.geometry();
    const int v = g.cell;
    const int bottom = g.YminInslag + g.shownPicks * v;
    CanvasWidget *draft = window.draftCanvas();
    CanvasWidget *palette = window.paletteCanvas();
    const auto column = [&](int c) {
        return QRegion(QRect(QPoint(10 + c * v, 20), QPoint(10 + (c + 1) * v, bottom)));
    };
    const QRegion warpTrack(QRect(QPoint(10, 5), QPoint(g.XmaxSchacht, 8)));
    const QRegion weftTrack(
        QRect(QPoint(g.XmaxInslag + 13, g.YminInslag), QPoint(g.XmaxInslag + 16, g.YmaxInslag)));

    struct Case {
        const char *name;
        std::function<void()> command;
        CanvasWidget *canvas;
        QRegion allowed; // what the command may repaint on that canvas, and nothing elsewhere
    };
    const int y7 = g.YminInslag + 6 * v;
    // The frame over the grids around a chosen block: its sides are painted anew, and those of
    // the block chosen before.
    const QRegion warpFrame3(QRect(QPoint(10 + 3 * v - 1, 19), QPoint(10 + 4 * v + 1, bottom + 1)));
    const QRegion warpFrame3to9(
        QRect(QPoint(10 + 3 * v - 1, 19), QPoint(10 + 10 * v + 1, bottom + 1)));
    const QRegion weftFrame7(QRect(QPoint(9, y7 - 1), QPoint(g.XmaxInslag + 1, y7 + v + 1)));
    const Case cases[] = {
        {"threading click", [&] { click(draft, 10 + 5 * v + 3, 20 + 2 * v + 3); }, draft,
         column(5)},
        {"undo of that click",
         [&] { trigger(QStringLiteral("Bewerken"), QStringLiteral("Ongedaan")); }, draft,
         column(5)},
        {"redo of it", [&] { trigger(QStringLiteral("Bewerken"), QStringLiteral("Opnieuw")); },
         draft, column(5)},
        {"treadling click", [&] { click(draft, g.XminInslag + 2 * v + 3, y7 + 3); }, draft,
         QRegion(QRect(QPoint(10, y7), QPoint(g.XmaxInslag, y7 + v)))},
        // The cloth follows the tie-up at once: the cell and the drawdown, which the canvas may
        // hand over as the one rectangle around both.
        {"tie-up click", [&] { click(draft, g.XminTrap + v + 3, 20 + 3 * v + 3); }, draft,
         QRegion(QRect(g.XminTrap + v, 20 + 3 * v, v + 1, v + 1)
                     .united(QRect(QPoint(10, g.YminInslag), QPoint(g.XmaxSchacht, bottom))))},
        {"first selection marker", [&] { click(draft, 10 + 3 * v + 3, 10); }, draft,
         warpTrack + weftTrack + warpFrame3},
        {"second selection marker", [&] { click(draft, 10 + 9 * v + 3, 10); }, draft,
         warpTrack + warpFrame3to9},
        {"weft selection marker", [&] { click(draft, g.XmaxInslag + 14, y7 + 3); }, draft,
         warpTrack + weftTrack + warpFrame3to9 + weftFrame7},
        {"active thread", [&] { click(palette, 150, 60); }, palette,
         QRegion(QRect(QPoint(20, 343), QPoint(190, 377)))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto paints = paintsOf(c.command);
        // The status line names the cell clicked, and what it holds now.
        const QWidget *statusBar = window.pointerText()->parentWidget();
        const QRect statusLine(statusBar->mapTo(&window, QPoint()), statusBar->size());
        for (const auto &[widget, region] : paints)
            if (widget != c.canvas &&
                !statusLine.contains(QRect(widget->mapTo(&window, region.boundingRect().topLeft()),
                                           region.boundingRect().size())))
                ADD_FAILURE() << "also repainted " << widget->metaObject()->className() << ":"
                              << describe(region);
        const QRegion region = paints.count(c.canvas) ? paints.at(c.canvas) : QRegion();
        const QRegion allowed = c.canvas == draft ? shown(c.allowed) : c.allowed;
        EXPECT_FALSE(region.isEmpty()) << "nothing handed over";
        EXPECT_TRUE(region.subtracted(allowed).isEmpty())
            << "repainted" << describe(region) << " where only" << describe(allowed) << " changed";
        // Handing over a few rectangles puts each where it belongs.
        EXPECT_TRUE(showsCanvas(c.canvas));
    }

    // A whole picture drawn again hands over all it cleared and all it painted: going from one
    // view to another leaves nothing of the first in the window.
    const std::function<void()> fullDraws[] = {
        [&] { trigger(QStringLiteral("Weergave"), QStringLiteral("Impressie")); },
        [&] { trigger(QStringLiteral("Weergave"), QStringLiteral("Zwart-Wit")); },
        [&] { QTest::mouseClick(window.okButton(), Qt::LeftButton); }};
    for (const auto &command : fullDraws) {
        paintsOf(command);
        EXPECT_TRUE(showsCanvas(draft));
    }
}

// A scroll moves what the window already shows and paints only what comes into view: the window
// then shows exactly the panes' pixels, however it was scrolled.
TEST_F(CanvasRepaintTest, AScrollMovesWhatIsShownAndPaintsWhatComesIntoView) {
    paintsOf([&] { QTest::mouseClick(window.okButton(), Qt::LeftButton); });
    settle();
    CanvasWidget *draft = window.draftCanvas();
    QScrollBar *down = window.draftView()->verticalScrollBar();
    ASSERT_GT(down->maximum(), 3 * down->singleStep());
    const QSize shown = draft->size();
    struct Case {
        const char *name;
        int by;
        bool small; // a band of a few cells, not the whole picture
    };
    const Case cases[] = {{"one cell down", down->singleStep(), true},
                          {"one cell up", -down->singleStep(), true},
                          {"a page down", down->pageStep(), false}, // as far as it goes
                          {"three cells down", 3 * down->singleStep(), true},
                          {"back to the top", -down->maximum(), false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto paints = paintsOf([&] { down->setValue(down->value() + c.by); });
        EXPECT_TRUE(showsCanvas(draft));
        const QRegion region = paints.count(draft) ? paints.at(draft) : QRegion();
        qint64 painted = 0;
        for (const QRect &r : region)
            painted += qint64(r.width()) * r.height();
        if (c.small) {
            EXPECT_LT(painted, qint64(shown.width()) * shown.height() / 4) << describe(region);
        }
    }
}

} // namespace
// A change made without a command of the window (by the designer or the document directly, as
// the thread chooser, the yarn window and a file named at start-up make them) reaches the screen
// all the same: the canvas, the title with its mark, the sliders, and a new draft's scrolling.
TEST_F(CanvasRepaintTest, TheScreenFollowsChangesMadeOutsideItsCommands) {
    paintsOf([&] { QTest::mouseClick(window.okButton(), Qt::LeftButton); });
    settle();
    CanvasWidget *draft = window.draftCanvas();
    const DraftGeometry g = designer.geometry();
    struct Case {
        const char *name;
        std::function<void()> change;
        bool repaints;
    };
    const Case cases[] = {
        {"a cell entered", [&] { designer.maakpatroon(10 + 4 * g.cell + 3, 20 + g.cell + 3); },
         true},
        {"its undo", [&] { designer.document().undo(); }, true},
        {"a rule over the whole draft", [&] { designer.fillRule(FillRule::PointThreading); }, true},
        // A thread's colour shows at once, as the weaver chooses it.
        {"a thread's colour",
         [&] {
             designer.document().change(QStringLiteral("kleur draad 3"), [](DraftState &s) {
                 s.model.draadEigensch[3].colour = QStringLiteral("#ff0000");
             });
         },
         true},
        {"another number of ends", [&] { designer.setEndCount(120); }, true},
        {"another project name",
         [&] { designer.document().setProjectName(QStringLiteral("sjaal")); }, false},
        {"the draft saved", [&] { designer.document().markSaved(); }, false},
        {"scrolled down, then a new draft",
         [&] {
             window.draftView()->verticalScrollBar()->setValue(5 * g.cell);
             ASSERT_GT(window.draftView()->verticalScrollBar()->value(), 0);
             designer.nieuw();
         },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto paints = paintsOf(c.change);
        EXPECT_EQ(paints.count(draft) == 1, c.repaints);
        EXPECT_TRUE(showsCanvas(draft));
        const QString mark = designer.document().isModified() ? QStringLiteral("*") : QString();
        EXPECT_EQ(shownTitle(window), designer.windowTitle() + mark);
        const Settings &s = designer.sliders();
        const std::vector<int> wanted{s.vakgr, s.aantalschachten, s.aantaltrappers, s.aantaldraden,
                                      s.aantalinslagen};
        std::vector<int> values;
        for (const LabeledSlider *slider : window.sliders())
            values.push_back(slider->value());
        EXPECT_EQ(values, wanted);
    }
    EXPECT_EQ(window.draftView()->verticalScrollBar()->value(), 0) << "a new draft starts on top";
    EXPECT_EQ(designer.settings().aantaldraden, Settings().aantaldraden);
}

} // namespace zelk
