#include "helpned.h"

#include "core/canvas/resourcepictures.h"
#include "core/help/language.h"
#include "ui/help/helptextarea.h"
#include "ui/widgets/screenfit.h"

#include <QEvent>
#include <QGridLayout>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace zelk {

HelpNed::HelpNed(QWidget *parent) : QMainWindow(parent) {
    setWindowIcon(zelkWindowIcon());

    items_ = menuBar()->addMenu(QString());
    for (const HelpPage page : helpPagesInMenuOrder)
        items_->addAction(QString(), this, [this, page] { showPage(page); });
    nameTexts();

    auto *central = new QWidget;
    auto *grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);
    helptext_ = makeHelpTextArea();
    grid->addWidget(helptext_, 0, 0);
    setCentralWidget(central);
    const QSize area = helpAreaSize(helptext_);
    resize(area.width(), area.height() + menuBar()->sizeHint().height());
    keepOnScreen(this);

    Inhoudsopgave();
}

HelpNed *HelpNed::open() {
    auto *window = new HelpNed;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void HelpNed::showPage(HelpPage page) {
    shown_ = page;
    showHelpText(helptext_, helpPageText(page, currentLanguage()));
}

void HelpNed::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        nameTexts();
        showPage(shown_);
    }
    QMainWindow::changeEvent(event);
}

// The title and the menu, in the language of the moment; the actions keep their order.
void HelpNed::nameTexts() {
    setWindowTitle(helpWindowTitle());
    items_->setTitle(helpMenuTitle());
    const QList<QAction *> actions = items_->actions();
    for (size_t i = 0; i < helpPagesInMenuOrder.size(); ++i)
        actions[qsizetype(i)]->setText(helpMenuLabel(helpPagesInMenuOrder[i]));
}

} // namespace zelk
