#pragma once

class QAbstractSpinBox;
class QLineEdit;

namespace zelk {

// A click or Tab into the field selects its text, so that what the weaver types replaces the
// number rather than joining it ("240" and "125" must not make "240125"). Once in the field, a
// click places the cursor as usual.
void selectTextOnEntry(QAbstractSpinBox *field);
void selectTextOnEntry(QLineEdit *field);

} // namespace zelk
