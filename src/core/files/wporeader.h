#pragma once

#include "core/files/readresult.h"
#include "core/files/wifreader.h"

#include <QByteArray>
#include <QString>

namespace zelk {

// Told apart without regard to case, as WIF is.
inline const auto wpoExtension = QStringLiteral(".wpo");

// Reads the binary drafts of WeavePoint: a fixed heading (loom, shed, ends and picks), then
// length-prefixed lists of threading and colours, the tie-up and the treadling or liftplan as
// bit masks, and the colour table. A damaged file is refused with the byte at fault.
class WpoReader {
  public:
    static constexpr qint64 maxFileSize = 16 * 1024 * 1024;

    static ReadResult<WifDraft> read(const QByteArray &bytes, const QString &fileName);
    static ReadResult<WifDraft> readFile(const QString &fileName);
};

} // namespace zelk
