#pragma once

#include <QWidget>

namespace zelk {

// One line of plain text that paints itself. Its size never follows its text, so a new text
// costs a repaint of the line alone: a label would ask the window to lay itself out anew each
// time the pointer enters another cell.
class StatusLine : public QWidget {
    Q_OBJECT

  public:
    explicit StatusLine(QWidget *parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString &text);
    void clear() { setText(QString()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QString text_;
};

} // namespace zelk
