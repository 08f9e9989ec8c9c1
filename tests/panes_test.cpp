// The draft in panes in the designer window, on screens of several sizes, each with a window
// frame: the test runs with an offscreen configuration that lays them side by side. What the
// panes show is held against the picture of a designer that paints the whole canvas, as it does
// where it has no window to fit.
#include "core/canvas/draftstyle.h"
#include "core/designer/patroonvormer.h"
#include "core/designer/pointertext.h"
#include "core/views/floatcheck.h"
#include "menuentry.h"
#include "scripteddialogs.h"
#include "testaccess.h"
#include "ui/canvas/canvaswidget.h"
#include "ui/designer/draftview.h"
#include "ui/designer/patroonvormerwindow.h"
#include "ui/designer/startup.h"
#include "ui/designer/statusline.h"
#include "ui/widgets/labeledslider.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zelk {
namespace {

QScreen *screenOfSize(QSize size) {
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->size() == size)
            return screen;
    return nullptr;
}

const QSize screenSizes[] = {{1920, 1080}, {1366, 768}, {1280, 720}, {1280, 680}};

struct Draft {
    const char *name;
    int cellSize, shafts, treadles, ends;
    bool filled;            // every grid holds entries, in many colours
    bool fitsLargestScreen; // the 150 picks shown fit no lower screen
};

const Draft startupDraft{"the start-up draft", 10, 4, 4, 150, false, false};
const Draft largestDraft{"400 ends, 12 shafts, cell 14", 14, 12, 6, 400, true, false};
const Draft smallDraft{"a small draft", 4, 4, 4, 60, true, true};

// Something in every grid and a colour per thread, so that a part of the draft painted where
// another part belongs shows; some ends are left empty, as their drawdown column is then too.
void fill(DraftModel &m, const Draft &d) {
    for (int k = 1; k <= 20; ++k)
        m.draadEigensch[k].colour =
            QStringLiteral("#%1").arg((k * 0x0b3d91) & 0xffffff, 6, 16, QLatin1Char('0'));
    for (int c = 0; c < d.ends; ++c)
        m.draad[c] = {c % 23 == 7 ? 0 : 1 + c % 20, (c / 2) % d.shafts};
    for (int p = 1; p <= lastPick; ++p)
        m.inslag[p] = {1 + (p * 7) % 20, (p / 3) % d.treadles};
    for (int r = 1; r <= d.shafts; ++r)
        for (int t = 0; t < d.treadles; ++t)
            m.trapper[r][t] = (r + 2 * t) % 3 == 0;
    m.actiefdr = 17;
}

// The designer window as the program starts it, on one screen, with a draft chosen by "Ok".
class OnScreen {
  public:
    OnScreen(QSize screen, const Draft &draft)
        : designer(startupModel(), {1920, 1080}, dialogs), window(designer) {
        window.setScreen(screenOfSize(screen));
        startDesigner(window, designer, QString());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        if (draft.filled)
            fill(TestAccess::model(designer), draft);
        window.sliders()[0]->slider()->setValue(draft.cellSize);
        window.sliders()[1]->slider()->setValue(draft.shafts);
        window.sliders()[2]->slider()->setValue(draft.treadles);
        window.sliders()[3]->slider()->setValue(draft.ends);
        QTest::mouseClick(window.okButton(), Qt::LeftButton);
    }

    CanvasWidget *canvas() { return window.draftCanvas(); }
    DraftView *view() { return window.draftView(); }
    const PaneLayout &layout() const { return designer.paneLayout(); }
    int cellSize() const { return designer.settings().vakgr; }
    // Scrolls as the scroll bars do.
    void scrollTo(QPoint scroll) {
        view()->horizontalScrollBar()->setValue(scroll.x());
        view()->verticalScrollBar()->setValue(scroll.y());
    }
    // Where the canvas pixel shows in the scroll area.
    QPoint inView(QPoint p) { return view()->viewPointOf(p); }
    // Whether the canvas pixel shows, in its own pane.
    bool shows(QPoint p) {
        return canvas()->rect().contains(inView(p)) && view()->canvasPointAt(inView(p)) == p;
    }
    void click(QPoint p) { QTest::mouseClick(canvas(), Qt::LeftButton, {}, inView(p)); }
    // A mouse event at a point of the scroll area's viewport.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, canvas()->mapToGlobal(at), button, buttons, {});
        QCoreApplication::sendEvent(canvas(), &event);
    }
    QString statusText() const { return window.pointerText()->text(); }

    ScriptedDialogs dialogs;
    Patroonvormer designer;
    PatroonvormerWindow window;
};

