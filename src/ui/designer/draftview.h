#pragma once

#include <QScrollArea>

namespace zelk {

class CanvasWidget;

// The draft canvas in a scroll area of the window's own size: it scrolls where the draft needs
// more room than that, and Ctrl with the mouse wheel asks for another cell size.
class DraftView : public QScrollArea {
    Q_OBJECT

  public:
    explicit DraftView(CanvasWidget *canvas, QWidget *parent = nullptr);

    CanvasWidget *canvas() const;
    // The canvas pixel shown at a point of the viewport.
    QPoint canvasPointAt(QPoint inViewport) const;
    // Scrolls the canvas pixel to the point of the viewport, as far as the scroll range allows.
    void showAt(QPoint canvasPoint, QPoint inViewport);

  signals:
    // Cell size steps, up for a larger cell, around the canvas pixel under the pointer.
    void zoomRequested(int steps, QPoint canvasPoint);

  protected:
    void wheelEvent(QWheelEvent *event) override;

  private:
    int wheelRest_ = 0; // a fine wheel sends less than a step at a time
};

} // namespace zelk
