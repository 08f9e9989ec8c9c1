// The draft in panes in the designer window, on screens of several sizes, each with a window
// frame: the test runs with an offscreen configuration that lays them side by side. What the
// panes show is held against the picture of a designer that paints the whole canvas, as it does
// where it has no window to fit.
#include "core/canvas/draftspot.h"
#include "core/canvas/draftstyle.h"
#include "core/designer/patroonvormer.h"
#include "core/designer/pointertext.h"
#include "core/views/floatcheck.h"
#include "draftcells.h"
#include "menuentry.h"
#include "screensizes.h"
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
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zelk {
namespace {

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
        m.inslag[p] = {1 + (p * 7) % 20, treadleBit((p / 3) % d.treadles)};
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
            for (int x = 0; x < pane.source.width(); ++x) {
                const QRgb is = shown.pixel(pane.at + QPoint(x, y));
                const QRgb was = whole.pixel(pane.source.topLeft() + QPoint(x, y));
                if (is != was)
                    return "pane " + std::to_string(i) + " at " +
                           at(pane.source.topLeft() + QPoint(x, y)) + ": " +
                           QString::number(is, 16).toStdString() + " where the whole shows " +
                           QString::number(was, 16).toStdString();
            }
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

// The views of the Weergave menu, and what the designer does for each.
struct View {
    const char *name;
    std::function<void(Patroonvormer &)> paint;
};

const View views[] = {
    {"Standaard", [](Patroonvormer &d) { d.standaard(); }},
    {"Zwart-Wit", [](Patroonvormer &d) { d.TekenZwW(); }},
    {"Impressie", [](Patroonvormer &d) { d.impressie(); }},
    {"Achterzijde", [](Patroonvormer &d) { d.achterkant(); }},
    {"Flotteringen", [](Patroonvormer &d) { d.flotteringen(floatLimit); }},
};

// Where the draft fits, the window shows the whole picture; where it does not, the panes show
// their parts of it after jumps and single cell steps, in every view.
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
                on.dialogs.numbers = {floatLimit}; // the limit "Flotteringen" asks for
                QAction *entry = menuEntry(on.window.menuBar(), QStringLiteral("Weergave"),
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

// A click lands on the cell the pane shows under it, whichever part of the draft the pane shows,
// and paints what a click on the whole canvas paints, as do its undo and redo. Scrolled away and
// back, the part is painted from the draft, as a full draw paints it.
TEST(DraftPanes, ClicksInScrolledPanesEnterTheCellUnderThePointer) {
    struct Click {
        const char *name;
        bool farCorner; // or the middle
        std::function<QPoint(const DraftGeometry &)> cell;
        std::function<bool(const DraftModel &)> entered;
    };
    const Click clicks[] = {
        {"threading, end 391, far corner", true,
         [](const DraftGeometry &g) { return threadingCentre(g, 390, 9); },
         [](const DraftModel &m) {
             return m.draad[390] == WarpEnd{17, 9};
         }},
        {"threading, end 201, middle", false,
         [](const DraftGeometry &g) { return threadingCentre(g, 200, 11); },
         [](const DraftModel &m) {
             return m.draad[200] == WarpEnd{17, 11};
         }},
        {"tie-up, shaft 9, treadle 6, far corner", true,
         [](const DraftGeometry &g) { return tieUpCentre(g, 5, 8); },
         [](const DraftModel &m) { return m.trapper[9][5]; }},
        {"treadling, pick 150, far corner", true,
         [](const DraftGeometry &g) { return treadlingCentre(g, 1, 150); },
         [](const DraftModel &m) {
             return m.inslag[150] == WeftPick{17, treadleBit(1)};
         }},
        {"treadling, pick 80, middle", false,
         [](const DraftGeometry &g) { return treadlingCentre(g, 4, 80); },
         [](const DraftModel &m) {
             return m.inslag[80] == WeftPick{17, treadleBit(4)};
         }},
    };
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        OnScreen on(size, largestDraft);
        WholeCanvas whole(on.designer);
        for (const Click &c : clicks) {
            SCOPED_TRACE(testing::Message()
                         << size.width() << "x" << size.height() << ", " << c.name);
            const QPoint most = on.layout().maxScroll();
            on.scrollTo(c.farCorner ? most : most / 2);
            const QPoint p = c.cell(on.designer.geometry());
            ASSERT_TRUE(on.shows(p)) << at(p);
            ASSERT_FALSE(c.entered(on.designer.model()));
            on.click(p);
            EXPECT_TRUE(c.entered(on.designer.model()));
            whole.designer.maakpatroon(p.x(), p.y());
            EXPECT_TRUE(on.designer.model() == whole.designer.model());
            EXPECT_EQ(paneDifference(on, whole.image()), "");
            // Undone and done again where the panes are scrolled, as on the whole canvas.
            for (auto step : {&DraftDocument::undo, &DraftDocument::redo}) {
                (on.designer.document().*step)();
                (whole.designer.document().*step)();
                EXPECT_EQ(paneDifference(on, whole.image()), "")
                    << (step == &DraftDocument::undo ? "undone" : "redone");
            }
            EXPECT_TRUE(c.entered(on.designer.model()));
            on.scrollTo({0, 0});
            on.scrollTo(c.farCorner ? most : most / 2);
            whole.designer.kiesaantallen();
            EXPECT_EQ(paneDifference(on, whole.image()), "") << "scrolled away and back";
        }
    }
}

// A drag along the threading that runs on over the tie-up scrolls the threading along and
// enters every end it passes, as one step.
TEST(DraftPanes, ADragPastThePaneEdgeScrollsAlongAndEntersTheCellsItPasses) {
    OnScreen on({1366, 768}, largestDraft);
    WholeCanvas whole(on.designer);
    const DraftGeometry g = on.designer.geometry();
    ASSERT_EQ(on.layout().paneCount(), 4u);
    const RasterCanvas::Pane threading = on.layout().pane(0);
    ASSERT_LT(threading.source.right(), g.XmaxSchacht);
    const int first = floorDiv(threading.source.right() - g.XminSchacht, g.cell) - 3;
    const QPoint start = on.inView(threadingCentre(g, first, 2));
    // Over the tie-up, two cells right of the threading's edge.
    const QPoint past(threading.at.x() + threading.source.width() + 2 * g.cell, start.y());
    ASSERT_EQ(on.layout().paneAt(past), 1u);
    const int steps = on.designer.document().history().count();

    on.mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    on.mouse(QEvent::MouseMove, past, Qt::NoButton, Qt::LeftButton);
    // Held there, the pane scrolls a cell at a time.
    const int scrolledFrom = on.layout().scroll().x();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return on.layout().scroll().x() >= scrolledFrom + 10 * g.cell; }, 30000));
    on.mouse(QEvent::MouseButtonRelease, past, Qt::LeftButton, Qt::NoButton);
    // Released over the tie-up, the status line names the tie-up's cell, not the drag's.
    const QPoint under = on.layout().toPicture(past);
    EXPECT_EQ(spotAt(g, under.x(), under.y()).area, DraftArea::TieUp);
    EXPECT_EQ(on.statusText(), draftPointText(on.designer.model(), g, under.x(), under.y()));
    EXPECT_GE(on.layout().scroll().x(), 3 * g.cell) << "the threading scrolled along";
    EXPECT_EQ(on.layout().scroll().y(), 0);
    // The drag reached the end the threading's pane, scrolled, would show under the pointer.
    const int last = floorDiv(on.layout().toPicture(0, past).x() - g.XminSchacht, g.cell);
    EXPECT_GT(last, first + 5);
    for (int c = first; c <= last; ++c) {
        const QPoint p = threadingCentre(g, c, 2);
        whole.designer.maakpatroon(p.x(), p.y());
    }
    EXPECT_TRUE(on.designer.model() == whole.designer.model());
    EXPECT_EQ(on.designer.model().draad[last], (WarpEnd{17, 2}));
    EXPECT_EQ(on.designer.document().history().count(), steps + 1);
    // The ends entered beyond the pane's first edge show their thread where it now shows them.
    const int shownEnd = floorDiv(on.layout().pane(0).source.right() - g.XminSchacht, g.cell) - 1;
    ASSERT_GT(shownEnd, first + 3);
    const QPoint shownCell = threadingCentre(g, shownEnd, 2);
    ASSERT_TRUE(on.shows(shownCell));
    EXPECT_EQ(on.designer.resultaat1().image().pixel(on.inView(shownCell)),
              whole.image().pixel(shownCell));
    // Scrolled far away and back, all of it is painted from the draft, as a full draw paints it.
    const QPoint scrolled = on.layout().scroll();
    on.scrollTo(on.layout().maxScroll());
    on.scrollTo(scrolled);
    whole.designer.kiesaantallen();
    EXPECT_EQ(paneDifference(on, whole.image()), "");

    // Released, the pointer no longer scrolls the pane.
    const QPoint scroll = on.layout().scroll();
    on.mouse(QEvent::MouseMove, past, Qt::NoButton, Qt::NoButton);
    // A timer of our own, started after the pane's would have been, has its turn three times.
    int turns = 0;
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] { ++turns; });
    turn.start(40);
    EXPECT_TRUE(QTest::qWaitFor([&] { return turns >= 3; }, 30000));
    EXPECT_EQ(on.layout().scroll(), scroll);
}

