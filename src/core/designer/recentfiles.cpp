#include "recentfiles.h"

#include <QSettings>

namespace zelk {

namespace {

const auto recentKey = QStringLiteral("recent/bestanden");

} // namespace

QStringList RecentFiles::names() const {
    QStringList names = QSettings().value(recentKey).toStringList();
    names.removeAll(QString());
    return names.mid(0, kept);
}

void RecentFiles::add(const QString &fileName) {
    QStringList list = names();
    list.removeAll(fileName);
    list.prepend(fileName);
    QSettings().setValue(recentKey, list.mid(0, kept));
}

void RecentFiles::remove(const QString &fileName) {
    QStringList list = names();
    list.removeAll(fileName);
    QSettings().setValue(recentKey, list);
}

} // namespace zelk
