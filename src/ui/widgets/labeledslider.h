#pragma once

#include <QWidget>

class QLabel;
class QSlider;

namespace zelk {

// A horizontal slider that shows its label and current value above the scale and steps by one
// when its trough is clicked.
class LabeledSlider : public QWidget {
    Q_OBJECT

  public:
    LabeledSlider(const QString &label, int length, int minimum, int maximum,
                  const QString &background, QWidget *parent = nullptr);

    int value() const;
    int minimum() const;
    int maximum() const;
    QSlider *slider() const { return slider_; }
    // Sets the value without reporting it back as a change.
    void setValueQuietly(int value);

  signals:
    void valueChanged(int value);

  private:
    QLabel *value_;
    QSlider *slider_;
};

} // namespace zelk
