#include "core/safety/recoverycopy.h"

#include "core/text/systempath.h"
#include "core/safety/fdio.h"
#include "core/safety/leftovers.h"
#include "core/safety/writegroup.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The copy ends in: the file's path, then five 64-bit numbers (path length,
// device, inode, old size, new size), then this marker, written last.
const QByteArray kMarker = QByteArrayLiteral("lorvane-recover!");
constexpr qint64 kNumbers = 5;

struct Trailer {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 oldSize = 0;
    qint64 newSize = 0;
    QByteArray target;
};

QByteArray& spareFolder()
{
    static QByteArray folder;
    return folder;
}

QByteArray recoveryName(const struct stat& facts)
{
    return kRecoveryPrefix + QByteArray::number(quint64(facts.st_dev), 16) + '-'
           + QByteArray::number(quint64(facts.st_ino), 16);
}

QByteArray encodeTrailer(const Trailer& trailer)
{
    QByteArray bytes = trailer.target;
    for (const quint64 number : {quint64(trailer.target.size()), trailer.device, trailer.inode,
                                 quint64(trailer.oldSize), quint64(trailer.newSize)}) {
        char little[8];
        qToLittleEndian(number, little);
        bytes.append(little, 8);
    }
    return bytes + kMarker;
}

/// False for a copy that was cut short (no marker, or sizes that disagree).
bool readTrailer(int fd, Trailer& trailer)
{
    struct stat facts {};
    const qint64 fixed = kNumbers * 8 + kMarker.size();
    if (::fstat(fd, &facts) != 0 || facts.st_size < fixed)
        return false;
    QByteArray tail(fixed, '\0');
    if (::pread(fd, tail.data(), size_t(fixed), facts.st_size - fixed) != fixed || !tail.endsWith(kMarker))
        return false;
    quint64 numbers[kNumbers];
    for (qint64 i = 0; i < kNumbers; ++i)
        numbers[i] = qFromLittleEndian<quint64>(tail.constData() + 8 * i);
    trailer.device = numbers[1];
    trailer.inode = numbers[2];
    trailer.oldSize = qint64(numbers[3]);
    trailer.newSize = qint64(numbers[4]);
    const qint64 pathLength = qint64(numbers[0]);
    if (pathLength < 0 || pathLength > 65536 || trailer.newSize < 0 || trailer.oldSize < 0
        || trailer.newSize + pathLength + fixed != facts.st_size)
        return false;
    trailer.target.resize(pathLength);
    return ::pread(fd, trailer.target.data(), size_t(pathLength), trailer.newSize) == pathLength;
}

/// True when the copy belongs to this file in the state a cut-short write
/// leaves it: the same inode, the size between the old and the new one.
bool belongsTo(const Trailer& trailer, const struct stat& facts)
{
    return trailer.device == quint64(facts.st_dev) && trailer.inode == quint64(facts.st_ino)
           && facts.st_size >= std::min(trailer.oldSize, trailer.newSize)
           && facts.st_size <= std::max(trailer.oldSize, trailer.newSize);
}

/// Gives the file its new size before any of its bytes change. Where the
/// file system cannot reserve room, the new bytes past the old end are
/// written instead, which touches nothing the file held. On failure the file
/// is cut back to `currentSize`.
FileError reserveRoom(int targetFd, qint64 currentSize, qint64 newSize, int recoveryFd)
{
    if (newSize <= currentSize)
        return {};
    int error = 0;
    while (::fallocate(targetFd, 0, currentSize, newSize - currentSize) != 0) {
        error = errno;
        if (error != EINTR)
            break;
        error = 0;
    }
    if (error == EOPNOTSUPP || error == ENOSYS || error == EINVAL) {
        const FileError failure = CopyAt(recoveryFd, currentSize, targetFd, currentSize, newSize - currentSize);
        error = failure ? (failure.kind == FileError::Kind::System ? failure.systemCode : EIO) : 0;
    }
    if (error == 0)
        return {};
    [[maybe_unused]] const int cut = ::ftruncate(targetFd, currentSize);
    return FileError::system(error);
}

