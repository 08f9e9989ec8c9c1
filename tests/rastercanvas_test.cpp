#include "core/canvas/canvascolour.h"
#include "core/canvas/rastercanvas.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zelk {
namespace {

constexpr QRgb bg = 0xff010203;
constexpr QRgb fill = 0xff00ff00;
constexpr QRgb edge = 0xffff0000;

TEST(RasterCanvas, RectangleOutlinesItsCornersAndLaterCellsWinSharedEdges) {
    RasterCanvas canvas(20, 20, bg);
    canvas.rect(2, 2, 6, 6, fill, edge);
    EXPECT_EQ(canvas.pixel(2, 2), edge);
    EXPECT_EQ(canvas.pixel(6, 4), edge);
    EXPECT_EQ(canvas.pixel(4, 6), edge);
    EXPECT_EQ(canvas.pixel(3, 3), fill);
    EXPECT_EQ(canvas.pixel(7, 7), bg);
    canvas.rect(6, 2, 10, 6, fill, 0xff0000ff);
    EXPECT_EQ(canvas.pixel(6, 4), 0xff0000ffu);
}

TEST(RasterCanvas, ASolidBlockCoversWhatARectOfOneColourDoes) {
    RasterCanvas blocks(20, 20, bg), rects(20, 20, bg);
    for (const auto &[x0, y0, x1, y1] : {std::array{2, 3, 6, 9}, {12, 8, 9, 4}, {-3, 15, 4, 25}}) {
        blocks.fill(x0, y0, x1, y1, fill);
        rects.rect(x0, y0, x1, y1, fill, fill);
    }
    EXPECT_TRUE(blocks.image() == rects.image());
}

TEST(RasterCanvas, LinesCoverTheirWidthAcrossWithFlatEnds) {
    RasterCanvas canvas(60, 60, bg);
    canvas.line(20, 30, 40, 30, 25, fill); // rows 18 to 42
    EXPECT_EQ(canvas.pixel(20, 18), fill);
    EXPECT_EQ(canvas.pixel(40, 42), fill);
    EXPECT_EQ(canvas.pixel(30, 17), bg);
    EXPECT_EQ(canvas.pixel(30, 43), bg);
    EXPECT_EQ(canvas.pixel(19, 30), bg);
    EXPECT_EQ(canvas.pixel(41, 30), bg);
    canvas.line(10, 0, 10, 50, 8, edge); // columns 6 to 13
    EXPECT_EQ(canvas.pixel(6, 5), edge);
    EXPECT_EQ(canvas.pixel(13, 5), edge);
    EXPECT_EQ(canvas.pixel(5, 5), bg);
    EXPECT_EQ(canvas.pixel(14, 5), bg);
    canvas.line(50, 0, 50, 50, 0, edge);
    EXPECT_EQ(canvas.pixel(50, 5), bg);
}

TEST(RasterCanvas, DegenerateRectanglesPaintOnlyTheirOutline) {
    RasterCanvas canvas(10, 10, bg);
    canvas.rect(3, 1, 3, 5, fill, edge); // one pixel wide
    canvas.rect(5, 4, 8, 4, fill, edge); // one pixel high
    for (int y = 1; y <= 5; ++y)
        EXPECT_EQ(canvas.pixel(3, y), edge) << y;
    for (int x = 5; x <= 8; ++x)
        EXPECT_EQ(canvas.pixel(x, 4), edge) << x;
    EXPECT_EQ(canvas.pixel(4, 3), bg);
    EXPECT_EQ(canvas.pixel(6, 5), bg);
}

TEST(RasterCanvas, PaintingOutsideIsClippedAndClearRestoresTheBackground) {
    RasterCanvas canvas(10, 10, bg);
    canvas.rect(-5, -5, 30, 30, fill, edge);
    EXPECT_EQ(canvas.pixel(0, 0), fill);
    canvas.clear();
    EXPECT_EQ(canvas.pixel(5, 5), bg);
}

TEST(RasterCanvas, BackgroundsOverTheWholeCanvasKeepTheirOutlineOnTop) {
    struct Corners {
        int x0, y0, x1, y1;
    };
    const Corners rects[] = {
        {0, 0, 10, 10}, {0, 0, 9, 9}, {-1, -1, 11, 11}, {-3, 0, 9, 12}, {1, 0, 9, 9}};
    for (const Corners &r : rects) {
        RasterCanvas canvas(10, 10, bg);
        canvas.rect(r.x0, r.y0, r.x1, r.y1, fill, edge);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const bool inside = r.x0 <= x && x <= r.x1 && r.y0 <= y && y <= r.y1;
                const bool onOutline = x == r.x0 || x == r.x1 || y == r.y0 || y == r.y1;
                const QRgb expected = !inside ? bg : onOutline ? edge : fill;
                EXPECT_EQ(canvas.pixel(x, y), expected)
                    << r.x0 << "," << r.y0 << " at " << x << "," << y;
            }
    }
}

