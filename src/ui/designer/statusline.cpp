#include "statusline.h"

#include <QPainter>
#include <QStyle>

namespace zelk {

StatusLine::StatusLine(QWidget *parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void StatusLine::setText(const QString &text) {
    if (text == text_)
        return;
    text_ = text;
    update();
}

QSize StatusLine::sizeHint() const {
    return {0, fontMetrics().height()};
}

void StatusLine::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    style()->drawItemText(&painter, rect(), Qt::AlignLeft | Qt::AlignVCenter, palette(),
                          isEnabled(), text_, QPalette::WindowText);
}

} // namespace zelk
