#include "followlanguage.h"

#include <QEvent>
#include <QWidget>

namespace zelk {

namespace {

class LanguageFollower : public QObject {
  public:
    LanguageFollower(QWidget *widget, std::function<void()> show)
        : QObject(widget), show_(std::move(show)) {}

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::LanguageChange)
            show_();
        return false;
    }

  private:
    std::function<void()> show_;
};

} // namespace

void followLanguage(QWidget *widget, std::function<void()> show) {
    show();
    widget->installEventFilter(new LanguageFollower(widget, std::move(show)));
}

} // namespace zelk
