#include "overned.h"

#include "core/canvas/resourcepictures.h"
#include "core/help/helptexts.h"
#include "ui/help/helptextarea.h"
#include "ui/widgets/screenfit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>

namespace zelk {

OverNed::OverNed(QWidget *parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(aboutWindowTitle());
    setWindowIcon(zelkWindowIcon());

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    text_ = makeHelpTextArea();
    grid->addWidget(text_, 0, 0);
    showHelpText(text_, aboutText());

    // In the text's font, under its indented lines, so that it reads as the text's last line.
    version_ = new QLabel(aboutVersionLine());
    version_->setFont(text_->font());
    const int indent = text_->frameWidth() + int(text_->document()->documentMargin()) +
                       QFontMetrics(text_->font()).horizontalAdvance(QStringLiteral("    "));
    version_->setContentsMargins(indent, 2, 0, 4);
    grid->addWidget(version_, 1, 0);
    const QSize area = helpAreaSize(text_);
    resize(area.width(),
           area.height() + std::max(grid->verticalSpacing(), 0) + version_->sizeHint().height());
    keepOnScreen(this);
}

OverNed *OverNed::open() {
    auto *window = new OverNed;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void OverNed::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !version_)
        return;
    setWindowTitle(aboutWindowTitle());
    showHelpText(text_, aboutText());
    version_->setText(aboutVersionLine());
}

} // namespace zelk
