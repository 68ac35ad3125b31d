#include "cli/formatters.h"

#include "core/tags/mpeginfotext.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

QString jsonLine(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n';
}

// Tag texts may hold line breaks; a text line stays one line.
QString oneLine(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 32)
            c = u' ';
    return text;
}

constexpr char kHexDigits[] = "0123456789abcdef";

char* writeUnicodeEscape(char* cursor, char16_t unit)
{
    *cursor++ = '\\';
    *cursor++ = 'u';
    for (int shift = 12; shift >= 0; shift -= 4)
        *cursor++ = kHexDigits[(unit >> shift) & 0xF];
    return cursor;
}

char escapeLetter(char16_t unit)
{
    switch (unit) {
    case u'"': return '"';
    case u'\\': return '\\';
    case u'\b': return 'b';
    case u'\f': return 'f';
    case u'\n': return 'n';
    case u'\r': return 'r';
    case u'\t': return 't';
    default: return 0;
    }
}

char* writeAscii(char* cursor, char16_t unit)
{
    if (unit >= 0x20 && unit != u'"' && unit != u'\\') {
        *cursor++ = char(unit);
        return cursor;
    }
    if (const char letter = escapeLetter(unit)) {
        *cursor++ = '\\';
        *cursor++ = letter;
        return cursor;
    }
    return writeUnicodeEscape(cursor, unit);
}

} // namespace

void AppendJsonString(QByteArray& out, QStringView text)
{
    // Room for the worst case (every unit a six-byte escape) is taken first,
    // so the loop writes through a plain pointer.
    const qsizetype start = out.size();
    out.resize(start + 2 + 6 * text.size());
    char* cursor = out.data() + start;
    *cursor++ = '"';
    const char16_t* unit = text.utf16();
    const char16_t* const end = unit + text.size();
    while (unit != end) {
        const char16_t c = *unit++;
        if (c < 0x80) {
            cursor = writeAscii(cursor, c);
        } else if (c < 0x800) {
            *cursor++ = char(0xC0 | (c >> 6));
            *cursor++ = char(0x80 | (c & 0x3F));
        } else if (!QChar::isSurrogate(c)) {
            *cursor++ = char(0xE0 | (c >> 12));
            *cursor++ = char(0x80 | ((c >> 6) & 0x3F));
            *cursor++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && unit != end && QChar::isLowSurrogate(*unit)) {
            const char32_t code = QChar::surrogateToUcs4(c, *unit++);
            *cursor++ = char(0xF0 | (code >> 18));
            *cursor++ = char(0x80 | ((code >> 12) & 0x3F));
            *cursor++ = char(0x80 | ((code >> 6) & 0x3F));
            *cursor++ = char(0x80 | (code & 0x3F));
        } else {
            // A lone surrogate has no UTF-8 form: it stays an escape.
            cursor = writeUnicodeEscape(cursor, c);
        }
    }
    *cursor++ = '"';
    out.resize(cursor - out.constData());
}

void AppendTagsJsonLine(QByteArray& out, const clsID3& tags)
{
    const std::pair<const char*, const QString*> fields[] = {
        {"{\"path\":", &tags.Filename()},
        {",\"artist\":", &tags.Artist},
        {",\"title\":", &tags.Title},
        {",\"album\":", &tags.Album},
        {",\"year\":", &tags.Year},
        {",\"track_number\":", &tags.TrackNumber},
        {",\"comments\":", &tags.Comments},
        {",\"genre\":", &tags.Genre},
        {",\"composer\":", &tags.Composer},
        {",\"original_artist\":", &tags.OriginalArtist},
        {",\"copyright\":", &tags.Copyright},
        {",\"encoded_by\":", &tags.EncodedBy},
    };
    for (const auto& [key, value] : fields) {
        out.append(key);
        AppendJsonString(out, *value);
    }
    out.append("}\n", 2);
}

QString TagsTextLine(const clsID3& tags)
{
    const std::pair<const char16_t*, const QString*> fields[] = {
        {u"artist", &tags.Artist},  {u"title", &tags.Title},         {u"album", &tags.Album},
        {u"date", &tags.Year},      {u"track", &tags.TrackNumber},   {u"comment", &tags.Comments},
        {u"genre", &tags.Genre},
    };
    QString line = oneLine(tags.Filename());
    for (const auto& [caption, value] : fields)
        if (!value->isEmpty())
            line += QStringLiteral(" | ") + QString::fromUtf16(caption) + QStringLiteral(": ") + oneLine(*value);
    return line + u'\n';
}

QString InfoJsonLine(const clsID3& tags, qint64 fileSize)
{
    const MpegFacts& facts = tags.mpegFacts();
    return jsonLine(QJsonObject{
        {QStringLiteral("path"), tags.Filename()},
        {QStringLiteral("frame_found"), facts.frameFound},
        {QStringLiteral("mpeg_version"), facts.MPEGVersion},
        {QStringLiteral("mpeg_layer"), facts.MPEGLayer},
        {QStringLiteral("channel_mode"), facts.ChannelMode},
        {QStringLiteral("frequency"), facts.Frequency},
        {QStringLiteral("bitrate"), facts.Bitrate},
        {QStringLiteral("encoding"), tags.Encoding()},
        {QStringLiteral("length"), std::isfinite(facts.Length) ? facts.Length : 0.0},
        {QStringLiteral("id3v1_version"), facts.ID3v1Version},
        {QStringLiteral("id3v2_version"), facts.ID3v2Version},
        {QStringLiteral("file_size"), fileSize},
    });
}

QString InfoTextBlock(const clsID3& tags, qint64 fileSize)
{
    const MpegInfoTexts texts = MpegInfoTextsOf(tags.mpegFacts(), fileSize, QLocale());
    const std::pair<const char16_t*, QString> rows[] = {
        {u"File Size:", texts.fileSize},
        {u"Length:", texts.length},
        {u"Version:", texts.version},
        {u"BitRate:", texts.bitRate},
        {u"SampleRate:", texts.sampleRate},
        {u"Channel Mode:", texts.channelMode},
        {u"ID3v1:", texts.id3v1},
        {u"ID3v2:", texts.id3v2},
    };
    QString block = oneLine(tags.Filename()) + u'\n';
    for (const auto& [caption, text] : rows)
        block += QString::fromUtf16(caption) + u' ' + text + u'\n';
    return block;
}
