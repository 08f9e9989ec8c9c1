// The designer window, offscreen: from a command to the pixels handed to the window system, for
// the commands a weaver waits on. Every row times its command in alternation with "Ok" to screen,
// the core's full draw without a window and a fill of every pixel of the canvas, all on the same
// draft and screen, and reports its ratio to each. The Draft rows show what "Ok", a view, a scroll
// of the panes by one screen or one cell and a click cost the start-up draft, the largest draft
// of the first looms and the largest loom's draft, 16,000 by 16,000 on 32 shafts, against a fill
// of what the window shows, and what resident size and peak resident size each needs.
// Run: build/default/bench/window_bench
#include "benchsupport.h"
#include "core/designer/patroonvormer.h"
#include "ui/canvas/canvaswidget.h"
#include "ui/designer/draftview.h"
#include "ui/designer/patroonvormerwindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <time.h>

namespace zelk {
namespace {

// The float view asks for its limit; every other question is cancelled.
class BenchDialogs : public NoDialogs {
  public:
    std::optional<int> askNumber(const QString &, const QString &, int, int, int) override {
        return 3;
    }
};

BenchDialogs dialogs;

const ScreenSize screens[] = {{1920, 1080}, {3840, 2160}};
// 12 shafts, 10 treadles, cell size 4 and the 391 ends a 1920 pixel wide screen shows beside
// them: the same draft on both screens.
const Settings settings{12, 10, 391, 4};

// This thread's processor time: on a machine shared with other work, wall time would charge
// whatever else ran to one side of a ratio. Offscreen, painting and handing the pixels over
// all happen on this thread.
long long threadNanos() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

// Resident size of this process in bytes.
double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// Bytes of the heap in use.
double heapBytes() {
    return double(mallinfo2().uordblks);
}

// Counts the pixels canvas widgets paint: a command must hand over what it changed, and a
// benchmark that paints nothing would time nothing.
class PaintSpy : public QObject {
  public:
    long long pixels = 0;

  protected:
    bool eventFilter(QObject *object, QEvent *event) override {
        if (event->type() == QEvent::Paint && qobject_cast<CanvasWidget *>(object))
            for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                pixels += qlonglong(r.width()) * r.height();
        return false;
    }
};

// The real designer window on a filled draft, and beside it a second designer of the same draft
// for the core's own full draw and the fill.
class Scene {
  public:
    explicit Scene(ScreenSize screen)
        : Scene(screen, filledDraft(settings.aantalschachten, settings.aantaltrappers), settings) {}
    // Without the reference designer, the process holds what the program would.
    Scene(ScreenSize screen, const DraftModel &model, const Settings &chosen,
          bool withReference = true)
        : designer_(model, screen, dialogs) {
        designer_.sliders() = chosen;
        window_ = std::make_unique<PatroonvormerWindow>(designer_);
        // On a screen of that size, so that the window lays the draft out as it would there.
        for (QScreen *s : QGuiApplication::screens())
            if (s->size() == QSize(screen.width, screen.height))
                window_->setScreen(s);
        window_->move(window_->screen()->availableGeometry().topLeft());
        window_->show();
        ok(); // the first draw paints only the tie-up
        if (!withReference)
            return;
        reference_.emplace(model, screen, dialogs);
        reference_->sliders() = chosen;
        reference_->kiesaantallen();
        reference_->kiesaantallen();
    }

    Patroonvormer &designer() { return designer_; }
    PatroonvormerWindow &window() { return *window_; }

