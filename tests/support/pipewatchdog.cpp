#include "support/pipewatchdog.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

PipeWatchdog::PipeWatchdog(const QString& pipe, int seconds)
    : m_thread([this, name = QFile::encodeName(pipe), seconds](std::stop_token stop) { watch(stop, name, seconds); })
{
}

void PipeWatchdog::watch(std::stop_token stop, const QByteArray& pipe, int seconds)
{
    std::unique_lock lock(m_mutex);
    // Woken early only when the object goes.
    m_wake.wait_for(lock, stop, std::chrono::seconds(seconds), [] { return false; });
    if (stop.stop_requested())
        return;
    // Opens only while a reader waits on the pipe, and ends its wait.
    const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
}
