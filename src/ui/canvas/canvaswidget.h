#pragma once

#include <QWidget>

namespace zelk {

class RasterCanvas;

// Shows a raster canvas at its own pixel size and reports presses and pointer motion in
// canvas pixels.
class CanvasWidget : public QWidget {
    Q_OBJECT

  public:
    explicit CanvasWidget(RasterCanvas &canvas, QWidget *parent = nullptr);

    RasterCanvas &canvas() { return canvas_; }
    // Schedules one repaint if the canvas was painted since the last one.
    void refresh();

  signals:
    void pressed(Qt::MouseButton button, int x, int y);
    void moved(int x, int y);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    RasterCanvas &canvas_;
};

} // namespace zelk