    // Hands what the last command painted to the window system.
    static void show() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    void ok() {
        QTest::mouseClick(window_->okButton(), Qt::LeftButton);
        show();
    }
    void click(int x, int y) {
        QTest::mouseClick(window_->draftCanvas(), Qt::LeftButton, {}, QPoint(x, y));
        show();
    }
    // The pointer comes to rest over a cell before the weaver clicks it: what the status bar
    // says of the cell is shown then, not at the click.
    void pointAt(QPoint p) {
        QTest::mouseMove(window_->draftCanvas(), p);
        show();
    }
    QPoint threadingCell(int c, int shaft) const {
        const int v = settings.vakgr;
        return {10 + c * v + v / 2, 20 + shaft * v + v / 2};
    }
    QPoint treadlingCell(int treadle, int p) const {
        const DraftGeometry g = designer_.geometry();
        return {g.XminInslag + treadle * g.cell + g.cell / 2,
                g.YminInslag + (p - 1) * g.cell + g.cell / 2};
    }
    QPoint tieUpCell(int treadle, int shaft) const {
        const DraftGeometry g = designer_.geometry();
        return {g.XminTrap + treadle * g.cell + g.cell / 2, 20 + shaft * g.cell + g.cell / 2};
    }
    void threadingClick(int c, int shaft) {
        const QPoint p = threadingCell(c, shaft);
        click(p.x(), p.y());
    }
    void treadlingClick(int treadle, int p) {
        const QPoint at = treadlingCell(treadle, p);
        click(at.x(), at.y());
    }
    void trigger(const QString &menu, const QString &entry) {
        for (QAction *m : window_->menuBar()->actions())
            if (m->text() == menu)
                for (QAction *a : m->menu()->actions())
                    if (a->text().startsWith(entry)) {
                        a->trigger();
                        show();
                        return;
                    }
    }
    void undo() { trigger(QStringLiteral("Bewerken"), QStringLiteral("Ongedaan maken")); }
    void button(const char *text) {
        QTest::mouseClick(window_->editButton(QString::fromLatin1(text)), Qt::LeftButton);
        show();
    }

    void coreDraw() {
        reference_->kiesaantallen();
        benchmark::DoNotOptimize(reference_->resultaat1().image().constBits());
    }
    // Every pixel of a picture the canvas's size: in a picture of its own, since the canvas
    // relies on knowing what it last painted.
    void fill() {
        if (filled_.size() != reference_->resultaat1().image().size())
            filled_ = QImage(reference_->resultaat1().image().size(), QImage::Format_RGB32);
        filled_.fill(0xff000000u | (++shade_ & 0xff));
        benchmark::DoNotOptimize(filled_.constBits());
    }
    // Every pixel of a picture the size of what the window shows of the draft.
    void fillShown() {
        if (filledShown_.size() != designer_.resultaat1().image().size())
            filledShown_ = QImage(designer_.resultaat1().image().size(), QImage::Format_RGB32);
        filledShown_.fill(0xff000000u | (++shade_ & 0xff));
        benchmark::DoNotOptimize(filledShown_.constBits());
    }

