#include "core/tags/id3v1writer.h"

#include "core/tags/clsid3.h"
#include "core/tags/filewriting.h"
#include "core/tags/id3v2framevalue.h"

#include <cstring>

namespace {

// Punctuation that typed and pasted texts often hold but ISO-8859-1 lacks,
// with the plain ASCII that readers of the old tag show instead.
const char* AsciiStandIn(char16_t c)
{
    switch (c) {
    case u'\u2010': case u'\u2011': case u'\u2012': case u'\u2013':
    case u'\u2014': case u'\u2015': case u'\u2212':
        return "-";
    case u'\u2018': case u'\u2019': case u'\u201A': case u'\u201B': case u'\u2032':
        return "'";
    case u'\u201C': case u'\u201D': case u'\u201E': case u'\u201F': case u'\u2033':
        return "\"";
    case u'\u2026':
        return "...";
    case u'\u2039':
        return "<";
    case u'\u203A':
        return ">";
    case u'\u2022':
        return "*";
    case u'\u2044':
        return "/";
    default:
        return nullptr;
    }
}

} // namespace

QByteArray TextToID3v1Bytes(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // The C1 controls are ISO-8859-1 code points but no reader shows them.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes += char(c);
        } else if (const char* standIn = AsciiStandIn(c)) {
            bytes += standIn;
        } else {
            // One "?" for a character outside the basic plane, not two.
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            bytes += '?';
        }
    }
    return bytes;
}

int TextToBytes(QStringView text, int maximum, char* destination, bool addZero)
{
    QByteArray bytes = TextToID3v1Bytes(text);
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
    // "3/12" and "03/12" are how most taggers store a track of a count: the
    // number before the slash is the track.
    const QString trimmed = trackNumber.trimmed();
    const qsizetype slash = trimmed.indexOf(u'/');
    const QStringView number = QStringView(trimmed).left(slash < 0 ? trimmed.size() : slash).trimmed();
    if (number.isEmpty() || number.size() > 3)
        return 0;
    int value = 0;
    for (QChar c : number) {
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value >= 1 && value <= 255 ? static_cast<unsigned char>(value) : 0;
}

unsigned char ID3v1GenreByte(const QString& genre)
{
    // The genre as the ID3v2 frame of this text reads: "17" and "(31)" are
    // numbers of the list, not names.
    return static_cast<unsigned char>(clsID3::GetGenreIndex(ParseGenre(genre)));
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
    out[127] = static_cast<char>(ID3v1GenreByte(tag.Genre));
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
