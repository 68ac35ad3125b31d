#include "mp3builder.h"

#include "core/tags/windows1252.h"

#include <QFile>

#include <algorithm>

namespace Mp3Builder {

namespace {

void AppendBigEndian(QByteArray& out, quint32 value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xFF);
}

void AppendSyncsafe(QByteArray& out, quint32 value)
{
    for (int shift = 21; shift >= 0; shift -= 7)
        out += char((value >> shift) & 0x7F);
}

void AppendUtf16(QByteArray& out, QStringView text, bool bigEndian)
{
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        if (bigEndian) {
            out += char(unit >> 8);
            out += char(unit & 0xFF);
        } else {
            out += char(unit & 0xFF);
            out += char(unit >> 8);
        }
    }
}

QByteArray ExtendedHeader(const TagOptions& options)
{
    QByteArray ext;
    if (options.major == 3) {
        AppendBigEndian(ext, 6, 4);  // size without itself: flags and padding size
        ext.append(6, '\0');
    } else if (options.update) {
        AppendSyncsafe(ext, 7);
        ext += '\x01';               // one flag byte
        ext += '\x40';               // the tag is an update
        ext += '\0';                 // the update flag's empty data
    } else {
        AppendSyncsafe(ext, 6);
        ext += '\x01';
        ext += '\0';
    }
    return ext;
}

} // namespace

QByteArray EncodeText(QStringView text, int encoding, bool bigEndianMark)
{
    QByteArray out;
    switch (encoding) {
    case Utf16:
        out += bigEndianMark ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
        AppendUtf16(out, text, bigEndianMark);
        break;
    case Utf16BE:
        AppendUtf16(out, text, true);
        break;
    case Utf8:
        out = text.toUtf8();
        break;
    default:
        out = TextToWindows1252(text);
        break;
    }
    return out;
}

QByteArray Terminator(int encoding)
{
    return encoding == Utf16 || encoding == Utf16BE ? QByteArray(2, '\0') : QByteArray(1, '\0');
}

Frame TextFrame(const QByteArray& id, QStringView text, int encoding, bool bigEndianMark)
{
    return {id, char(encoding) + EncodeText(text, encoding, bigEndianMark)};
}

Frame CommentFrame(QStringView text, int encoding, QStringView description,
                   const QByteArray& language, const QByteArray& id)
{
    QByteArray data(1, char(encoding));
    data += language.left(3).leftJustified(3, ' ');
    data += EncodeText(description, encoding) + Terminator(encoding);
    data += EncodeText(text, encoding);
    return {id, data};
}

Frame PictureFrame(int major, const QByteArray& mime, int type, QStringView description,
                   const QByteArray& bytes, int encoding)
{
    QByteArray data(1, char(encoding));
    if (major == 2) {
        const QByteArray subtype = mime.mid(mime.indexOf('/') + 1).toUpper();
        data += subtype == "JPEG" ? QByteArray("JPG") : subtype.left(3).leftJustified(3, ' ');
    } else {
        data += mime + '\0';
    }
    data += char(type);
    data += EncodeText(description, encoding) + Terminator(encoding);
    data += bytes;
    return {major == 2 ? QByteArray("PIC") : QByteArray("APIC"), data};
}

QByteArray Unsynchronise(QByteArrayView bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 8 + 1);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out += bytes[i];
        if (static_cast<unsigned char>(bytes[i]) != 0xFF)
            continue;
        const bool last = i + 1 == bytes.size();
        if (last || bytes[i + 1] == 0 || static_cast<unsigned char>(bytes[i + 1]) >= 0xE0)
            out += '\0';
    }
    return out;
}

QByteArray Id3v2Frame(const Frame& frame, int major, bool plainSize)
{
    QByteArray out;
    if (major == 2) {
        out += frame.id.left(3).leftJustified(3, '\0');
        AppendBigEndian(out, quint32(frame.data.size()), 3);
        return out + frame.data;
    }
    const QByteArray data = major == 4 && (frame.formatFlags & 0x02) ? Unsynchronise(frame.data) : frame.data;
    out += frame.id.left(4).leftJustified(4, '\0');
    if (major == 4 && !plainSize)
        AppendSyncsafe(out, quint32(data.size()));
    else
        AppendBigEndian(out, quint32(data.size()), 4);
    out += char(frame.statusFlags);
    out += char(frame.formatFlags);
    return out + data;
}

QByteArray Id3v2Tag(const QList<Frame>& frames, const TagOptions& options)
{
    const int major = options.major;
    QByteArray body;
    if (major >= 3 && (options.extendedHeader || (major == 4 && options.update)))
        body += ExtendedHeader(options);
    for (Frame frame : frames) {
        if (major == 4 && options.unsynchronise)
            frame.formatFlags |= 0x02;
        body += Id3v2Frame(frame, major, options.plainFrameSizes);
    }
    body.append(options.padding, '\0');
    if (major < 4 && options.unsynchronise)
        body = Unsynchronise(body);

    unsigned char flags = 0;
    if (options.unsynchronise)
        flags |= 0x80;
    if (major >= 3 && (options.extendedHeader || (major == 4 && options.update)))
        flags |= 0x40;
    const bool footer = major == 4 && options.footer;
    if (footer)
        flags |= 0x10;

    QByteArray header("ID3");
    header += char(major);
    header += '\0';
    header += char(flags);
    AppendSyncsafe(header, quint32(body.size()));
    QByteArray tag = header + body;
    if (footer)
        tag += "3DI" + header.mid(3);
    return tag;
}

QByteArray Id3v1Tag(const Id3v1Fields& fields)
{
    QByteArray tag(128, '\0');
    auto put = [&tag](int offset, const QByteArray& text, int room) {
        const QByteArray cut = text.left(room);
        tag.replace(offset, cut.size(), cut);
    };
    tag.replace(0, 3, "TAG");
    put(3, fields.title, 30);
    put(33, fields.artist, 30);
    put(63, fields.album, 30);
    put(93, fields.year, 4);
    const bool v11 = fields.track >= 1 && fields.track <= 255;
    put(97, fields.comment, v11 ? 28 : 30);
    if (v11) {
        tag[125] = '\0';
        tag[126] = char(fields.track);
    }
    tag[127] = char(fields.genre);
    return tag;
}

QByteArray SilentMpegFrames(int count)
{
    // 1152 samples at 128 kbit/s and 44100 Hz: 417.96 bytes a frame, so an
    // encoder pads most frames to 418 to keep the rate.
    QByteArray out;
    qint64 bytesSoFar = 0;
    for (int i = 0; i < count; ++i) {
        const qint64 due = qint64(i + 1) * 144 * 128000 / 44100;
        const bool padded = due - bytesSoFar > 417;
        const int length = padded ? 418 : 417;
        QByteArray frame(length, '\0');
        frame[0] = char(0xFF);
        frame[1] = char(0xFB);                   // MPEG-1, Layer III, no CRC
        frame[2] = char(0x90 | (padded ? 0x02 : 0x00));  // 128 kbit/s, 44.1 kHz
        frame[3] = char(0x64);                   // joint stereo, original
        out += frame;                            // zero side info: silence
        bytesSoFar += length;
    }
    return out;
}

QByteArray AudioLikeBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(0xE0 ^ (i * 131 + i / 251));
    const QByteArray header = SilentMpegFrames(1).left(4);
    std::copy(header.cbegin(), header.cend(), bytes.begin());
    return bytes;
}

bool WriteFile(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes.data(), bytes.size()) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace Mp3Builder
