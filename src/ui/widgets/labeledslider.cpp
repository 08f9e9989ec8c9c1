#include "labeledslider.h"

#include "ui/widgets/selectonentry.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zelk {

LabeledSlider::LabeledSlider(const QString &label, int length, int minimum, int maximum,
                             const QString &background, QWidget *parent, Value value)
    : QWidget(parent), slider_(new QSlider(Qt::Horizontal)) {
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("QWidget { background: %1; color: white; }").arg(background));
    slider_->setRange(minimum, maximum);
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    slider_->setFixedWidth(length);

    // Label, then the value, then the scale: three short rows that fit the 62-pixel bar.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    setFont(small);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(2, 0, 2, 0);
    column->setSpacing(0);
    if (!label.isEmpty()) {
        label_ = new QLabel(label);
        column->addWidget(label_);
    }
    if (value == Value::Typed) {
        // In the value's own place and size: a number typed and Enter (or leaving the field)
        // moves the slider, as a drag of it would.
        typed_ = new QSpinBox;
        typed_->setRange(minimum, maximum);
        typed_->setButtonSymbols(QAbstractSpinBox::NoButtons);
        typed_->setFrame(false);
        typed_->setAlignment(Qt::AlignHCenter);
        typed_->setKeyboardTracking(false);
        typed_->setFont(small);
        typed_->setFixedHeight(QFontMetrics(small).height());
        selectTextOnEntry(typed_);
        column->addWidget(typed_);
        connect(typed_, &QSpinBox::valueChanged, slider_, &QSlider::setValue);
        // Typed in, the number lets the keys go again: Ctrl+Z is the draft's undo, not the
        // field's.
        connect(typed_, &QAbstractSpinBox::editingFinished, typed_, &QWidget::clearFocus);
    } else {
        value_ = new QLabel;
        value_->setNum(minimum);
        value_->setAlignment(Qt::AlignHCenter);
        column->addWidget(value_);
    }
    column->addWidget(slider_);
    // Each label is given the small font itself: under the style sheet it would take the
    // application's font, and "aantal schachten" would stand out of its box into the next.
    for (QLabel *text : findChildren<QLabel *>())
        text->setFont(small);

    connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        showValue(v);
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

void LabeledSlider::setLabel(const QString &label) {
    if (label_)
        label_->setText(label);
}

void LabeledSlider::setValueQuietly(int value) {
    // The window sets every slider after each command; most keep their value.
    if (value == slider_->value())
        return;
    const QSignalBlocker blocker(slider_);
    slider_->setValue(value);
    showValue(slider_->value());
}

void LabeledSlider::takeTypedValue() {
    if (typed_ && typed_->hasFocus())
        typed_->interpretText();
}

void LabeledSlider::showValue(int value) {
    if (value_)
        value_->setNum(value);
    if (typed_) {
        const QSignalBlocker quiet(typed_);
        typed_->setValue(value);
    }
}

} // namespace zelk
