#pragma once

#include "core/files/draftfile.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace zelk {

// The outcome of reading a draft file: either the whole checked content, or a Dutch message
// naming the file and the first bad line. There is no content to reach on failure.
class DraftFileReadResult {
  public:
    static DraftFileReadResult success(DraftFileContent content);
    static DraftFileReadResult failure(QString message, int badLine);

    // Null when the file could not be used.
    const DraftFileContent *loaded() const { return content_ ? &*content_ : nullptr; }
    const QString &errorMessage() const { return error_; }
    // The first line found wrong, 0 when the fault lies in no line (unreadable, too large).
    int badLine() const { return badLine_; }
    // The fingerprint of the bytes read from disk (see contentDigest); empty for parsed bytes.
    const QByteArray &digest() const { return digest_; }

  private:
    friend class DraftFileReader;
    std::optional<DraftFileContent> content_;
    QByteArray digest_;
    QString error_;
    int badLine_ = 0;
};

// Reads pattern and palette files. The tag on line 3 decides what is read; every line that is
// read is checked, and the first fault ends the reading.
class DraftFileReader {
  public:
    // Only a regular file is opened: a folder, a named pipe or a device is refused at once.
    static DraftFileReadResult read(const QString &fileName);
    // The same for bytes already read; fileName only names the file in messages.
    static DraftFileReadResult parse(QByteArrayView bytes, const QString &fileName);
};

} // namespace zelk
