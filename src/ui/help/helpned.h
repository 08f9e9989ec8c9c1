#pragma once

#include "core/help/helptexts.h"

#include <QMainWindow>

class QMenu;
class QPlainTextEdit;

namespace zelk {

// The help window: a "helpitems" menu of six pages over a read-only text area. Each window
// has its own area and menu and starts on the index page.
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
    // A switch of language shows the title, the menu and the page again in the new one.
    void changeEvent(QEvent *event) override;

  private:
    QPlainTextEdit *helptext_ = nullptr;
    QMenu *items_ = nullptr;
    HelpPage shown_ = HelpPage::index;
};

} // namespace zelk
