#include "canvaswidget.h"

#include "core/canvas/rastercanvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace zelk {

CanvasWidget::CanvasWidget(RasterCanvas &canvas, QWidget *parent)
    : QWidget(parent), canvas_(canvas) {
    setFixedSize(canvas.image().size());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::refresh() {
    if (size() != canvas_.image().size())
        setFixedSize(canvas_.image().size());
    // Pixels the canvas moved are moved on screen too, rather than painted again.
    for (const RasterCanvas::Move &move : canvas_.takeMoves())
        scroll(move.by.x(), move.by.y(), move.area);
    if (const QRegion changed = canvas_.takeChanged(); !changed.isEmpty())
        update(changed);
}

void CanvasWidget::paintEvent(QPaintEvent *event) {
    // One rectangle at a time under a clip of just that rectangle: the paint engine copies the
    // rows straight over then, where a clip of several rectangles sends every pixel row through
    // its general blending, split over a thread pool.
    QPainter painter(this);
    for (const QRect &r : event->region()) {
        painter.setClipRect(r);
        painter.drawImage(0, 0, canvas_.image());
    }
}

void CanvasWidget::mousePressEvent(QMouseEvent *event) {
    const QPoint p = event->position().toPoint();
    pressModifiers_ = event->modifiers();
    emit pressed(event->button(), p.x(), p.y());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent *event) {
    const QPoint p = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton)
        emit dragged(p.x(), p.y());
    emit moved(p.x(), p.y());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent *event) {
    const QPoint p = event->position().toPoint();
    emit released(event->button(), p.x(), p.y());
}

void CanvasWidget::leaveEvent(QEvent *) {
    emit pointerLeft();
}

} // namespace zelk
