#pragma once

#include "core/canvas/panelayout.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QTimer>

#include <optional>

namespace zelk {

class CanvasWidget;

// The draft canvas in a scroll area of the window's own size. Where the draft needs more room,
// the canvas holds panes (see PaneLayout) and the scroll bars move them rather than the canvas.
// Presses, drags and pointer motion are told in the draft canvas's own pixels, whichever pane
// they fall in; a drag stays with the pane it began in and scrolls it when it runs past its edge.
// Ctrl with the mouse wheel asks for another cell size, Shift with it scrolls sideways.
class DraftView : public QAbstractScrollArea {
    Q_OBJECT

  public:
    explicit DraftView(CanvasWidget *canvas, QWidget *parent = nullptr);

    CanvasWidget *canvas() const { return canvas_; }
    // The panes as the canvas now holds them, and the cell size that one scroll step moves.
    void showLayout(const PaneLayout &layout, int cellSize);
    // The canvas pixel shown at a point of the viewport.
    QPoint canvasPointAt(QPoint inViewport) const { return layout_.toPicture(inViewport); }
    // Where the viewport shows a canvas pixel, or would show it were it scrolled into view.
    QPoint viewPointOf(QPoint canvasPoint) const { return layout_.toShown(canvasPoint); }
    // Scrolls the canvas pixel to the point of the viewport, as far as the scroll range allows.
    void showAt(QPoint canvasPoint, QPoint inViewport);

  signals:
    void pressed(Qt::MouseButton button, int x, int y);
    void released(Qt::MouseButton button, int x, int y);
    void moved(int x, int y);
    // Motion with the left button held; `moved` follows.
    void dragged(int x, int y);
    void pointerLeft();
    // The scroll bars ask for the panes to be scrolled to show another part.
    void scrollRequested(QPoint scroll);
    // Cell size steps, up for a larger cell, around the canvas pixel under the pointer.
    void zoomRequested(int steps, QPoint canvasPoint);

  protected:
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent *event) override;

  private:
    QPoint toCanvas(QPoint inViewport) const;
    void press(Qt::MouseButton button, int x, int y);
    void drag(int x, int y);
    // One scroll step towards a drag that has run past its pane's edge.
    void followDrag();

    CanvasWidget *canvas_;
    PaneLayout layout_;
    int cellSize_ = 1;
    int wheelRest_ = 0; // a fine wheel sends less than a step at a time
    std::optional<std::size_t> dragPane_;
    std::optional<QPoint> pointer_; // in the viewport
    QPoint dragDirection_;
    QTimer dragScroll_;
};

} // namespace zelk
