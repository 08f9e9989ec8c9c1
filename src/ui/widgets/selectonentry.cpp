#include "selectonentry.h"

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QObject>

namespace zelk {

namespace {

// The window gives the field its focus before the press reaches the line edit, which would then
// place the cursor at the click: a press that brought the focus selects the text instead.
class SelectOnEntry : public QObject {
  public:
    SelectOnEntry(QWidget *field, QLineEdit *edit) : QObject(edit), field_(field), edit_(edit) {
        field->installEventFilter(this);
        if (edit != field)
            edit->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == field_ && event->type() == QEvent::FocusIn)
            entering_ = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
        else if (watched == field_ && event->type() == QEvent::FocusOut)
            entering_ = false;
        else if (watched == edit_ && event->type() == QEvent::MouseButtonPress && entering_) {
            entering_ = false;
            edit_->selectAll();
            return true;
        }
        return false;
    }

  private:
    QWidget *field_;
    QLineEdit *edit_;
    bool entering_ = false;
};

} // namespace

void selectTextOnEntry(QAbstractSpinBox *field) {
    // Tab already selects a spin box's text; its own line edit takes the clicks.
    if (auto *edit = field->findChild<QLineEdit *>())
        new SelectOnEntry(field, edit);
}

void selectTextOnEntry(QLineEdit *field) {
    new SelectOnEntry(field, field);
}

} // namespace zelk
