#include "core/filelist/pathparts.h"

#include <QDir>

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
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    return QDir::cleanPath(QDir::currentPath() + u'/' + path);
}
