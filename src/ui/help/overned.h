#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace zelk {

// The about window: the about text in a read-only text area, the version below it.
class OverNed : public QWidget {
    Q_OBJECT

  public:
    explicit OverNed(QWidget *parent = nullptr);

    // Opens a new about window; it deletes itself when closed.
    static OverNed *open();

    QPlainTextEdit *text() const { return text_; }
    QLabel *version() const { return version_; }

  protected:
    // A switch of language shows the title and the text again in the new one.
    void changeEvent(QEvent *event) override;

  private:
    QPlainTextEdit *text_ = nullptr;
    QLabel *version_ = nullptr;
};

} // namespace zelk
