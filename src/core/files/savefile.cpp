#include "savefile.h"

#include "core/files/systemerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#endif

namespace zelk {

namespace {

const auto temporaryMark = QStringLiteral(".zelk-tmp-");

// The file a save replaces: a link is followed to the file it names, so the link stays.
QString finalName(const QString &fileName) {
    QFileInfo info(fileName);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? fileName : info.filePath();
}

// ".NAME.zelk-tmp-" beside the file: what every temporary file of it starts with.
QString temporaryStart(const QString &target) {
    const QFileInfo info(target);
    return QLatin1Char('.') + info.fileName() + temporaryMark;
}

bool processGone(qint64 pid) {
    if (pid == QCoreApplication::applicationPid())
        return true;
#ifdef Q_OS_UNIX
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
#else
    return false;
#endif
}

// Removes temporary files of this target that a program killed while saving left behind; one of
// a program that is still running may be its save in progress, and is left alone.
void clearLeftBehind(const QString &target) {
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    const QString start = temporaryStart(target);
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!name.startsWith(start))
            continue;
        bool ok = false;
        const qint64 pid = QStringView(name).mid(start.size()).toLongLong(&ok);
        if (ok && processGone(pid))
            QFile::remove(folder.filePath(name));
    }
}

std::filesystem::path nativePath(const QString &name) {
#ifdef Q_OS_WIN
    return std::filesystem::path(name.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

// Why the save file could not be opened, in Dutch where the cause can be seen from outside.
QString openFailure(const QString &fileName, int error, const QString &systemText) {
    const QFileInfo target(fileName);
    const QFileInfo folder(target.absolutePath());
    if (target.isDir())
        return QCoreApplication::translate("SaveFile", "er staat een map met die naam");
    if (target.exists() && !target.isFile())
        return QCoreApplication::translate(
            "SaveFile", "er staat iets anders dan een gewoon bestand met die naam");
    if (!folder.isDir())
        return QCoreApplication::translate("SaveFile", "de map bestaat niet");
    if (!folder.isWritable())
        return QCoreApplication::translate("SaveFile", "in die map mag niet geschreven worden");
    if (target.exists() && !target.isWritable())
        return QCoreApplication::translate("SaveFile",
                                           "het bestaande bestand mag niet overschreven worden");
    return systemErrorReason(error, systemText);
}

// Why not every byte could be written: the system's error number tells a full disk from a file
// that grows past its limit; without one, either may be the cause.
QString writeFailure(const QFile &file, int error) {
    if (error != 0)
        return systemErrorReason(error, file.errorString());
    QString reason =
        QCoreApplication::translate("SaveFile", "de schijf is vol of het bestand wordt te groot");
    if (file.error() != QFileDevice::NoError)
        reason += QStringLiteral(": ") + file.errorString();
    return reason;
}

// The bytes on the disk itself, not only in the system's cache, before they replace the old.
bool syncToDisk(const QFile &file) {
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#elif defined(Q_OS_WIN)
    return ::_commit(file.handle()) == 0;
#else
    return true;
#endif
}

} // namespace

SaveFile::SaveFile(QString what) : what_(std::move(what)) {}

bool SaveFile::write(const QString &fileName, const QByteArray &bytes) {
    error_.clear();
    reason_.clear();
    const QString target = finalName(fileName);
    const QFileInfo existing(target);
    // A folder, a named pipe or a device is no file to replace; neither is one we may not write.
    if (existing.isDir() || (existing.exists() && (!existing.isFile() || !existing.isWritable())))
        return fail(fileName, openFailure(target, 0, QString()));
    clearLeftBehind(target);
    const QString temporary = existing.absolutePath() + QLatin1Char('/') + temporaryStart(target) +
                              QString::number(QCoreApplication::applicationPid());
    if (!writeTemporary(temporary, target, bytes))
        return fail(fileName, reason_);
    // Someone else may have written or removed the file while ours was being written: theirs
    // stays.
    if (seen_ && diskState(target) != *seen_) {
        QFile::remove(temporary);
        return fail(fileName, QCoreApplication::translate(
                                  "SaveFile", "het bestand is intussen buiten +Zelk veranderd"));
    }
    std::error_code error;
    std::filesystem::rename(nativePath(temporary), nativePath(target), error);
    if (error) {
        QFile::remove(temporary);
        return fail(fileName, systemErrorReason(error.default_error_condition().value(),
                                                QString::fromLocal8Bit(error.message())));
    }
    return true;
}

// The whole of bytes in the temporary file, synced; on failure it is gone and reason_ says why.
bool SaveFile::writeTemporary(const QString &temporary, const QString &target,
                              const QByteArray &bytes) {
    QFile file(temporary);
    // Unbuffered, so that a short write shows here: a buffered one would be lost silently at
    // the close, and a truncated file would replace the old one.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        reason_ = openFailure(target, errno, file.errorString());
        return false;
    }
    // The old file's permissions; a new one gets the usual ones.
    if (QFileInfo::exists(target))
        file.setPermissions(QFileInfo(target).permissions());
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
    if (written != bytes.size())
        reason_ = writeFailure(file, error);
    else if (errno = 0; !syncToDisk(file))
        reason_ = systemErrorReason(errno, file.errorString());
    file.close();
    if (reason_.isEmpty() && file.error() != QFileDevice::NoError)
        reason_ = systemErrorReason(0, file.errorString());
    if (reason_.isEmpty())
        return true;
    file.remove();
    return false;
}

bool SaveFile::fail(const QString &fileName, const QString &reason) {
    reason_ = reason;
    error_ = QCoreApplication::translate(
                 "SaveFile", "%1 kon niet bewaard worden in \"%2\" (%3). Een bestaand bestand met "
                             "die naam is niet veranderd.")
                 .arg(what_, fileName, reason);
    return false;
}

void letOversizedWritesFail() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace zelk
