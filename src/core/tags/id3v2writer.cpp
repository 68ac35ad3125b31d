#include "core/tags/id3v2writer.h"

#include "core/journal/runjournal.h"
#include "core/tags/clsid3.h"
#include "core/tags/filewriting.h"
#include "core/tags/id3v1writer.h"
#include "core/tags/id3v2extent.h"
#include "core/tags/id3v2fieldframes.h"
#include "core/tags/id3v2frameconvert.h"
#include "core/tags/id3v2reader.h"
#include "core/tags/id3v2size.h"
#include "core/tags/mpegframeheader.h"
#include "core/tags/tagfields.h"
#include "core/tags/tagfilereader.h"

namespace {

enum Encoding : char { Latin1 = 0, Utf16WithBom = 1, Utf8 = 3 };

// ISO-8859-1 without its C1 controls: readers that take encoding 0 as
// Windows-1252 would show those bytes as other characters.
bool fitsEncodingZero(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() > 0xFF || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
            return false;
    return true;
}

Encoding encodingFor(const QString& text, int majorVersion)
{
    if (fitsEncodingZero(text))
        return Latin1;
    return majorVersion >= 4 ? Utf8 : Utf16WithBom;
}

// The text in the encoding, with its terminator.
void appendEncoded(QByteArray& out, const QString& text, Encoding encoding)
{
    switch (encoding) {
    case Latin1:
        out += text.toLatin1();
        out += '\0';
        break;
    case Utf8:
        out += text.toUtf8();
        out += '\0';
        break;
    case Utf16WithBom:
        out += "\xFF\xFE";
        for (QChar c : text) {
            out += char(c.unicode() & 0xFF);
            out += char(c.unicode() >> 8);
        }
        out += QByteArray(2, '\0');
        break;
    }
}

// Only blanks count as empty; a text of other white space is written.
bool isBlank(const QString& text)
{
    for (QChar c : text)
        if (c != u' ')
            return false;
    return true;
}

void putSize(char* out, quint32 size, int majorVersion)
{
    if (majorVersion >= 4) {
        SizeToSyncsafe(size, reinterpret_cast<unsigned char*>(out));
        return;
    }
    for (int i = 0; i < 4; ++i)
        out[i] = char(size >> (24 - 8 * i));
}

// The largest tag the syncsafe size field can describe.
constexpr qint64 kMaxTagLength = 0x0FFFFFFF + 10;
constexpr qint64 kFirstRead = 4096;
// Above the largest cover a tag may get (10 MB) and its other frames.
constexpr qint64 kLargestTagHeld = 16 << 20;

} // namespace

QString GenreFrameText(const QString& genre)
{
    return genre;
}

QByteArray TextFrameData(const QString& text, int majorVersion)
{
    const Encoding encoding = encodingFor(text, majorVersion);
    QByteArray data(1, encoding);
    appendEncoded(data, text, encoding);
    return data;
}

QByteArray CommentFrameData(const QString& text, int majorVersion)
{
    const Encoding encoding = encodingFor(text, majorVersion);
    QByteArray data(1, encoding);
    data += "eng";
    appendEncoded(data, QString(), encoding);
    appendEncoded(data, text, encoding);
    return data;
}

namespace {

QByteArrayView NewFrameId(const FieldFrames& frames, int majorVersion)
{
    return majorVersion >= 4 ? frames.id24 : frames.id23;
}

QByteArray NewFrameData(FrameKind kind, const QString& value, int majorVersion)
{
    switch (kind) {
    case FrameKind::Comment: return CommentFrameData(value, majorVersion);
    case FrameKind::Genre: return TextFrameData(GenreFrameText(value), majorVersion);
    case FrameKind::Text:
    case FrameKind::Date: break;
    }
    return TextFrameData(value, majorVersion);
}

// A frame appended to `out` as `RenderFrame` gives it.
void AppendFrame(QByteArray& out, QByteArrayView id, QByteArrayView data, int majorVersion, quint8 statusFlags = 0,
                 quint8 formatFlags = 0)
{
    char header[10] = {};
    std::copy_n(id.data(), std::min<qsizetype>(id.size(), 4), header);
    putSize(header + 4, quint32(data.size()), majorVersion);
    header[8] = char(statusFlags);
    header[9] = char(formatFlags);
    out.append(header, sizeof header);
    out.append(data);
}

} // namespace

