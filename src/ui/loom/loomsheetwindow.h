#pragma once

#include "core/loom/loomsheet.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace zelk {

class Dialogs;

// "Scheerbrief" and "Rietplan": the sheet on screen, to be saved as PDF, RTF or text for the
// loom. The sleying plan asks for the reed, which is remembered for the next time.
class LoomSheetWindow : public QWidget {
    Q_OBJECT

  public:
    // The sheet for a reed of that many dents per 10 cm; the reed is ignored without a field.
    // The title is the Dutch one, by which an open sheet is found; it is shown translated.
    using MakeSheet = std::function<LoomSheet(int reed)>;

    LoomSheetWindow(const QString &title, MakeSheet make, bool asksReed, Dialogs &dialogs,
                    QString suggestedFile, QWidget *parent = nullptr);

    // The reed the weaver last typed; 0 before one was typed.
    static int storedReed();
    // Opens the sheet of that title, replacing an open one with the same title of the owner.
    static LoomSheetWindow *open(QWidget &owner, const QString &title, MakeSheet make,
                                 bool asksReed, Dialogs &dialogs, const QString &suggestedFile);

    QPlainTextEdit *text() const { return text_; }
    QSpinBox *reed() const { return reed_; }
    QPushButton *saveButton() const { return saveButton_; }
    const LoomSheet &sheet() const { return sheet_; }
    // "Bewaar als…": PDF, RTF or text, by the name's ending.
    void saveAs();

  protected:
    void changeEvent(QEvent *event) override;

  private:
    void showSheet();
    // Every text the window shows, in the interface's language, the sheet's own included.
    void showTexts();

    MakeSheet make_;
    Dialogs &dialogs_;
    QString suggestedFile_;
    LoomSheet sheet_;
    QPlainTextEdit *text_ = nullptr;
    QSpinBox *reed_ = nullptr;
    QLabel *reedLabel_ = nullptr;
    QPushButton *saveButton_ = nullptr;
};

} // namespace zelk
