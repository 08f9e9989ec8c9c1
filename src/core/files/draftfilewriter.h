#pragma once

#include "core/files/draftfile.h"
#include "core/model/blockdesign.h"

#include <QByteArray>
#include <QString>

namespace zelk {

struct DiskState;

// Writes pattern and palette files: ASCII lines, each ended by the platform's line end. A
// palette, and a pattern that the first layout holds whole (fitsVersion1), are written in that
// layout byte for byte as ever; any other pattern in the second.
// What a pattern file stores of a draft with a kept profile: the full draft as the file's
// draft, and the profile with its choices after it; no profile without a kept one.
struct DraftSides {
    const Settings *settings = nullptr;
    const DraftModel *draft = nullptr;
    const Settings *profileSettings = nullptr;
    const DraftModel *profile = nullptr;
    const BlockChoices *choices = nullptr;

    static DraftSides of(const Settings &settings, const DraftModel &model,
                         const BlockDesign *blocks);
};

class DraftFileWriter {
  public:
    // The whole file as it goes to disk.
    // A kept profile makes the pattern the second layout, with the profile after the draft.
    static QByteArray text(DraftFileKind kind, const Settings &settings, const DraftModel &model,
                           const BlockDesign *blocks = nullptr);

    // Writes through SaveFile, so a failure leaves any old file whole. Returns false and sets
    // errorString() on failure. With seen, the file must still be as it was seen then when the
    // new copy replaces it (SaveFile::replaceOnlyIf).
    bool write(const QString &fileName, DraftFileKind kind, const Settings &settings,
               const DraftModel &model, const DiskState *seen = nullptr,
               const BlockDesign *blocks = nullptr);
    // A Dutch message naming the file, for the user.
    const QString &errorString() const { return error_; }
    // The fingerprint of the bytes the last write put on disk (see contentDigest); empty after
    // a failure.
    const QByteArray &digest() const { return digest_; }

  private:
    QString error_;
    QByteArray digest_;
};

} // namespace zelk
