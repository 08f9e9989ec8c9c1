#include "overned.h"

#include "canvas/resourcepictures.h"
#include "help/helptextarea.h"
#include "help/helptexts.h"

#include <QGridLayout>
#include <QPlainTextEdit>

namespace zelk {

OverNed::OverNed(QWidget *parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(aboutWindowTitle());
    setWindowIcon(zelkWindowIcon());

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    text_ = makeHelpTextArea();
    grid->addWidget(text_, 0, 0);
    showHelpText(text_, aboutText());
}

OverNed *OverNed::open() {
    auto *window = new OverNed;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

} // namespace zelk
