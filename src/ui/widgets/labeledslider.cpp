#include "labeledslider.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace zelk {

LabeledSlider::LabeledSlider(const QString &label, int length, int minimum, int maximum,
                             const QString &background, QWidget *parent)
    : QWidget(parent), value_(new QLabel), slider_(new QSlider(Qt::Horizontal)) {
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("QWidget { background: %1; color: white; }").arg(background));
    slider_->setRange(minimum, maximum);
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    slider_->setFixedWidth(length);
    value_->setNum(minimum);

    // Label, then the value, then the scale: three short rows that fit the 62-pixel bar.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    setFont(small);
    value_->setAlignment(Qt::AlignHCenter);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(2, 0, 2, 0);
    column->setSpacing(0);
    if (!label.isEmpty())
        column->addWidget(new QLabel(label));
    column->addWidget(value_);
    column->addWidget(slider_);
    // Each label is given the small font itself: under the style sheet it would take the
    // application's font, and "aantal schachten" would stand out of its box into the next.
    for (QLabel *text : findChildren<QLabel *>())
        text->setFont(small);

    connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        value_->setNum(v);
        emit valueChanged(v);
    });
}

int LabeledSlider::value() const {
    return slider_->value();
}
int LabeledSlider::minimum() const {
    return slider_->minimum();
}
int LabeledSlider::maximum() const {
    return slider_->maximum();
}

void LabeledSlider::setValueQuietly(int value) {
    // The window sets every slider after each command; most keep their value.
    if (value == slider_->value())
        return;
    const QSignalBlocker blocker(slider_);
    slider_->setValue(value);
    value_->setNum(slider_->value());
}

} // namespace zelk
