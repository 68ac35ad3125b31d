#pragma once

#include "core/errors/fileerror.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

/// The settings file: sections of "key=value" lines. Sections and keys match
/// without regard to letter case; a value read has its edge blanks dropped;
/// an empty value reads as the caller's default. Writing replaces a key's line
/// in place, adds a new key at the end of its section and a new section at the
/// end of the file, and never deletes anything: every other line of the file,
/// comments and blank lines included, stays as it was.
///
/// Every read and write goes to the current `section`, which stays set until
/// the next caller changes it (one instance is shared by the whole program).
class clsINI {
public:
    QString Filename;
    QString section;

    /// The value of `key` in the current section, or `fallback` when the file
    /// or the key is missing or the value is empty.
    QString OpenINI(const QString& key, const QString& fallback);

    /// Writes `value` under `key` in the current section, creating the file
    /// when it is missing.
    FileError SaveINI(const QString& key, const QString& value);

private:
    /// The file's lines, parsed again only when its size or time changed.
    const QStringList* currentLines();

    QStringList m_lines;
    QString m_cachedFilename;
    QDateTime m_cachedModified;
    qint64 m_cachedSize = -1;
    bool m_cacheValid = false;
};