// The selection's strips above the threading and beside the treadling take their clicks in any
// scroll position, and their markers, painted only by the clicks, come back with their panes.
TEST(DraftPanes, TheSelectionStripsSelectInScrolledPanesAndKeepTheirMarkers) {
    enum class Strip { Warp, Weft };
    for (const Strip strip : {Strip::Warp, Strip::Weft}) {
        SCOPED_TRACE(strip == Strip::Warp ? "warp strip" : "weft strip");
        OnScreen on({1366, 768}, largestDraft);
        WholeCanvas whole(on.designer);
        const DraftGeometry g = on.designer.geometry();
        // The strip's point for the end or pick shown in the middle of the scrolling pane.
        const auto stripPoint = [&] {
            const std::size_t pane = strip == Strip::Warp ? 0 : 3;
            const RasterCanvas::Pane &shown = on.layout().pane(pane);
            const QPoint middle = shown.source.center();
            return strip == Strip::Warp
                       ? QPoint(g.XminSchacht +
                                    floorDiv(middle.x() - g.XminSchacht, g.cell) * g.cell +
                                    g.cell / 2,
                                12)
                       : QPoint(g.XmaxInslag + 10,
                                g.YminInslag +
                                    floorDiv(middle.y() - g.YminInslag, g.cell) * g.cell +
                                    g.cell / 2);
        };
        const QPoint most = on.layout().maxScroll();
        std::vector<QPoint> clicked;
        for (const QPoint scroll : {most / 2, most}) {
            on.scrollTo(scroll);
            const QPoint p = stripPoint();
            ASSERT_TRUE(on.shows(p)) << at(p);
            on.click(p);
            whole.designer.maakpatroon(p.x(), p.y());
            clicked.push_back(p);
        }
        const SelectionState &s = on.designer.selection();
        if (strip == Strip::Warp) {
            EXPECT_EQ(s.XCopieerStart, floorDiv(clicked[0].x() - g.XminSchacht, g.cell));
            EXPECT_EQ(s.XCopieerEind, floorDiv(clicked[1].x() - g.XminSchacht, g.cell));
        } else {
            EXPECT_EQ(s.YCopieerStart, floorDiv(clicked[0].y() - g.YminInslag, g.cell));
            EXPECT_EQ(s.YCopieerEind, floorDiv(clicked[1].y() - g.YminInslag, g.cell));
        }
        EXPECT_LT(strip == Strip::Warp ? clicked[0].x() : clicked[0].y(),
                  strip == Strip::Warp ? clicked[1].x() : clicked[1].y());
        EXPECT_EQ(paneDifference(on, whole.image()), "");
        for (const Position &p : positions(on.layout(), g.cell)) {
            SCOPED_TRACE(p.name);
            on.scrollTo(p.scroll);
            EXPECT_EQ(paneDifference(on, whole.image()), "");
        }
        // Back where the selection began, its first marker shows where it was painted.
        on.scrollTo(most / 2);
        const QPoint marker = strip == Strip::Warp ? QPoint(clicked[0].x(), 6)
                                                   : QPoint(g.XmaxInslag + 14, clicked[0].y());
        ASSERT_TRUE(on.shows(marker));
        EXPECT_EQ(on.designer.resultaat1().image().pixel(on.inView(marker)), blockMarkerColour);
    }
}