  private:
    Patroonvormer designer_;
    std::optional<Patroonvormer> reference_;
    std::unique_ptr<PatroonvormerWindow> window_;
    QImage filled_;
    QImage filledShown_;
    unsigned shade_ = 0;
};

template <typename F>
long long timed(F &&f) {
    const long long start = threadNanos();
    f();
    return threadNanos() - start;
}

// Times `command` (after the untimed `prepare`) in alternation with the three references. The
// row's time is the command just after them, its caches emptied by their megabytes of pixels, as
// after a pause; "warm" is the same command again at once, as in quick clicks or a drag.
void runCommand(benchmark::State &state, const std::function<void(Scene &, int)> &prepare,
                const std::function<void(Scene &, int)> &command) {
    Scene scene(screens[state.range(0)]);
    PaintSpy spy;
    scene.window().draftCanvas()->installEventFilter(&spy);
    scene.window().paletteCanvas()->installEventFilter(&spy);
    long long coldTime = 0, warmTime = 0, okTime = 0, coreTime = 0, fillTime = 0, painted = 0;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare(scene, i);
        spy.pixels = 0;
        state.ResumeTiming();
        coldTime += timed([&] { command(scene, i); });
        state.PauseTiming();
        painted += spy.pixels;
        ++i;
        prepare(scene, i);
        warmTime += timed([&] { command(scene, i); });
        okTime += timed([&] { scene.ok(); });
        coreTime += timed([&] { scene.coreDraw(); });
        fillTime += timed([&] { scene.fill(); });
        ++i;
        state.ResumeTiming();
    }
    const double n = double(std::max(i / 2, 1));
    state.counters["x_ok_to_screen"] = double(coldTime) / double(okTime);
    state.counters["x_ok_to_screen_warm"] = double(warmTime) / double(okTime);
    state.counters["x_core_draw"] = double(coldTime) / double(coreTime);
    state.counters["x_fill"] = double(coldTime) / double(fillTime);
    state.counters["core_draw_x_fill"] = double(coreTime) / double(fillTime);
    state.counters["cold_us"] = double(coldTime) / n / 1000.0;
    state.counters["warm_us"] = double(warmTime) / n / 1000.0;
    state.counters["ok_us"] = double(okTime) / n / 1000.0;
    state.counters["core_draw_us"] = double(coreTime) / n / 1000.0;
    state.counters["fill_us"] = double(fillTime) / n / 1000.0;
    state.counters["painted_px"] = double(painted) / n;
}

const auto nothing = [](Scene &, int) {};

void BM_ThreadingClick(benchmark::State &state) {
    // The same end on two shafts in turn: every click changes the draft.
    runCommand(
        state, [](Scene &s, int i) { s.pointAt(s.threadingCell(7, 2 + i % 2)); },
        [](Scene &s, int i) { s.threadingClick(7, 2 + i % 2); });
}
void BM_TreadlingClick(benchmark::State &state) {
    runCommand(
        state, [](Scene &s, int i) { s.pointAt(s.treadlingCell(3 + i % 2, 7)); },
        [](Scene &s, int i) { s.treadlingClick(3 + i % 2, 7); });
}
// The same tie-up cell on and off in turn: the cloth follows each click.
void BM_TieUpClick(benchmark::State &state) {
    runCommand(
        state, [](Scene &s, int) { s.pointAt(s.tieUpCell(1, 2)); },
        [](Scene &s, int) {
            const QPoint p = s.tieUpCell(1, 2);
            s.click(p.x(), p.y());
        });
}
void BM_UndoOneCell(benchmark::State &state) {
    runCommand(
        state, [](Scene &s, int i) { s.threadingClick(9, 4 + i % 2); },
        [](Scene &s, int) { s.undo(); });
}
void BM_Ok(benchmark::State &state) {
    runCommand(state, nothing, [](Scene &s, int) { s.ok(); });
}
void BM_ZwartWit(benchmark::State &state) {
    runCommand(state, nothing, [](Scene &s, int) {
        s.trigger(QStringLiteral("Weergave"), QStringLiteral("Zwart-Wit"));
    });
}
void BM_Impressie(benchmark::State &state) {
    runCommand(state, nothing, [](Scene &s, int) {
        s.trigger(QStringLiteral("Weergave"), QStringLiteral("Impressie"));
    });
}
void BM_Achterzijde(benchmark::State &state) {
    runCommand(state, nothing, [](Scene &s, int) {
        s.trigger(QStringLiteral("Weergave"), QStringLiteral("Achterzijde"));
    });
}
void BM_Flotteringen(benchmark::State &state) {
    runCommand(state, nothing, [](Scene &s, int) {
        s.trigger(QStringLiteral("Weergave"), QStringLiteral("Flotteringen"));
    });
}
// Ends 2 to 5 inserted before end 20, chosen in the strip above the threading grid.
void BM_BlockInsert(benchmark::State &state) {
    runCommand(
        state,
        [](Scene &s, int) {
            const int v = settings.vakgr;
            for (const int c : {2, 5, 20})
                s.click(10 + c * v + v / 2, 10);
        },
        [](Scene &s, int) { s.button("Insert"); });
}

// Resident size and heap in use before and after 1,000 "Ok"s and 10,000 threading clicks in the
// window, and after 10,000 more.
void BM_ResidentSize(benchmark::State &state) {
    for (auto _ : state) {
        Scene scene(screens[state.range(0)]);
        scene.ok();
        const double start = residentBytes(), heapStart = heapBytes();
        for (int i = 0; i < 1000; ++i)
            scene.ok();
        const double afterRedraws = residentBytes(), heapAfterRedraws = heapBytes();
        for (int i = 0; i < 10000; ++i)
            scene.threadingClick(i % 300, (i / 300 + i) % settings.aantalschachten);
        const double afterClicks = residentBytes(), heapAfterClicks = heapBytes();
        // The history keeps its last 10,000 steps: past that, clicks cost nothing more.
        for (int i = 0; i < 10000; ++i)
            scene.threadingClick(i % 300, (i / 300 + i + 1) % settings.aantalschachten);
        const double afterMoreClicks = residentBytes(), heapAfterMoreClicks = heapBytes();
        state.counters["rss_start_MB"] = start / 1e6;
        state.counters["rss_after_1000_ok_MB"] = afterRedraws / 1e6;
        state.counters["rss_after_10000_clicks_MB"] = afterClicks / 1e6;
        state.counters["rss_after_20000_clicks_MB"] = afterMoreClicks / 1e6;
        // The heap in use shows what the history keeps, which the resident size can hide in
        // memory that earlier work freed.
        state.counters["heap_start_MB"] = heapStart / 1e6;
        state.counters["heap_after_1000_ok_MB"] = heapAfterRedraws / 1e6;
        state.counters["heap_after_10000_clicks_MB"] = heapAfterClicks / 1e6;
        state.counters["heap_after_20000_clicks_MB"] = heapAfterMoreClicks / 1e6;
        state.counters["history_steps"] = scene.designer().document().history().count();
    }
}

// The draft the program starts with; the largest of the first looms: 400 ends, 12 shafts and
// 10 treadles at cell size 14; and the largest loom: 16,000 ends and 16,000 picks on 32 shafts
// and 32 treadles at the start-up cell size, woven in twill; and, for drawing in the cloth, that
// draft woven on 31 of them. Every end and pick entered.
std::unique_ptr<Scene> draftScene(ScreenSize screen, int draft, bool withReference = false) {
    if (draft == 0)
        return std::make_unique<Scene>(screen, startupModel(), Settings{}, withReference);
    if (draft == 1)
        return std::make_unique<Scene>(screen, filledDraft(12, 10), Settings{12, 10, 400, 14},
                                       withReference);
    // A twill tie-up, so that the cloth interlaces everywhere and floats are many. Drawing in the
    // cloth (draft 3) needs a shaft and a treadle to spare for the end and pick drawn on.
    const int used = draft == 3 ? maxShafts - 1 : maxShafts;
    DraftModel model = filledDraft(used, used);
    model.trapper = {};
    for (int s = 1; s <= used; ++s)
        for (int t = 0; t < used; ++t)
            model.trapper[s][t] = (s - 1 - t + used) % used < 2;
    return std::make_unique<Scene>(
        screen, model, Settings{maxShafts, maxTreadles, maxEnds, 10, maxPicks}, withReference);
}

QScrollBar *scrollBar(Scene &s, int axis) {
    DraftView *view = s.window().draftView();
    return axis == 0 ? view->horizontalScrollBar() : view->verticalScrollBar();
}

// Times `command` (after the untimed `prepare`) in alternation with "Ok" and a fill of what the
// window shows of the draft, cold and warm as in runCommand. Scrolling rows say how far each
// command moved the panes, and are skipped where the draft fits and nothing scrolls.
void runDraftCommand(benchmark::State &state, const std::function<void(Scene &, int)> &prepare,
                     const std::function<void(Scene &, int)> &command, int scrollAxis = -1) {
    const std::unique_ptr<Scene> scene = draftScene(screens[state.range(0)], int(state.range(1)));
    if (scrollAxis >= 0 && scrollBar(*scene, scrollAxis)->maximum() == 0) {
        state.SkipWithError("the draft fits the window: nothing scrolls");
        return;
    }
    PaintSpy spy;
    scene->window().draftCanvas()->installEventFilter(&spy);
    scene->window().paletteCanvas()->installEventFilter(&spy);
    long long coldTime = 0, warmTime = 0, okTime = 0, fillTime = 0, painted = 0, moved = 0;
    const auto scroll = [&] { return scene->designer().paneLayout().scroll(); };
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare(*scene, i);
        spy.pixels = 0;
        QPoint before = scroll();
        state.ResumeTiming();
        coldTime += timed([&] { command(*scene, i); });
        state.PauseTiming();
        painted += spy.pixels;
        moved += (scroll() - before).manhattanLength();
        ++i;
        prepare(*scene, i);
        before = scroll();
        warmTime += timed([&] { command(*scene, i); });
        moved += (scroll() - before).manhattanLength();
        okTime += timed([&] { scene->ok(); });
        fillTime += timed([&] { scene->fillShown(); });
        ++i;
        state.ResumeTiming();
    }
    const double n = double(std::max(i / 2, 1));
    const QSize shown = scene->designer().resultaat1().image().size();
    const QSize picture = scene->designer().paneLayout().picture();
    state.counters["x_fill"] = double(coldTime) / double(fillTime);
    state.counters["x_fill_warm"] = double(warmTime) / double(fillTime);
    state.counters["x_ok_to_screen"] = double(coldTime) / double(okTime);
    state.counters["x_ok_to_screen_warm"] = double(warmTime) / double(okTime);
    state.counters["ok_x_fill"] = double(okTime) / double(fillTime);
    state.counters["cold_us"] = double(coldTime) / n / 1000.0;
    state.counters["warm_us"] = double(warmTime) / n / 1000.0;
    state.counters["ok_us"] = double(okTime) / n / 1000.0;
    state.counters["fill_us"] = double(fillTime) / n / 1000.0;
    state.counters["painted_px"] = double(painted) / n;
    state.counters["shown_w"] = shown.width();
    state.counters["shown_h"] = shown.height();
    state.counters["picture_w"] = picture.width();
    state.counters["picture_h"] = picture.height();
    if (scrollAxis >= 0)
        state.counters["moved_px"] = double(moved) / (2.0 * n);
}

