#include "core/tags/tagfilereader.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TagFileReader::TagFileReader(const QString& path)
{
    if (path.isEmpty()) {
        m_error = ENOENT;  // what the system says to an empty name
        return;
    }
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK keeps a named pipe from blocking the open; it changes
    // nothing for regular files, the only kind that is read.
    do {
        m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0) {
        m_error = errno;
        return;
    }
    struct stat facts {};
    const bool known = ::fstat(m_fd, &facts) == 0;
    if (!known || !S_ISREG(facts.st_mode)) {
        m_error = !known ? errno : S_ISDIR(facts.st_mode) ? EISDIR : EINVAL;
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_size = facts.st_size;
}

TagFileReader::~TagFileReader()
{
    if (m_fd >= 0 && m_ownsFd)
        ::close(m_fd);
}

qint64 TagFileReader::readAt(qint64 position, char* destination, qint64 count) const
{
    if (position >= 0 && count > 0 && position + count <= m_held.size()) {
        std::memcpy(destination, m_held.constData() + position, size_t(count));
        return count;
    }
    if (m_fd < 0 || position < 0 || count <= 0 || position + count > kHeadBytes)
        return readFromFile(position, destination, count);
    readHead();
    const qint64 done = std::clamp<qint64>(m_headRead - position, 0, count);
    std::memcpy(destination, m_head.data() + position, size_t(done));
    if (done < count)
        std::memset(destination + done, 0, size_t(count - done));
    return done;
}

void TagFileReader::readHead() const
{
    if (m_headRead < 0)
        m_headRead = readFromFile(0, m_head.data(), std::min(kHeadBytes, m_size));
}

void TagFileReader::holdFirst(qint64 count) const
{
    count = std::min(count, m_size);
    if (count <= m_held.size())
        return;
    QByteArray held(count, Qt::Uninitialized);
    if (readFromFile(0, held.data(), count) == count)
        m_held = std::move(held);
}

qint64 TagFileReader::readFromFile(qint64 position, char* destination, qint64 count) const
{
    qint64 done = 0;
    if (m_fd >= 0 && position >= 0) {
        while (done < count) {
            const ssize_t got = ::pread(m_fd, destination + done, size_t(count - done), off_t(position + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                m_error = errno;
            if (got <= 0)
                break;
            done += got;
        }
    }
    if (done < count)
        std::memset(destination + done, 0, size_t(count - done));
    return done;
}
