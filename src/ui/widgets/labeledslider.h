#pragma once

#include <QWidget>

class QLabel;
class QSlider;
class QSpinBox;

namespace zelk {

// A horizontal slider that shows its label and current value above the scale and steps by one
// when its trough is clicked. Over a long range the value can also be typed where it is shown.
class LabeledSlider : public QWidget {
    Q_OBJECT

  public:
    enum class Value { Shown, Typed };

    LabeledSlider(const QString &label, int length, int minimum, int maximum,
                  const QString &background, QWidget *parent = nullptr, Value value = Value::Shown);

    int value() const;
    int minimum() const;
    int maximum() const;
    QSlider *slider() const { return slider_; }
    // Where the value is typed; null when it is only shown.
    QSpinBox *typedValue() const { return typed_; }
    // Another text above the scale, as when the interface changes language.
    void setLabel(const QString &label);
    // Sets the value without reporting it back as a change.
    void setValueQuietly(int value);
    // A number still being typed counts as if Enter had been pressed: "Ok" clicked straight
    // after typing must not pass it over.
    void takeTypedValue();

  signals:
    void valueChanged(int value);

  private:
    void showValue(int value);

    QLabel *label_ = nullptr; // null without a label
    QLabel *value_ = nullptr; // null when the value is typed
    QSlider *slider_;
    QSpinBox *typed_ = nullptr;
};

} // namespace zelk
