#include "helpned.h"

#include "core/canvas/resourcepictures.h"
#include "ui/help/helptextarea.h"
#include "ui/widgets/screenfit.h"

#include <QGridLayout>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace zelk {

HelpNed::HelpNed(QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(helpWindowTitle());
    setWindowIcon(zelkWindowIcon());

    QMenu *items = menuBar()->addMenu(helpMenuTitle());
    for (const HelpPage page : helpPagesInMenuOrder)
        items->addAction(helpMenuLabel(page), this, [this, page] { showPage(page); });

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
    showHelpText(helptext_, helpPageText(page));
}

} // namespace zelk
