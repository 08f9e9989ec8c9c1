#pragma once

#include <QWidget>

namespace zelk {

class RasterCanvas;

// Shows a raster canvas at its own pixel size, following it when it is made another size, and
// reports presses, releases and pointer motion in canvas pixels.
class CanvasWidget : public QWidget {
    Q_OBJECT

  public:
    explicit CanvasWidget(RasterCanvas &canvas, QWidget *parent = nullptr);

    RasterCanvas &canvas() { return canvas_; }
    // The keys held at the last press.
    Qt::KeyboardModifiers pressModifiers() const { return pressModifiers_; }
    // Schedules one repaint if the canvas was painted since the last one.
    void refresh();

  signals:
    void pressed(Qt::MouseButton button, int x, int y);
    void released(Qt::MouseButton button, int x, int y);
    void moved(int x, int y);
    // Motion with the left button held; `moved` follows.
    void dragged(int x, int y);
    void pointerLeft();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

  private:
    RasterCanvas &canvas_;
    Qt::KeyboardModifiers pressModifiers_;
};

} // namespace zelk
