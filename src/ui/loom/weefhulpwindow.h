#pragma once

#include "core/loom/weavingassistant.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zelk {

class Dialogs;

// "Weefhulp": the pick in hand in large type, readable from the bench, with what to press or
// lift, the weft and the next picks. The weaver steps with the keys a foot pedal also sends:
// Space, Enter, Right and Page Down on, Backspace, Left and Page Up back, Home to the first.
class WeefhulpWindow : public QWidget {
    Q_OBJECT

  public:
    WeefhulpWindow(std::unique_ptr<WeavingAssistant> assistant, Dialogs &dialogs,
                   QWidget *parent = nullptr);

    // Opens the assistant on the draft at its kept place, replacing an open one of the owner;
    // a draft changed since the place was kept asks whether to go on there.
    static WeefhulpWindow *open(QWidget &owner, std::unique_ptr<WeavingAssistant> assistant,
                                Dialogs &dialogs);

    WeavingAssistant &assistant() { return *assistant_; }
    QLabel *pickLabel() const { return pickLabel_; }
    QLabel *shedLabel() const { return shedLabel_; }
    QLabel *weftLabel() const { return weftLabel_; }
    QLabel *noticeLabel() const { return noticeLabel_; }
    QLabel *upcomingLabel() const { return upcomingLabel_; }
    // "Ga naar inslag…"
    void askPick();

  protected:
    void keyPressEvent(QKeyEvent *event) override;

  private:
    QWidget *buildShedPanel();
    QWidget *buildOptions();
    QWidget *buildButtons();
    void readOptions();
    void showOptions();
    void showShed();
    void showWeft();
    void step(bool moved);

    std::unique_ptr<WeavingAssistant> assistant_;
    Dialogs &dialogs_;
    QLabel *pickLabel_ = nullptr;
    QLabel *draftPickLabel_ = nullptr;
    QLabel *shedLabel_ = nullptr;
    QLabel *weftSwatch_ = nullptr;
    QLabel *weftLabel_ = nullptr;
    QLabel *noticeLabel_ = nullptr;
    QLabel *upcomingLabel_ = nullptr;
    QSpinBox *repeats_ = nullptr;
    QCheckBox *backAndForth_ = nullptr;
    QCheckBox *tabby_ = nullptr;
    QLineEdit *tabbyA_ = nullptr;
    QLineEdit *tabbyB_ = nullptr;
    QSpinBox *tabbyThread_ = nullptr;
    bool errorTold_ = false;
};

} // namespace zelk