// A background over the whole canvas clears only where something was painted since the last
// one: whatever was painted, by whichever call, none of it may stay behind or stay unreported.
TEST(RasterCanvas, ABackgroundAfterPaintingLeavesWhatAFreshCanvasShows) {
    constexpr int w = 40, h = 30;
    constexpr QRgb other = 0xff808080;
    const auto picture = [] {
        QImage image(5, 4, QImage::Format_RGB32);
        image.fill(edge);
        return image;
    }();
    const QRgb pattern[w] = {fill, edge, fill, edge, fill, edge, fill, edge, fill, edge};
    const RasterCanvas::Span spans[] = {{3, 6}, {20, 22}};
    struct Case {
        const char *name;
        std::function<void(RasterCanvas &)> paint;
    };
    const Case cases[] = {
        {"nothing", [](RasterCanvas &) {}},
        {"cells",
         [](RasterCanvas &c) {
             c.rect(3, 4, 9, 8, fill, edge);
             c.fill(30, 2, 33, 5, fill);
         }},
        {"across the edge", [](RasterCanvas &c) { c.rect(-4, 20, 5, 40, fill, edge); }},
        {"slanted line", [](RasterCanvas &c) { c.line(2, 28, 37, 3, 3, fill); }},
        {"picture", [&](RasterCanvas &c) { c.picture(36, 27, picture); }},
        {"pixel rows", [&](RasterCanvas &c) { c.rows(10, 12, 0, pattern, spans); }},
        {"cells in a batch",
         [](RasterCanvas &c) {
             const RasterCanvas::Batch batch(c);
             c.rect(3, 4, 9, 8, fill, edge);
             c.rect(20, 14, 25, 19, fill, edge);
         }},
        {"marks all over", // more marks far apart than the canvas keeps rectangles for
         [](RasterCanvas &c) {
             for (int k = 0; k < 30; ++k)
                 c.fill((k * 13) % w, (k * 7) % h, (k * 13) % w, (k * 7) % h, edge);
         }},
        {"under a clip",
         [](RasterCanvas &c) {
             const RasterCanvas::Limit limit(c, QRect(5, 5, 10, 10));
             c.rect(0, 0, w, h, fill, edge);
         }},
        {"another background", [](RasterCanvas &c) { c.rect(0, 0, w, h, other, edge); }},
        {"another background, then cells",
         [](RasterCanvas &c) {
             c.rect(0, 0, w, h, other, edge);
             c.rect(3, 4, 9, 8, fill, edge);
         }},
    };
    for (const Case &c : cases)
        for (const QRgb ground : {bg, other}) {
            SCOPED_TRACE(std::string(c.name) + (ground == bg ? " on the background" : " on grey"));
            RasterCanvas canvas(w, h, bg), fresh(w, h, bg);
            canvas.rect(0, 0, w, h, bg, edge); // a first full draw
            c.paint(canvas);
            const QImage before = canvas.image().copy();
            canvas.takeChanged();
            canvas.rect(0, 0, w, h, ground, edge); // the next one
            fresh.rect(0, 0, w, h, ground, edge);
            EXPECT_TRUE(canvas.image() == fresh.image());
            const QRegion changed = canvas.takeChanged();
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (before.pixel(x, y) != canvas.pixel(x, y)) {
                        EXPECT_TRUE(changed.contains(QPoint(x, y))) << x << "," << y;
                    }
        }
}

