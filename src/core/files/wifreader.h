#pragma once

#include "core/model/draftmodel.h"
#include "core/model/settings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zelk {

// A WIF draft fitted into our fixed model, to be applied as a whole or not at all.
struct WifDraft {
    // Shafts, treadles and ends. A WIF knows no cell size: vakgr stays the caller's.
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

struct WifReadResult {
    std::optional<WifDraft> draft;
    QString refusal; // Dutch, why nothing can be loaded; set exactly when draft is empty
};

// Reads the WIF files real programs write: tolerant of their known slips, never trusting a
// count it has not checked, and refusing what our model cannot hold.
class WifReader {
  public:
    // Larger files are refused before reading; real drafts are a few hundred kilobytes.
    static constexpr qint64 maxFileSize = 16 * 1024 * 1024;

    // fileName gives the project name: its last part without ".wif". A refusal is the reason
    // alone, a sentence for the caller to put after the file's name.
    static WifReadResult read(const QByteArray &bytes, const QString &fileName);
    // Opens, reads and fits the file. Only a regular file of at most maxFileSize bytes is read: a
    // folder, a named pipe or a device is refused at once. A refusal is the whole Dutch message
    // for the user, naming the file.
    static WifReadResult readFile(const QString &fileName);
};

} // namespace zelk
