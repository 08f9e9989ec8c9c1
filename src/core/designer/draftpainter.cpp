#include "core/designer/draftpainter.h"

#include "core/canvas/canvascolour.h"
#include "core/canvas/draftroom.h"
#include "core/canvas/draftstyle.h"
#include "core/canvas/threadbars.h"
#include "core/designer/draftdocument.h"
#include "core/editing/blockselection.h"
#include "core/views/blackwhiteview.h"
#include "core/views/draftgrid.h"
#include "core/views/impressionview.h"

#include <algorithm>
#include <utility>

namespace zelk {

class DraftPainter::Painting {
  public:
    explicit Painting(DraftPainter &painter) : painter_(painter) { ++painter_.painting_; }
    ~Painting() {
        if (--painter_.painting_ == 0)
            emit painter_.painted();
    }
    Painting(const Painting &) = delete;
    Painting &operator=(const Painting &) = delete;

  private:
    DraftPainter &painter_;
};

DraftPainter::DraftPainter(DraftDocument &document, std::function<ScreenSize()> screen,
                           std::function<QSize(QSize)> shown, QRgb paletteBackground)
    : document_(document), screen_(std::move(screen)), shownSize_(std::move(shown)),
      resultaat1_(canvasWidth(screen_()), canvasHeight(screen_()), backgroundColour),
      kleurpal2_(paletteWidth, paletteHeight, paletteBackground) {
    resultaat1_.rect(0, 0, resultaat1_.width(), resultaat1_.height(), backgroundColour, namedBlack);
    QObject::connect(&document_, &DraftDocument::changed,
                     [this](const DraftChange &change) { showChange(change); });
}

const DraftModel &DraftPainter::model() const {
    return document_.model();
}

DraftGeometry DraftPainter::geometry() const {
    return DraftGeometry::of(document_.settings(), screen_());
}

bool DraftPainter::profileShown() const {
    const DraftState &state = document_.state();
    return state.blocks && state.blocks->profileShown;
}

void DraftPainter::paintBlockLetters() {
    if (profileShown())
        DraftGrid(geometry(), resultaat1_).blockLetters();
}

QRgb DraftPainter::threadColour(int thread) const {
    return canvasColour(model().draadEigensch[thread].colour);
}

std::array<QRgb, threadCount> DraftPainter::markColours() const {
    std::array<QRgb, threadCount> colours = threadColours();
    // The empty thread keeps its colour: an empty end is no mark.
    if (blackMarks_)
        std::fill(colours.begin() + 1, colours.end(), namedBlack);
    return colours;
}

QRgb DraftPainter::tieUpMark() const {
    return blackMarks_ ? namedBlack : tieUpOnColour;
}

void DraftPainter::setBlackMarks(bool on) {
    if (on == blackMarks_)
        return;
    blackMarks_ = on;
    // Before the first draw there is nothing to paint again.
    if (gevuld_)
        repaintView();
}

void DraftPainter::paintEndStrip(int c) {
    if (!blackMarks_)
        return;
    const DraftGeometry g = geometry();
    const int thread = model().draad[c].thread;
    const int x = g.XminSchacht + c * g.cell, y = g.YmaxSchacht + 4;
    resultaat1_.rect(x, y, x + g.cell, y + 7, thread ? threadColour(thread) : backgroundColour,
                     cellOutlineColour);
}

void DraftPainter::paintPickStrip(int p) {
    if (!blackMarks_)
        return;
    const DraftGeometry g = geometry();
    const int thread = model().inslag[p].thread;
    const int y = g.YminInslag + (p - 1) * g.cell;
    resultaat1_.rect(g.XmaxSchacht + 4, y, g.XminInslag - 4, y + g.cell,
                     thread ? threadColour(thread) : backgroundColour, cellOutlineColour);
}

std::array<QRgb, threadCount> DraftPainter::threadColours() const {
    std::array<QRgb, threadCount> colours;
    for (int k = 0; k < threadCount; ++k)
        colours[k] = threadColour(k);
    return colours;
}

void DraftPainter::fitCanvas() {
    const ScreenSize screen = screen_();
    const QSize picture(canvasWidth(screen), canvasHeight(screen));
    const DraftGeometry g = geometry();
    // The impression and the back side are pictures of the cloth alone, which no grid lines up
    // with: they scroll whole, without frozen rows and columns.
    const bool frozen = shown_ != ShownView::Impression && shown_ != ShownView::BackSide;
    const PaneLayout layout(g, picture, shownSize_(picture), layout_.scroll(), frozen);
    if (layout.whole()) {
        if (!resultaat1_.whole() || resultaat1_.width() != picture.width() ||
            resultaat1_.height() != picture.height())
            resultaat1_.resize(picture.width(), picture.height());
    } else if (!(layout == layout_) || resultaat1_.whole()) {
        // The selection's markers are painted once and never again from the draft: their strips
        // are kept whole, so that a marker scrolled away comes back.
        std::array<QRect, 2> kept = BlockSelection::markerTracks(g);
        for (QRect &strip : kept)
            strip &= QRect(QPoint(), picture);
        resultaat1_.setPanes(picture, layout.shown(), layout.panes(), kept);
    }
    layout_ = layout;
}

template <typename Paint>
void DraftPainter::paintParts(const QRect *area, Paint &&paint) {
    RasterCanvas &canvas = resultaat1_;
    if (canvas.whole()) {
        RasterCanvas::Limit limit(canvas);
        if (area)
            limit.clip(*area);
        paint();
        return;
    }
    const QRect all(QPoint(), QSize(canvas.width(), canvas.height()));
    const QRect reach = area ? *area & all : all;
    const auto pass = [&](RasterCanvas::Limit &limit, const QRect &part) {
        if (part.isEmpty())
            return;
        limit.clip(part);
        paint();
    };
    {
        RasterCanvas::Limit panes(canvas, RasterCanvas::Reach::Panes);
        for (const RasterCanvas::Pane &pane : canvas.panes())
            pass(panes, reach & pane.source);
    }
    // A paint of everything leaves nothing in the strips that the panes cannot give again: the
    // markers are painted over. Their pixels are let go, and painting them would cost as much as
    // the draft is long.
    if (!area) {
        canvas.forgetKept(all);
        return;
    }
    RasterCanvas::Limit kept(canvas, RasterCanvas::Reach::Kept);
    for (const QRect &strip : canvas.keptStrips())
        pass(kept, reach & strip);
}

void DraftPainter::paintShown() {
    switch (shown_) {
    case ShownView::Standard:
        paintStandard(entriesShown_);
        break;
    case ShownView::BlackWhite:
        BlackWhiteView(model(), geometry(), resultaat1_, blackMarks_).TekenZwW();
        paintBlockLetters();
        break;
    case ShownView::Impression:
        ImpressionView(model(), resultaat1_).impressie();
        break;
    case ShownView::BackSide:
        ImpressionView(model(), resultaat1_).achterkant();
        break;
    case ShownView::Floats:
        BlackWhiteView(model(), geometry(), resultaat1_, blackMarks_).TekenZwW();
        paintBlockLetters();
        markFloats(floats_, geometry(), resultaat1_, floatLimit_);
        break;
    }
    if (shown_ != ShownView::Standard) // the standard view frames the block itself
        paintChosen();
}

bool DraftPainter::scrollTo(QPoint scroll) {
    const PaneLayout moved = layout_.scrolledTo(scroll);
    if (moved == layout_ || resultaat1_.whole())
        return false;
    const Painting painting(*this);
    {
        RasterCanvas::Limit panes(resultaat1_, RasterCanvas::Reach::Panes);
        for (std::size_t i = 0; i < moved.paneCount(); ++i) {
            const QRegion shown = resultaat1_.movePane(i, moved.pane(i).source.topLeft());
            // What comes into view is painted as the whole canvas would show it there.
            for (const QRect &part : shown) {
                panes.clip(part);
                paintShown();
                resultaat1_.restoreKept(part);
            }
        }
    }
    layout_ = moved;
    return true;
}

QImage DraftPainter::wholePicture() {
    if (resultaat1_.whole())
        return resultaat1_.image();
    RasterCanvas whole(resultaat1_.width(), resultaat1_.height(), backgroundColour);
    // No memory for it: nothing to paint, and a null picture to say so.
    if (whole.image().isNull())
        return {};
    std::swap(whole, resultaat1_);
    paintShown();
    // The markers, which the draft cannot give again, from the strips kept: row by row, straight
    // into the pixels.
    for (std::size_t i = 0; i < whole.keptStrips().size(); ++i) {
        const QRect &strip = whole.keptStrips()[i];
        const QImage &kept = whole.keptPixels(i);
        if (kept.isNull())
            continue;
        const RasterCanvas::Span span{strip.left(), strip.right()};
        for (int y = 0; y < strip.height(); ++y)
            resultaat1_.rows(strip.top() + y, strip.top() + y, strip.left(),
                             reinterpret_cast<const QRgb *>(kept.constScanLine(y)), {&span, 1});
    }
    std::swap(whole, resultaat1_);
    return whole.image();
}

void DraftPainter::draadpal() {
    const Painting painting(*this);
    paintThreadBars(kleurpal2_, model().draadEigensch, 0);
    // Once chosen, the bar follows its thread's colour, whatever changed it.
    if (activeBarShown_)
        paintActiveThreadBar();
}

void DraftPainter::paintActiveThreadBar() {
    const Painting painting(*this);
    kleurpal2_.line(20, 360, 190, 360, 35, threadColour(model().actiefdr));
    activeBarShown_ = true;
}

void DraftPainter::patroonbasis() {
    const Painting painting(*this);
    shown_ = ShownView::Standard;
    fitCanvas();
    entriesShown_ = gevuld_;
    paintParts(nullptr, [this] { paintStandard(entriesShown_); });
    gevuld_ = true;
}

void DraftPainter::paintStandard(bool entries) {
    const DraftGeometry g = geometry();
    DraftGrid grid(g, resultaat1_, tieUpMark());
    DraftGrid::background(resultaat1_);
    grid.gridLines();
    if (profileShown())
        grid.blockLetters();
    if (entries)
        Herteken();
    else
        grid.tieUp(model().trapper, g.XminTrap, g.YminTrap);
    paintChosen();
}

std::array<QRect, 4> DraftPainter::chosenFrame(const ChosenBlock &block) const {
    const DraftGeometry g = geometry();
    const int v = g.cell;
    int x0 = g.XminSchacht, x1 = g.XmaxInslag, y0 = g.YminSchacht;
    int y1 = g.YminInslag + g.shownPicks * v;
    // Cut to the ends and picks the grids offer: a block may reach past them.
    if (block.strand == Strand::Warp) {
        if (block.first >= g.ends)
            return {};
        x0 = g.XminSchacht + block.first * v;
        x1 = g.XminSchacht + (std::min(block.last, g.ends - 1) + 1) * v;
    } else {
        if (block.first > g.shownPicks)
            return {};
        y0 = g.YminInslag + (block.first - 1) * v;
        y1 = g.YminInslag + std::min(block.last, g.shownPicks) * v;
    }
    // Two pixels wide, on the block's edge and just outside it: the cells inside stay readable.
    return {QRect(QPoint(x0 - 1, y0 - 1), QPoint(x0, y1 + 1)),
            QRect(QPoint(x1, y0 - 1), QPoint(x1 + 1, y1 + 1)),
            QRect(QPoint(x0 - 1, y0 - 1), QPoint(x1 + 1, y0)),
            QRect(QPoint(x0 - 1, y1), QPoint(x1 + 1, y1 + 1))};
}

void DraftPainter::paintChosen() {
    // The impression and the back side are pictures of the cloth that no grid lines up with.
    if (!chosen_ || shown_ == ShownView::Impression || shown_ == ShownView::BackSide)
        return;
    for (const QRect &side : chosenFrame(*chosen_))
        if (!side.isEmpty())
            resultaat1_.fill(side.left(), side.top(), side.right(), side.bottom(),
                             chosenFrameColour);
}

void DraftPainter::paintChosenWithin(const QRect &area) {
    if (chosen_)
        paintParts(&area, [this] { paintChosen(); });
}

void DraftPainter::showChosen(const std::optional<ChosenBlock> &block) {
    if (block == chosen_)
        return;
    const Painting painting(*this);
    const std::optional<ChosenBlock> before = std::exchange(chosen_, block);
    if (shown_ == ShownView::Impression || shown_ == ShownView::BackSide)
        return;
    // Only the sides of the old frame and the new: the view painted again there, frame and all.
    for (const std::optional<ChosenBlock> &frame : {before, block}) {
        if (!frame)
            continue;
        for (const QRect &side : chosenFrame(*frame))
            if (!side.isEmpty())
                paintParts(&side, [this] { paintShown(); });
    }
}

void DraftPainter::Herteken() {
    const Painting painting(*this);
    const DraftGeometry g = geometry();
    const DraftModel &m = model();
    const int v = g.cell;
    drawdown_.paint(m, g, resultaat1_, drawdownFills(false), 0, g.ends - 1, 1, g.shownPicks);
    DraftGrid(g, resultaat1_, tieUpMark()).tieUp(m.trapper, g.XminTrap, g.YminTrap);
    const auto colours = markColours();
    const QRect reach = resultaat1_.bounds();
    const auto [firstRow, lastRow] =
        cellsWithin(g.YminInslag, v, reach.top(), reach.bottom(), 0, g.shownPicks - 1);
    for (int p = firstRow + 1; p <= lastRow + 1; ++p) {
        const WeftPick &pick = m.inslag[p];
        if (resultaat1_.clippedAway(
                QRect(0, g.YminInslag + (p - 1) * v, resultaat1_.width(), v + 1)))
            continue;
        const int y = g.YminInslag + (p - 1) * v;
        forEachTreadle(pick.treadles, [&](int treadle) {
            const int x = g.XminInslag + treadle * v;
            resultaat1_.rect(x, y, x + v, y + v, colours[pick.thread], cellOutlineColour);
        });
        paintPickStrip(p);
    }
    const auto [firstEnd, lastEnd] =
        cellsWithin(g.XminSchacht, v, reach.left(), reach.right(), 0, g.ends - 1);
    for (int c = firstEnd; c <= lastEnd; ++c) {
        const WarpEnd &end = m.draad[c];
        const int x = g.XminSchacht + c * v;
        const int y = g.YminSchacht + end.shaft * v;
        resultaat1_.rect(x, y, x + v, y + v, colours[end.thread], cellOutlineColour);
        paintEndStrip(c);
    }
}

DrawdownFills DraftPainter::drawdownFills(bool acrossEmptyEnds) const {
    const auto colours = threadColours();
    const DraftModel &m = model();
    const DraftGeometry g = geometry();
    // Only the ends and picks drawing can reach: the drawdown paints no others, and a long
    // draft has many more than a pane shows.
    const QRect reach = resultaat1_.bounds();
    const auto [firstEnd, lastEnd] = cellsWithin(g.XminSchacht, g.cell, reach.left() - g.cell,
                                                 reach.right() + g.cell, 0, warpPositions - 1);
    const auto [firstPick, lastPick] =
        cellsWithin(g.YminInslag - g.cell, g.cell, reach.top() - g.cell, reach.bottom() + g.cell, 0,
                    weftSlots - 1);
    DrawdownFills fills;
    for (int c = firstEnd; c <= lastEnd; ++c) {
        const int thread = m.draad[c].thread;
        fills.ends[c] = thread != 0 || acrossEmptyEnds ? colours[thread] : DrawdownFills::noCell;
    }
    for (int p = firstPick; p <= lastPick; ++p) {
        const int thread = m.inslag[p].thread;
        fills.picks[p] = thread != 0 || acrossEmptyEnds ? colours[thread] : DrawdownFills::noCell;
    }
    fills.outline = cellOutlineColour;
    return fills;
}

void DraftPainter::TekenKolom(int c) {
    const Painting painting(*this);
    if (model().draad[c].thread == 0)
        return;
    const DraftGeometry g = geometry();
    // Pane by pane: the panes together reach from one corner of a large draft to the other.
    const int x = g.XminSchacht + c * g.cell;
    const QRect column(QPoint(x, g.YminInslag),
                       QPoint(x + g.cell, g.YminInslag + g.shownPicks * g.cell));
    paintParts(&column, [&] {
        drawdown_.paint(model(), g, resultaat1_, drawdownFills(false), c, c, 1, g.shownPicks);
        paintChosen();
    });
}

void DraftPainter::TekenRij(int p) {
    const Painting painting(*this);
    // No test for empty ends: across them the row shows the pick, or thread 0 where the end
    // is on top.
    const DraftGeometry g = geometry();
    const int ends = document_.settings().aantaldraden;
    const int y = g.YminInslag + (p - 1) * g.cell;
    const QRect row(QPoint(g.XminSchacht, y), QPoint(g.XminSchacht + ends * g.cell, y + g.cell));
    paintParts(&row, [&] {
        drawdown_.paint(model(), g, resultaat1_, drawdownFills(true), 0, ends - 1, p, p);
        paintChosen();
    });
}

void DraftPainter::fullRedraw() {
    const Painting painting(*this);
    // The background rectangle covers the whole canvas, so one pass paints everything.
    patroonbasis();
    draadpal();
}

void DraftPainter::paintThreadingColumn(int c) {
    const Painting painting(*this);
    const DraftGeometry g = geometry();
    const WarpEnd &end = model().draad[c];
    const QRgb colour = markColours()[end.thread];
    const int x0 = g.XminSchacht, y0 = g.YminSchacht, v = g.cell;
    for (int k = 0; k < g.shafts; ++k)
        resultaat1_.rect(x0 + c * v, y0 + k * v, x0 + (c + 1) * v, y0 + (k + 1) * v,
                         k == end.shaft ? colour : backgroundColour, cellOutlineColour);
    paintEndStrip(c);
    paintChosenWithin(QRect(QPoint(x0 + c * v, y0), QPoint(x0 + (c + 1) * v, y0 + g.shafts * v)));
}

void DraftPainter::paintTreadlingRow(int p) {
    const Painting painting(*this);
    const DraftGeometry g = geometry();
    const WeftPick &pick = model().inslag[p];
    const QRgb colour = markColours()[pick.thread];
    const int x0 = g.XminInslag, y0 = g.YminInslag, v = g.cell, r = p - 1;
    for (int k = 0; k < g.columns; ++k)
        resultaat1_.rect(x0 + k * v, y0 + r * v, x0 + (k + 1) * v, y0 + (r + 1) * v,
                         presses(pick.treadles, k) ? colour : backgroundColour, cellOutlineColour);
    paintPickStrip(p);
    paintChosenWithin(QRect(QPoint(x0, y0 + r * v), QPoint(x0 + g.columns * v, y0 + (r + 1) * v)));
}

void DraftPainter::showChange(const DraftChange &change) {
    const Painting painting(*this);
    // Another draft, other settings or a draft rewritten as a whole: the standard view and the
    // palette whole, which also clears the selection's markers.
    if (change.replaced || change.settings || change.whole) {
        fullRedraw();
        return;
    }
    // A thread's colour or thickness shows at once, in the view shown and on the palette, while
    // the weaver chooses it.
    if (change.threads) {
        repaintView();
        draadpal();
        return;
    }
    if (change.ends.empty() && change.picks.empty() && change.tieUpCells.empty())
        return;
    if (shown_ != ShownView::Standard)
        repaintView();
    else
        showCells(change);
}

void DraftPainter::paintOn(const std::function<void(RasterCanvas &)> &paint) {
    const Painting painting(*this);
    paint(resultaat1_);
}

void DraftPainter::showCells(const DraftChange &change) {
    const DraftGeometry g = geometry();
    const int v = g.cell;
    const int bottom = g.YminInslag + g.shownPicks * v;
    // The edit itself paints as a click always has; an undo or redo shows the cells as the
    // full redraw would.
    for (const int c : change.ends) {
        if (c >= g.ends)
            continue;
        if (change.replay) {
            repaintArea(QRect(QPoint(10 + c * v, 20), QPoint(10 + (c + 1) * v, bottom)));
            continue;
        }
        paintThreadingColumn(c);
        TekenKolom(c);
    }
    for (const int p : change.picks) {
        if (p < 1 || p > g.shownPicks)
            continue;
        if (change.replay) {
            repaintArea(QRect(QPoint(10, g.YminInslag + (p - 1) * v),
                              QPoint(g.XmaxInslag, g.YminInslag + p * v)));
            continue;
        }
        paintTreadlingRow(p);
        TekenRij(p);
    }
    DraftGrid grid(g, resultaat1_, tieUpMark());
    bool tieUpChanged = false;
    for (const auto &[row, treadle] : change.tieUpCells) {
        if (row < 1 || row > g.shafts || treadle >= g.columns)
            continue;
        grid.tieUpCell(model().trapper, row - 1, treadle, g.XminTrap, g.YminTrap);
        tieUpChanged = true;
    }
    // The cloth follows the tie-up at once, all of it as "Ok" would show it.
    if (tieUpChanged)
        repaintArea(
            QRect(QPoint(g.XminSchacht, g.YminInslag), QPoint(g.XminSchacht + g.ends * v, bottom)));
}

void DraftPainter::repaintArea(const QRect &area) {
    paintParts(&area, [this] { paintStandard(); });
}

void DraftPainter::repaintView() {
    if (shown_ == ShownView::Floats)
        flotteringen(floatLimit_);
    else if (shown_ == ShownView::Standard)
        patroonbasis();
    else
        showView(shown_);
}

void DraftPainter::showView(ShownView view) {
    const Painting painting(*this);
    shown_ = view;
    fitCanvas();
    paintParts(nullptr, [this] { paintShown(); });
}

void DraftPainter::TekenZwW() {
    showView(ShownView::BlackWhite);
}

void DraftPainter::impressie() {
    showView(ShownView::Impression);
}

void DraftPainter::achterkant() {
    showView(ShownView::BackSide);
}

FloatReport DraftPainter::flotteringen(int limit) {
    const DraftGeometry g = geometry();
    floats_ = findFloats(model(), g.ends, g.shownPicks);
    floatLimit_ = limit;
    showView(ShownView::Floats);
    return floats_;
}

void DraftPainter::reshow(ShownView view, int floatLimit) {
    if (view == ShownView::Floats)
        flotteringen(floatLimit);
    else if (view != shown_)
        showView(view);
}

} // namespace zelk