// One page or one step of a scroll bar, forth and back in turn so that every scroll moves; where
// the range is shorter than a page, as far as it goes.
void scrollOnce(Scene &s, int axis, bool page, int i) {
    QScrollBar *bar = scrollBar(s, axis);
    const int step = std::min(page ? bar->pageStep() : bar->singleStep(), bar->maximum());
    bar->setValue(i % 2 == 0 ? step : 0);
    Scene::show();
}

void BM_DraftOk(benchmark::State &state) {
    runDraftCommand(state, nothing, [](Scene &s, int) { s.ok(); });
}
void BM_DraftZwartWit(benchmark::State &state) {
    runDraftCommand(state, nothing, [](Scene &s, int) {
        s.trigger(QStringLiteral("Weergave"), QStringLiteral("Zwart-Wit"));
    });
}
void BM_DraftImpressie(benchmark::State &state) {
    runDraftCommand(state, nothing, [](Scene &s, int) {
        s.trigger(QStringLiteral("Weergave"), QStringLiteral("Impressie"));
    });
}
void BM_DraftScrollScreen(benchmark::State &state) {
    const int axis = int(state.range(2));
    runDraftCommand(
        state, nothing, [axis](Scene &s, int i) { scrollOnce(s, axis, true, i); }, axis);
}
// A scroll by one screen down in the float view, which "Ok" between the rounds leaves: the
// view is shown again, untimed, before each.
void BM_DraftFloatsScrollScreen(benchmark::State &state) {
    runDraftCommand(
        state,
        [](Scene &s, int) {
            s.trigger(QStringLiteral("Weergave"), QStringLiteral("Flotteringen"));
        },
        [](Scene &s, int i) { scrollOnce(s, 1, true, i); }, 1);
}
void BM_DraftScrollCell(benchmark::State &state) {
    const int axis = int(state.range(2));
    runDraftCommand(
        state, nothing, [axis](Scene &s, int i) { scrollOnce(s, axis, false, i); }, axis);
}
// Clicks the cell of the picture that cellAt gives for the i-th click, the pointer come to rest
// over it first.
template <typename CellAt>
void clickCells(benchmark::State &state, CellAt cellAt) {
    const auto cell = [cellAt](Scene &s, int i) {
        return s.window().draftView()->viewPointOf(cellAt(s.designer().geometry(), i));
    };
    runDraftCommand(
        state, [cell](Scene &s, int i) { s.pointAt(cell(s, i)); },
        [cell](Scene &s, int i) {
            const QPoint p = cell(s, i);
            s.click(p.x(), p.y());
        });
}

