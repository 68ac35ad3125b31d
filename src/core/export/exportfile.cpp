/*
 * Chooses the files and the file name of an export, then writes it through a FileReplacement that
 * is committed only after every line has been written.
 */
#include "core/export/exportfile.h"

#include "core/export/exportline.h"
#include "core/tags/clsid3.h"
#include "core/textfiles/wholefile.h"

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
    FileReplacement file;
    // When opening or any write fails, the function returns before commit, so whatever stood at
    // the path is not replaced.
    if (FileError error = file.open(path))
        return error;
    // Written as it is built: a long list never sits in memory twice.
    QByteArray bytes;
    for (const clsID3* tag : files) {
        bytes = ExportLine(pattern, *tag).toUtf8();
        bytes += "\r\n";
        if (FileError error = file.write(bytes))
            return error;
    }
    return file.commit();
}
