#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <unistd.h>

namespace zelk {

// Runs an action that must not wait on the named pipe at fifo, on a thread of its own. Should it
// still be running after a few seconds, as when something opens the pipe for reading, a writer
// opens and closes the pipe so the action ends, and the answer is false: the test fails
// instead of hanging.
inline bool endsWithoutAWriter(const QString &fifo, const std::function<void()> &action) {
    std::future<void> done = std::async(std::launch::async, action);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
        done.get();
        return true;
    }
    const QByteArray path = QFile::encodeName(fifo);
    while (done.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        // Succeeds once a reader waits in its open; closing gives the reader an end of file.
        const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }
    done.get();
    return false;
}

} // namespace zelk
