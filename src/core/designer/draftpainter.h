#pragma once

#include "core/canvas/draftgeometry.h"
#include "core/canvas/panelayout.h"
#include "core/canvas/rastercanvas.h"
#include "core/editing/selectionstate.h"
#include "core/model/draftmodel.h"
#include "core/views/drawdownpainter.h"
#include "core/views/floatcheck.h"

#include <QImage>
#include <QObject>
#include <QRect>

#include <array>
#include <functional>
#include <optional>

namespace zelk {

class DraftDocument;
struct DraftChange;

// What the draft canvas shows: a cell entered, and its undo, are painted in that view's style.
enum class ShownView { Standard, BlackWhite, Impression, BackSide, Floats };
// The views laid out on the draft's grids are drawn in; the impression and the back side are
// pictures of the cloth alone, where no crossing lies under the pointer.
constexpr bool clothTakesClicks(ShownView view) {
    return view != ShownView::Impression && view != ShownView::BackSide;
}

// Paints the draft canvas and the thread palette from the document, and follows its `changed`:
// every step done or undone is brought onto the canvases here, in the way that what changed
// asks for. It changes no draft; whoever shows the canvases follows `painted`.
class DraftPainter : public QObject {
    Q_OBJECT

  public:
    // `screen` gives the size the layout formulas are fed, which the designer's room decides;
    // `shown` how much of the canvas the window shows, when less than all of it.
    DraftPainter(DraftDocument &document, std::function<ScreenSize()> screen,
                 std::function<QSize(QSize canvas)> shown, QRgb paletteBackground);

    RasterCanvas &resultaat1() { return resultaat1_; }
    RasterCanvas &kleurpal2() { return kleurpal2_; }
    // True from the first standard view on: then the grids show the draft's entries.
    bool gevuld() const { return gevuld_; }
    ShownView shownView() const { return shown_; }
    // How the canvas is split into panes and scrolled.
    const PaneLayout &layout() const { return layout_; }
    // Scrolls the panes, painting what comes into view; false when nothing moved.
    bool scrollTo(QPoint scroll);
    // The whole canvas as a canvas holding all of it shows it, however little the panes hold; a
    // null image when there is no memory for it.
    QImage wholePicture();
    // "Zwarte tekens": the threading, tie-up and treadling marked black, and each end's and
    // pick's thread shown in a strip beside its grid instead; the view shown is painted again.
    void setBlackMarks(bool on);
    bool blackMarks() const { return blackMarks_; }
    // The limit of the float view, when it is shown.
    int floatLimit() const { return floatLimit_; }

    void draadpal();
    // The standard view from the settings: background, grids, and the entries once filled.
    void patroonbasis();
    void Herteken();
    void TekenKolom(int c);
    void TekenRij(int p);
    // The standard view and the palette repainted whole.
    void fullRedraw();
    void TekenZwW();
    void impressie();
    void achterkant();
    // The black-and-white view with every float longer than `limit` marked.
    FloatReport flotteringen(int limit);
    // `view` painted again after a new layout drew the standard view; `floatLimit` for floats.
    void reshow(ShownView view, int floatLimit);

    // A threading or treadling entry painted as a click paints it.
    void paintThreadingColumn(int c);
    void paintTreadlingRow(int p);
    // The active-thread bar, in the colour its thread has now.
    void paintActiveThreadBar();
    // Paints what the painter keeps no record of, such as the selection's markers, onto the
    // draft canvas.
    void paintOn(const std::function<void(RasterCanvas &)> &paint);
    // The block chosen in a selection strip, framed over the grids and the cloth wherever they
    // are painted from now on; none takes the frame away.
    void showChosen(const std::optional<ChosenBlock> &block);

  signals:
    // The canvases were painted, or laid out anew: once for each painting asked for, however
    // many cells it took. What changed is in the canvases' own records (RasterCanvas::takeChanged).
    void painted();

  private:
    // Counts the paintings under way: one asked for inside another says nothing of its own.
    class Painting;

    const DraftModel &model() const;
    DraftGeometry geometry() const;
    // Whether the grids hold the profile kept with the draft: then its blocks are named.
    bool profileShown() const;
    void paintBlockLetters();
    std::array<QRgb, threadCount> threadColours() const;
    QRgb threadColour(int thread) const;
    // What marks an end or pick of each thread in the grids, and a tied cell of the tie-up.
    std::array<QRgb, threadCount> markColours() const;
    QRgb tieUpMark() const;
    // With black marks, the thread of end c below the threading, and of pick p left of the
    // treadling.
    void paintEndStrip(int c);
    void paintPickStrip(int p);
    // The threads' colours in the drawdown; with acrossEmptyEnds, empty ends and picks show
    // thread 0's colour instead of being left out. Only for the ends and picks that drawing
    // reaches as the canvas is limited now.
    DrawdownFills drawdownFills(bool acrossEmptyEnds) const;
    // A canvas of the size of the screen the formulas are fed, held whole or in panes.
    void fitCanvas();
    // Runs paint over the whole canvas, or over `area` alone; held in panes, pane by pane, so
    // that each paints only the cells it shows.
    template <typename Paint>
    void paintParts(const QRect *area, Paint &&paint);
    // The view shown, painted again inside the clip.
    void paintShown();
    // Another view, painted whole.
    void showView(ShownView view);
    // Background, grid lines and entries (the tie-up alone before the first draw), inside the
    // clip when one is set.
    void paintStandard() { paintStandard(gevuld_); }
    void paintStandard(bool entries);
    // The standard view painted again inside `area` alone, exactly as a full redraw paints it.
    void repaintArea(const QRect &area);
    // The cloth view shown, painted whole again from the draft.
    void repaintView();
    // Brings the canvases up to date with a step done or undone.
    void showChange(const DraftChange &change);
    void showCells(const DraftChange &change);
    // The four sides of the chosen block's frame, each with the pixels it covers.
    std::array<QRect, 4> chosenFrame(const ChosenBlock &block) const;
    // The frame, inside the clip, in the views that show the grids; and inside `area` alone.
    void paintChosen();
    void paintChosenWithin(const QRect &area);

    DraftDocument &document_;
    std::function<ScreenSize()> screen_;
    std::function<QSize(QSize)> shownSize_;
    PaneLayout layout_;
    bool gevuld_ = false;
    bool entriesShown_ = false; // whether the last standard view drawn whole showed the entries
    ShownView shown_ = ShownView::Standard;
    int floatLimit_ = 0;
    FloatReport floats_; // of the draft the float view shows
    bool activeBarShown_ = false;
    bool blackMarks_ = false;
    std::optional<ChosenBlock> chosen_;
    int painting_ = 0;
    RasterCanvas resultaat1_;
    RasterCanvas kleurpal2_;
    DrawdownPainter drawdown_;
};

} // namespace zelk
