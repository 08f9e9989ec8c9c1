#include "filedigest.h"

#include "core/files/regularfile.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace zelk {

namespace {

// Far more than any pattern file; a larger file at that name is another's anyway.
constexpr qint64 largestCompared = 64 * 1024 * 1024;

} // namespace

QByteArray contentDigest(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

std::optional<QByteArray> digestOnDisk(const QString &fileName) {
    RegularFile file;
    const ReadResult<QByteArray> read = file.read(fileName, largestCompared);
    if (file.tooLarge())
        return QByteArray();
    if (!read.ok())
        return std::nullopt;
    return contentDigest(read.value());
}

DiskState diskState(const QString &fileName) {
    return {QFileInfo::exists(fileName), digestOnDisk(fileName)};
}

} // namespace zelk
