#pragma once

#include "core/files/readresult.h"

#include <QByteArray>
#include <QString>

#include <QCoreApplication>
#include <utility>

namespace zelk {

// What a kind of file says when the system will not give it up: each a sentence for the caller
// to put after the file's name; %1 is the system's reason.
struct UnreadableReasons {
    QString cannotOpen =
        QCoreApplication::translate("RegularFile", "het kan niet worden geopend (%1).");
    QString cannotRead =
        QCoreApplication::translate("RegularFile", "het kan niet worden gelezen (%1).");
    QString tooLarge = QCoreApplication::translate("RegularFile", "het is te groot.");
};

// Reads a file the user chose, of at most a given size. Only a regular file, or a link to one, is
// opened: anything else is refused before opening, so a named pipe without a writer cannot keep
// the program waiting and a device cannot feed it without end. On Unix the file is also opened
// without waiting and checked again once open, for a file swapped in between.
class RegularFile {
  public:
    explicit RegularFile(UnreadableReasons reasons = {}) : reasons_(std::move(reasons)) {}

    // The whole file, or the reason alone: one of reasons, or one of the same shape for a folder
    // or a pipe.
    ReadResult<QByteArray> read(const QString &fileName, qint64 limit);
    // After a failed read: the file is there and readable, only larger than the limit.
    bool tooLarge() const { return tooLarge_; }

  private:
    UnreadableReasons reasons_;
    bool tooLarge_ = false;
};

} // namespace zelk
