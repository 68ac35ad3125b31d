#include "core/tags/filewriting.h"

#include "core/tags/filesopenedahead.h"

#include "core/text/systempath.h"
#include "core/safety/fdio.h"
#include "core/safety/leftovers.h"
#include "core/safety/recoverycopy.h"
#include "core/safety/sharedfolderlinks.h"
#include "core/safety/writegroup.h"
#include "core/safety/xattrcopy.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <utility>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QByteArray kTemporaryMarker = QByteArray(kRewriteMarker);
constexpr int kRandomLength = 6;  // the "XXXXXX" of mkostemp

QByteArray nameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

FileError writeAll(int fd, const char* bytes, qint64 count)
{
    while (count > 0) {
        const ssize_t n = ::write(fd, bytes, size_t(count));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileError::system(errno);
        }
        bytes += n;
        count -= n;
    }
    return {};
}

// The region copied by the kernel where it can (no pass through user space,
// shared extents on file systems that offer them), otherwise read and written.
FileError copyRegion(int fromFd, qint64 position, qint64 count, int toFd)
{
    while (count > 0) {
        loff_t offset = position;
        const ssize_t n = ::copy_file_range(fromFd, &offset, toFd, nullptr,
                                            size_t(std::min(count, kCopyChunk)), 0);
        if (n > 0) {
            position += n;
            count -= n;
            continue;
        }
        if (n == 0)
            return FileError::other(QStringLiteral("The file became shorter while it was written"));
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
            return FileError::system(errno);
        break;
    }
    QByteArray buffer(int(std::min(count, kCopyChunk)), Qt::Uninitialized);
    while (count > 0) {
        const ssize_t n = ::pread(fromFd, buffer.data(), size_t(std::min(count, kCopyChunk)), position);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return FileError::system(errno);
        if (n == 0)
            return FileError::other(QStringLiteral("The file became shorter while it was written"));
        if (FileError error = writeAll(toFd, buffer.constData(), n))
            return error;
        position += n;
        count -= n;
    }
    return {};
}

} // namespace

