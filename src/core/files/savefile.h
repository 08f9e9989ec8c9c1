#pragma once

#include <QByteArray>
#include <QString>

namespace zelk {

// The one way the program writes a file. The bytes go unbuffered to a temporary file beside
// the target, so a short write (a full disk) shows at once; only when every byte is written and
// synced does the temporary file replace the target. On any failure the temporary file goes and
// an existing file of that name stays as it was, byte for byte.
class SaveFile {
  public:
    // what names the contents at the start of a message: "Het plaatje", "De binding".
    explicit SaveFile(QString what = QStringLiteral("Het bestand"));

    // Writes bytes as the whole of fileName. False on failure, with errorString() set.
    bool write(const QString &fileName, const QByteArray &bytes);
    // Records a failure found before anything was written (an encoder that refused), in the
    // same words. Always false.
    bool fail(const QString &fileName, const QString &reason);

    // A Dutch message that names the file and the reason; empty after a success.
    const QString &errorString() const { return error_; }
    // The reason alone, for a message of another shape; empty after a success.
    const QString &reason() const { return reason_; }

  private:
    QString what_;
    QString error_;
    QString reason_;
};

} // namespace zelk
