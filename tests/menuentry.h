#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>

namespace zelk {

// The entry of that text in the menu of that title, or null.
inline QAction *menuEntry(const QMenuBar *bar, const QString &menu, const QString &entry) {
    for (QAction *m : bar->actions())
        if (m->text() == menu)
            for (QAction *a : m->menu()->actions())
                if (a->text() == entry)
                    return a;
    return nullptr;
}

} // namespace zelk
