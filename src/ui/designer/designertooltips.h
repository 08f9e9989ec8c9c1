#pragma once

#include <QString>

class QMenuBar;

namespace zelk {

// What an edit button, a slider (by its label), the "Ok" button or a menu entry does, in a
// few words; empty for a name it does not know.
QString designerToolTip(const QString &name);

// Gives every entry of the bar's menus its tooltip, with its keys where it has them, and has
// the menus show them.
void describeMenuEntries(QMenuBar &bar);

} // namespace zelk