// A threading cell on two shafts in turn.
void BM_DraftThreadingClick(benchmark::State &state) {
    clickCells(state, [](const DraftGeometry &g, int i) {
        return QPoint(10 + 7 * g.cell + g.cell / 2, 20 + (2 + i % 2) * g.cell + g.cell / 2);
    });
}

// A treadling cell on two treadles in turn: the pick's row of the cloth is painted again.
void BM_DraftTreadlingClick(benchmark::State &state) {
    clickCells(state, [](const DraftGeometry &g, int i) {
        return QPoint(g.XminInslag + (2 + i % 2) * g.cell + g.cell / 2,
                      g.YminInslag + 6 * g.cell + g.cell / 2);
    });
}

// A crossing of the cloth turned over and back: the threading, tie-up and treadling worked out
// anew from the whole cloth each time.
void BM_DraftClothClick(benchmark::State &state) {
    clickCells(state, [](const DraftGeometry &g, int) {
        return QPoint(g.XminSchacht + 7 * g.cell + g.cell / 2,
                      g.YminInslag + 6 * g.cell + g.cell / 2);
    });
}

// Resident size and heap in use with the window on the start-up draft, and then, in its place,
// on the largest draft of the first looms and on the largest loom's, each after "Ok", a view and
// a scroll each way where it scrolls. The start-up draft goes first, so that the larger cannot
// profit from what it left behind.
void BM_DraftResidentSize(benchmark::State &state) {
    for (auto _ : state) {
        double rss[3] = {}, heap[3] = {}, image[3] = {};
        for (const int draft : {0, 1, 2}) {
            const std::unique_ptr<Scene> scene = draftScene(screens[state.range(0)], draft);
            scene->ok();
            scene->trigger(QStringLiteral("Weergave"), QStringLiteral("Zwart-Wit"));
            scene->ok();
            for (const int axis : {0, 1})
                for (const int i : {0, 1})
                    scrollOnce(*scene, axis, true, i);
            malloc_trim(0);
            rss[draft] = residentBytes();
            heap[draft] = heapBytes();
            image[draft] = double(scene->designer().resultaat1().image().sizeInBytes());
        }
        state.counters["rss_startup_MB"] = rss[0] / 1e6;
        state.counters["rss_largest_MB"] = rss[1] / 1e6;
        state.counters["rss_largest_x_startup"] = rss[1] / rss[0];
        state.counters["heap_startup_MB"] = heap[0] / 1e6;
        state.counters["heap_largest_MB"] = heap[1] / 1e6;
        state.counters["heap_largest_x_startup"] = heap[1] / heap[0];
        state.counters["canvas_startup_MB"] = image[0] / 1e6;
        state.counters["canvas_largest_MB"] = image[1] / 1e6;
        state.counters["rss_largest_loom_MB"] = rss[2] / 1e6;
        state.counters["rss_largest_loom_x_startup"] = rss[2] / rss[0];
        state.counters["heap_largest_loom_MB"] = heap[2] / 1e6;
        state.counters["heap_largest_loom_x_startup"] = heap[2] / heap[0];
        state.counters["canvas_largest_loom_MB"] = image[2] / 1e6;
    }
}

