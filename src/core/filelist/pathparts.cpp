#include "core/filelist/pathparts.h"

#include <QDir>
#include <QFile>

#include <climits>
#include <cstdlib>

namespace {

/// The real path of `folder` as the kernel reaches it (every link and ".."
/// resolved), or "" when it cannot be reached or its real name cannot be
/// spelled as text.
QString realFolderOf(const QString& folder)
{
    const QByteArray encoded = QFile::encodeName(folder);
    char resolved[PATH_MAX];
    if (!::realpath(encoded.constData(), resolved))
        return {};
    const QString real = QFile::decodeName(resolved);
    return QFile::encodeName(real) == resolved ? real : QString();
}

} // namespace

QString extractFileName(const QString& filePath)
{
    return filePath.mid(filePath.lastIndexOf(u'/') + 1);
}

QString extractFilePath(const QString& filePath)
{
    return filePath.left(filePath.lastIndexOf(u'/') + 1);
}

QString CleanAbsolutePath(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + u'/' + path;
    // Without "..", cleaning is a matter of text alone.
    if (!absolute.contains(QStringLiteral("..")))
        return QDir::cleanPath(absolute);
    QStringList levels = absolute.split(u'/', Qt::SkipEmptyParts);
    levels.removeAll(QStringLiteral("."));
    const qsizetype lastUp = levels.lastIndexOf(QStringLiteral(".."));
    if (lastUp < 0)
        return u'/' + levels.join(u'/');

    // After a symbolic link, ".." is the parent of the link's target, not
    // the folder the link sits in: cutting the text would name another file.
    // So the part up to the last ".." goes to the kernel; the levels after it
    // keep the names the user gave, links included.
    const QString prefix = u'/' + levels.first(lastUp + 1).join(u'/');
    QString real = realFolderOf(prefix);
    if (real.isEmpty())
        return u'/' + levels.join(u'/'); // unreachable as given: it stays so
    const QStringList rest = levels.sliced(lastUp + 1);
    if (rest.isEmpty())
        return real;
    if (!real.endsWith(u'/'))
        real += u'/';
    return real + rest.join(u'/');
}
