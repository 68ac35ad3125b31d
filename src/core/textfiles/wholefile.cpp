#include "core/textfiles/wholefile.h"

#include "core/safety/sharedfolderlinks.h"
#include "core/text/systempath.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <limits>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr qsizetype kReadChunk = 64 * 1024;
constexpr int kNameAttempts = 100;

QByteArray randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(6, Qt::Uninitialized);
    for (char& c : suffix)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return suffix;
}

// Reads to the end of the file, or until more than `largest` bytes are in.
FileError readAll(int fd, QByteArray& bytes, qint64 largest = std::numeric_limits<qint64>::max())
{
    struct stat facts {};
    if (::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode))
        bytes.reserve(qsizetype(std::min<qint64>(facts.st_size, largest)));
    char buffer[kReadChunk];
    while (bytes.size() <= largest) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return FileError::system(errno);
        if (got == 0)
            return {};
        bytes.append(buffer, got);
    }
    return {};
}

int openForReading(const QByteArray& name, int flags)
{
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

BoundedRead checkedRead(int fd, qint64 largest, QByteArray& bytes)
{
    struct stat facts {};
    if (::fstat(fd, &facts) != 0)
        return {BoundedRead::Outcome::Failed, FileError::system(errno)};
    // A folder keeps the error its read would give.
    if (S_ISDIR(facts.st_mode))
        return {BoundedRead::Outcome::Failed, FileError::system(EISDIR)};
    if (!S_ISREG(facts.st_mode))
        return {BoundedRead::Outcome::NotRegularFile, {}};
    // Refused before any byte is read into memory.
    if (facts.st_size > largest)
        return {BoundedRead::Outcome::TooLarge, {}};
    // The file may still grow while it is read.
    if (FileError error = readAll(fd, bytes, largest))
        return {BoundedRead::Outcome::Failed, error};
    if (bytes.size() > largest) {
        bytes.clear();
        return {BoundedRead::Outcome::TooLarge, {}};
    }
    return {};
}

// Renames `from` to `to` unless `to` exists, in one step where the file
// system allows it: renameat2's flag, else a hard link (which never replaces)
// and the temporary name removed, else a last look right before the rename.
int RenameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    if (errno == EEXIST || (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP))
        return errno;
    struct stat facts {};
    if (::lstat(to.constData(), &facts) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// True when `path` leads through one of the kernel's links to an open
// descriptor (/dev/stdout and /dev/fd/N lead to /proc/self/fd/N): these
// name what the descriptor holds, a pipe or a file the shell opened, not a
// path that could be read as a link and followed by hand. The kernel tells:
// told to refuse such links, it finds the path a loop (ELOOP), which a plain
// open of the same path does not.
bool leadsThroughDescriptor(const QByteArray& path)
{
    open_how how {};
    how.flags = O_PATH | O_CLOEXEC;
    how.resolve = RESOLVE_NO_MAGICLINKS;
    int fd = int(::syscall(SYS_openat2, AT_FDCWD, path.constData(), &how, sizeof how));
    if (fd >= 0 || errno != ELOOP) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    fd = ::open(path.constData(), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool isSpecialFile(const QByteArray& path)
{
    struct stat facts {};
    return ::stat(path.constData(), &facts) == 0 && !S_ISREG(facts.st_mode) && !S_ISDIR(facts.st_mode);
}

} // namespace

FileError ReadWholeFile(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    const int fd = openForReading(QFile::encodeName(path), 0);
    if (fd < 0)
        return FileError::system(errno);
    const FileError error = readAll(fd, bytes);
    ::close(fd);
    return error;
}

BoundedRead ReadRegularFile(const QString& path, qint64 largest, QByteArray& bytes)
{
    bytes.clear();
    // Without O_NONBLOCK, the open of a FIFO waits for a writer, for ever if
    // none comes; a regular file reads the same either way.
    const int fd = openForReading(QFile::encodeName(path), O_NONBLOCK);
    if (fd < 0)
        return {BoundedRead::Outcome::Failed, FileError::system(errno)};
    const BoundedRead read = checkedRead(fd, largest, bytes);
    ::close(fd);
    return read;
}

FileReplacement::~FileReplacement()
{
    drop();
}

FileError FileReplacement::open(const QString& path)
{
    drop();
    // The links are followed by hand to find the folder the temporary goes
    // in; the rename then replaces the final target, never the link. In a
    // shared folder, a link another user made is not followed.
    const QByteArray name = QFile::encodeName(path);
    if (FileError error = FollowLinks(name, LinkMaker::RunningUser, m_target))
        return error;
    // Through a descriptor's link, only the kernel reaches the target.
    if (leadsThroughDescriptor(name))
        return openInPlace(name);
    if (isSpecialFile(m_target))
        return openInPlace(m_target);
    struct stat existing {};
    const bool exists = ::stat(m_target.constData(), &existing) == 0;
    if (exists && ::faccessat(AT_FDCWD, m_target.constData(), W_OK, AT_EACCESS) != 0)
        return FileError::system(errno);
    if (exists && S_ISDIR(existing.st_mode))
        return FileError::system(EISDIR);
    // Closed to others until it has the old file's permissions.
    if (FileError error = createTemporary(exists ? 0600 : 0666))
        return error;
    // The read, write and execute bits only: set-id and sticky bits are not
    // carried to a file with new content. The new file is ours, so this
    // cannot fail for want of rights.
    if (exists)
        ::fchmod(m_fd, existing.st_mode & 0777);
    return {};
}

FileError FileReplacement::openInPlace(const QByteArray& target)
{
    // Appended to: what a shell's ">>" or the program itself put in a
    // redirected file before stays. A pipe, a terminal or a device has no
    // end to append at and is simply written.
    do {
        m_fd = ::open(target.constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        return FileError::system(errno);
    m_inPlace = true;
    return {};
}

FileError FileReplacement::createTemporary(unsigned mode)
{
    // A short name of its own: the target's name may already be as long as
    // a name can be.
    const QByteArray prefix = FolderOfPath(m_target) + "/.lorvane-save-";
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        m_temporary = prefix + randomSuffix();
        m_fd = ::open(m_temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode_t(mode));
        if (m_fd >= 0)
            return {};
        const int error = errno;
        if (error != EEXIST && error != EINTR) {
            m_temporary.clear();
            return FileError::system(error);
        }
    }
    m_temporary.clear();
    return FileError::system(EEXIST);
}

FileError FileReplacement::write(QByteArrayView bytes)
{
    if (m_fd < 0)
        return FileError::system(EBADF);
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            const FileError error = FileError::system(errno);
            drop();
            return error;
        }
        data += written;
        left -= written;
    }
    return {};
}

FileError FileReplacement::commit(Commit mode)
{
    if (m_fd < 0)
        return FileError::system(EBADF);
    // The content must be on the disk before its name replaces the old file:
    // a late write error (a full disk, a network file system) then leaves
    // the old file, never a short new one.
    FileError error;
    if (::fsync(m_fd) != 0 && errno != EINVAL)
        error = FileError::system(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR && !error)
        error = FileError::system(errno);
    // Written in place, there is nothing to rename and nothing replaced.
    if (!error && !m_inPlace && mode == Commit::Replace && ::rename(m_temporary.constData(), m_target.constData()) != 0)
        error = FileError::system(errno);
    if (!error && !m_inPlace && mode == Commit::NoReplace)
        if (const int code = RenameNoReplace(m_temporary, m_target))
            error = FileError::system(code);
    if (error) {
        drop();
        return error;
    }
    m_temporary.clear();
    m_inPlace = false;
    return {};
}

void FileReplacement::drop()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_inPlace = false;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

FileError ReplaceFileContent(const QString& path, QByteArrayView bytes)
{
    FileReplacement replacement;
    if (FileError error = replacement.open(path))
        return error;
    if (FileError error = replacement.write(bytes))
        return error;
    return replacement.commit();
}
