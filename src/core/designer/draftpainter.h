#pragma once

#include "core/canvas/draftgeometry.h"
#include "core/canvas/rastercanvas.h"
#include "core/model/draftmodel.h"
#include "core/views/drawdownpainter.h"

#include <QRect>

#include <array>
#include <functional>

namespace zelk {

class DraftDocument;
struct DraftChange;
struct FloatReport;

// What the draft canvas shows: a cell entered, and its undo, are painted in that view's style.
enum class ShownView { Standard, BlackWhite, Impression, BackSide, Floats };

// Paints the draft canvas and the thread palette from the document, and follows its `changed`:
// every step done or undone is brought onto the canvases here. It changes no draft.
class DraftPainter {
  public:
    // `screen` gives the size the layout formulas are fed, which the designer's room decides.
    DraftPainter(DraftDocument &document, std::function<ScreenSize()> screen,
                 QRgb paletteBackground);

    RasterCanvas &resultaat1() { return resultaat1_; }
    RasterCanvas &kleurpal2() { return kleurpal2_; }
    // True from the first standard view on: then the grids show the draft's entries.
    bool gevuld() const { return gevuld_; }
    ShownView shownView() const { return shown_; }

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

    // A threading or treadling entry painted as a click paints it.
    void paintThreadingColumn(int c);
    void paintTreadlingRow(int p);
    // The active-thread bar, in the colour its thread has now.
    void paintActiveThreadBar();

  private:
    const DraftModel &model() const;
    DraftGeometry geometry() const;
    std::array<QRgb, threadCount> threadColours() const;
    QRgb threadColour(int thread) const;
    // The threads' colours in the drawdown; with acrossEmptyEnds, empty ends and picks show
    // thread 0's colour instead of being left out.
    DrawdownFills drawdownFills(bool acrossEmptyEnds) const;
    // A canvas of the size of the screen the formulas are fed.
    void fitCanvas();
    // Background, grid lines and entries (the tie-up alone before the first draw), inside the
    // clip when one is set.
    void paintStandard();
    // The standard view painted again inside `area` alone, exactly as a full redraw paints it.
    void repaintArea(const QRect &area);
    // The cloth view shown, painted whole again from the draft.
    void repaintView();
    // Brings the canvases up to date with a step done or undone.
    void showChange(const DraftChange &change);
    void showCells(const DraftChange &change);

    DraftDocument &document_;
    std::function<ScreenSize()> screen_;
    bool gevuld_ = false;
    ShownView shown_ = ShownView::Standard;
    int floatLimit_ = 0;
    bool activeBarShown_ = false;
    RasterCanvas resultaat1_;
    RasterCanvas kleurpal2_;
    DrawdownPainter drawdown_;
};

} // namespace zelk
