#include "savefile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace zelk {

namespace {

// Why the save file could not be opened, in Dutch where the cause can be seen from outside.
QString openFailure(const QString &fileName, const QSaveFile &file) {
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
    return file.errorString();
}

} // namespace

SaveFile::SaveFile(QString what) : what_(std::move(what)) {}

bool SaveFile::write(const QString &fileName, const QByteArray &bytes) {
    error_.clear();
    QSaveFile file(fileName);
    // Unbuffered, so that a short write shows here: a buffered one is lost silently at commit,
    // which would then replace the old file with a truncated one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(fileName, openFailure(fileName, file));
    qint64 written = 0;
    while (written < bytes.size()) {
        // A short write is tried again for the rest: the second attempt reports the cause.
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written != bytes.size()) {
        QString reason = QStringLiteral("de schijf is vol of het bestand wordt te groot");
        if (file.error() != QFileDevice::NoError)
            reason += QStringLiteral(": ") + file.errorString();
        file.cancelWriting();
        return fail(fileName, reason);
    }
    if (!file.commit())
        return fail(fileName, file.errorString());
    return true;
}

bool SaveFile::fail(const QString &fileName, const QString &reason) {
    error_ = QStringLiteral("%1 kon niet bewaard worden in \"%2\" (%3). Een bestaand bestand met "
                            "die naam is niet veranderd.")
                 .arg(what_, fileName, reason);
    return false;
}

} // namespace zelk
