#include "core/export/exportfile.h"

#include "core/export/exportline.h"
#include "core/tags/clsid3.h"

#include <QSaveFile>

QStringList ExportItemKeys(bool selectedOnly, const QStringList& selectedKeysInDisplayOrder,
                           const QStringList& allKeysInAddingOrder)
{
    return selectedOnly ? selectedKeysInDisplayOrder : allKeysInAddingOrder;
}

QString WithTxtExtension(const QString& fileName)
{
    if (fileName.right(4).toLower() == u".txt")
        return fileName;
    return fileName + QStringLiteral(".txt");
}

FileError WriteExportFile(const QString& path, const QString& pattern, const QList<const clsID3*>& files)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileError::system();
    // Written as it is built: a long list never sits in memory twice.
    QByteArray bytes;
    for (const clsID3* tag : files) {
        bytes = ExportLine(pattern, *tag).toUtf8();
        bytes += "\r\n";
        if (file.write(bytes) != bytes.size()) {
            const FileError error = FileError::system();
            file.cancelWriting();
            return error;
        }
    }
    if (!file.commit())
        return FileError::system();
    return FileError::none();
}
