#include "core/patternstore/patternsfile.h"

#include "core/textfiles/textfile.h"

#include <QDir>
#include <QFile>

QString PatternsFilePath(const QString& programFolder)
{
    return QDir(programFolder).filePath(kPatternsFileName);
}

QStringList ReadPatternList(const QString& path, FileError* error)
{
    FileError failure;
    QStringList lines;
    QFile file(path);
    if (!file.exists()) {
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            failure = FileError::system();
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
