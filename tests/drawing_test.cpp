// The drawings paint whole pixel rows at a time. Their pixels must be those of painting every
// cell, grid line and band on its own, as the plain painters here do, on varied drafts, cell
// sizes, screens and clips.
#include "core/canvas/canvascolour.h"
#include "core/canvas/draftstyle.h"
#include "core/canvas/rastercanvas.h"
#include "core/designer/patroonvormer.h"
#include "core/views/blackwhiteview.h"
#include "core/views/draftgrid.h"
#include "core/views/drawdownpainter.h"
#include "core/views/impressionview.h"
#include "scripteddialogs.h"
#include "testaccess.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <random>
#include <string>

namespace zelk {
namespace {

// Empty when the pictures are equal; else how many pixels differ and the first of them.
std::string difference(const QImage &got, const QImage &want) {
    if (got.size() != want.size())
        return "size differs";
    long long count = 0;
    std::string first;
    for (int y = 0; y < got.height(); ++y) {
        const auto *g = reinterpret_cast<const QRgb *>(got.constScanLine(y));
        const auto *w = reinterpret_cast<const QRgb *>(want.constScanLine(y));
        for (int x = 0; x < got.width(); ++x)
            if (g[x] != w[x] && count++ == 0)
                first = "at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                        QString::number(g[x], 16).toStdString() + " instead of " +
                        QString::number(w[x], 16).toStdString();
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ, first " + first;
}

// A copy of a canvas's picture to paint on.
RasterCanvas copyOf(const RasterCanvas &canvas) {
    RasterCanvas copy(canvas.width(), canvas.height(), 0);
    copy.picture(0, 0, canvas.image());
    copy.takeChanged();
    return copy;
}

bool onTop(const DraftModel &m, int c, int p) {
    return lifts(m.trapper, m.draad[c].shaft + 1, m.inslag[p].treadles);
}

QRgb colourOf(const DraftModel &m, int thread) {
    return canvasColour(m.draadEigensch[thread].colour);
}

// The reference painters: every cell an outlined rectangle, every band a block, one call each.

// The three grids as a weaver reads them: a line on every cell edge, and every fifth line
// counted from the grid's edge (0, 5, 10, ...) a long tick, 10 pixels up from the threading grid
// and 10 pixels right of the treadling grid. The tie-up grid has no ticks.
void referenceGrid(RasterCanvas &canvas, int left, int top, int columns, int rows, int v,
                   bool ticksUp, bool ticksRight) {
    const int right = left + columns * v, bottom = top + rows * v;
    const auto tick = [](int line, bool ticked) { return ticked && line % 5 == 0 ? 10 : 0; };
    for (int c = 0; c <= columns; ++c)
        canvas.line(left + c * v, top - tick(c, ticksUp), left + c * v, bottom, 1, gridLineColour);
    for (int r = 0; r <= rows; ++r)
        canvas.line(left, top + r * v, right + tick(r, ticksRight), top + r * v, 1, gridLineColour);
}

void referenceGrids(RasterCanvas &canvas, const DraftGeometry &g) {
    canvas.rect(0, 0, canvas.width(), canvas.height(), backgroundColour, namedBlack);
    referenceGrid(canvas, g.XminSchacht, g.YminSchacht, g.ends, g.shafts, g.cell, true, false);
    referenceGrid(canvas, g.XminTrap, g.YminTrap, g.columns, g.shafts, g.cell, false, false);
    referenceGrid(canvas, g.XminInslag, g.YminInslag, g.columns, g.shownPicks, g.cell, false, true);
    // The rulers' numbers have tests of their own.
    DraftGrid(g, canvas).rulerNumbers();
}

void referenceTieUp(RasterCanvas &canvas, const DraftModel &m, const DraftGeometry &g) {
    const int v = g.cell;
    for (int t = 0; t < g.columns; ++t)
        for (int s = 0; s < g.shafts; ++s)
            canvas.rect(g.XminTrap + t * v, g.YminTrap + s * v, g.XminTrap + (t + 1) * v,
                        g.YminTrap + (s + 1) * v,
                        m.trapper[s + 1][t] ? tieUpOnColour : backgroundColour, cellOutlineColour);
}

void referenceCell(RasterCanvas &canvas, const DraftGeometry &g, int c, int p, QRgb fill,
                   QRgb outline) {
    const int v = g.cell, x = g.XminSchacht + c * v, y = g.YminInslag + (p - 1) * v;
    canvas.rect(x, y, x + v, y + v, fill, outline);
}

void referenceColumn(RasterCanvas &canvas, const DraftModel &m, const DraftGeometry &g, int c) {
    if (m.draad[c].thread == 0)
        return;
    for (int p = 1; p <= g.shownPicks; ++p)
        if (m.inslag[p].thread != 0)
            referenceCell(canvas, g, c, p,
                          colourOf(m, onTop(m, c, p) ? m.draad[c].thread : m.inslag[p].thread),
                          cellOutlineColour);
}

void referenceRow(RasterCanvas &canvas, const DraftModel &m, const DraftGeometry &g, int p) {
    for (int c = 0; c < g.ends; ++c)
        referenceCell(canvas, g, c, p,
                      colourOf(m, onTop(m, c, p) ? m.draad[c].thread : m.inslag[p].thread),
                      cellOutlineColour);
}

void referenceStandard(RasterCanvas &canvas, const DraftModel &m, const DraftGeometry &g) {
    referenceGrids(canvas, g);
    for (int c = 0; c < g.ends; ++c)
        referenceColumn(canvas, m, g, c);
    referenceTieUp(canvas, m, g);
    const int v = g.cell;
    for (int p = 1; p <= g.shownPicks; ++p) {
        const int y = g.YminInslag + (p - 1) * v;
        forEachTreadle(m.inslag[p].treadles, [&](int t) {
            const int x = g.XminInslag + t * v;
            canvas.rect(x, y, x + v, y + v, colourOf(m, m.inslag[p].thread), cellOutlineColour);
        });
    }
    for (int c = 0; c < g.ends; ++c) {
        const int x = g.XminSchacht + c * v, y = g.YminSchacht + m.draad[c].shaft * v;
        canvas.rect(x, y, x + v, y + v, colourOf(m, m.draad[c].thread), cellOutlineColour);
    }
}

void referenceBlackWhite(RasterCanvas &canvas, const DraftModel &m, const DraftGeometry &g) {
    referenceGrids(canvas, g);
    const int v = g.cell;
    // An empty end or pick weaves nothing and has no mark.
    const auto empty = [&](int c, int p) {
        return m.draad[c].thread == 0 || m.inslag[p].thread == 0;
    };
    for (int c = 0; c < g.ends; ++c)
        for (int p = 1; p <= g.shownPicks; ++p)
            if (!empty(c, p))
                referenceCell(canvas, g, c, p, onTop(m, c, p) ? namedBlack : namedWhite, namedGrey);
    referenceTieUp(canvas, m, g);
    for (int p = 1; p <= g.shownPicks; ++p) {
        if (m.inslag[p].thread == 0)
            continue;
        const int y = g.YminInslag + (p - 1) * v;
        forEachTreadle(m.inslag[p].treadles, [&](int t) {
            const int x = g.XminInslag + t * v;
            canvas.rect(x, y, x + v, y + v, 0xffeeccff, cellOutlineColour);
        });
    }
    for (int c = 0; c < g.ends; ++c) {
        if (m.draad[c].thread == 0)
            continue;
        const int x = g.XminSchacht + c * v, y = g.YminSchacht + m.draad[c].shaft * v;
        canvas.rect(x, y, x + v, y + v, namedBlack, cellOutlineColour);
    }
}

void referenceImpression(RasterCanvas &canvas, const DraftModel &m, bool backSide) {
    canvas.rect(0, 0, canvas.width(), canvas.height(), backgroundColour, namedBlack);
    const ImpressionBands bands = ImpressionBands::of(m, canvas.width(), canvas.height());
    for (int j = 0; j + 2 <= bands.insltel; ++j) {
        if (m.inslag[j].thread == 0)
            continue;
        for (int i = 0; i + 3 <= bands.drtel; ++i) {
            if (m.draad[i].thread == 0)
                continue;
            const bool endOnTop = onTop(m, i, j) != backSide;
            const ThreadEntry &top =
                m.draadEigensch[endOnTop ? m.draad[i].thread : m.inslag[j].thread];
            const int x0 = bands.SchBre[i], x1 = bands.SchBre[i + 1];
            const int y0 = bands.InslBre[j], y1 = bands.InslBre[j + 1];
            canvas.fill(x0, y0, x1, y1, canvasColour(top.colour));
            if (!top.shade)
                continue;
            const QRgb shade = canvasColour(*top.shade);
            if (endOnTop) {
                canvas.line(x0, y0, x0, y1, 1, shade);
                canvas.line(x1, y0, x1, y1, 1, shade);
            } else {
                canvas.line(x0, y0, x1, y0, 1, shade);
                canvas.line(x0, y1, x1, y1, 1, shade);
            }
        }
    }
}

// A draft with empty ends and picks, ends on shafts beyond the loom's, any tie-up, and threads
// of every thickness with and without a shade.
DraftModel randomDraft(unsigned seed) {
    std::mt19937 random(seed);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    DraftModel m = startupModel();
    for (int k = 0; k < threadCount; ++k) {
        ThreadEntry &entry = m.draadEigensch[k];
        entry.colour = QStringLiteral("#%1").arg(pick(0, 0xffffff), 6, 16, QLatin1Char('0'));
        entry.thickness = pick(0, 10);
        entry.shade = k == 0 || pick(0, 3) == 0 ? std::nullopt
                                                : std::optional<QString>(QStringLiteral("#%1").arg(
                                                      pick(0, 0xffffff), 6, 16, QLatin1Char('0')));
    }
    for (WarpEnd &end : m.draad)
        end = {pick(0, 6) == 0 ? 0 : pick(1, 20), pick(0, 11)};
    for (WeftPick &p : m.inslag)
        p = {pick(0, 6) == 0 ? 0 : pick(1, 20),
             treadleBit(pick(0, 9)) | (pick(0, 3) == 0 ? treadleBit(pick(0, 9)) : 0)};
    for (auto &row : m.trapper)
        for (bool &tied : row)
            tied = pick(0, 1) == 1;
    return m;
}

struct Scene {
    const char *name;
    ScreenSize screen;
    Settings settings;
};

const Scene scenes[] = {
    {"12 shafts, 10 treadles, cell 4",
     {1920, 1080},
     {.aantalschachten = 12, .aantaltrappers = 10, .aantaldraden = 400, .vakgr = 4}},
    {"4 shafts, 4 treadles, cell 10",
     {1920, 1080},
     {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 150, .vakgr = 10}},
    {"2 shafts, 2 treadles, cell 14",
     {1920, 1080},
     {.aantalschachten = 2, .aantaltrappers = 2, .aantaldraden = 90, .vakgr = 14}},
    {"odd cell 5, a small screen",
     {1280, 800},
     {.aantalschachten = 8, .aantaltrappers = 6, .aantaldraden = 220, .vakgr = 5}},
    {"odd cell 9, few ends",
     {1920, 1080},
     {.aantalschachten = 6, .aantaltrappers = 8, .aantaldraden = 23, .vakgr = 9}},
    {"a tall screen past pick 150",
     {1920, 1600},
     {.aantalschachten = 3, .aantaltrappers = 7, .aantaldraden = 300, .vakgr = 7}},
    {"3840 x 2160, cell 4",
     {3840, 2160},
     {.aantalschachten = 4, .aantaltrappers = 4, .aantaldraden = 400, .vakgr = 4}},
};

void PrintTo(const Scene &scene, std::ostream *os) {
    *os << scene.name;
}

class DrawingTest : public testing::TestWithParam<Scene> {
  protected:
    DrawingTest() : designer(startupModel(), GetParam().screen, dialogs) {}

    void useDraft(unsigned seed) {
        TestAccess::model(designer) = randomDraft(seed);
        designer.sliders() = GetParam().settings;
        designer.kiesaantallen();
        designer.kiesaantallen(); // the first draw paints only the tie-up
    }
    const DraftModel &m() const { return designer.model(); }
    RasterCanvas &canvas() { return designer.resultaat1(); }
    RasterCanvas blank() { return RasterCanvas(canvas().width(), canvas().height(), 0xff123456); }

    ScriptedDialogs dialogs;
    Patroonvormer designer;
};

TEST_P(DrawingTest, EveryViewPaintsThePixelsOfItsCellsPaintedOneByOne) {
    for (const unsigned seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        useDraft(seed);
        const DraftGeometry g = designer.geometry();

        RasterCanvas want = blank();
        referenceStandard(want, m(), g);
        EXPECT_EQ(difference(canvas().image(), want.image()), "") << "standard view";
        designer.fullRedraw();
        EXPECT_EQ(difference(canvas().image(), want.image()), "") << "full redraw";

        designer.TekenZwW();
        want = blank();
        referenceBlackWhite(want, m(), g);
        EXPECT_EQ(difference(canvas().image(), want.image()), "") << "black and white";

        for (const bool back : {false, true}) {
            back ? designer.achterkant() : designer.impressie();
            want = blank();
            referenceImpression(want, m(), back);
            EXPECT_EQ(difference(canvas().image(), want.image()), "")
                << (back ? "back side" : "impression");
        }
    }
}

// A click paints its column or row over whatever the canvas shows, and leaves the rest.
TEST_P(DrawingTest, AColumnOrRowPaintsOverThePictureAsItsCellsWould) {
    useDraft(3);
    designer.impressie(); // a picture under the cells that is not the standard view
    const DraftModel next = randomDraft(4);
    TestAccess::model(designer) = next;
    const DraftGeometry g = designer.geometry();
    for (const int c : {0, 1, 7, g.ends / 2, g.ends - 1}) {
        RasterCanvas want = copyOf(canvas());
        referenceColumn(want, next, g, c);
        designer.TekenKolom(c);
        EXPECT_EQ(difference(canvas().image(), want.image()), "") << "column " << c;
    }
    for (const int p : {1, 2, g.shownPicks / 2, g.shownPicks}) {
        RasterCanvas want = copyOf(canvas());
        referenceRow(want, next, g, p);
        designer.TekenRij(p);
        EXPECT_EQ(difference(canvas().image(), want.image()), "") << "pick " << p;
    }
}

// Under a clip that cuts through cells anywhere, only the pixels inside change, as the cells
// painted one by one under the same clip change them; and the area reported is theirs.
TEST_P(DrawingTest, UnderAClipTheCellsPaintOnlyInsideIt) {
    useDraft(5);
    const DraftGeometry g = designer.geometry();
    DrawdownFills fills;
    for (int c = 0; c < warpPositions; ++c)
        fills.ends[c] = m().draad[c].thread == 0 ? DrawdownFills::noCell : 0xff000000u + c;
    for (int p = 0; p < weftSlots; ++p)
        fills.picks[p] = m().inslag[p].thread == 0 ? DrawdownFills::noCell : 0xff800000u + p;
    fills.outline = cellOutlineColour;
    const int v = g.cell, right = g.XmaxSchacht, bottom = g.YminInslag + g.shownPicks * v;
    const QRect clips[] = {
        {g.XminSchacht + 3 * v, 0, v + 1, canvas().height()},              // one column exactly
        {g.XminSchacht + 3 * v + 1, g.YminInslag + 1, v - 1, 2 * v},       // inside cells
        {0, g.YminInslag + 4 * v, canvas().width(), v + 1},                // one row exactly
        {right - 2, bottom - 2, 40, 40},                                   // the far corner
        {g.XminSchacht - 5, g.YminInslag - 5, 7 * v + 3, 5 * v + 2},       // across the top left
        {right + 1, g.YminInslag, 30, 30},                                 // beside the cells
        {g.XminSchacht + v / 2, g.YminInslag + v / 2, 9 * v, 11 * v + 1}}; // through cells
    for (const QRect &clip : clips) {
        RasterCanvas got = blank(), want = blank();
        const RasterCanvas::Limit gotLimit(got, clip), wantLimit(want, clip);
        DrawdownPainter().paint(m(), g, got, fills, 0, g.ends - 1, 1, g.shownPicks);
        for (int c = 0; c < g.ends; ++c)
            for (int p = 1; p <= g.shownPicks; ++p)
                if (fills.ends[c] != DrawdownFills::noCell &&
                    fills.picks[p] != DrawdownFills::noCell)
                    referenceCell(want, g, c, p, onTop(m(), c, p) ? fills.ends[c] : fills.picks[p],
                                  fills.outline);
        const auto where = [&] {
            return std::to_string(clip.x()) + "," + std::to_string(clip.y()) + " " +
                   std::to_string(clip.width()) + "x" + std::to_string(clip.height());
        };
        EXPECT_EQ(difference(got.image(), want.image()), "") << where();
        EXPECT_EQ(got.changed().boundingRect(), want.changed().boundingRect()) << where();
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, DrawingTest, testing::ValuesIn(scenes),
                         [](const testing::TestParamInfo<Scene> &info) {
                             std::string name = info.param.name;
                             for (char &ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

} // namespace
} // namespace zelk
