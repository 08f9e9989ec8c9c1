#pragma once

#include <QString>
#include <QStringList>

namespace zelk {

// The pattern, palette and WIF files last opened or saved, newest first, kept between runs.
class RecentFiles {
  public:
    static constexpr int kept = 8;

    QStringList names() const;
    void add(const QString &fileName);
    void remove(const QString &fileName);
};

} // namespace zelk