QByteArray RenderFrame(QByteArrayView id, QByteArrayView data, int majorVersion, quint8 statusFlags,
                       quint8 formatFlags)
{
    QByteArray frame;
    frame.reserve(10 + data.size());
    AppendFrame(frame, id, data, majorVersion, statusFlags, formatFlags);
    return frame;
}

QByteArray RenderID3v2Frames(const clsID3& tag, int majorVersion, const FrameStore& oldFrames, bool dropOthers,
                             const CoverChange& cover)
{
    const OldFieldFrames old(oldFrames);
    QByteArray frames;
    // Room for the old frames and a few new ones: the tag is built without
    // growing it again and again. The room is kept small for a small tag:
    // blocks up to 1 KB are the ones the allocator hands out fastest.
    qsizetype oldBytes = 0;
    for (const StoredFrame& frame : oldFrames)
        oldBytes += 10 + frame.data.size();
    frames.reserve(oldBytes + 512);
    auto append = [&](const StoredFrame& frame) {
        if (!frame.id.isEmpty())
            AppendFrame(frames, frame.id, frame.data, majorVersion, frame.statusFlags, frame.formatFlags);
    };
    for (const TagFieldRow* row : kFieldsInWriteOrder) {
        const QString& value = tag.*row->member;
        if (value == old.value(row->member)) {
            const FrameStore own = old.framesOf(row->member);
            if (row->frames.kind == FrameKind::Date) {
                for (const StoredFrame& frame : DateFramesFor(own, majorVersion))
                    append(frame);
            } else {
                for (const StoredFrame& frame : own)
                    append(CarriedFrameFor(frame, majorVersion));
            }
        } else if (!isBlank(value)) {
            AppendFrame(frames, NewFrameId(row->frames, majorVersion),
                        NewFrameData(row->frames.kind, value, majorVersion), majorVersion);
        }
    }
    const FrameStore others = dropOthers ? FrameStore() : old.framesOf(nullptr);
    for (const StoredFrame& frame : FramesWithCover(others, cover, majorVersion))
        append(CarriedFrameFor(frame, majorVersion));
    return frames;
}

qint64 NewTagLength(qint64 needed, qint64 oldLength)
{
    if (needed <= oldLength)
        return oldLength;
    const qint64 whole = needed / 2048;
    const qint64 remainder = needed % 2048;
    return whole * 2048 + (remainder < 1024 ? 2048 : 4096) + 10;
}

QByteArray BuildID3v2Tag(QByteArrayView frames, int majorVersion, qint64 length)
{
    QByteArray tag(length, '\0');
    char* out = tag.data();
    std::copy_n("ID3", 3, out);
    out[3] = char(majorVersion);
    SizeToSyncsafe(quint32(length - 10), reinterpret_cast<unsigned char*>(out + 6));
    std::copy_n(frames.data(), frames.size(), out + 10);
    return tag;
}

namespace {

// The file's last bytes as `ReadFileTags` wants them: its ID3v1 tag and
// the footer before it.
QByteArray ReadTail(const WritableFile& opened, const TagFileReader& file)
{
    if (!opened.lastBytes().isNull())
        return opened.lastBytes();
    const qint64 size = std::min<qint64>(file.size(), TagTailSize);
    QByteArray tail(size, Qt::Uninitialized);
    file.readAt(file.size() - size, tail.data(), size);
    return tail;
}

// True when an MPEG audio frame header starts between `from` and `to`, by
// the rule the stream facts are read with. Read in growing pieces: the
// audio of a real file starts right after its tag, most often within the
// first bytes the reader holds already.
bool HoldsMpegFrame(const TagFileReader& file, qint64 from, qint64 to)
{
    qint64 piece = 64;
    QByteArray buffer;
    for (qint64 position = from; position <= to - 4;) {
        buffer.resize(std::min(piece, to - position));
        const qint64 got = file.readAt(position, buffer.data(), buffer.size());
        if (got < 4)
            return false;
        const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.constData());
        MpegFrameHeader header;
        for (qint64 i = 0; i <= got - 4; ++i)
            if (bytes[i] == 0xFF && DecodeFrameHeader(bytes + i, header))
                return true;
        // The last three bytes start candidates the next piece completes.
        position += got - 3;
        piece = std::min<qint64>(piece * 64, 1 << 20);
    }
    return false;
}

FileError ReadFailure(const TagFileReader& file)
{
    return file.error() ? FileError::system(file.error()) : FileError();
}

