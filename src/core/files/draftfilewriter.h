#pragma once

#include "core/files/draftfile.h"

#include <QByteArray>
#include <QString>

namespace zelk {

// Writes pattern and palette files: ASCII lines, each ended by the platform's line end.
class DraftFileWriter {
  public:
    // The whole file as it goes to disk.
    static QByteArray text(DraftFileKind kind, const Settings &settings, const DraftModel &model);

    // Writes through SaveFile, so a failure leaves any old file whole. Returns false and sets
    // errorString() on failure.
    bool write(const QString &fileName, DraftFileKind kind, const Settings &settings,
               const DraftModel &model);
    // A Dutch message naming the file, for the user.
    const QString &errorString() const { return error_; }

  private:
    QString error_;
};

} // namespace zelk
