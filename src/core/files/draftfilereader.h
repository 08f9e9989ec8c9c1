#pragma once

#include "core/files/draftfile.h"
#include "core/files/readresult.h"

#include <QByteArrayView>
#include <QString>

namespace zelk {

// Reads pattern and palette files. The tag on line 3 decides what is read and line 2 in which
// layout ("versie 1.0" or "versie 2.0"); every line that is read is checked, and the first fault
// ends the reading. A failure's text is a Dutch message naming the file and the first bad line,
// which badLine() gives too. A file of the first layout has 150 picks.
class DraftFileReader {
  public:
    // Only a regular file is opened: a folder, a named pipe or a device is refused at once. The
    // content's digest is the fingerprint of the bytes read.
    static ReadResult<DraftFileContent> read(const QString &fileName);
    // The same for bytes already read, without a digest; fileName only names the file in
    // messages.
    static ReadResult<DraftFileContent> parse(QByteArrayView bytes, const QString &fileName);
};

} // namespace zelk
