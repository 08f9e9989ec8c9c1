#include "helptextarea.h"

#include "core/help/helptexts.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSize>
#include <QTextCursor>

#include <cmath>

namespace zelk {

QPlainTextEdit *makeHelpTextArea() {
    auto *area = new QPlainTextEdit;
    area->setReadOnly(true);
    area->setLineWrapMode(QPlainTextEdit::NoWrap);
    area->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A window smaller than the text, on a low screen, still shows the text's start.
    area->setMinimumSize(160, 120);
    return area;
}

QSize helpAreaSize(const QPlainTextEdit *area) {
    const QFontMetricsF metrics(area->font());
    const qreal margins = 2 * area->document()->documentMargin() + 2 * area->frameWidth();
    const int width =
        int(std::ceil(helpAreaColumns * metrics.horizontalAdvance(QLatin1Char('0')) + margins));
    const int height = int(std::ceil(helpAreaLines * metrics.lineSpacing() + margins));
    return {width + area->verticalScrollBar()->sizeHint().width(), height};
}

void showHelpText(QPlainTextEdit *area, const QString &text) {
    area->setPlainText(text);
    area->moveCursor(QTextCursor::Start);
    area->verticalScrollBar()->setValue(0);
    area->horizontalScrollBar()->setValue(0);
}

} // namespace zelk
