/*
 * Keeps a pattern list in a text file inside the program folder. ReadPatternList loads it line by
 * line and creates an empty file when none exists. WritePatternList saves the non-empty patterns,
 * one per line. Reading always returns at least one entry.
 */
#include "core/patternstore/patternsfile.h"

#include "core/textfiles/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

QString PatternsFilePath(const QString& programFolder)
{
    return QDir(programFolder).filePath(kPatternsFileName);
}

namespace {

FileError createEmptyFile(const QString& path)
{
    // O_EXCL makes this fail with EEXIST, instead of opening the file, when one appears after the
    // exists check.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        return FileError::system(errno);
    ::close(fd);
    return {};
}

} // namespace

QStringList ReadPatternList(const QString& path, FileError* error)
{
    FileError failure;
    QStringList lines;
    if (!QFileInfo::exists(path)) {
        failure = createEmptyFile(path);
    } else {
        failure = ReadTextLines(path, lines);
    }
    if (error)
        *error = failure;
    if (lines.isEmpty())
        lines.append(QString());
    return lines;
}

FileError WritePatternList(const QString& path, const QStringList& patterns)
{
    QStringList lines;
    lines.reserve(patterns.size());
    for (const QString& pattern : patterns) {
        if (pattern.isEmpty())
            continue;
        QString line = pattern;
        // CR LF is replaced first, so it becomes one space rather than two.
        line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        line.replace(u'\r', u' ');
        line.replace(u'\n', u' ');
        lines.append(line);
    }
    return WriteTextLines(path, lines);
}

bool PatternListContains(const QStringList& patterns, const QString& text)
{
    return patterns.contains(text, Qt::CaseInsensitive);
}
