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
#include <zlib.h>

namespace {

// The copy ends in: the file's path, then six 64-bit numbers (path length,
// device, inode, old size, new size, CRC-32 of the new content), then this
// marker, written last. Copies of the first format have no CRC-32 and end in
// the old marker.
const QByteArray kMarker = QByteArrayLiteral("lorvane-recover2");
const QByteArray kFirstMarker = QByteArrayLiteral("lorvane-recover!");
constexpr qint64 kNumbers = 6;
constexpr qint64 kFirstNumbers = 5;
constexpr qint64 kCrcChunk = 1 << 20;

const QString kForeignCopyMessage = QStringLiteral("A recovery copy made by another user waits for this file");

struct Trailer {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 oldSize = 0;
    qint64 newSize = 0;
    std::optional<quint32> crc;  ///< none in a copy of the first format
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
                                 quint64(trailer.oldSize), quint64(trailer.newSize), quint64(trailer.crc.value_or(0))}) {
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
    if (::fstat(fd, &facts) != 0 || facts.st_size < kMarker.size())
        return false;
    QByteArray marker(kMarker.size(), '\0');
    if (::pread(fd, marker.data(), size_t(marker.size()), facts.st_size - marker.size()) != marker.size())
        return false;
    const qint64 count = marker == kMarker ? kNumbers : marker == kFirstMarker ? kFirstNumbers : 0;
    const qint64 fixed = count * 8 + kMarker.size();
    if (count == 0 || facts.st_size < fixed)
        return false;
    QByteArray tail(fixed, '\0');
    if (::pread(fd, tail.data(), size_t(fixed), facts.st_size - fixed) != fixed)
        return false;
    quint64 numbers[kNumbers] = {};
    for (qint64 i = 0; i < count; ++i)
        numbers[i] = qFromLittleEndian<quint64>(tail.constData() + 8 * i);
    trailer.device = numbers[1];
    trailer.inode = numbers[2];
    trailer.oldSize = qint64(numbers[3]);
    trailer.newSize = qint64(numbers[4]);
    if (count == kNumbers)
        trailer.crc = quint32(numbers[5]);
    const qint64 pathLength = qint64(numbers[0]);
    if (pathLength < 0 || pathLength > 65536 || trailer.newSize < 0 || trailer.oldSize < 0
        || trailer.newSize + pathLength + fixed != facts.st_size)
        return false;
    trailer.target.resize(pathLength);
    return ::pread(fd, trailer.target.data(), size_t(pathLength), trailer.newSize) == pathLength;
}

/// The CRC-32 of the first `count` bytes of the open file; nothing when
/// they cannot be read.
std::optional<quint32> contentCrc(int fd, qint64 count)
{
    uLong crc = ::crc32(0L, Z_NULL, 0);
    QByteArray buffer(int(std::min(count, kCrcChunk)), Qt::Uninitialized);
    for (qint64 position = 0; position < count;) {
        const ssize_t n = ::pread(fd, buffer.data(), size_t(std::min(count - position, kCrcChunk)), position);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(buffer.constData()), uInt(n));
        position += n;
    }
    return quint32(crc);
}

/// True for a complete copy whose content is what it was when it was made
/// (a copy of the first format has no CRC-32 to tell).
bool readWholeCopy(int fd, Trailer& trailer)
{
    return readTrailer(fd, trailer) && (!trailer.crc || contentCrc(fd, trailer.newSize) == trailer.crc);
}

