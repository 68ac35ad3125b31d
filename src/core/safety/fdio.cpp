/*
 * Low-level descriptor I/O: positional writes and copies that retry on EINTR and resume after
 * partial transfers, and a folder listing read directly with getdents64. Because pread and pwrite
 * are used, each descriptor's file offset is left unchanged.
 */
#include "core/safety/fdio.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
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
    // The buffer holds at most one 1 MiB chunk. A count of zero still gets a one-byte buffer, and
    // the loop then does nothing.
    QByteArray buffer(int(std::min(std::max<qint64>(count, 1), kChunk)), Qt::Uninitialized);
    while (count > 0) {
        const ssize_t n = ::pread(fromFd, buffer.data(), size_t(std::min(count, kChunk)), fromPosition);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return FileError::system(errno);
        // A read of 0 bytes before count is reached means end of file, which would otherwise loop
        // forever.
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

int ForEachFolderEntry(int folderFd, const std::function<bool(const char* name, unsigned char type)>& entry)
{
    alignas(dirent64) char buffer[32768];
    for (;;) {
        const ssize_t got = ::getdents64(folderFd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        for (ssize_t at = 0; at < got;) {
            const auto* listed = reinterpret_cast<const dirent64*>(buffer + at);
            if (!entry(listed->d_name, listed->d_type))
                return 0;
            // Records vary in length, so d_reclen gives the offset of the next record within the
            // filled part of the buffer.
            at += listed->d_reclen;
        }
    }
}
