#include "core/safety/fdio.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

constexpr qint64 kChunk = 1 << 20;

} // namespace

FileError WriteAt(int fd, qint64 position, const char* bytes, qint64 count)
{
    while (count > 0) {
        const ssize_t n = ::pwrite(fd, bytes, size_t(count), position);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return FileError::system(errno);
        bytes += n;
        position += n;
        count -= n;
    }
    return {};
}

FileError CopyAt(int fromFd, qint64 fromPosition, int toFd, qint64 toPosition, qint64 count)
{
    QByteArray buffer(int(std::min(std::max<qint64>(count, 1), kChunk)), Qt::Uninitialized);
    while (count > 0) {
        const ssize_t n = ::pread(fromFd, buffer.data(), size_t(std::min(count, kChunk)), fromPosition);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return FileError::system(errno);
        if (n == 0)
            return FileError::other(QStringLiteral("The file became shorter while it was written"));
        if (FileError error = WriteAt(toFd, toPosition, buffer.constData(), n))
            return error;
        fromPosition += n;
        toPosition += n;
        count -= n;
    }
    return {};
}