// Many small calls tell, when the batch around them ends, what a single call over all of them
// would.
TEST(RasterCanvas, ABatchTellsOneRectangleAroundWhatItPaintedWhenItEnds) {
    RasterCanvas canvas(40, 30, bg);
    canvas.takeChanged();
    {
        const RasterCanvas::Batch batch(canvas);
        canvas.fill(3, 4, 5, 6, fill);
        {
            const RasterCanvas::Batch inner(canvas);
            canvas.fill(20, 10, 22, 12, fill);
        }
        canvas.fill(50, 50, 60, 60, fill); // outside: nothing painted, nothing told
        EXPECT_TRUE(canvas.changed().isEmpty());
    }
    EXPECT_EQ(canvas.takeChanged(), QRegion(QRect(QPoint(3, 4), QPoint(22, 12))));
    { const RasterCanvas::Batch empty(canvas); }
    EXPECT_TRUE(canvas.takeChanged().isEmpty());
}

// A canvas that grows or shrinks with the draft holds nothing of what it showed before, and
// forgets where it had painted: a background afterwards must not clear pixels it no longer has.
TEST(RasterCanvas, ACanvasOfANewSizeIsBackgroundAllOverAndHandedOverWhole) {
    for (const QSize size : {QSize(60, 50), QSize(20, 10)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        RasterCanvas canvas(40, 30, bg);
        canvas.rect(0, 0, 40, 30, bg, edge);
        canvas.rect(30, 20, 38, 28, fill, edge); // outside the smaller size
        canvas.takeChanged();
        canvas.resize(size.width(), size.height());
        RasterCanvas fresh(size.width(), size.height(), bg);
        EXPECT_TRUE(canvas.image() == fresh.image());
        EXPECT_EQ(canvas.takeChanged(), QRegion(QRect(QPoint(0, 0), size)));
        canvas.rect(0, 0, size.width(), size.height(), bg, edge);
        fresh.rect(0, 0, size.width(), size.height(), bg, edge);
        EXPECT_TRUE(canvas.image() == fresh.image());
    }
}

// A picture held in panes: the drawing calls of every kind, in the whole picture's coordinates,
// over cells that cross the panes' edges.
constexpr int pw = 60, ph = 40;
constexpr QRgb marker = 0xff0000ffu;

struct Drawing {
    const char *name;
    std::function<void(RasterCanvas &)> paint;
};

const std::vector<Drawing> &drawings() {
    static const QImage picture = [] {
        QImage image(9, 7, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 20, y * 30, 90));
        return image;
    }();
    static const std::array<QRgb, pw> pattern = [] {
        std::array<QRgb, pw> p{};
        for (int x = 0; x < pw; ++x)
            p[std::size_t(x)] = qRgb(x * 4, 255 - x * 4, x % 2 ? 0 : 255);
        return p;
    }();
    static const std::vector<Drawing> all = {
        {"background", [](RasterCanvas &c) { c.rect(0, 0, pw, ph, 0xff404040, edge); }},
        {"cells",
         [](RasterCanvas &c) {
             for (int y = 0; y + 5 < ph; y += 5)
                 for (int x = 1; x + 5 < pw; x += 5)
                     c.rect(x, y, x + 5, y + 5, qRgb(x * 4, y * 6, 0), edge);
         }},
        {"blocks",
         [](RasterCanvas &c) {
             c.fill(5, 8, 50, 12, fill);
             c.fill(28, -3, 31, 45, 0xff808000);
         }},
        {"lines",
         [](RasterCanvas &c) {
             c.line(0, 21, 59, 21, 5, 0xff00ffffu);
             c.line(46, 0, 46, 39, 4, 0xffff00ffu);
             c.line(3, 38, 57, 2, 3, 0xffffff00u);
         }},
        {"rows",
         [](RasterCanvas &c) {
             const RasterCanvas::Span spans[] = {{2, 9}, {16, 30}, {44, 58}};
             c.rows(6, 30, 0, pattern.data(), spans);
         }},
        {"picture",
         [](RasterCanvas &c) {
             c.picture(20, 6, picture);
             c.picture(52, 20, picture);
         }},
        {"cells in a batch",
         [](RasterCanvas &c) {
             const RasterCanvas::Batch batch(c);
             for (int x = 0; x < pw; x += 7)
                 c.rect(x, 24, x + 7, 31, 0xff102030, edge);
         }},
    };
    return all;
}

