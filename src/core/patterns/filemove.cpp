#include "core/patterns/filemove.h"

#include "core/safety/leftovers.h"
#include "core/safety/xattrcopy.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

QString folderOf(const QString& path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}

/// A name in `folder` for an entry that lives there only for a moment. It
/// never ends in ".mp3", so a load that runs meanwhile does not pick it up.
QString temporaryNameIn(const QString& folder, QStringView purpose)
{
    const quint64 token = QRandomGenerator::global()->generate64();
    return folder + QStringLiteral(".lorvane-") + purpose.toString() + u'-' + QString::number(token, 36);
}

bool sameEntry(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool flagRefused(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

bool linkRefused(int error)
{
    // EPERM: no hard links on this file system (or a folder, or a link the
    // kernel's link protection refuses); EMLINK: the link count is full.
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK;
}

FileError linkThenUnlink(const QByteArray& from, const QByteArray& to, bool& refused)
{
    refused = false;
    if (::link(from.constData(), to.constData()) != 0) {
        const int error = errno;
        refused = linkRefused(error);
        return FileError::system(error);
    }
    if (::unlink(from.constData()) != 0) {
        const int error = errno;
        ::unlink(to.constData()); // the file must not end up under two names
        return FileError::system(error);
    }
    return FileError::none();
}

FileError checkThenRename(const QByteArray& from, const QByteArray& to)
{
    struct stat target {};
    if (::lstat(to.constData(), &target) == 0)
        return FileError::system(EEXIST);
    if (errno != ENOENT)
        return FileError::system(errno);
    if (::rename(from.constData(), to.constData()) != 0)
        return FileError::system(errno);
    return FileError::none();
}

bool writeAll(int fd, const char* data, ssize_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

/// Copies the bytes, the permissions, the extended attributes (ACLs among
/// them) and the times of `source` into `target` and flushes them to the disk.
FileError copyContents(int source, int target, const struct stat& facts)
{
    constexpr ssize_t kChunk = 1 << 20;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(source, buffer.data(), kChunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return FileError::system(errno);
        }
        if (got == 0)
            break;
        if (!writeAll(target, buffer.constData(), got))
            return FileError::system(errno);
    }
    // Ownership can only be kept by a privileged user; the copy belongs to
    // the mover otherwise, as with any copy.
    [[maybe_unused]] const int ownerKept = ::fchown(target, facts.st_uid, facts.st_gid);
    if (::fchmod(target, facts.st_mode & 07777) != 0)
        return FileError::system(errno);
    // After the mode: an ACL sets the group bits of the mode itself.
    CopyExtendedAttributes(source, target);
    const struct timespec times[2] = {facts.st_atim, facts.st_mtim};
    if (::futimens(target, times) != 0)
        return FileError::system(errno);
    if (::fsync(target) != 0)
        return FileError::system(errno);
    return FileError::none();
}

/// Makes the entry just placed in `folder` survive a crash before the source
/// is removed.
void flushFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

/// Copies `from` to a new temporary file in `folder`; gives its path and its
/// descriptor, which holds the file's lock until the caller closes it.
FileError copyToTemporary(const QString& from, const QString& folder, QString& temporary, int& target)
{
    struct stat facts {};
    if (::lstat(native(from).constData(), &facts) != 0)
        return FileError::system(errno);
    // Only a plain file is copied; a link or anything else cannot be moved
    // between file systems this way.
    if (!S_ISREG(facts.st_mode))
        return FileError::system(EXDEV);
    const int source = ::open(native(from).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (source < 0)
        return FileError::system(errno);
    if (::fstat(source, &facts) != 0) {
        const int error = errno;
        ::close(source);
        return FileError::system(error);
    }
    // Copies that killed moves left here go first: nobody holds them.
    TidyFolder(native(folder.isEmpty() ? QStringLiteral(".") : folder));
    QByteArray pattern = native(folder) + kMovePrefix + "XXXXXX";
    target = CreateLockedFile(pattern, true);
    if (target < 0) {
        const int error = errno;
        ::close(source);
        return FileError::system(error);
    }
    temporary = QFile::decodeName(pattern);
    FileError failure = copyContents(source, target, facts);
    ::close(source);
    if (failure) {
        ::unlink(pattern.constData());
        ::close(target);
        target = -1;
    }
    return failure;
}

} // namespace

FileError RenameNoReplace(const QString& from, const QString& to, NoReplaceMethod first)
{
    const QByteArray source = native(from);
    const QByteArray target = native(to);
    if (first == NoReplaceMethod::RenameNoReplace) {
        if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
            return FileError::none();
        const int error = errno;
        if (!flagRefused(error))
            return FileError::system(error);
        first = NoReplaceMethod::LinkUnlink;
    }
    if (first == NoReplaceMethod::LinkUnlink) {
        bool refused = false;
        const FileError failure = linkThenUnlink(source, target, refused);
        if (!refused)
            return failure;
    }
    return checkThenRename(source, target);
}

FileError RenameCaseOnly(const QString& from, const QString& to)
{
    const QString folder = folderOf(from);
    QString temporary;
    FileError failure;
    for (int attempt = 0; attempt < 8; ++attempt) {
        temporary = temporaryNameIn(folder, u"case");
        failure = RenameNoReplace(from, temporary);
        if (failure.ok() || failure.systemCode != EEXIST)
            break;
    }
    if (failure)
        return failure;
    failure = RenameNoReplace(temporary, to);
    if (failure)
        RenameNoReplace(temporary, from); // back to where it was
    return failure;
}

FileError CopyThenRemove(const QString& from, const QString& to)
{
    QString temporary;
    int locked = -1;
    FileError failure = copyToTemporary(from, folderOf(to), temporary, locked);
    if (failure)
        return failure;
    failure = RenameNoReplace(temporary, to);
    if (failure)
        QFile::remove(temporary);
    ::close(locked);
    if (failure)
        return failure;
    flushFolder(folderOf(to));
    if (::unlink(native(from).constData()) != 0) {
        // The source stays, so the copy goes: the file is in one place only.
        failure = FileError::system(errno);
        ::unlink(native(to).constData());
        return failure;
    }
    return FileError::none();
}

FileError MoveFileNoReplace(const QString& from, const QString& to)
{
    if (from == to) {
        struct stat facts {};
        if (::lstat(native(from).constData(), &facts) != 0)
            return FileError::system(errno);
        return FileError::none();
    }
    const FileError failure = RenameNoReplace(from, to);
    if (failure.ok() || failure.kind != FileError::Kind::System)
        return failure;
    if (failure.systemCode == EXDEV)
        return CopyThenRemove(from, to);
    if (failure.systemCode == EEXIST && QString::compare(from, to, Qt::CaseInsensitive) == 0) {
        struct stat source {}, target {};
        if (::stat(native(from).constData(), &source) == 0 && ::stat(native(to).constData(), &target) == 0
            && sameEntry(source, target))
            return RenameCaseOnly(from, to);
    }
    return failure;
}