// "Ok" paints the markers away, also where no pane shows them, and markers made after it come
// back with their panes as before.
TEST(DraftPanes, OkPaintsTheMarkersAwayInEveryScrollPosition) {
    OnScreen on({1366, 768}, largestDraft);
    WholeCanvas whole(on.designer);
    const DraftGeometry g = on.designer.geometry();
    const QPoint most = on.layout().maxScroll();
    const auto clickBoth = [&](QPoint scroll, QPoint p) {
        on.scrollTo(scroll);
        ASSERT_TRUE(on.shows(p)) << at(p);
        on.click(p);
        whole.designer.maakpatroon(p.x(), p.y());
    };
    const auto sameEverywhere = [&] {
        for (const Position &p : positions(on.layout(), g.cell)) {
            SCOPED_TRACE(p.name);
            on.scrollTo(p.scroll);
            EXPECT_EQ(paneDifference(on, whole.image()), "");
        }
    };
    clickBoth(most / 2, {threadingCentre(g, 199, 0).x(), 12});
    clickBoth(most / 2, {threadingCentre(g, 205, 0).x(), 12});
    on.scrollTo(most);
    QTest::mouseClick(on.window.okButton(), Qt::LeftButton);
    whole.designer.kiesaantallen();
    sameEverywhere();
    // A pick in the middle of the treadling's pane, marked in the strip beside it.
    on.scrollTo(most / 2);
    const int middle = on.layout().pane(3).source.center().y();
    clickBoth(most / 2,
              {g.XmaxInslag + 10,
               g.YminInslag + floorDiv(middle - g.YminInslag, g.cell) * g.cell + g.cell / 2});
    sameEverywhere();
}

