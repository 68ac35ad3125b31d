#include "core/tags/id3v2extent.h"

#include "core/tags/id3v2frameparser.h"
#include "core/tags/id3v2size.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace {

// Three or four capitals or digits: a frame id (never the first bytes of
// MPEG audio, whose sync byte is 0xFF).
bool IsFrameId(QByteArrayView id)
{
    if (id.size() < 3)
        return false;
    for (const char c : id)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// The offset in the file bytes `raw` whose unsynchronised reading has
// `count` bytes: every 0x00 after a 0xFF was dropped while reading.
qint64 RawOffsetOf(QByteArrayView raw, qint64 count)
{
    qint64 kept = 0;
    qint64 i = 0;
    for (; i < raw.size() && kept < count; ++i) {
        const bool dropped = i > 0 && uchar(raw[i - 1]) == 0xFF && raw[i] == 0;
        if (!dropped)
            ++kept;
    }
    // A dropped zero right after the last kept byte belongs to it.
    if (i > 0 && i < raw.size() && uchar(raw[i - 1]) == 0xFF && raw[i] == 0)
        ++i;
    return i;
}

} // namespace

qint64 ID3v2TagEnd(QByteArrayView start)
{
    if (start.size() < ID3v2HeaderSize || !start.startsWith("ID3"))
        return 0;
    Id3v2Header header;
    if (!ParseID3v2Header(start.data(), header))
        return std::min<qint64>(TagExtent(start), start.size());

    const QByteArrayView raw = start.sliced(ID3v2HeaderSize);
    const qint64 present = std::min<qint64>(raw.size(), header.bodySize);
    // The walker removes unsynchronisation in place: work on a copy.
    QByteArray buffer(present + ID3v2BodySlack, Qt::Uninitialized);
    std::memcpy(buffer.data(), raw.data(), size_t(present));
    Id3v2Body body = PrepareID3v2Body(header, buffer.data(), present);
    const qint64 storedEnd = body.stored - ID3v2BodySlack;

    Id3v2FrameWalker walker(body);
    qint64 framesEnd = std::min(body.firstFrame, storedEnd);
    Id3v2Frame frame;
    // The frames end after the last one with a well-formed id: a frame with
    // a junk id between two good ones is part of the tag (and dropped by a
    // rewrite), junk after the last good one is where other bytes begin.
    while (walker.next(frame)) {
        if (IsFrameId(frame.id))
            framesEnd = std::min(walker.position(), storedEnd);
    }

    // Padding is zeros up to the end of the tag; a footer closes it.
    const qint64 paddingLimit = std::max(framesEnd, storedEnd - (storedEnd >= body.size ? body.footerSize : 0));
    qint64 end = framesEnd;
    while (end < paddingLimit && body.bytes[end] == 0)
        ++end;
    if (end == paddingLimit)
        end = storedEnd;  // all padding (and the footer): the whole tag as stored

    const bool tagUnsynchronised = header.major < 4 && header.unsynchronised;
    const qint64 rawEnd = tagUnsynchronised ? RawOffsetOf(raw.first(present), end) : end;
    return ID3v2HeaderSize + rawEnd;
}
