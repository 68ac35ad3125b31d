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

#include <QStringList>

/// The input as UTF-8 text cut at its first `count` - 1 line feeds: the
/// parts a target feeds to its subject (missing parts are empty).
inline QStringList FuzzTextParts(const uint8_t* data, size_t size, qsizetype count)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList parts;
    qsizetype start = 0;
    while (parts.size() + 1 < count) {
        const qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            break;
        parts.append(text.sliced(start, end - start));
        start = end + 1;
    }
    parts.append(text.mid(start));
    while (parts.size() < count)
        parts.append(QString());
    return parts;
}

#include "core/patterns/substitutions.h"

/// The most characters `ApplySubstitutions` can make of `length` characters:
/// each pair may put its `to` in place of every `from`. A list whose pairs
/// feed each other grows a value exponentially, as its user asked; targets
/// leave such lists out instead of spending their time and memory on them.
inline qint64 MostSubstitutedLength(qint64 length, const SubstitutionList& list)
{
    for (const Substitution& pair : list) {
        if (pair.from.isEmpty() || pair.to.size() <= pair.from.size())
            continue;
        length *= (pair.to.size() + pair.from.size() - 1) / pair.from.size();
        if (length > (qint64(1) << 40))
            break;
    }
    return length;
}

/// Values longer than this after substitutions are left out (see above).
inline constexpr qint64 kMostFuzzedValueLength = 100000;
