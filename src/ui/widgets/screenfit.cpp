#include "screenfit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace zelk {

namespace {

class ScreenFit : public QObject {
  public:
    explicit ScreenFit(QWidget *window) : QObject(window), window_(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != window_)
            return false;
        if (event->type() == QEvent::Show) {
            framed_ = false;
            fitOnScreen(window_);
        } else if (event->type() == QEvent::ActivationChange && !framed_ &&
                   window_->isActiveWindow()) {
            // A window manager activates a window once it has framed it: the frame is known now.
            framed_ = true;
            fitOnScreen(window_);
        }
        return false;
    }

  private:
    QWidget *window_;
    bool framed_ = false;
};

} // namespace

void keepOnScreen(QWidget *window) {
    window->installEventFilter(new ScreenFit(window));
}

void fitOnScreen(QWidget *window) {
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame =
        window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const QSize room = available.size().shrunkBy(frame);
    const QSize size = window->size().boundedTo(room);
    if (size != window->size())
        window->resize(size);
    // Placed by its frame's top left, which move() sets for a window; the left and top edges
    // first, should it still be too large.
    const QSize outer = window->size().grownBy(frame);
    const QPoint at = window->pos();
    const int x =
        std::max(available.left(), std::min(at.x(), available.right() + 1 - outer.width()));
    const int y =
        std::max(available.top(), std::min(at.y(), available.bottom() + 1 - outer.height()));
    if (QPoint(x, y) != at)
        window->move(x, y);
}

} // namespace zelk
