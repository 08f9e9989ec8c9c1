#pragma once

#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <QString>

namespace zelk {

// Writes a draft as a WIF 1.1 file that strict readers accept.
class WifWriter {
  public:
    // The whole file; lines end in CR LF as the format's home platform writes them.
    static QString text(const DraftModel &model, const Settings &settings);
    // Writes the text as UTF-8 through SaveFile, so a failed write leaves the old file whole.
    // Returns false and sets errorString() on failure.
    bool write(const QString &fileName, const DraftModel &model, const Settings &settings);
    // A Dutch message naming the file, for the user.
    const QString &errorString() const { return error_; }

  private:
    QString error_;
};

} // namespace zelk
