#pragma once

class QPlainTextEdit;
class QSize;
class QString;

namespace zelk {

// The read-only text area of the help and about windows: monospaced, and as large as its window
// makes it; scroll bars where the text is larger.
QPlainTextEdit *makeHelpTextArea();

// The size the area is first given: 92 characters by 40 lines, with room for a scroll bar.
QSize helpAreaSize(const QPlainTextEdit *area);

// Replaces the whole text of the area and shows it from its first line.
void showHelpText(QPlainTextEdit *area, const QString &text);

} // namespace zelk