// The pointer stays put while the panes scroll under it: the status line names what has come
// under it, and in the tie-up, which never scrolls, the same cell.
TEST(DraftPanes, TheStatusLineNamesTheCellUnderThePointerAfterAScroll) {
    struct Case {
        const char *name;
        std::size_t pane; // the pointer lies in its middle
        QPoint cellsScrolled;
        bool sameCell;
    };
    const Case cases[] = {
        {"threading, across", 0, {5, 0}, false},
        {"threading, down", 0, {0, 5}, true},
        {"treadling, down", 3, {0, 5}, false},
        {"treadling, across", 3, {5, 0}, true},
        {"tie-up", 1, {5, 5}, true},
        {"drawdown", 2, {-3, 4}, false},
    };
    OnScreen on({1366, 768}, largestDraft);
    const DraftGeometry g = on.designer.geometry();
    const QPoint middle = on.layout().maxScroll() / 2;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        on.scrollTo(middle);
        const RasterCanvas::Pane &pane = on.layout().pane(c.pane);
        const QPoint pointer = pane.at + QPoint(pane.source.width(), pane.source.height()) / 2;
        const QPoint p = on.view()->canvasPointAt(pointer);
        ASSERT_NE(spotAt(g, p.x(), p.y()).area, DraftArea::None) << at(p);
        on.mouse(QEvent::MouseMove, pointer, Qt::NoButton, Qt::NoButton);
        const QString before = on.statusText();
        ASSERT_EQ(before, draftPointText(on.designer.model(), g, p.x(), p.y()));
        on.scrollTo(middle + c.cellsScrolled * g.cell);
        const QPoint under = on.view()->canvasPointAt(pointer);
        EXPECT_EQ(on.statusText(), draftPointText(on.designer.model(), g, under.x(), under.y()));
        EXPECT_EQ(on.statusText() == before, c.sameCell) << on.statusText().toStdString();
    }
}

// "Bewaar als" writes the whole draft however little the panes hold, scrolled anywhere: with
// the cells entered and the markers of a selection made in other scroll positions.
TEST(DraftPanes, APictureOfAScrolledDraftIsTheWholePicture) {
    QTemporaryDir dir;
    OnScreen on({1366, 768}, largestDraft);
    WholeCanvas whole(on.designer);
    const DraftGeometry g = on.designer.geometry();
    const QPoint most = on.layout().maxScroll();
    const auto clickBoth = [&](QPoint scroll, QPoint p) {
        on.scrollTo(scroll);
        ASSERT_TRUE(on.shows(p)) << at(p);
        on.click(p);
        whole.designer.maakpatroon(p.x(), p.y());
    };
    clickBoth(most / 2, threadingCentre(g, 200, 11));
    clickBoth(most, treadlingCentre(g, 5, 140));
    clickBoth(most, tieUpCentre(g, 4, 2));
    // A click paints its cells otherwise than a full draw does, and a picture is drawn from the
    // draft: the entries are drawn in full before the picture is compared.
    QTest::mouseClick(on.window.okButton(), Qt::LeftButton);
    whole.designer.kiesaantallen();
    clickBoth(most / 2, {threadingCentre(g, 199, 0).x(), 12});
    clickBoth(most, {threadingCentre(g, 380, 0).x(), 12});
    on.scrollTo(QPoint(most.x() / 3, most.y()));
    for (const char *name : {"draft.png", "draft.jpg"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QLatin1String(name));
        on.dialogs.fileNames.push_back(path);
        QAction *entry =
            menuEntry(on.window.menuBar(), QStringLiteral("File"), QStringLiteral("Bewaar als"));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        ASSERT_TRUE(on.dialogs.errors.isEmpty())
            << on.dialogs.errors.join(QLatin1Char('\n')).toStdString();
        const QImage saved = QImageReader(path).read();
        ASSERT_EQ(saved.size(), whole.image().size());
        if (QLatin1String(name).endsWith(QLatin1String(".png"))) {
            EXPECT_TRUE(saved.convertToFormat(whole.image().format()) == whole.image());
        }
    }
    // The export leaves the panes as they were.
    EXPECT_EQ(paneDifference(on, whole.image()), "");
}

} // namespace
} // namespace zelk
