#include "core/textfiles/textfile.h"

#include <QFile>
#include <QSaveFile>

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileError::system();
    lines = SplitTextLines(QString::fromUtf8(file.readAll()));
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileError::system();
    const QByteArray bytes = JoinTextLines(lines);
    if (file.write(bytes) != bytes.size()) {
        const FileError error = FileError::system();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return FileError::system();
    return FileError::none();
}
