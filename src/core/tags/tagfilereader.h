#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>

/// A file opened once for reading its tags: positioned reads, no stream
/// state, closed when the reader goes. Other programs may read and write the
/// file meanwhile (Linux has no share modes).
class TagFileReader {
public:
    explicit TagFileReader(const QString& path);
    /// Reads through `fd`, a regular file of `size` bytes opened elsewhere
    /// (for writing too), which stays open when the reader goes. `first`, when
    /// given, holds the file's first bytes, already read.
    TagFileReader(int fd, qint64 size, QByteArray first = {})
        : m_fd(fd), m_size(size), m_ownsFd(false), m_held(std::move(first))
    {
    }
    ~TagFileReader();
    TagFileReader(const TagFileReader&) = delete;
    TagFileReader& operator=(const TagFileReader&) = delete;

    /// False when the file could not be opened (missing, unreadable, a folder).
    bool isOpen() const { return m_fd >= 0; }
    /// The system's error code of the open, or of the last read, that failed
    /// (EISDIR for a folder, EINVAL for any other file that is not a regular
    /// one); 0 when none did.
    int error() const { return m_error; }
    /// The file's size when it was opened.
    qint64 size() const { return m_size; }

    /// Reads up to `count` bytes at `position` into `destination`; bytes past
    /// the end of the file, or that a read error left out, are set to 0.
    /// Returns the number of bytes that came from the file. Reads within the
    /// first 4 KB are served from one read of them: a tag's header and its
    /// frames then cost one system call, not two.
    qint64 readAt(qint64 position, char* destination, qint64 count) const;

    /// Reads the first 4 KB now. Read before the file's last bytes, they
    /// bring a small file into the cache in one request to the disk; read
    /// after them, they cost a second request, waited for in turn.
    void readHead() const;

    /// Reads the file's first `count` bytes now, in one read, and serves
    /// later reads within them from memory: a writer reads a tag larger than
    /// 4 KB (a cover picture) for the fields and again for its frames.
    void holdFirst(qint64 count) const;

private:
    static constexpr qint64 kHeadBytes = 4096;

    qint64 readFromFile(qint64 position, char* destination, qint64 count) const;

    int m_fd = -1;
    qint64 m_size = 0;
    bool m_ownsFd = true;
    mutable int m_error = 0;
    mutable qint64 m_headRead = -1;  // bytes in m_head; -1: not read yet
    mutable std::array<char, kHeadBytes> m_head;
    mutable QByteArray m_held;  // the first bytes, given or from `holdFirst`
};
