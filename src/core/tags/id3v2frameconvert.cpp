#include "core/tags/id3v2frameconvert.h"

#include "core/tags/bytestotext.h"
#include "core/tags/id3v2frameparser.h"
#include "core/tags/id3v2reencode.h"
#include "core/tags/id3v2size.h"
#include "core/tags/id3v2unsync.h"
#include "core/tags/id3v2writer.h"

#include <QString>

namespace {

// The flag bits of each version, by meaning.
struct FlagLayout {
    quint8 tagAlter, fileAlter, readOnly;
    quint8 compressed, encrypted, grouped;
};
constexpr FlagLayout kLayout23 = {0x80, 0x40, 0x20, 0x80, 0x40, 0x20};
constexpr FlagLayout kLayout24 = {0x40, 0x20, 0x10, 0x08, 0x04, 0x40};
constexpr quint8 kUnsynchronised24 = 0x02;
constexpr quint8 kDataLength24 = 0x01;

const FlagLayout& LayoutOf(int major)
{
    return major >= 4 ? kLayout24 : kLayout23;
}

// A sealed frame taken apart.
struct SealedParts {
    bool compressed = false, encrypted = false, grouped = false;
    bool hasLength = false;
    quint32 length = 0;  // decompressed size / data length indicator
    char method = 0, group = 0;
    QByteArray payload;
};

quint32 BigEndian32(QByteArrayView bytes)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | quint8(bytes[i]);
    return value;
}

bool TakeApart(const StoredFrame& frame, SealedParts& parts)
{
    const FlagLayout& layout = LayoutOf(frame.major);
    parts.compressed = frame.formatFlags & layout.compressed;
    parts.encrypted = frame.formatFlags & layout.encrypted;
    parts.grouped = frame.formatFlags & layout.grouped;
    QByteArray bytes = frame.data;
    if (frame.major >= 4 && (frame.formatFlags & kUnsynchronised24))
        bytes.chop(Deunsynchronise(bytes.data(), bytes.size()));
    qsizetype at = 0;
    auto take = [&](qsizetype count) {
        const QByteArrayView taken = QByteArrayView(bytes).sliced(std::min(at, bytes.size()));
        at += count;
        return taken;
    };
    const qsizetype added = (frame.major >= 4 ? (frame.formatFlags & kDataLength24 ? 4 : 0) : (parts.compressed ? 4 : 0))
                            + (parts.encrypted ? 1 : 0) + (parts.grouped ? 1 : 0);
    if (bytes.size() < added)
        return false;
    if (frame.major >= 4) {
        if (parts.grouped)
            parts.group = take(1)[0];
        if (parts.encrypted)
            parts.method = take(1)[0];
        if (frame.formatFlags & kDataLength24) {
            parts.hasLength = true;
            parts.length = BytesToSize(reinterpret_cast<const unsigned char*>(take(4).data()), true);
        }
    } else {
        if (parts.compressed) {
            parts.hasLength = true;
            parts.length = BigEndian32(take(4));
        }
        if (parts.encrypted)
            parts.method = take(1)[0];
        if (parts.grouped)
            parts.group = take(1)[0];
    }
    parts.payload = bytes.mid(at);
    return true;
}

quint8 TranslatedStatus(quint8 status, const FlagLayout& from, const FlagLayout& to)
{
    return ((status & from.tagAlter) ? to.tagAlter : 0) | ((status & from.fileAlter) ? to.fileAlter : 0)
           | ((status & from.readOnly) ? to.readOnly : 0);
}

