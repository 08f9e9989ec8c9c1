#pragma once

class QPlainTextEdit;
class QString;

namespace zelk {

// The read-only text area of the help and about windows: monospaced, 92 characters by 40
// lines, no scroll bars; longer texts scroll with the mouse wheel.
QPlainTextEdit *makeHelpTextArea();

// Replaces the whole text of the area and shows it from its first line.
void showHelpText(QPlainTextEdit *area, const QString &text);

} // namespace zelk
