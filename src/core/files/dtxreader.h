#pragma once

#include "core/files/readresult.h"
#include "core/files/wifreader.h"

#include <QByteArray>
#include <QString>

namespace zelk {

// Told apart without regard to case, as WIF is.
inline const auto dtxExtension = QStringLiteral(".dtx");

// Reads the text drafts of Fiberworks: sections that start with "@@Name", each with "%%key value"
// lines and its data. Threading, tie-up, treadling or liftplan (rising or sinking), the colour
// palette and the colours of ends and picks are read; a damaged file is refused with its line.
class DtxReader {
  public:
    static constexpr qint64 maxFileSize = 16 * 1024 * 1024;

    static ReadResult<WifDraft> read(const QByteArray &bytes, const QString &fileName);
    static ReadResult<WifDraft> readFile(const QString &fileName);
};

} // namespace zelk