bool PutTogether(const SealedParts& parts, int major, StoredFrame& out)
{
    const FlagLayout& layout = LayoutOf(major);
    out.formatFlags = (parts.compressed ? layout.compressed : 0) | (parts.encrypted ? layout.encrypted : 0)
                      | (parts.grouped ? layout.grouped : 0);
    QByteArray data;
    if (major >= 4) {
        if (parts.grouped)
            data += parts.group;
        if (parts.encrypted)
            data += parts.method;
        if (parts.hasLength) {
            if (parts.length > 0x0FFFFFFF)
                return false;
            QByteArray syncsafe(4, '\0');
            SizeToSyncsafe(parts.length, reinterpret_cast<unsigned char*>(syncsafe.data()));
            data += syncsafe;
            out.formatFlags |= kDataLength24;
        }
    } else {
        if (parts.compressed) {
            if (!parts.hasLength)
                return false;
            for (int shift = 24; shift >= 0; shift -= 8)
                data += char(parts.length >> shift);
        }
        if (parts.encrypted)
            data += parts.method;
        if (parts.grouped)
            data += parts.group;
    }
    out.data = data + parts.payload;
    return true;
}

// The id shares the stored one's bytes when it stays: a tag carries most of
// its frames over, and each new id would cost an allocation.
QByteArray IdFor(const QByteArray& storedId, int major)
{
    if (major >= 4 && storedId == "TORY")
        return QByteArrayLiteral("TDOR");
    if (major >= 4 && storedId == "IPLS")
        return QByteArrayLiteral("TIPL");
    return storedId;
}

QString TextOf(const StoredFrame& frame)
{
    if (frame.data.isEmpty())
        return {};
    return BytesToText(QByteArrayView(frame.data).sliced(1), quint8(frame.data[0]), true);
}

bool IsDigits(QStringView text, qsizetype count)
{
    if (text.size() < count)
        return false;
    for (qsizetype i = 0; i < count; ++i)
        if (!text[i].isDigit() || text[i].unicode() > 0x7F)
            return false;
    return true;
}

StoredFrame TextFrame(const char* id, const QString& text, int major)
{
    StoredFrame frame;
    frame.id = id;
    frame.data = TextFrameData(text, major);
    frame.major = major;
    return frame;
}

// "TYER" 2004, "TDAT" 1206, "TIME" 1030 -> "2004-06-12T10:30".
QString Version24Date(const QString& year, const QString& ddmm, const QString& hhmm)
{
    QString date = year;
    if (!IsDigits(year, 4) || year.size() != 4 || !IsDigits(ddmm, 4))
        return date;
    date += u'-' + ddmm.mid(2, 2) + u'-' + ddmm.left(2);
    if (IsDigits(hhmm, 4))
        date += u'T' + hhmm.left(2) + u':' + hhmm.mid(2, 2);
    return date;
}

// "2004-06-12T10:30:15" -> "TYER" 2004, "TDAT" 1206, "TIME" 1030.
FrameStore Version23Date(const QString& date)
{
    FrameStore frames = {TextFrame("TYER", date.left(4), 3)};
    const QStringView rest = QStringView(date).sliced(std::min<qsizetype>(4, date.size()));
    if (!rest.startsWith(u'-') || rest.size() < 6 || rest[3] != u'-' || !IsDigits(rest.sliced(1), 2)
        || !IsDigits(rest.sliced(4), 2))
        return frames;
    frames.append(TextFrame("TDAT", rest.sliced(4, 2).toString() + rest.sliced(1, 2).toString(), 3));
    const QStringView time = rest.sliced(6);
    if (time.size() >= 6 && time[0] == u'T' && time[3] == u':' && IsDigits(time.sliced(1), 2)
        && IsDigits(time.sliced(4), 2))
        frames.append(TextFrame("TIME", time.sliced(1, 2).toString() + time.sliced(4, 2).toString(), 3));
    return frames;
}

// Where the sub-frames of a chapter frame begin: after a "CHAP"'s element id
// and its four times, after a "CTOC"'s element id, flags, entry count and
// child element ids. -1 when the data ends before.
qsizetype SubFramesStart(const StoredFrame& frame)
{
    const auto pastText = [&frame](qsizetype at) -> qsizetype {
        const qsizetype zero = frame.data.indexOf('\0', at);
        return zero < 0 ? -1 : zero + 1;
    };
    qsizetype at = pastText(0);
    if (at < 0)
        return -1;
    if (frame.id == "CHAP")
        return at + 16 <= frame.data.size() ? at + 16 : -1;
    if (at + 2 > frame.data.size())
        return -1;
    const int entries = quint8(frame.data[at + 1]);
    at += 2;
    for (int i = 0; i < entries && at >= 0; ++i)
        at = pastText(at);
    return at;
}

