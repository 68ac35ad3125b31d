#include "core/tags/id3v1writer.h"

#include "core/tags/clsid3.h"
#include "core/tags/filewriting.h"
#include "core/tags/windows1252.h"

#include <cstring>

int TextToBytes(QStringView text, int maximum, char* destination, bool addZero)
{
    QByteArray bytes = TextToWindows1252(text);
    if (maximum > 0 && bytes.size() > maximum)
        bytes.truncate(maximum);
    std::memcpy(destination, bytes.constData(), size_t(bytes.size()));
    int written = int(bytes.size());
    if (addZero)
        destination[written++] = '\0';
    return written;
}

unsigned char ID3v1TrackByte(const QString& trackNumber)
{
    const QString trimmed = trackNumber.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 3)
        return 0;
    int value = 0;
    for (QChar c : trimmed) {
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value >= 1 && value <= 255 ? static_cast<unsigned char>(value) : 0;
}

QByteArray RenderID3v1(const clsID3& tag)
{
    QByteArray bytes(128, '\0');
    char* out = bytes.data();
    std::memcpy(out, "TAG", 3);
    TextToBytes(tag.Title, 30, out + 3, false);
    TextToBytes(tag.Artist, 30, out + 33, false);
    TextToBytes(tag.Album, 30, out + 63, false);
    TextToBytes(tag.Year, 4, out + 93, false);
    QString comments = tag.Comments;
    comments.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    TextToBytes(comments, 28, out + 97, false);
    out[126] = static_cast<char>(ID3v1TrackByte(tag.TrackNumber));
    out[127] = static_cast<char>(clsID3::GetGenreIndex(tag.Genre));
    return bytes;
}

bool HasID3v1Tag(QByteArrayView last128, qint64 fileSize)
{
    return fileSize >= 128 && last128.size() == 128 && last128.startsWith("TAG");
}

FileError WriteID3v1(const clsID3& tag)
{
    WritableFile file;
    if (FileError error = file.open(tag.Filename()))
        return error;
    qint64 position = file.size();
    if (file.size() >= 128) {
        QByteArray last(128, '\0');
        if (FileError error = file.readAt(file.size() - 128, last.data(), 128))
            return error;
        if (HasID3v1Tag(last, file.size()))
            position = file.size() - 128;
    }
    return file.writeAt(position, RenderID3v1(tag));
}
