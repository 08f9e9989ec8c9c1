#include "draftview.h"

#include "canvas/canvaswidget.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace zelk {

DraftView::DraftView(CanvasWidget *canvas, QWidget *parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidgetResizable(false);
    setWidget(canvas);
}

CanvasWidget *DraftView::canvas() const {
    return static_cast<CanvasWidget *>(widget());
}

QPoint DraftView::canvasPointAt(QPoint inViewport) const {
    return inViewport + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void DraftView::showAt(QPoint canvasPoint, QPoint inViewport) {
    const QPoint offset = canvasPoint - inViewport;
    horizontalScrollBar()->setValue(offset.x());
    verticalScrollBar()->setValue(offset.y());
}

void DraftView::wheelEvent(QWheelEvent *event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        wheelRest_ = 0;
        QScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    wheelRest_ += event->angleDelta().y();
    const int steps = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
    if (steps == 0)
        return;
    wheelRest_ -= steps * QWheelEvent::DefaultDeltasPerStep;
    emit zoomRequested(steps, canvasPointAt(event->position().toPoint()));
}

} // namespace zelk
