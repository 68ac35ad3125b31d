#include "core/safety/xattrcopy.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>
#include <sys/xattr.h>

namespace {

/// The attribute names of the file, each ending in a NUL ("" when none).
QByteArray attributeNames(int fd)
{
    // The list may grow between the size query and the read: ask again then.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size <= 0)
            return {};
        QByteArray names(size, '\0');
        const ssize_t got = ::flistxattr(fd, names.data(), size_t(size));
        if (got >= 0) {
            names.truncate(got);
            return names;
        }
        if (errno != ERANGE)
            return {};
    }
    return {};
}

bool readAttribute(int fd, const char* name, QByteArray& value)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
        if (size < 0)
            return false;
        value.resize(size);
        const ssize_t got = ::fgetxattr(fd, name, value.data(), size_t(size));
        if (got >= 0) {
            value.truncate(got);
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
    return false;
}

} // namespace

void CopyExtendedAttributes(int fromFd, int toFd)
{
    const QByteArray names = attributeNames(fromFd);
    QByteArray value;
    for (qsizetype start = 0; start < names.size();) {
        const char* name = names.constData() + start;
        start += qsizetype(std::strlen(name)) + 1;
        if (*name == '\0' || !readAttribute(fromFd, name, value))
            continue;
        [[maybe_unused]] const int kept = ::fsetxattr(toFd, name, value.constData(), size_t(value.size()), 0);
    }
}