/// True for a file the running user made and only they may change: only
/// such a copy is ever acted on. Anyone may put a file of a copy's name in
/// a folder they share with others, naming any file of the user's.
bool madeByRunningUser(int fd)
{
    struct stat facts {};
    return ::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_uid == ::geteuid()
           && (facts.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

enum class CopyAccess { None, MadeByAnotherUser, InUse, Unreadable, Ready };

/// Opens the recovery copy `name` of the folder `folderFd` (or the path
/// `name` with AT_FDCWD) without following a link, and locks it. Ready gives
/// the descriptor in `fd`; Unreadable leaves the open's error in errno.
CopyAccess openCopy(int folderFd, const char* name, int& fd)
{
    fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return CopyAccess::None;
        // Closed to the user, or a link: the user did not make it.
        if (errno == EACCES || errno == EPERM || errno == ELOOP)
            return CopyAccess::MadeByAnotherUser;
        return CopyAccess::Unreadable;
    }
    CopyAccess access = CopyAccess::Ready;
    struct stat open {}, named {};
    if (!madeByRunningUser(fd))
        access = CopyAccess::MadeByAnotherUser;
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        access = CopyAccess::InUse;
    // Renamed or removed between the open and the lock: not this name's any more.
    else if (::fstat(fd, &open) != 0 || ::fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) != 0
             || open.st_dev != named.st_dev || open.st_ino != named.st_ino)
        access = CopyAccess::None;
    if (access != CopyAccess::Ready) {
        ::close(fd);
        fd = -1;
    }
    return access;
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
                   Trailer& trailer)
{
    if (FileError error = WriteAt(fd, 0, head.data(), head.size()))
        return error;
    if (FileError error = CopyAt(targetFd, from, fd, head.size(), to - from))
        return error;
    if (FileError error = WriteAt(fd, head.size() + (to - from), tail.data(), tail.size()))
        return error;
    if (::fdatasync(fd) != 0)
        return FileError::system(errno);
    const std::optional<quint32> crc = contentCrc(fd, trailer.newSize);
    if (!crc)
        return FileError::system(EIO);
    trailer.crc = crc;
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

/// The recovery copy at `path` for the open file: finished or removed. One
/// another user made is left as it is, and the file is not written.
FileError settleCopyOf(const QByteArray& path, int targetFd, struct stat& facts)
{
    int fd = -1;
    switch (openCopy(AT_FDCWD, path.constData(), fd)) {
    case CopyAccess::None:
        return {};
    case CopyAccess::MadeByAnotherUser:
        return FileError::refusal(kForeignCopyMessage);
    case CopyAccess::InUse:
        return FileError::other(QStringLiteral("Another program is writing this file right now"));
    case CopyAccess::Unreadable:
        return FileError::system(errno);
    case CopyAccess::Ready:
        break;
    }
    Trailer trailer;
    FileError error;
    if (readWholeCopy(fd, trailer) && belongsTo(trailer, facts)) {
        error = applyCopy(fd, trailer, targetFd, facts.st_size);
        if (!error && ::fstat(targetFd, &facts) != 0)
            error = FileError::system(errno);
    }
    if (!error)
        ::unlink(path.constData());
    ::close(fd);
    return error;
}

QByteArray nameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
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

CopySettlement SettleRecoveryCopy(int folderFd, const char* name)
{
    int fd = -1;
    switch (openCopy(folderFd, name, fd)) {
    case CopyAccess::None:
    case CopyAccess::InUse:
    case CopyAccess::Unreadable:
        return CopySettlement::Done;
    case CopyAccess::MadeByAnotherUser:
        return CopySettlement::MadeByAnotherUser;
    case CopyAccess::Ready:
        break;
    }
    Trailer trailer;
    if (!readWholeCopy(fd, trailer)) {
        ::unlinkat(folderFd, name, 0);
        ::close(fd);
        return CopySettlement::Done;
    }
    // A copy lies beside its file: the file is looked for in the same folder
    // only, never through a link, and must be the recorded one.
    const QByteArray targetName = nameOf(trailer.target);
    const int targetFd = targetName.isEmpty() ? -1
        : ::openat(folderFd, targetName.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (targetFd < 0) {
        // Gone: nothing is left to finish. Otherwise (no right to write it
        // now, a drive not mounted) the copy waits for a run that can.
        if (targetName.isEmpty() || errno == ENOENT)
            ::unlinkat(folderFd, name, 0);
        ::close(fd);
        return CopySettlement::Done;
    }
    struct stat facts {};
    bool done = true;
    if (::fstat(targetFd, &facts) == 0 && S_ISREG(facts.st_mode) && belongsTo(trailer, facts))
        done = !applyCopy(fd, trailer, targetFd, facts.st_size);
    ::close(targetFd);
    if (done)
        ::unlinkat(folderFd, name, 0);
    ::close(fd);
    return CopySettlement::Done;
}
