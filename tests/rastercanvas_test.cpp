#include "core/canvas/canvascolour.h"
#include "core/canvas/rastercanvas.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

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
             c.setClip(QRect(5, 5, 10, 10));
             c.rect(0, 0, w, h, fill, edge);
             c.clearClip();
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

TEST(CanvasColour, NamedColoursAndColourStrings) {
    EXPECT_EQ(canvasColour(QStringLiteral("grey")), 0xffbebebeu);
    EXPECT_EQ(canvasColour(QStringLiteral("red")), 0xffff0000u);
    EXPECT_EQ(canvasColour(QStringLiteral("white")), 0xffffffffu);
    EXPECT_EQ(canvasColour(QStringLiteral("black")), 0xff000000u);
    EXPECT_EQ(canvasColour(QStringLiteral("#F0f0E9")), 0xfff0f0e9u);
}

} // namespace
} // namespace zelk