void MakeWritable(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    struct stat st {};
    if (::stat(encoded.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return;
    if ((st.st_mode & S_IWUSR) == 0 && st.st_uid == ::geteuid())
        ::chmod(encoded.constData(), (st.st_mode & 07777) | S_IWUSR);
}

QByteArray TemporaryNamePrefix(const QByteArray& fileName)
{
    const qsizetype room = NAME_MAX - 1 - kTemporaryMarker.size() - kRandomLength;
    qsizetype length = std::min(fileName.size(), room);
    // Never cut a UTF-8 sequence: the name must stay valid text.
    while (length > 0 && length < fileName.size() && (uchar(fileName[length]) & 0xC0) == 0x80)
        --length;
    return '.' + fileName.left(length) + kTemporaryMarker;
}

WritableFile::~WritableFile()
{
    close();
}

FileError WritableFile::open(const QString& path)
{
    return openAgain(path, 0);
}

FileError WritableFile::openAgain(const QString& path, int reopened)
{
    close();
    m_target = QFile::encodeName(path);
    m_firstBytes = QByteArray();
    m_lastBytes = QByteArray();
    if (FilesOpenedAhead* ahead = FilesOpenedAhead::active())
        if (std::optional<FileOpenedAhead> opened = ahead->take(path)) {
            m_fd = opened->fd;
            m_stat = opened->facts;
            m_firstBytes = std::move(opened->first);
            m_lastBytes = std::move(opened->last);
            return finishOpen(path, opened->folderListing, reopened);
        }
    if (FileError error = openItself())
        return error;
    return finishOpen(path, std::nullopt, reopened);
}

FileError WritableFile::openItself()
{
    // The common case costs one open: a symbolic link shows itself by
    // refusing O_NOFOLLOW, a read-only file by refusing write access.
    // Non-blocking only so that a FIFO named like a file cannot hang the open.
    constexpr int kFlags = O_RDWR | O_CLOEXEC | O_NONBLOCK;
    m_fd = ::open(m_target.constData(), kFlags | O_NOFOLLOW);
    const bool throughLink = m_fd < 0 && errno == ELOOP;
    if (throughLink) {
        // Write the link's target. A link another user put in a shared
        // folder is not followed; the kernel follows the others itself.
        QByteArray ignored;
        if (FileError refusal = FollowLinks(m_target, LinkMaker::RunningUserOrFolderOwner, ignored))
            return refusal;
        m_fd = ::open(m_target.constData(), kFlags);
    }
    if (m_fd < 0 && errno == EACCES) {
        MakeWritable(QFile::decodeName(m_target));
        m_fd = ::open(m_target.constData(), kFlags);
    }
    if (m_fd < 0)
        return FileError::system(errno);
    if (::fstat(m_fd, &m_stat) != 0) {
        const FileError error = FileError::system(errno);
        close();
        return error;
    }
    if (throughLink)
        if (FileError error = nameTheTarget()) {
            close();
            return error;
        }
    if (!S_ISREG(m_stat.st_mode)) {
        close();
        return FileError::other(QStringLiteral("Not a regular file"));
    }
    return {};
}

FileError WritableFile::nameTheTarget()
{
    // A rewrite's new file goes beside the target, so its folder is needed;
    // the name must still be the file that was opened.
    char resolved[PATH_MAX];
    if (!::realpath(m_target.constData(), resolved))
        return FileError::system(errno);
    struct stat named {};
    if (::stat(resolved, &named) != 0)
        return FileError::system(errno);
    if (named.st_dev != m_stat.st_dev || named.st_ino != m_stat.st_ino)
        return FileError::other(QStringLiteral("The link changed while the file was opened"));
    m_target = resolved;
    return {};
}

WritableFile::Lock WritableFile::lockItself()
{
    const bool waited = ::flock(m_fd, LOCK_EX | LOCK_NB) != 0;
    if (waited) {
        if (errno != EWOULDBLOCK)
            return Lock::Taken;  // a file system without locks: nothing to wait for
        if (!waitForLock())
            return Lock::Busy;
    }
    // Put in its place by another program since it was opened (the open
    // may have been made well ahead): the write starts from the new file.
    struct stat named {};
    if (::stat(m_target.constData(), &named) != 0 || named.st_dev != m_stat.st_dev || named.st_ino != m_stat.st_ino)
        return Lock::Replaced;
    if (!waited)
        return Lock::Taken;
    // Whoever held it may have changed it meanwhile.
    struct stat now {};
    if (::fstat(m_fd, &now) != 0)
        return Lock::Replaced;
    if (now.st_size != m_stat.st_size || now.st_mtim.tv_sec != m_stat.st_mtim.tv_sec
        || now.st_mtim.tv_nsec != m_stat.st_mtim.tv_nsec) {
        m_firstBytes = QByteArray();
        m_lastBytes = QByteArray();
    }
    m_stat = now;
    return Lock::Taken;
}

bool WritableFile::waitForLock()
{
    // This run's own files hold their locks too: the ones it wrote (closed
    // later by the thread that opens ahead) let go first, then its pending
    // ones, so that two programs that each wait for a file of the other
    // cannot wait for ever.
    if (FilesOpenedAhead* ahead = FilesOpenedAhead::active()) {
        ahead->closeHandedOver();
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return true;
    }
    if (WriteGroup* group = WriteGroup::active(); group && group->hasPending())
        group->commit();
    QElapsedTimer waited;
    waited.start();
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return true;
        if (waited.elapsed() >= kLockWaitMs)
            return false;
        ::usleep(kLockPollMicroseconds);
    }
    return true;
}

FileError WritableFile::finishOpen(const QString& path, std::optional<bool> folderListing, int reopened)
{
    // Its new content waits in the active group: this write starts from it.
    if (WriteGroup* group = WriteGroup::active(); group && group->holds(m_stat.st_dev, m_stat.st_ino)) {
        close();
        group->commit();
        return openAgain(path, reopened);
    }
    // Held from here until the file is written (a new file: until it is
    // renamed over this one), so that two Lorvanes write it in turn.
    switch (lockItself()) {
    case Lock::Taken:
        break;
    case Lock::Busy:
        close();
        return FileError::other(QStringLiteral("Another program is writing this file right now"));
    case Lock::Replaced:
        close();
        if (reopened >= kMaxReopens)
            return FileError::other(QStringLiteral("Another program is writing this file right now"));
        return openAgain(path, reopened + 1);
    }
    // A read-only file of the user's that the open could write anyway (the
    // superuser's) is made writable all the same, as a tagged file always is.
    if ((m_stat.st_mode & S_IWUSR) == 0 && m_stat.st_uid == ::geteuid()
        && ::fchmod(m_fd, (m_stat.st_mode & 07777) | S_IWUSR) == 0)
        m_stat.st_mode |= S_IWUSR;
    const struct stat before = m_stat;
    if (FileError error = FinishInterruptedWrite(m_fd, m_stat, m_target, folderListing)) {
        close();
        return error;
    }
    // A write finished there changed what was read with the open.
    if (m_stat.st_size != before.st_size || m_stat.st_mtim.tv_sec != before.st_mtim.tv_sec
        || m_stat.st_mtim.tv_nsec != before.st_mtim.tv_nsec) {
        m_firstBytes = QByteArray();
        m_lastBytes = QByteArray();
    }
    m_size = m_stat.st_size;
    if (FilesOpenedAhead* ahead = FilesOpenedAhead::active())
        ahead->noteOpened(m_stat.st_dev, m_stat.st_ino);
    return {};
}

void WritableFile::close()
{
    if (m_fd < 0)
        return;
    if (FilesOpenedAhead* ahead = FilesOpenedAhead::active())
        ahead->closeLater(m_fd, std::exchange(m_firstBytes, QByteArray()));
    else
        ::close(m_fd);
    m_fd = -1;
}

FileError WritableFile::readAt(qint64 position, char* buffer, qint64 count)
{
    while (count > 0) {
        const ssize_t n = ::pread(m_fd, buffer, size_t(count), position);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return FileError::system(errno);
        if (n == 0) {
            std::fill(buffer, buffer + count, '\0');
            break;
        }
        buffer += n;
        position += n;
        count -= n;
    }
    return {};
}

FileError WritableFile::writeAt(qint64 position, QByteArrayView bytes)
{
    if (FileError error = WriteAt(m_fd, position, bytes.data(), bytes.size()))
        return error;
    m_size = std::max(m_size, position + bytes.size());
    return {};
}

FileError WritableFile::writeTwoRegions(QByteArrayView head, qint64 tailPosition, QByteArrayView tail)
{
    if (FileError error = writeAt(0, head))
        return error;
    return writeAt(tailPosition, tail);
}

FileError WritableFile::replaceContent(QByteArrayView head, qint64 from, qint64 to, QByteArrayView tail)
{
    // A new file would part the hard links, or take the file from its owner.
    const bool mayKeepOwner = ::geteuid() == 0 || m_stat.st_uid == ::geteuid();
    if (m_stat.st_nlink > 1 || !mayKeepOwner)
        return rewriteInPlace(head, from, to, tail);

    const QByteArray folder = FolderOfPath(m_target);
    WriteGroup* group = WriteGroup::active();
    if (!group || group->firstVisitOf(folder))
        TidyFolder(folder);
    QByteArray temporary = folder + '/' + TemporaryNamePrefix(nameOf(m_target)) + QByteArray(kRandomLength, 'X');
    // Locked while it exists, so that no tidy-up takes it for a leftover.
    const int temporaryFd = CreateLockedFile(temporary, true);
    if (temporaryFd < 0)
        return FileError::system(errno);

    bool keepsOwner = true;
    FileError error = fillTemporary(temporaryFd, head, from, to, tail, keepsOwner);
    if (!error && keepsOwner) {
        // A run's group flushes and renames it together with others; a
        // write on its own is a group of one.
        WriteGroup own;
        WriteGroup& joined = group ? *group : own;
        const qint64 bytes = head.size() + (to - from) + tail.size();
        // The group holds the file's lock until its rename.
        const int locked = std::exchange(m_fd, -1);
        const qsizetype ticket = joined.add({temporaryFd, temporary, m_target, m_stat.st_dev, m_stat.st_ino, bytes,
                                             locked, m_stat.st_size, m_stat.st_mtim});
        close();
        if (group)
            return {};
        own.commit();
        return own.settlement(ticket).error;
    }
    if (error || !keepsOwner)
        ::unlink(temporary.constData());
    ::close(temporaryFd);
    if (!error && !keepsOwner)  // another owner's file must stay that owner's
        return rewriteInPlace(head, from, to, tail);
    close();
    return error;
}

FileError WritableFile::fillTemporary(int temporaryFd, QByteArrayView head, qint64 from, qint64 to,
                                      QByteArrayView tail, bool& keepsOwner)
{
    if (FileError error = writeAll(temporaryFd, head.data(), head.size()))
        return error;
    if (FileError error = copyRegion(m_fd, from, to - from, temporaryFd))
        return error;
    if (FileError error = writeAll(temporaryFd, tail.data(), tail.size()))
        return error;
    struct stat created {};
    if (::fstat(temporaryFd, &created) != 0)
        return FileError::system(errno);
    if ((created.st_uid != m_stat.st_uid || created.st_gid != m_stat.st_gid)
        && ::fchown(temporaryFd, m_stat.st_uid, m_stat.st_gid) != 0) {
        keepsOwner = false;
        return {};
    }
    // After the owner: a change of owner clears the set-id bits.
    if (::fchmod(temporaryFd, m_stat.st_mode & 07777) != 0)
        return FileError::system(errno);
    // After the mode: an ACL sets the group bits of the mode itself.
    CopyExtendedAttributes(m_fd, temporaryFd);
    return {};
}

FileError WritableFile::rewriteInPlace(QByteArrayView head, qint64 from, qint64 to, QByteArrayView tail)
{
    const FileError error = RewriteThroughRecovery(m_fd, m_stat, m_target, head, from, to, tail);
    close();
    return error;
}
