#pragma once

#include "core/model/draftmodel.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelk {

class CanvasWidget;
class Dialogs;
class DraftDocument;
class Kleurkiezer;
class LabeledSlider;

// The thread chooser window: a top-level window of its own beside the designer, working on the
// document's thread table. It deletes itself when closed.
class KleurkiezerWindow : public QWidget {
    Q_OBJECT

  public:
    KleurkiezerWindow(DraftDocument &document, Dialogs &dialogs, QWidget *parent = nullptr);
    ~KleurkiezerWindow() override;

    Kleurkiezer &chooser() { return *chooser_; }
    LabeledSlider *brightnessSlider() const { return w1_; }
    QPushButton *confirmButton() const { return confirmButton_; }
    QPushButton *closeButton() const { return closeButton_; }
    CanvasWidget *colourField() const { return colourField_; }
    CanvasWidget *kleurpal() const { return kleurpal_; }
    CanvasWidget *kleurvak() const { return kleurvak_; }
    // A colour typed as "#RRGGBB"; Enter takes it. Its label names the thread it colours.
    QLineEdit *colourText() const { return colourText_; }
    QLabel *colourLabel() const { return colourLabel_; }
    // "Ok" keeps the changes as one step, "Annuleren" takes them back.
    QPushButton *okButton() const { return okButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

    // Closes at once, without the question.
    void sluitvenster();

  protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    void makeWidgets();
    // The colour text's row below the colour field, and the window's grid.
    void layOut();
    // Every text the window shows, in the interface's language.
    void showTexts();
    void connectWidgets(DraftDocument &document);
    template <typename Command>
    void run(Command command);
    void showColourText();

    std::unique_ptr<Kleurkiezer> chooser_;
    LabeledSlider *w1_ = nullptr;
    QPushButton *confirmButton_ = nullptr;
    QPushButton *closeButton_ = nullptr;
    CanvasWidget *colourField_ = nullptr;
    CanvasWidget *kleurpal_ = nullptr;
    CanvasWidget *kleurvak_ = nullptr;
    QLineEdit *colourText_ = nullptr;
    QLabel *colourLabel_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    bool closeQuietly_ = false;
};

} // namespace zelk
