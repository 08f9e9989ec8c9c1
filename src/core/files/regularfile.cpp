#include "regularfile.h"

#include "core/files/systemerror.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>

#ifdef Q_OS_UNIX
#include <QCoreApplication>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zelk {

namespace {

enum class Fault {
    Folder,   // a folder, not a file
    NotAFile, // a named pipe, a device, a socket: nothing to read a draft from
    Open,     // could not be opened; the system says why
    Read,     // failed while reading; the system says why
    TooLarge, // more than the limit
};

struct Refusal {
    Fault fault;
    QString systemError;
};

#ifdef Q_OS_UNIX
// Opens without waiting (a pipe that was swapped in after the check must not block) and hands
// the descriptor to file, if it is still a regular file.
std::optional<Refusal> openRegular(const QString &fileName, QFile &file) {
    const int fd =
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Refusal{Fault::Open, systemErrorReason(errno)};
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(fd);
        return Refusal{folder ? Fault::Folder : Fault::NotAFile, {}};
    }
    // A regular file never waits, but reads as usual without the flag.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    errno = 0;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const int error = errno;
        ::close(fd);
        return Refusal{Fault::Open, systemErrorReason(error, file.errorString())};
    }
    return std::nullopt;
}
#else
std::optional<Refusal> openRegular(const QString &, QFile &file) {
    if (!file.open(QIODevice::ReadOnly))
        return Refusal{Fault::Open, file.errorString()};
    if (file.isSequential())
        return Refusal{Fault::NotAFile, {}};
    return std::nullopt;
}
#endif

std::optional<Refusal> readWhole(const QString &fileName, qint64 limit, QByteArray &bytes) {
    // A missing file goes on to the opening, which names the system's reason.
    const QFileInfo info(fileName);
    if (info.exists()) {
        if (info.isDir())
            return Refusal{Fault::Folder, {}};
        if (!info.isFile())
            return Refusal{Fault::NotAFile, {}};
        if (info.size() > limit)
            return Refusal{Fault::TooLarge, {}};
    }
    QFile file(fileName);
    if (std::optional<Refusal> refused = openRegular(fileName, file))
        return refused;
    errno = 0;
    bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return Refusal{Fault::Read, systemErrorReason(errno, file.errorString())};
    if (bytes.size() > limit)
        return Refusal{Fault::TooLarge, {}};
    return std::nullopt;
}

QString reasonFor(const Refusal &refusal, const UnreadableReasons &reasons) {
    switch (refusal.fault) {
    case Fault::Folder:
        return QCoreApplication::translate("RegularFile", "het is een map, geen bestand.");
    case Fault::NotAFile:
        return QCoreApplication::translate(
            "RegularFile", "het is geen gewoon bestand maar bijvoorbeeld een pijp (FIFO) of "
                           "een apparaat.");
    case Fault::Open:
        return reasons.cannotOpen.arg(refusal.systemError);
    case Fault::Read:
        return reasons.cannotRead.arg(refusal.systemError);
    case Fault::TooLarge:
        break;
    }
    return reasons.tooLarge;
}

} // namespace

ReadResult<QByteArray> RegularFile::read(const QString &fileName, qint64 limit) {
    QByteArray bytes;
    const std::optional<Refusal> refused = readWhole(fileName, limit, bytes);
    tooLarge_ = refused && refused->fault == Fault::TooLarge;
    if (refused)
        return ReadResult<QByteArray>::failure(reasonFor(*refused, reasons_));
    return ReadResult<QByteArray>::success(std::move(bytes));
}

} // namespace zelk