void paintDraft(RasterCanvas &canvas) {
    for (const Drawing &d : drawings())
        d.paint(canvas);
}

// Four panes as the draft's frozen rows and columns lie, and two strips kept whole: a row along
// the top and a column through the right-hand panes.
const RasterCanvas::Pane fourPanes[] = {{QRect(7, 0, 18, 10), QPoint(0, 0)},
                                        {QRect(45, 0, 12, 10), QPoint(18, 0)},
                                        {QRect(7, 22, 18, 15), QPoint(0, 10)},
                                        {QRect(45, 22, 12, 15), QPoint(18, 10)}};
const QRect keptStrips[] = {QRect(0, 2, pw, 2), QRect(50, 0, 3, ph)};
constexpr QSize fourPanesImage(30, 25);

struct Split {
    const char *name;
    std::vector<RasterCanvas::Pane> panes;
    std::vector<QRect> kept;
    QSize image;
};

const Split splits[] = {
    {"four panes, two strips",
     {std::begin(fourPanes), std::end(fourPanes)},
     {std::begin(keptStrips), std::end(keptStrips)},
     fourPanesImage},
    {"two panes above each other",
     {{QRect(10, 0, 20, 8), QPoint(0, 0)}, {QRect(10, 15, 20, 12), QPoint(0, 8)}},
     {},
     QSize(20, 20)},
    {"one pane off the origin", {{QRect(33, 17, 20, 20), QPoint(0, 0)}}, {}, QSize(20, 20)},
};

bool held(const RasterCanvas &canvas, QPoint p) {
    for (const RasterCanvas::Pane &pane : canvas.panes())
        if (pane.source.contains(p))
            return true;
    for (const QRect &strip : canvas.keptStrips())
        if (strip.contains(p))
            return true;
    return false;
}

// Where a canvas in panes first differs from the whole picture: held pixels must be the whole
// picture's, and a pane's pixels lie in the image where it is laid out. Empty when none differ.
std::string firstDifference(const RasterCanvas &canvas, const RasterCanvas &whole) {
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb expected = held(canvas, {x, y}) ? whole.pixel(x, y) : bg;
            if (canvas.pixel(x, y) != expected)
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
        }
    for (const RasterCanvas::Pane &pane : canvas.panes())
        if (canvas.image().copy(QRect(pane.at, pane.source.size())) !=
            whole.image().copy(pane.source))
            return "pane at " + std::to_string(pane.at.x()) + "," + std::to_string(pane.at.y());
    return {};
}

RasterCanvas inPanes(const Split &split) {
    RasterCanvas canvas(pw, ph, bg);
    canvas.setPanes(QSize(pw, ph), split.image, split.panes, split.kept);
    return canvas;
}

// Paints what a move brought into view, and puts the kept strips' marks back there, as the
// draft's painter does after a scroll.
void repaintShown(RasterCanvas &canvas, const QRegion &shown) {
    RasterCanvas::Limit panes(canvas, RasterCanvas::Reach::Panes);
    for (const QRect &part : shown) {
        panes.clip(part);
        paintDraft(canvas);
        canvas.restoreKept(part);
    }
}