// Writes the fields into `file`, whose start and `tail` are read through
// `reader`: the first 4 KB were read once, for the fields or here.
FileError WriteOpenFile(WritableFile& file, const TagFileReader& reader, QByteArrayView tail, const clsID3& tag,
                        int majorVersion, bool clearExistingTags, const CoverChange& cover)
{
    const qint64 size = file.size();

    // The header tells how far the tag reaches; just that much is copied
    // out of what the reader holds. A tag that claims more than the file
    // holds ends with the file; one that claims more than its frames and
    // padding use ends where they do, and what follows (often the audio
    // itself) is kept as it is.
    char header[10];
    reader.readAt(0, header, sizeof header);
    const qint64 extent = std::min(TagExtent(QByteArrayView(header, sizeof header)), size);
    QByteArray oldTag(std::max<qint64>(extent, 0), Qt::Uninitialized);
    if (extent > 0)
        reader.readAt(0, oldTag.data(), extent);
    if (FileError error = ReadFailure(reader))
        return error;
    const qint64 oldLength = ID3v2TagEnd(oldTag);
    oldTag.truncate(oldLength);

    FrameStore carried;
    if (oldLength > 0)
        carried = CollectID3v2Frames(oldTag);
    RunJournal* const journal = RunJournal::active();
    if (!journal)
        oldTag = QByteArray();

    // The ID3v1 tag is the last 128 bytes only when they lie after the ID3v2 tag.
    qint64 audioEnd = size;
    QByteArray last;
    if (size - 128 >= oldLength && tail.size() >= 128) {
        last = tail.last(128).toByteArray();
        if (HasID3v1Tag(last, size))
            audioEnd = size - 128;
    }

    // Tags on a file that is no MP3 (empty, text, tags alone) would only
    // damage it for whatever does read it.
    if (!HoldsMpegFrame(reader, oldLength, audioEnd))
        return FileError::refusal(kNoMpegAudioMessage);

    const QByteArray frames = RenderID3v2Frames(tag, majorVersion, carried, clearExistingTags, cover);
    carried.clear();
    const qint64 newLength = NewTagLength(10 + frames.size(), oldLength);
    if (newLength > kMaxTagLength)
        return FileError::other(QStringLiteral("The ID3v2 tag would be too large"));
    const QByteArray newTag = BuildID3v2Tag(frames, majorVersion, newLength);
    const QByteArray id3v1 = RenderID3v1(tag);

    // The run's journal keeps the old tags before the file changes, so that
    // the run can be undone; no journal entry, no change.
    if (journal)
        if (FileError error = journal->noteTagWrite(tag.Filename(), size, oldTag,
                                                    audioEnd < size ? last : QByteArray(),
                                                    newTag, audioEnd - oldLength, id3v1))
            return error;

    if (newLength == oldLength)
        return file.writeTwoRegions(newTag, audioEnd, id3v1);
    return file.replaceContent(newTag, oldLength, audioEnd, id3v1);
}

} // namespace

FileError WriteTags(const clsID3& tag, int majorVersion, bool clearExistingTags, const CoverChange& cover)
{
    WritableFile file;
    if (FileError error = file.open(tag.Filename()))
        return error;
    const TagFileReader reader(file.descriptor(), file.size(), file.firstBytes());
    const QByteArray tail = ReadTail(file, reader);
    return WriteOpenFile(file, reader, tail, tag, majorVersion, clearExistingTags, cover);
}

FileError ReadEditWriteTags(clsID3& tag, const std::function<void(clsID3&)>& edit, int majorVersion,
                            bool clearExistingTags, const CoverChange& cover)
{
    WritableFile file;
    if (FileError error = file.open(tag.Filename()))
        return error;
    const TagFileReader reader(file.descriptor(), file.size(), file.firstBytes());
    // A tag beyond the first 4 KB (a cover) is read once, for the fields and
    // the frames. A huge one is read twice rather than held twice in memory.
    char header[10];
    reader.readAt(0, header, sizeof header);
    if (const qint64 extent = TagExtent(QByteArrayView(header, sizeof header));
        extent > kFirstRead && extent <= kLargestTagHeld)
        reader.holdFirst(extent);
    const QByteArray tail = ReadTail(file, reader);
    ReadFileTags(reader, tail, tag);
    // Fields read short would be written back short: no write then.
    if (FileError error = ReadFailure(reader))
        return error;
    edit(tag);
    return WriteOpenFile(file, reader, tail, tag, majorVersion, clearExistingTags, cover);
}