bool IsChapterFrame(const StoredFrame& frame)
{
    return frame.id == "CHAP" || frame.id == "CTOC";
}

// A chapter frame's data with its sub-frames carried into version `major`
// one by one, as the frames of the tag are: their texts re-encoded for 2.3,
// their sizes and flags in the version's layout.
QByteArray ChapterDataFor(const StoredFrame& frame, int major)
{
    const qsizetype start = SubFramesStart(frame);
    if (start < 0 || start == frame.data.size())
        return frame.data;
    // The sub-frames are laid out as frames of the old tag's version: read
    // them as a tag of their own.
    const QByteArray subFrames = frame.data.sliced(start);
    const QByteArray asTag = BuildID3v2Tag(subFrames, frame.major, ID3v2HeaderSize + subFrames.size());
    QByteArray data = frame.data.first(start);
    for (const StoredFrame& subFrame : CollectID3v2Frames(asTag)) {
        const StoredFrame carried = CarriedFrameFor(subFrame, major);
        if (!carried.id.isEmpty())
            data += RenderFrame(carried.id, carried.data, major, carried.statusFlags, carried.formatFlags);
    }
    return data;
}

} // namespace

StoredFrame SealedFrameFor(const StoredFrame& frame, int major)
{
    StoredFrame out = frame;
    out.id = IdFor(frame.id, major);
    out.major = major;
    if (frame.major == major)
        return out;
    SealedParts parts;
    if (!TakeApart(frame, parts) || !PutTogether(parts, major, out)) {
        out.id.clear();
        return out;
    }
    out.statusFlags = TranslatedStatus(frame.statusFlags, LayoutOf(frame.major), LayoutOf(major));
    return out;
}

StoredFrame CarriedFrameFor(const StoredFrame& frame, int major)
{
    if (frame.sealed)
        return SealedFrameFor(frame, major);
    StoredFrame out;
    out.id = IdFor(frame.id, major);
    out.major = major;
    out.data = frame.data;
    // Sub-frames follow the rule of the tag's frames: within 2.4 they stay
    // as they are, into or within 2.3 each is carried for it.
    if (IsChapterFrame(frame) && (frame.major != major || major < 4)) {
        out.data = ChapterDataFor(frame, major);
        return out;
    }
    if (major >= 4)
        return out;
    if (frame.id == "TORY" && frame.major >= 4)
        return TextFrame("TORY", TextOf(frame).left(4), 3);
    out.data = DataInVersion23Encoding(out.id, out.data);
    return out;
}

FrameStore DateFramesFor(const FrameStore& frames, int major)
{
    const StoredFrame* leading = nullptr;
    QString ddmm, hhmm;
    bool sameVersion = true;
    for (const StoredFrame& frame : frames) {
        sameVersion = sameVersion && frame.major == major;
        if (frame.sealed)
            continue;
        if (frame.id == "TYER" || frame.id == "TDRC")
            leading = &frame;
        else if (frame.id == "TDAT")
            ddmm = TextOf(frame);
        else if (frame.id == "TIME")
            hhmm = TextOf(frame);
    }
    FrameStore out;
    if (sameVersion || !leading) {
        for (const StoredFrame& frame : frames)
            out.append(CarriedFrameFor(frame, major));
        return out;
    }
    const bool leadingFits = (leading->id == "TDRC") == (major >= 4);
    if (leadingFits)
        return {CarriedFrameFor(*leading, major)};
    if (major >= 4)
        return {TextFrame("TDRC", Version24Date(TextOf(*leading), ddmm, hhmm), 4)};
    return Version23Date(TextOf(*leading));
}
