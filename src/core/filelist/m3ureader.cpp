#include "core/filelist/m3ureader.h"

#include "core/filelist/pathparts.h"
#include "core/tags/tagfilereader.h"
#include "core/tags/windows1252.h"

#include <QStringDecoder>
#include <QUrl>

namespace {

QString decodePlaylist(const QByteArray& text)
{
    QByteArrayView bytes(text);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(bytes);
    if (!utf8.hasError())
        return decoded;
    return Windows1252ToText(bytes);
}

bool hasDrive(const QString& line)
{
    return line.size() >= 3 && line[0].isLetter() && line[0].unicode() < 128 && line[1] == u':'
        && (line[2] == u'\\' || line[2] == u'/');
}

// The path a line names, or "" when it can name no file here.
QString entryOf(const QString& line, const QString& baseFolder)
{
    if (line.isEmpty() || hasDrive(line))
        return {};
    if (line.startsWith(QStringLiteral("file://"), Qt::CaseInsensitive))
        return QUrl(line).toLocalFile();
    if (line.contains(QStringLiteral("://")))
        return {};
    if (line.startsWith(u'/'))
        return line;
    QString relative = line;
    relative.replace(u'\\', u'/');
    return baseFolder.endsWith(u'/') ? baseFolder + relative : baseFolder + u'/' + relative;
}

} // namespace

QStringList M3UEntries(const QByteArray& text, const QString& baseFolder, QList<qsizetype>* rejectedLines)
{
    QStringList lines = decodePlaylist(text).split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);

    QStringList entries;
    const bool extended = !lines.isEmpty() && lines.first() == u"#EXTM3U";
    for (qsizetype i = extended ? 1 : 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (extended && line.startsWith(QStringLiteral("#EXTINF")))
            continue;
        const QString entry = entryOf(line, baseFolder);
        // The system would end the name at the NUL and reach another file.
        if (entry.contains(QChar(0))) {
            if (rejectedLines)
                rejectedLines->append(i + 1);
            continue;
        }
        if (!entry.isEmpty())
            entries.append(entry);
    }
    return entries;
}

QStringList ReadM3U(const QString& path, FileError* failure, QList<qsizetype>* rejectedLines)
{
    const TagFileReader file(path);
    QByteArray text(file.isOpen() ? file.size() : 0, Qt::Uninitialized);
    // A playlist that shrank meanwhile gives what it still holds.
    text.truncate(file.readAt(0, text.data(), text.size()));
    if (!file.isOpen() || file.error() != 0) {
        if (failure)
            *failure = FileError::system(file.error());
        return {};
    }
    return M3UEntries(text, extractFilePath(CleanAbsolutePath(path)), rejectedLines);
}
