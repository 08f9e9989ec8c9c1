#include "savefile.h"

#include "core/files/systemerror.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace zelk {

namespace {

// Why the save file could not be opened, in Dutch where the cause can be seen from outside.
QString openFailure(const QString &fileName, const QSaveFile &file, int error) {
    const QFileInfo target(fileName);
    const QFileInfo folder(target.absolutePath());
    if (target.isDir())
        return QStringLiteral("er staat een map met die naam");
    if (!folder.isDir())
        return QStringLiteral("de map bestaat niet");
    if (!folder.isWritable())
        return QStringLiteral("in die map mag niet geschreven worden");
    if (target.exists() && !target.isWritable())
        return QStringLiteral("het bestaande bestand mag niet overschreven worden");
    return systemErrorReason(error, file.errorString());
}

// Why not every byte could be written: the system's error number tells a full disk from a file
// that grows past its limit; without one, either may be the cause.
QString writeFailure(const QSaveFile &file, int error) {
    if (error != 0)
        return systemErrorReason(error, file.errorString());
    QString reason = QStringLiteral("de schijf is vol of het bestand wordt te groot");
    if (file.error() != QFileDevice::NoError)
        reason += QStringLiteral(": ") + file.errorString();
    return reason;
}

} // namespace

SaveFile::SaveFile(QString what) : what_(std::move(what)) {}

bool SaveFile::write(const QString &fileName, const QByteArray &bytes) {
    error_.clear();
    reason_.clear();
    QSaveFile file(fileName);
    // Unbuffered, so that a short write shows here: a buffered one is lost silently at commit,
    // which would then replace the old file with a truncated one.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(fileName, openFailure(fileName, file, errno));
    qint64 written = 0;
    int error = 0;
    while (written < bytes.size()) {
        // A short write is tried again for the rest: the second attempt reports the cause.
        errno = 0;
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        error = errno;
        if (n <= 0)
            break;
        written += n;
    }
    if (written != bytes.size()) {
        const QString reason = writeFailure(file, error);
        file.cancelWriting();
        return fail(fileName, reason);
    }
    errno = 0;
    if (!file.commit())
        return fail(fileName, systemErrorReason(errno, file.errorString()));
    return true;
}

bool SaveFile::fail(const QString &fileName, const QString &reason) {
    reason_ = reason;
    error_ = QStringLiteral("%1 kon niet bewaard worden in \"%2\" (%3). Een bestaand bestand met "
                            "die naam is niet veranderd.")
                 .arg(what_, fileName, reason);
    return false;
}

} // namespace zelk
