#include "draftview.h"

#include "ui/canvas/canvaswidget.h"

#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWheelEvent>

namespace zelk {

namespace {

// The application's style draws a scroll bar's handle lighter than its groove: beside a wide
// draft the light handle read as the empty track and the grey groove as the thumb, so that the
// bars looked the wrong way round. The handle is drawn darker than the groove, where it lies.
class ClearThumbStyle : public QProxyStyle {
  public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override {
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarSlider)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionSlider rest = *bar;
        rest.subControls &= ~SC_ScrollBarSlider;
        QProxyStyle::drawComplexControl(control, &rest, painter, widget);
        const QRect thumb = subControlRect(control, bar, SC_ScrollBarSlider, widget);
        if (thumb.width() < 3 || thumb.height() < 3)
            return;
        const bool held = (bar->activeSubControls & SC_ScrollBarSlider) &&
                          (bar->state & (State_Sunken | State_MouseOver));
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(thumb, thumbOutline);
        painter->fillRect(thumb.adjusted(1, 1, -1, -1), held ? heldThumb : thumbFill);
        painter->restore();
    }

  private:
    static constexpr QRgb thumbOutline = 0xff6e6e6e;
    static constexpr QRgb thumbFill = 0xffa4a4a4;
    static constexpr QRgb heldThumb = 0xff8a8a8a;
};

} // namespace

DraftView::DraftView(CanvasWidget *canvas, QWidget *parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidgetResizable(false);
    setWidget(canvas);
    auto *style = new ClearThumbStyle;
    style->setParent(this); // goes with the view, after its scroll bars
    horizontalScrollBar()->setStyle(style);
    verticalScrollBar()->setStyle(style);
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
