#include "helpned.h"

#include "core/canvas/resourcepictures.h"
#include "ui/help/helptextarea.h"
#include "ui/widgets/screenfit.h"

#include <QEvent>
#include <QGridLayout>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace zelk {

HelpNed::HelpNed(QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(helpWindowTitle());
    setWindowIcon(zelkWindowIcon());

    items_ = menuBar()->addMenu(helpMenuTitle());
    for (const HelpPage page : helpPagesInMenuOrder)
        items_->addAction(helpMenuLabel(page), this, [this, page] { showPage(page); });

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
    showHelpText(helptext_, helpPageText(page));
}

void HelpNed::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !items_)
        return;
    setWindowTitle(helpWindowTitle());
    items_->setTitle(helpMenuTitle());
    const QList<QAction *> entries = items_->actions();
    for (qsizetype i = 0; i < entries.size() && i < qsizetype(std::size(helpPagesInMenuOrder)); ++i)
        entries[i]->setText(helpMenuLabel(helpPagesInMenuOrder[i]));
    showPage(shown_);
}

} // namespace zelk
