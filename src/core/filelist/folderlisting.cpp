#include "core/filelist/folderlisting.h"

#include "core/safety/fdio.h"
#include "core/safety/leftovers.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool endsWithNoCase(const char* name, size_t length, const char* suffix)
{
    const size_t n = std::strlen(suffix);
    if (length < n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        char c = name[length - n + i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != suffix[i])
            return false;
    }
    return true;
}

bool loadableBytes(const char* name)
{
    const size_t length = std::strlen(name);
    return endsWithNoCase(name, length, ".mp3") || endsWithNoCase(name, length, ".m3u")
        || endsWithNoCase(name, length, ".m3u8");
}

enum class EntryKind { Skip, File, Folder };

EntryKind statKind(int folderFd, const char* name, bool follow)
{
    struct stat info;
    if (fstatat(folderFd, name, &info, follow ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
        return EntryKind::Skip;
    if (S_ISREG(info.st_mode))
        return EntryKind::File;
    if (S_ISDIR(info.st_mode))
        return EntryKind::Folder;
    if (S_ISLNK(info.st_mode))
        return loadableBytes(name) && statKind(folderFd, name, true) == EntryKind::File
            ? EntryKind::File : EntryKind::Skip;
    return EntryKind::Skip;
}

EntryKind kindOf(int folderFd, const char* name, unsigned char type)
{
    switch (type) {
    case DT_REG:
        return loadableBytes(name) ? EntryKind::File : EntryKind::Skip;
    case DT_DIR:
        return EntryKind::Folder;
    case DT_LNK:
        // A link to a folder is never followed, so only a loadable name
        // is worth asking where it leads.
        return loadableBytes(name) && statKind(folderFd, name, true) == EntryKind::File
            ? EntryKind::File : EntryKind::Skip;
    case DT_UNKNOWN: {
        const EntryKind kind = statKind(folderFd, name, false);
        return kind == EntryKind::File && !loadableBytes(name) ? EntryKind::Skip : kind;
    }
    default:
        return EntryKind::Skip;  // devices, pipes and sockets hold no MP3 data
    }
}

} // namespace

bool IsLoadableName(QStringView name)
{
    return name.endsWith(u".mp3", Qt::CaseInsensitive) || name.endsWith(u".m3u", Qt::CaseInsensitive)
        || name.endsWith(u".m3u8", Qt::CaseInsensitive);
}

bool FolderNameLess(const QString& a, const QString& b)
{
    // Names are mostly ASCII: compared here with ASCII folding, which is what
    // the full comparison does for them. Any other character (some fold to
    // ASCII letters) sends the pair to the full comparison.
    const char16_t* pa = QStringView(a).utf16();
    const char16_t* pb = QStringView(b).utf16();
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t ca = pa[i];
        const char16_t cb = pb[i];
        if ((ca | cb) >= 0x80) {
            const int order = QString::compare(a, b, Qt::CaseInsensitive);
            return order != 0 ? order < 0 : a < b;
        }
        const char16_t fa = ca >= u'A' && ca <= u'Z' ? char16_t(ca + 32) : ca;
        const char16_t fb = cb >= u'A' && cb <= u'Z' ? char16_t(cb + 32) : cb;
        if (fa != fb)
            return fa < fb;
    }
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

bool ListFolder(const QString& folder, FolderListing& listing, FileError* failure)
{
    listing = FolderListing();
    const int folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        if (failure)
            *failure = FileError::system(errno);
        return false;
    }
    const int readError = ForEachFolderEntry(folderFd, [&](const char* name, unsigned char type) {
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            return true;
        if (TidyLeftover(folderFd, name))
            listing.foreignRecoveryCopies.append(QString::fromUtf8(name));
        const EntryKind kind = kindOf(folderFd, name, type);
        if (kind == EntryKind::Skip)
            return true;
        // A name may begin with the bytes of a byte order mark: keep them.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString decoded = utf8.decode(QByteArrayView(name, qsizetype(std::strlen(name))));
        if (utf8.hasError())
            listing.undecodable.append(decoded);
        else
            (kind == EntryKind::File ? listing.files : listing.folders).append(decoded);
        return true;
    });
    ::close(folderFd);
    if (readError != 0) {
        if (failure)
            *failure = FileError::system(readError);
        return false;
    }
    std::sort(listing.files.begin(), listing.files.end(), FolderNameLess);
    std::sort(listing.folders.begin(), listing.folders.end(), FolderNameLess);
    return true;
}