// What a weaver's session on one draft costs at its peak: the window on the draft, "Ok", a click
// in the threading and the treadling, and a scroll by one screen each way. Each draft is run in
// a process of its own, which peakRun carries out, so that one draft's peak hides no other's.
void peakSession(int screen, int draft) {
    const std::unique_ptr<Scene> scene = draftScene(screens[screen], draft);
    scene->ok();
    for (int i = 0; i < 2; ++i) {
        const DraftGeometry g = scene->designer().geometry();
        DraftView *view = scene->window().draftView();
        const QPoint end = view->viewPointOf(
            QPoint(10 + 7 * g.cell + g.cell / 2, 20 + (2 + i) * g.cell + g.cell / 2));
        scene->click(end.x(), end.y());
        const QPoint pick = view->viewPointOf(QPoint(g.XminInslag + (2 + i) * g.cell + g.cell / 2,
                                                     g.YminInslag + 6 * g.cell + g.cell / 2));
        scene->click(pick.x(), pick.y());
        for (const int axis : {0, 1})
            scrollOnce(*scene, axis, true, i);
    }
    scene->ok();
}

const char peakArgument[] = "--peak-session";

// The peak resident size of this process in bytes: of its own memory since it started, which a
// count gathered over the processes before it (as getrusage gives a child) would not be.
double peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024.0;
        }
    return 0;
}