// Pane by pane, each under a clip of its own, as the draft's painter paints a picture in panes:
// the pixels are those of one pass over the whole picture.
TEST(RasterCanvasPanes, PanesHoldWhatTheWholePicturePaintsThere) {
    enum class Pass { AtOnce, PaneByPane };
    for (const Split &split : splits)
        for (const Drawing &d : drawings())
            for (const Pass pass : {Pass::AtOnce, Pass::PaneByPane}) {
                SCOPED_TRACE(std::string(split.name) + ", " + d.name +
                             (pass == Pass::AtOnce ? ", at once" : ", pane by pane"));
                RasterCanvas whole(pw, ph, bg);
                whole.rect(0, 0, pw, ph, bg, edge);
                d.paint(whole);
                RasterCanvas canvas = inPanes(split);
                canvas.rect(0, 0, pw, ph, bg, edge);
                const QImage before = canvas.image().copy();
                canvas.takeChanged();
                if (pass == Pass::AtOnce) {
                    d.paint(canvas);
                } else {
                    {
                        RasterCanvas::Limit panes(canvas, RasterCanvas::Reach::Panes);
                        for (const RasterCanvas::Pane &pane : canvas.panes()) {
                            panes.clip(pane.source);
                            d.paint(canvas);
                        }
                    }
                    RasterCanvas::Limit kept(canvas, RasterCanvas::Reach::Kept);
                    for (const QRect &strip : canvas.keptStrips()) {
                        kept.clip(strip);
                        d.paint(canvas);
                    }
                }
                EXPECT_EQ(firstDifference(canvas, whole), "");
                // The widget is told of every pixel that changed.
                const QRegion changed = canvas.takeChanged();
                for (int y = 0; y < before.height(); ++y)
                    for (int x = 0; x < before.width(); ++x)
                        if (before.pixel(x, y) != canvas.image().pixel(x, y)) {
                            ASSERT_TRUE(changed.contains(QPoint(x, y))) << x << "," << y;
                        }
            }
}

// A clip speaks of the whole picture too: in panes it keeps out what it keeps out of a whole one.
TEST(RasterCanvasPanes, AClipInPanesCutsWhereItCutsTheWholePicture) {
    const QRect clips[] = {QRect(10, 5, 30, 25), QRect(0, 0, 8, 40), QRect(44, 20, 16, 3),
                           QRect(26, 10, 18, 12)};
    for (const Split &split : splits)
        for (const QRect &clip : clips) {
            SCOPED_TRACE(testing::Message()
                         << split.name << ", clip " << clip.x() << "," << clip.y() << " "
                         << clip.width() << "x" << clip.height());
            RasterCanvas whole(pw, ph, bg);
            RasterCanvas canvas = inPanes(split);
            for (RasterCanvas *c : {&whole, &canvas}) {
                const RasterCanvas::Limit limit(*c, clip);
                paintDraft(*c);
            }
            EXPECT_EQ(firstDifference(canvas, whole), "");
        }
}

// A limit that ends puts back what it found: inside an outer one drawing is cut by the outer
// clip again, and after both it reaches every pane and strip.
TEST(RasterCanvasPanes, AnEndedLimitPutsBackWhatDrawingReachedBefore) {
    const QRect outer(10, 5, 30, 25), inner(0, 0, 8, 40);
    for (const Split &split : splits) {
        SCOPED_TRACE(split.name);
        RasterCanvas whole(pw, ph, bg);
        RasterCanvas canvas = inPanes(split);
        {
            const RasterCanvas::Limit limit(whole, outer);
            paintDraft(whole);
        }
        {
            const RasterCanvas::Limit limit(canvas, outer);
            {
                RasterCanvas::Limit strips(canvas, RasterCanvas::Reach::Kept);
                strips.clip(inner);
            }
            paintDraft(canvas);
        }
        EXPECT_EQ(firstDifference(canvas, whole), "") << "inside the outer limit";
        canvas.rect(0, 0, pw, ph, bg, edge);
        whole.rect(0, 0, pw, ph, bg, edge);
        paintDraft(canvas);
        paintDraft(whole);
        EXPECT_EQ(firstDifference(canvas, whole), "") << "after both";
    }
}

