#pragma once

#include "core/files/filedigest.h"

#include <QByteArray>
#include <QString>

#include <QCoreApplication>
#include <optional>

namespace zelk {

// The one way the program writes a file. The bytes go unbuffered to a temporary file beside
// the target, so a short write (a full disk) shows at once; only when every byte is written and
// synced does the temporary file replace the target. On any failure the temporary file goes and
// an existing file of that name stays as it was, byte for byte. The temporary file is named
// ".NAME.zelk-tmp-PID", so that one left behind by a program killed while saving is known as
// ours, and is cleared at the next save of that file.
class SaveFile {
  public:
    // what names the contents at the start of a message: "Het plaatje", "De binding".
    explicit SaveFile(QString what = QCoreApplication::translate("SaveFile", "Het bestand"));

    // Writes bytes as the whole of fileName. False on failure, with errorString() set.
    bool write(const QString &fileName, const QByteArray &bytes);
    // Records a failure found before anything was written (an encoder that refused), in the
    // same words. Always false.
    bool fail(const QString &fileName, const QString &reason);
    // The file must still be as it was seen when the new copy is ready to replace it: a change
    // made by someone else meanwhile is kept, and the write fails.
    void replaceOnlyIf(const DiskState &seen) { seen_ = seen; }

    // A Dutch message that names the file and the reason; empty after a success.
    const QString &errorString() const { return error_; }
    // The reason alone, for a message of another shape; empty after a success.
    const QString &reason() const { return reason_; }

  private:
    bool writeTemporary(const QString &temporary, const QString &target, const QByteArray &bytes);

    QString what_;
    QString error_;
    QString reason_;
    std::optional<DiskState> seen_;
};

// A file-size limit (ulimit -f) would end the program with a signal at the first write past it,
// the draft unsaved and without a word. With the signal ignored the write fails instead, and is
// told like a full disk. Called once, at the start of the program.
void letOversizedWritesFail();

} // namespace zelk
