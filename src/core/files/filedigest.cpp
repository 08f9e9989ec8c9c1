#include "filedigest.h"

#include "core/files/regularfile.h"

#include <QCryptographicHash>

namespace zelk {

namespace {

// Far more than any pattern file; a larger file at that name is another's anyway.
constexpr qint64 largestCompared = 64 * 1024 * 1024;

} // namespace

QByteArray contentDigest(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

std::optional<QByteArray> digestOnDisk(const QString &fileName) {
    const RegularFileRead file = readRegularFile(fileName, largestCompared);
    if (file.fault == RegularFileRead::Fault::TooLarge)
        return QByteArray();
    if (file.fault != RegularFileRead::Fault::None)
        return std::nullopt;
    return contentDigest(file.bytes);
}

} // namespace zelk
