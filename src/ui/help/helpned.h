#pragma once

#include "core/help/helptexts.h"

#include <QMainWindow>

class QMenu;
class QPlainTextEdit;

namespace zelk {

// The help window: a "helpitems" menu of the pages over a read-only text area. Each window
// has its own area and menu and starts on the index page. The pages are in the weaver's
// language; on a switch of language the window shows its page again in the new one.
class HelpNed : public QMainWindow {
    Q_OBJECT

  public:
    explicit HelpNed(QWidget *parent = nullptr);

    // Opens a new help window; it deletes itself when closed.
    static HelpNed *open();

    QPlainTextEdit *helptext() const { return helptext_; }
    void showPage(HelpPage page);

    void helpdraad() { showPage(HelpPage::draad); }
    void helpfile() { showPage(HelpPage::file); }
    void helppatroon() { showPage(HelpPage::patroon); }
    void helpedit() { showPage(HelpPage::edit); }
    void helpweerg() { showPage(HelpPage::weergave); }
    void Inhoudsopgave() { showPage(HelpPage::index); }

  protected:
    void changeEvent(QEvent *event) override;

  private:
    void nameTexts();

    QPlainTextEdit *helptext_ = nullptr;
    QMenu *items_ = nullptr;
    HelpPage shown_ = HelpPage::index;
};

} // namespace zelk