// The peak resident size, in bytes, of a process of this program that runs peakSession.
double peakBytes(int screen, int draft) {
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 0;
    const std::string command = std::string("'") + self + "' " + peakArgument + ' ' +
                                std::to_string(screen) + ' ' + std::to_string(draft);
    FILE *child = popen(command.c_str(), "r");
    if (!child)
        return 0;
    double bytes = 0;
    if (std::fscanf(child, "%lf", &bytes) != 1)
        bytes = 0;
    return pclose(child) == 0 ? bytes : 0;
}

// The peak resident size of a session on the start-up draft, on the largest draft of the first
// looms and on the largest loom's draft, each in a process of its own.
void BM_DraftPeakSize(benchmark::State &state) {
    for (auto _ : state) {
        double peak[3] = {};
        for (const int draft : {0, 1, 2})
            peak[draft] = peakBytes(int(state.range(0)), draft);
        if (peak[0] <= 0 || peak[1] <= 0 || peak[2] <= 0) {
            state.SkipWithError("a session did not run to its end");
            return;
        }
        state.counters["peak_startup_MB"] = peak[0] / 1e6;
        state.counters["peak_largest_MB"] = peak[1] / 1e6;
        state.counters["peak_largest_x_startup"] = peak[1] / peak[0];
        state.counters["peak_largest_loom_MB"] = peak[2] / 1e6;
        state.counters["peak_largest_loom_x_startup"] = peak[2] / peak[0];
    }
}

BENCHMARK(BM_ThreadingClick)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TreadlingClick)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TieUpClick)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoOneCell)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ok)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZwartWit)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Impressie)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Achterzijde)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Flotteringen)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlockInsert)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResidentSize)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
// Screen 0 or 1, draft 0 (start-up), 1 (400 ends, 12 shafts) or 2 (16,000 ends and picks, 32
// shafts), axis 0 (sideways) or 1 (up and down).
BENCHMARK(BM_DraftOk)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"screen", "draft"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DraftZwartWit)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"screen", "draft"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DraftImpressie)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"screen", "draft"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DraftScrollScreen)
    ->ArgsProduct({{0, 1}, {0, 1, 2}, {0, 1}})
    ->ArgNames({"screen", "draft", "axis"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DraftFloatsScrollScreen)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"screen", "draft"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DraftScrollCell)
    ->ArgsProduct({{0, 1}, {0, 1, 2}, {0, 1}})
    ->ArgNames({"screen", "draft", "axis"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DraftThreadingClick)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"screen", "draft"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DraftTreadlingClick)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"screen", "draft"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DraftClothClick)
    ->ArgsProduct({{0, 1}, {0, 3}})
    ->ArgNames({"screen", "draft"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DraftResidentSize)
    ->DenseRange(0, 1)
    ->ArgName("screen")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DraftPeakSize)
    ->DenseRange(0, 1)
    ->ArgName("screen")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelk

// A window needs a widget application, where the other benchmarks share a GUI-only main.
int main(int argc, char **argv) {
    // Offscreen, with a screen of each size the rows are measured on.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZELK_BENCH_SCREENS);
    // The offscreen platform says on every window that it cannot pass size hints on: noise here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        if (!message.contains(QLatin1String("propagateSizeHints")))
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    // The float view remembers its limit: in a folder of this run, never the user's own.
    const QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    // A session for BM_DraftPeakSize, in a process of its own: screen and draft follow.
    if (argc == 4 && std::strcmp(argv[1], zelk::peakArgument) == 0) {
        zelk::peakSession(std::atoi(argv[2]), std::atoi(argv[3]));
        std::printf("%.0f\n", zelk::peakResidentBytes());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