/// Copies the new content from the recovery copy into the file and flushes it.
FileError applyCopy(int recoveryFd, const Trailer& trailer, int targetFd, qint64 currentSize)
{
    if (FileError error = reserveRoom(targetFd, currentSize, trailer.newSize, recoveryFd))
        return error;
    if (FileError error = CopyAt(recoveryFd, 0, targetFd, 0, trailer.newSize))
        return error;
    if (currentSize > trailer.newSize && ::ftruncate(targetFd, trailer.newSize) != 0)
        return FileError::system(errno);
    if (::fdatasync(targetFd) != 0)
        return FileError::system(errno);
    return {};
}

/// Writes the new content and then the marker, each flushed, so that a copy
/// with its marker is whole even after a power cut.
FileError fillCopy(int fd, int targetFd, QByteArrayView head, qint64 from, qint64 to, QByteArrayView tail,
                   const Trailer& trailer)
{
    if (FileError error = WriteAt(fd, 0, head.data(), head.size()))
        return error;
    if (FileError error = CopyAt(targetFd, from, fd, head.size(), to - from))
        return error;
    if (FileError error = WriteAt(fd, head.size() + (to - from), tail.data(), tail.size()))
        return error;
    if (::fdatasync(fd) != 0)
        return FileError::system(errno);
    const QByteArray end = encodeTrailer(trailer);
    if (FileError error = WriteAt(fd, trailer.newSize, end.constData(), end.size()))
        return error;
    if (::fdatasync(fd) != 0)
        return FileError::system(errno);
    return {};
}

/// False when `folder` need not be searched for a copy of the file about to
/// be written. A run lists each folder once, at its first write there,
/// instead of looking for a copy at every file: copies left by an earlier
/// run that was cut short are there from the start, and a copy this run
/// makes is noted as it is made (see `createCopy`). Without a run, always true.
/// `listing` is a listing of the folder already made for the run.
bool mayHoldRecoveryCopy(const QByteArray& folder, std::optional<bool> listing = std::nullopt)
{
    WriteGroup* group = WriteGroup::active();
    if (!group)
        return true;
    if (const std::optional<bool> known = group->recoveryCopiesIn(folder))
        return *known;
    const bool mayHoldSome = listing ? *listing : FolderMayHoldRecoveryCopy(folder);
    group->noteRecoveryCopiesIn(folder, mayHoldSome);
    return mayHoldSome;
}

/// Tells the run in progress that a copy was made at `path`: a later write
/// there must look for it again.
void noteCopyMade(const QByteArray& path)
{
    if (WriteGroup* group = WriteGroup::active())
        group->noteRecoveryCopiesIn(FolderOfPath(path), true);
}

bool placeRefused(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

/// Creates the locked recovery copy for the file beside it, or in the spare
/// folder when its folder refuses; gives its path in `path`.
int createCopy(const QByteArray& targetPath, const struct stat& facts, QByteArray& path)
{
    const QByteArray name = recoveryName(facts);
    path = FolderOfPath(targetPath) + '/' + name;
    int fd = CreateLockedFile(path, false);
    if (fd >= 0)
        noteCopyMade(path);
    if (fd >= 0 || !placeRefused(errno) || spareFolder().isEmpty())
        return fd;
    const int refusal = errno;
    if (!QDir().mkpath(QFile::decodeName(spareFolder()))) {
        errno = refusal;
        return -1;
    }
    path = spareFolder() + '/' + name;
    fd = CreateLockedFile(path, false);
    if (fd >= 0)
        noteCopyMade(path);
    if (fd < 0 && errno == ENOENT)
        errno = refusal;
    return fd;
}

/// The recovery copy at `path` for the open file: finished or removed.
FileError settleCopyOf(const QByteArray& path, int targetFd, struct stat& facts)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return FileError::other(QStringLiteral("Another program is writing this file right now"));
    }
    Trailer trailer;
    FileError error;
    if (readTrailer(fd, trailer) && belongsTo(trailer, facts)) {
        error = applyCopy(fd, trailer, targetFd, facts.st_size);
        if (!error && ::fstat(targetFd, &facts) != 0)
            error = FileError::system(errno);
    }
    if (!error)
        ::unlink(path.constData());
    ::close(fd);
    return error;
}

} // namespace

