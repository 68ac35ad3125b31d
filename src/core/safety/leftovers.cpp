#include "core/safety/leftovers.h"

#include "core/safety/recoverycopy.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kRandomLength = 6;  // the "XXXXXX" of mkostemp

bool startsWith(const char* name, size_t length, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    return length >= n && std::memcmp(name, prefix, n) == 0;
}

/// True while `path` still names the file open as `fd`.
bool stillNamed(int fd, const QByteArray& path)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev
        && open.st_ino == named.st_ino;
}

bool tidyUnlessHeld(int folderFd, const char* name);

} // namespace

bool IsLeftoverName(const char* name)
{
    if (name[0] != '.')
        return false;
    const size_t length = std::strlen(name);
    const size_t marker = std::strlen(kRewriteMarker);
    if (length >= 1 + marker + kRandomLength
        && std::memcmp(name + length - kRandomLength - marker, kRewriteMarker, marker) == 0)
        return true;
    if (startsWith(name, length, kMovePrefix))
        return length == std::strlen(kMovePrefix) + kRandomLength;
    return startsWith(name, length, kRecoveryPrefix);
}

bool IsRecoveryName(const char* name)
{
    return startsWith(name, std::strlen(name), kRecoveryPrefix);
}

int CreateLockedFile(QByteArray& path, bool randomName)
{
    const QByteArray pattern = path;
    for (int attempt = 0; attempt < 8; ++attempt) {
        path = pattern;
        const int fd = randomName ? ::mkostemp(path.data(), O_CLOEXEC)
                                  : ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return -1;
        // A tidy-up of another run may have taken the new, unlocked file for
        // a leftover between its creation and the lock: then start again.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, path))
            return fd;
        ::close(fd);
    }
    errno = EBUSY;
    return -1;
}

bool TidyLeftover(int folderFd, const char* name)
{
    if (!IsLeftoverName(name))
        return false;
    // Called between the reads of a folder listing, which tells its end from
    // an error by errno: leave errno as it was.
    const int savedErrno = errno;
    const bool leftAlone = tidyUnlessHeld(folderFd, name);
    errno = savedErrno;
    return leftAlone;
}

namespace {

bool tidyUnlessHeld(int folderFd, const char* name)
{
    if (IsRecoveryName(name))
        return SettleRecoveryCopy(folderFd, name) == CopySettlement::MadeByAnotherUser;
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat facts {};
    // A held lock means a run is using the file right now.
    if (::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat named {};
        if (::fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == facts.st_dev
            && named.st_ino == facts.st_ino)
            ::unlinkat(folderFd, name, 0);
    }
    ::close(fd);
    return false;
}

} // namespace

void TidyFolder(const QByteArray& folder)
{
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing))
        TidyLeftover(::dirfd(listing), entry->d_name);
    ::closedir(listing);
}
