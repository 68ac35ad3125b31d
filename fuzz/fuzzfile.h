#pragma once

// Fuzz targets whose subject reads a file get the input written to one file
// on a memory file system, replaced at every run.
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

inline QString WriteFuzzFile(const uint8_t* data, size_t size, const char* name)
{
    static QTemporaryDir folder(QStringLiteral("/dev/shm/lorvane-fuzz-XXXXXX"));
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}
