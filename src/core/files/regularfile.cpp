#include "regularfile.h"

#include "core/files/systemerror.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zelk {

namespace {

RegularFileRead failed(RegularFileRead::Fault fault, const QString &systemError = {}) {
    RegularFileRead result;
    result.fault = fault;
    result.systemError = systemError;
    return result;
}

#ifdef Q_OS_UNIX
// Opens without waiting (a pipe that was swapped in after the check must not block) and hands
// the descriptor to file, if it is still a regular file.
std::optional<RegularFileRead> openRegular(const QString &fileName, QFile &file) {
    const int fd =
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failed(RegularFileRead::Fault::Open, systemErrorReason(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(fd);
        return failed(folder ? RegularFileRead::Fault::Folder : RegularFileRead::Fault::NotAFile);
    }
    // A regular file never waits, but reads as usual without the flag.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    errno = 0;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const int error = errno;
        ::close(fd);
        return failed(RegularFileRead::Fault::Open, systemErrorReason(error, file.errorString()));
    }
    return std::nullopt;
}
#else
std::optional<RegularFileRead> openRegular(const QString &, QFile &file) {
    if (!file.open(QIODevice::ReadOnly))
        return failed(RegularFileRead::Fault::Open, file.errorString());
    if (file.isSequential())
        return failed(RegularFileRead::Fault::NotAFile);
    return std::nullopt;
}
#endif

} // namespace

RegularFileRead readRegularFile(const QString &fileName, qint64 limit) {
    // A missing file goes on to the opening, which names the system's reason.
    const QFileInfo info(fileName);
    if (info.exists()) {
        if (info.isDir())
            return failed(RegularFileRead::Fault::Folder);
        if (!info.isFile())
            return failed(RegularFileRead::Fault::NotAFile);
        if (info.size() > limit)
            return failed(RegularFileRead::Fault::TooLarge);
    }
    QFile file(fileName);
    if (std::optional<RegularFileRead> refused = openRegular(fileName, file))
        return *refused;
    RegularFileRead result;
    errno = 0;
    result.bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return failed(RegularFileRead::Fault::Read, systemErrorReason(errno, file.errorString()));
    if (result.bytes.size() > limit)
        return failed(RegularFileRead::Fault::TooLarge);
    return result;
}

QString notAFileReason(RegularFileRead::Fault fault) {
    return fault == RegularFileRead::Fault::Folder
               ? QStringLiteral("het is een map, geen bestand.")
               : QStringLiteral("het is geen gewoon bestand maar bijvoorbeeld een pijp (FIFO) of "
                                "een apparaat.");
}

} // namespace zelk
