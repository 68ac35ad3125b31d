#include "core/textfiles/textfile.h"

#include "core/textfiles/wholefile.h"

QStringList SplitTextLines(const QString& text)
{
    QStringView body(text);
    if (body.startsWith(QChar(0xFEFF)))
        body = body.mid(1);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i] != u'\n')
            continue;
        qsizetype end = i;
        if (end > start && body[end - 1] == u'\r')
            --end;
        lines.append(body.mid(start, end - start).toString());
        start = i + 1;
    }
    if (start < body.size())
        lines.append(body.mid(start).toString());
    return lines;
}

FileError ReadTextLines(const QString& path, QStringList& lines)
{
    QByteArray bytes;
    if (FileError error = ReadWholeFile(path, bytes))
        return error;
    lines = SplitTextLines(QString::fromUtf8(bytes));
    return FileError::none();
}

QByteArray JoinTextLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

FileError WriteTextLines(const QString& path, const QStringList& lines)
{
    return ReplaceFileContent(path, JoinTextLines(lines));
}
