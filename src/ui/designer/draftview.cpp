#include "draftview.h"

#include "ui/canvas/canvaswidget.h"

#include <QApplication>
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

DraftView::DraftView(CanvasWidget *canvas, QWidget *parent)
    : QAbstractScrollArea(parent), canvas_(canvas) {
    setFrameShape(QFrame::NoFrame);
    canvas_->setParent(viewport());
    canvas_->move(0, 0);
    auto *style = new ClearThumbStyle;
    style->setParent(this); // goes with the view, after its scroll bars
    horizontalScrollBar()->setStyle(style);
    verticalScrollBar()->setStyle(style);
    connect(canvas_, &CanvasWidget::pressed, this, &DraftView::press);
    connect(canvas_, &CanvasWidget::dragged, this, &DraftView::drag);
    connect(canvas_, &CanvasWidget::released, this, [this](Qt::MouseButton button, int x, int y) {
        const QPoint p = toCanvas({x, y});
        const bool dragEnds = button == Qt::LeftButton && dragPane_;
        if (button == Qt::LeftButton) {
            dragPane_.reset();
            dragScroll_.stop();
        }
        emit released(button, p.x(), p.y());
        // A drag may end over another pane than its own: the pointer is named by where it is.
        if (dragEnds && pointer_) {
            const QPoint now = toCanvas(*pointer_);
            emit moved(now.x(), now.y());
        }
    });
    connect(canvas_, &CanvasWidget::moved, this, [this](int x, int y) {
        pointer_ = QPoint(x, y);
        const QPoint p = toCanvas({x, y});
        emit moved(p.x(), p.y());
    });
    connect(canvas_, &CanvasWidget::pointerLeft, this, [this] {
        pointer_.reset();
        emit pointerLeft();
    });
    dragScroll_.setInterval(40);
    connect(&dragScroll_, &QTimer::timeout, this, &DraftView::followDrag);
}

QPoint DraftView::toCanvas(QPoint inViewport) const {
    return dragPane_ ? layout_.toPicture(*dragPane_, inViewport) : layout_.toPicture(inViewport);
}

void DraftView::press(Qt::MouseButton button, int x, int y) {
    if (button == Qt::LeftButton)
        dragPane_ = layout_.paneAt({x, y});
    const QPoint p = toCanvas({x, y});
    emit pressed(button, p.x(), p.y());
}

void DraftView::drag(int x, int y) {
    const QPoint p = toCanvas({x, y});
    emit dragged(p.x(), p.y());
    if (!dragPane_)
        return;
    // Past the pane's edge, the pane scrolls towards the pointer while the drag stays there.
    const RasterCanvas::Pane &pane = layout_.pane(*dragPane_);
    const QRect shown(pane.at, pane.source.size());
    const auto towards = [](int at, int first, int last) {
        return at < first ? -1 : at > last ? 1 : 0;
    };
    dragDirection_ = {
        layout_.scrollsAcross(*dragPane_) ? towards(x, shown.left(), shown.right()) : 0,
        layout_.scrollsDown(*dragPane_) ? towards(y, shown.top(), shown.bottom()) : 0};
    if (dragDirection_.isNull())
        dragScroll_.stop();
    else if (!dragScroll_.isActive())
        dragScroll_.start();
}

void DraftView::followDrag() {
    if (!dragPane_ || !pointer_ || dragDirection_.isNull()) {
        dragScroll_.stop();
        return;
    }
    const QPoint scroll =
        layout_.scrolledTo(layout_.scroll() + dragDirection_ * cellSize_).scroll();
    if (scroll == layout_.scroll()) {
        dragScroll_.stop();
        return;
    }
    emit scrollRequested(scroll);
    const QPoint p = toCanvas(*pointer_);
    emit dragged(p.x(), p.y());
}

void DraftView::showLayout(const PaneLayout &layout, int cellSize) {
    const bool scrolled = layout.scroll() != layout_.scroll();
    layout_ = layout;
    cellSize_ = std::max(1, cellSize);
    canvas_->setFixedSize(layout.shown());
    const auto set = [](QScrollBar *bar, int maximum, int page, int step, int value) {
        const QSignalBlocker quiet(bar);
        bar->setRange(0, maximum);
        bar->setPageStep(std::max(1, page));
        bar->setSingleStep(step);
        bar->setValue(value);
    };
    const QPoint most = layout.maxScroll();
    set(horizontalScrollBar(), most.x(), layout.page().width(), cellSize_, layout.scroll().x());
    set(verticalScrollBar(), most.y(), layout.page().height(), cellSize_, layout.scroll().y());
    // The pointer stays put while the draft moves under it.
    if (scrolled && pointer_ && !dragPane_) {
        const QPoint p = toCanvas(*pointer_);
        emit moved(p.x(), p.y());
    }
}

void DraftView::showAt(QPoint canvasPoint, QPoint inViewport) {
    const QPoint scroll = layout_.scrollShowing(canvasPoint, inViewport);
    if (scroll != layout_.scroll())
        emit scrollRequested(scroll);
}

void DraftView::scrollContentsBy(int, int) {
    emit scrollRequested({horizontalScrollBar()->value(), verticalScrollBar()->value()});
}

void DraftView::wheelEvent(QWheelEvent *event) {
    event->accept();
    const bool zoom = event->modifiers() & Qt::ControlModifier;
    const bool across = event->modifiers() & Qt::ShiftModifier;
    const QPoint angle = event->angleDelta();
    // A wheel that turns sideways scrolls sideways without a key.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    const bool sideways = across || angle.y() == 0;
    wheelRest_ += delta;
    const int steps = wheelRest_ / QWheelEvent::DefaultDeltasPerStep;
    if (steps == 0)
        return;
    wheelRest_ -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (zoom) {
        emit zoomRequested(steps, canvasPointAt(event->position().toPoint()));
        return;
    }
    QScrollBar *bar = sideways ? horizontalScrollBar() : verticalScrollBar();
    bar->setValue(bar->value() - steps * QApplication::wheelScrollLines() * bar->singleStep());
}

} // namespace zelk