bool FolderMayHoldRecoveryCopy(const QByteArray& folder)
{
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return errno != ENOENT;
    bool found = false;
    const int readError = ForEachFolderEntry(folderFd, [&found](const char* name, unsigned char) {
        found = IsRecoveryName(name);
        return !found;
    });
    ::close(folderFd);
    return found || readError != 0;
}

void SetSpareRecoveryFolder(const QString& folder)
{
    spareFolder() = QFile::encodeName(folder);
    while (spareFolder().size() > 1 && spareFolder().endsWith('/'))
        spareFolder().chop(1);
}

FileError RewriteThroughRecovery(int targetFd, const struct stat& facts, const QByteArray& targetPath,
                                 QByteArrayView head, qint64 from, qint64 to, QByteArrayView tail)
{
    QByteArray path;
    const int fd = createCopy(targetPath, facts, path);
    if (fd < 0)
        return FileError::system(errno);
    Trailer trailer;
    trailer.device = quint64(facts.st_dev);
    trailer.inode = quint64(facts.st_ino);
    trailer.oldSize = facts.st_size;
    trailer.newSize = head.size() + (to - from) + tail.size();
    trailer.target = targetPath;
    // Until the copy is complete and the room reserved, the file is untouched:
    // a failure there leaves it as it was, and the copy goes.
    FileError error = fillCopy(fd, targetFd, head, from, to, tail, trailer);
    if (!error)
        error = reserveRoom(targetFd, facts.st_size, trailer.newSize, fd);
    if (error) {
        ::unlink(path.constData());
        ::close(fd);
        return error;
    }
    // From here on the complete copy stays until the file holds it. The file
    // has its new size when it grows (reserved), its old one when it shrinks.
    error = applyCopy(fd, trailer, targetFd, std::max<qint64>(facts.st_size, trailer.newSize));
    if (!error)
        ::unlink(path.constData());
    ::close(fd);
    return error;
}

FileError FinishInterruptedWrite(int targetFd, struct stat& facts, const QByteArray& targetPath,
                                 std::optional<bool> folderListing)
{
    const QByteArray folder = FolderOfPath(targetPath);
    const bool besideIt = mayHoldRecoveryCopy(folder, folderListing);
    const bool inSpareFolder = !spareFolder().isEmpty() && mayHoldRecoveryCopy(spareFolder());
    if (!besideIt && !inSpareFolder)
        return {};
    const QByteArray name = recoveryName(facts);
    if (besideIt)
        if (FileError error = settleCopyOf(folder + '/' + name, targetFd, facts))
            return error;
    if (!inSpareFolder)
        return {};
    return settleCopyOf(spareFolder() + '/' + name, targetFd, facts);
}

void SettleRecoveryCopy(int folderFd, const char* name, int fd)
{
    Trailer trailer;
    if (!readTrailer(fd, trailer)) {
        ::unlinkat(folderFd, name, 0);
        return;
    }
    const int targetFd = ::open(trailer.target.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (targetFd < 0) {
        // Gone: nothing is left to finish. Otherwise (no right to write it
        // now, a drive not mounted) the copy waits for a run that can.
        if (errno == ENOENT)
            ::unlinkat(folderFd, name, 0);
        return;
    }
    struct stat facts {};
    bool done = true;
    if (::fstat(targetFd, &facts) == 0 && belongsTo(trailer, facts))
        done = !applyCopy(fd, trailer, targetFd, facts.st_size);
    ::close(targetFd);
    if (done)
        ::unlinkat(folderFd, name, 0);
}
