#include "cli/formatters.h"

#include "core/tags/mpeginfotext.h"
#include "core/tags/tagfields.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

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

// A line break as the file holds it and every other reader prints it: LF.
// The tag object holds CR LF, which the window's text boxes want, and no
// other CR (reading drops them).
QString FileLineBreaks(const QString& text)
{
    if (!text.contains(u'\r'))
        return text;
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

constexpr char kHexDigits[] = "0123456789abcdef";

// The ASCII characters a JSON string holds as they are.
constexpr std::array<bool, 128> kPlainAscii = [] {
    std::array<bool, 128> plain{};
    for (int c = 0x20; c < 0x80; ++c)
        plain[size_t(c)] = c != '"' && c != '\\';
    return plain;
}();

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

/// Writes `text` quoted and escaped at `cursor`, which has room for
/// 2 + 6 * text.size() bytes; gives the end of what it wrote.
char* writeJsonString(char* cursor, QStringView text)
{
    *cursor++ = '"';
    const char16_t* unit = text.utf16();
    const char16_t* const end = unit + text.size();
    while (unit != end) {
        // Plain ASCII, by far the most common, is copied in a tight loop.
        while (unit != end && *unit < 0x80 && kPlainAscii[*unit])
            *cursor++ = char(*unit++);
        if (unit == end)
            break;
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
    return cursor;
}

qsizetype worstJsonSize(QStringView text)
{
    return 2 + 6 * text.size();
}

} // namespace

void AppendJsonString(QByteArray& out, QStringView text)
{
    // Room for the worst case is taken first, so the writing goes through
    // a plain pointer; the unused end is cut off after.
    const qsizetype start = out.size();
    out.resize(start + worstJsonSize(text));
    char* const end = writeJsonString(out.data() + start, text);
    out.resize(end - out.constData());
}

namespace {

/// The JSON text before each field's value: `{"path":` first, then
/// `,"artist":` and so on for every field of the table, in its order.
const std::vector<QByteArray>& JsonKeyPrefixes()
{
    static const std::vector<QByteArray> prefixes = [] {
        std::vector<QByteArray> all{QByteArrayLiteral("{\"path\":")};
        for (const TagFieldRow& row : kTagFields)
            all.push_back(",\"" + row.cli.jsonKey.toLatin1() + "\":");
        return all;
    }();
    return prefixes;
}

} // namespace

bool HasPicture(const PictureFacts& picture)
{
    return picture.known() || picture.bytes > 0;
}

namespace {

void appendCover(QByteArray& out, const PictureFacts& picture)
{
    out += ",\"cover\":{\"mime\":";
    AppendJsonString(out, picture.mime);
    out += ",\"width\":" + QByteArray::number(picture.width);
    out += ",\"height\":" + QByteArray::number(picture.height);
    out += ",\"bytes\":" + QByteArray::number(picture.bytes);
    out += '}';
}

} // namespace

void AppendTagsJsonLine(QByteArray& out, const clsID3& tags, const PictureFacts* picture)
{
    const std::vector<QByteArray>& prefixes = JsonKeyPrefixes();
    const auto valueAt = [&tags](std::size_t i) -> QString {
        return i == 0 ? tags.Filename() : FileLineBreaks(tags.*kTagFields[i - 1].member);
    };
    qsizetype room = 2;
    for (std::size_t i = 0; i < prefixes.size(); ++i)
        room += prefixes[i].size() + worstJsonSize(valueAt(i));
    const qsizetype start = out.size();
    out.resize(start + room);
    char* cursor = out.data() + start;
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
        std::memcpy(cursor, prefixes[i].constData(), size_t(prefixes[i].size()));
        cursor = writeJsonString(cursor + prefixes[i].size(), valueAt(i));
    }
    if (picture && HasPicture(*picture)) {
        out.resize(cursor - out.constData());
        appendCover(out, *picture);
        out += "}\n";
        return;
    }
    *cursor++ = '}';
    *cursor++ = '\n';
    out.resize(cursor - out.constData());
}

QString TagsTextLine(const clsID3& tags)
{
    QString line = oneLine(tags.Filename());
    for (const TagFieldRow* row : kListedFields) {
        const QString& value = tags.*row->member;
        if (value.isEmpty() || row->cli.textKey.isEmpty())
            continue;
        line += QStringLiteral(" | ");
        line += row->cli.textKey;
        line += QStringLiteral(": ");
        line += oneLine(FileLineBreaks(value));
    }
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
