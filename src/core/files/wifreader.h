#pragma once

#include "core/files/readresult.h"
#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zelk {

// A WIF draft fitted into our fixed model, to be applied as a whole or not at all.
struct WifDraft {
    // Shafts, treadles, ends and the picks offered. A WIF knows no cell size: vakgr stays the
    // caller's.
    Settings settings;
    // Threads 1 to 20. Entry 0, the empty thread, is no part of a WIF and is left to the caller.
    ThreadTable threads;
    TieUp trapper{};
    Threading draad{};
    Treadling inslag{};
    QString projnaam;
    // Dutch sentences on what was cut off, merged or made up to fit the file into the model.
    QStringList notices;
};

// Told apart without regard to case: WIF files come from many programs and systems.
inline const auto wifExtension = QStringLiteral(".wif");

// Reads the WIF files real programs write: tolerant of their known slips, never trusting a
// count it has not checked, and refusing what our model cannot hold.
class WifReader {
  public:
    // Larger files are refused before reading; real drafts are a few hundred kilobytes.
    static constexpr qint64 maxFileSize = 16 * 1024 * 1024;

    // fileName gives the project name: its last part without ".wif". A refusal is a Dutch
    // message naming the file, and the line at fault where there is one.
    static ReadResult<WifDraft> read(const QByteArray &bytes, const QString &fileName);
    // Opens, reads and fits the file. Only a regular file of at most maxFileSize bytes is read: a
    // folder, a named pipe or a device is refused at once.
    static ReadResult<WifDraft> readFile(const QString &fileName);
    // The reason alone out of a refusal of fileName, in whatever language it was given.
    static QString refusalReason(const QString &message, const QString &fileName);
};

} // namespace zelk