// A pane moved onto another part of the picture keeps the pixels still shown, hands back exactly
// the part newly shown, and once that is painted again, and the kept strips put back over it,
// holds what the whole picture holds: also the marks that only the strips remember.
TEST(RasterCanvasPanes, AMovedPaneKeepsWhatStaysShownAndAsksForTheRest) {
    struct Move {
        const char *name;
        std::size_t pane;
        QPoint to;
    };
    const Move moves[] = {
        {"drawdown one pixel right", 2, {8, 22}},
        {"drawdown five left", 2, {2, 22}},
        {"drawdown three down", 2, {7, 25}},
        {"drawdown four up", 2, {7, 18}},
        {"drawdown across and up", 2, {10, 19}},
        {"drawdown back across, down", 2, {1, 24}},
        {"drawdown far off", 2, {35, 25}},
        {"drawdown where it is", 2, {7, 22}},
        {"threading sideways", 0, {20, 0}},
        {"threading to the start", 0, {0, 0}},
        {"treadling down", 3, {45, 25}},
        {"tie-up nowhere", 1, {45, 0}},
        {"threading over the tie-up's columns", 0, {40, 0}},
    };
    const auto marks = [](RasterCanvas &c) {
        c.fill(12, 2, 20, 3, marker);
        c.fill(30, 2, 33, 3, marker);
        c.fill(50, 5, 52, 30, marker);
    };
    for (const Move &m : moves) {
        SCOPED_TRACE(m.name);
        RasterCanvas whole(pw, ph, bg);
        paintDraft(whole);
        marks(whole);
        RasterCanvas canvas = inPanes(splits[0]);
        paintDraft(canvas);
        marks(canvas);
        canvas.takeChanged();
        const QImage before = canvas.image().copy();
        const QRect from = canvas.panes()[m.pane].source;
        const QRect to(m.to, from.size());

        const QRegion shown = canvas.movePane(m.pane, m.to);
        EXPECT_EQ(shown, QRegion(to) - QRegion(from & to));
        EXPECT_EQ(canvas.panes()[m.pane].source, to);
        // What stays shown moved along; the other panes are as they were.
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x)
                if (to.contains(x, y) && !shown.contains(QPoint(x, y))) {
                    ASSERT_EQ(canvas.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
                }
        for (std::size_t i = 0; i < canvas.panes().size(); ++i) {
            const RasterCanvas::Pane &pane = canvas.panes()[i];
            if (i == m.pane)
                continue;
            const QRect at(pane.at, pane.source.size());
            EXPECT_TRUE(canvas.image().copy(at) == before.copy(at)) << "pane " << i;
        }
        // The widget learns of the whole pane: its pixels moved, or they are to be shown anew.
        if (!shown.isEmpty()) {
            const RasterCanvas::Pane &pane = canvas.panes()[m.pane];
            const QRect area(pane.at, pane.source.size());
            const std::vector<RasterCanvas::Move> moves = canvas.takeMoves();
            const bool moved =
                std::any_of(moves.begin(), moves.end(), [&](const RasterCanvas::Move &move) {
                    return move.area == area && move.by == from.topLeft() - to.topLeft();
                });
            EXPECT_TRUE(moved || canvas.changed().contains(area));
        }

        repaintShown(canvas, shown);
        EXPECT_EQ(firstDifference(canvas, whole), "");
    }
}

// Moved away and back, a pane shows the strips' marks again; and a full draw afterwards still
// clears everything a move brought in.
TEST(RasterCanvasPanes, MarksComeBackWithTheirPaneAndGoWithTheNextBackground) {
    RasterCanvas canvas = inPanes(splits[0]);
    paintDraft(canvas);
    canvas.fill(12, 2, 20, 3, marker);
    const auto repaint = [&](const QRegion &shown) { repaintShown(canvas, shown); };
    repaint(canvas.movePane(0, {30, 0}));
    repaint(canvas.movePane(0, {3, 0}));
    for (const QPoint p : {QPoint(12, 2), QPoint(20, 3), QPoint(16, 2)})
        EXPECT_EQ(canvas.image().pixel(p - QPoint(3, 0)), marker) << p.x() << "," << p.y();

    // A new background clears all a move brought into the panes, and the strips too.
    canvas.rect(0, 0, pw, ph, bg, edge);
    RasterCanvas blank(pw, ph, bg);
    blank.rect(0, 0, pw, ph, bg, edge);
    EXPECT_EQ(firstDifference(canvas, blank), "");
}

TEST(CanvasColour, NamedColoursAndColourStrings) {
    EXPECT_EQ(canvasColour(QStringLiteral("grey")), 0xffbebebeu);
    EXPECT_EQ(canvasColour(QStringLiteral("red")), 0xffff0000u);
    EXPECT_EQ(canvasColour(QStringLiteral("white")), 0xffffffffu);
    EXPECT_EQ(canvasColour(QStringLiteral("black")), 0xff000000u);
    EXPECT_EQ(canvasColour(QStringLiteral("#F0f0E9")), 0xfff0f0e9u);
}

} // namespace
} // namespace zelk
