#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace zelk {

// A fingerprint of a file's bytes, to tell whether someone else wrote the file since the program
// last read or wrote it. Whole bytes, not the modification time: a pattern file keeps its size
// through most changes, and two saves can fall within one tick of a file system's clock.
QByteArray contentDigest(QByteArrayView bytes);

// The fingerprint of the file as it is on disk now; empty when it is gone or cannot be read,
// which leaves nothing of anyone's to lose by writing it.
std::optional<QByteArray> digestOnDisk(const QString &fileName);

// A file as seen at one moment: there or not, and its fingerprint (digestOnDisk).
struct DiskState {
    bool exists = false;
    std::optional<QByteArray> digest;
    bool operator==(const DiskState &) const = default;
};
DiskState diskState(const QString &fileName);

} // namespace zelk