// A designer with no window: it paints the whole canvas, of the size the window's designer lays
// the draft out on, and is given the same draft and the same clicks.
class WholeCanvas {
  public:
    explicit WholeCanvas(const Patroonvormer &shown)
        : designer(shown.model(), shown.screen(), dialogs) {
        designer.sliders() = shown.settings();
        designer.kiesaantallen(); // the first draw shows the grids empty
        designer.kiesaantallen();
    }
    const QImage &image() { return designer.resultaat1().image(); }

    ScriptedDialogs dialogs;
    Patroonvormer designer;
};

std::string at(QPoint p) {
    return std::to_string(p.x()) + "," + std::to_string(p.y());
}

// Where the panes first differ from the whole picture, in the picture's pixels; empty when they
// hold just what it holds.
std::string paneDifference(const QImage &shown, const PaneLayout &layout, const QImage &whole) {
    if (layout.picture() != whole.size())
        return "a picture of another size";
    for (std::size_t i = 0; i < layout.paneCount(); ++i) {
        const RasterCanvas::Pane &pane = layout.pane(i);
        const QRect inShown(pane.at, pane.source.size());
        if (shown.copy(inShown) == whole.copy(pane.source))
            continue;
        for (int y = 0; y < pane.source.height(); ++y)
            for (int x = 0; x < pane.source.width(); ++x)
                if (shown.pixel(pane.at + QPoint(x, y)) !=
                    whole.pixel(pane.source.topLeft() + QPoint(x, y)))
                    return "pane " + std::to_string(i) + " at " +
                           at(pane.source.topLeft() + QPoint(x, y));
    }
    return {};
}

std::string paneDifference(OnScreen &on, const QImage &whole) {
    return paneDifference(on.designer.resultaat1().image(), on.layout(), whole);
}

struct Position {
    const char *name;
    QPoint scroll;
};

// Large jumps, a jump that keeps part of what shows, and steps of one cell each way.
std::vector<Position> positions(const PaneLayout &layout, int cellSize) {
    const QPoint most = layout.maxScroll();
    const QPoint cell(cellSize, cellSize);
    return {{"home", {0, 0}},
            {"middle", most / 2},
            {"far corner", most},
            {"one cell back from the far corner", most - cell},
            {"one cell from home", cell},
            {"home again", {0, 0}}};
}

constexpr int floatLimit = 3;

struct View {
    const char *name;
    const char *menu;
    std::function<void(Patroonvormer &)> paint;
};

const View views[] = {
    {"Standaard", "Weergave", [](Patroonvormer &d) { d.standaard(); }},
    {"Zwart-Wit", "Weergave", [](Patroonvormer &d) { d.TekenZwW(); }},
    {"Impressie", "Weergave", [](Patroonvormer &d) { d.impressie(); }},
    {"Achterzijde", "Weergave", [](Patroonvormer &d) { d.achterkant(); }},
    {"Flotteringen", "Weergave", [](Patroonvormer &d) { d.flotteringen(floatLimit); }},
};

TEST(DraftPanes, EveryPaneShowsItsPartOfTheWholePictureWhereverItIsScrolled) {
    for (const QSize size : screenSizes)
        for (const Draft &draft : {startupDraft, largestDraft, smallDraft}) {
            SCOPED_TRACE(testing::Message()
                         << size.width() << "x" << size.height() << ", " << draft.name);
            OnScreen on(size, draft);
            ASSERT_EQ(on.designer.settings().aantaldraden, draft.ends);
            ASSERT_EQ(on.layout().whole(), draft.fitsLargestScreen && size == screenSizes[0]);
            WholeCanvas whole(on.designer);
            for (const View &view : views) {
                SCOPED_TRACE(view.name);
                on.dialogs.numbers.push_back(floatLimit);
                QAction *entry = menuEntry(on.window.menuBar(), QLatin1String(view.menu),
                                           QLatin1String(view.name));
                ASSERT_NE(entry, nullptr);
                entry->trigger();
                view.paint(whole.designer);
                if (on.layout().whole()) {
                    // The picture as it always was, pixel for pixel.
                    EXPECT_TRUE(on.designer.resultaat1().image() == whole.image());
                    EXPECT_EQ(on.view()->horizontalScrollBar()->maximum(), 0);
                    EXPECT_EQ(on.view()->verticalScrollBar()->maximum(), 0);
                    continue;
                }
                for (const Position &p : positions(on.layout(), on.cellSize())) {
                    SCOPED_TRACE(p.name);
                    on.scrollTo(p.scroll);
                    EXPECT_EQ(on.layout().scroll(),
                              QPoint(on.view()->horizontalScrollBar()->value(),
                                     on.view()->verticalScrollBar()->value()));
                    EXPECT_EQ(paneDifference(on, whole.image()), "");
                }
                EXPECT_TRUE(on.designer.wholePicture() == whole.image());
            }
            EXPECT_TRUE(on.dialogs.errors.isEmpty());
        }
}

} // namespace
} // namespace zelk
