#include "core/safety/sharedfolderlinks.h"

#include "core/text/systempath.h"

#include <QString>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxLinkDepth = 40;  // the kernel's own limit

bool isSharedFolder(const struct stat& folder)
{
    return S_ISDIR(folder.st_mode) && (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
}

} // namespace

bool MayFollowLink(const QByteArray& linkPath, LinkMaker maker)
{
    struct stat link {}, folder {};
    if (::lstat(linkPath.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return true;
    if (::stat(FolderOfPath(linkPath).constData(), &folder) != 0 || !isSharedFolder(folder))
        return true;
    if (link.st_uid == ::geteuid())
        return true;
    return maker == LinkMaker::RunningUserOrFolderOwner && link.st_uid == folder.st_uid;
}

FileError FollowLinks(const QByteArray& path, LinkMaker maker, QByteArray& finalPath)
{
    finalPath.clear();
    QByteArray current = path;
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        struct stat facts {};
        if (::lstat(current.constData(), &facts) != 0 || !S_ISLNK(facts.st_mode)) {
            finalPath = current;
            return {};
        }
        if (!MayFollowLink(current, maker))
            return FileError::refusal(QString::fromLatin1(kForeignLinkMessage));
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(current.constData(), target.data(), size_t(target.size()));
        if (length < 0) {
            finalPath = current;
            return {};
        }
        target.truncate(length);
        current = target.startsWith('/') ? target : FolderOfPath(current) + '/' + target;
    }
    finalPath = path;
    return {};
}
