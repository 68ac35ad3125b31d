#include "core/tags/id3v2framestore.h"

#include "core/tags/id3v2frameparser.h"
#include "core/tags/id3v2v22ids.h"

#include <algorithm>
#include <cstring>

namespace {

// The id and data a collected frame is stored under; an empty id drops it.
StoredFrame Converted(int major, const Id3v2Frame& frame)
{
    StoredFrame stored;
    if (major == 2) {
        stored.id = Id3v23IdOf(frame.id);
        if (stored.id == "APIC")
            stored.data = ApicFromPic(frame.data);
        else if (stored.id == "LINK")
            stored.data = LinkFromLnk(frame.data);
        else
            stored.data = frame.data.toByteArray();
        if (stored.data.isEmpty())
            stored.id.clear();
        return stored;
    }
    if (frame.id == "SEEK")
        return stored;
    if (frame.id == "TDOR")
        stored.id = "TORY";
    else if (frame.id == "TIPL")
        stored.id = "IPLS";
    else
        stored.id = frame.id.toByteArray();
    stored.data = frame.data.toByteArray();
    return stored;
}

// Four capitals or digits. Bytes in a frame header's place that are no id
// are junk, not a frame: written into a new tag they would make it unreadable
// to others (and to us, whose reader then takes its sizes for plain numbers).
bool IsWellFormedId(QByteArrayView id)
{
    if (id.size() != 4)
        return false;
    for (const char c : id)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// A frame that cannot be read is kept as stored, with its flags. A version
// 2.4 tag whose header says every frame is unsynchronised may leave the
// frame's own flag unset; the frame's bytes still are, and the new tag's
// header will not say so.
void Seal(StoredFrame& stored, const Id3v2Frame& frame, bool tagUnsynchronised)
{
    stored.sealed = true;
    stored.data = frame.raw.toByteArray();
    stored.statusFlags = frame.statusFlags;
    stored.formatFlags = frame.formatFlags;
    if (stored.major == 4 && tagUnsynchronised)
        stored.formatFlags |= 0x02;
}

} // namespace

FrameStore CollectID3v2Frames(QByteArrayView wholeTag)
{
    FrameStore store;
    if (wholeTag.size() < ID3v2HeaderSize || !wholeTag.startsWith("ID3"))
        return store;
    Id3v2Header header;
    if (!ParseID3v2Header(wholeTag.data(), header))
        return store;
    // The walker removes unsynchronisation in place: work on a copy.
    const qint64 present = qMin<qint64>(wholeTag.size() - ID3v2HeaderSize, header.bodySize);
    QByteArray buffer(present + ID3v2BodySlack, Qt::Uninitialized);
    std::memcpy(buffer.data(), wholeTag.data() + ID3v2HeaderSize, size_t(present));
    Id3v2Body body = PrepareID3v2Body(header, buffer.data(), present);
    Id3v2FrameWalker walker(body);
    Id3v2Frame frame;
    // Room for a usual tag's frames: the list is not regrown frame by frame.
    store.reserve(16);
    while (walker.next(frame)) {
        if (frame.skipped ? frame.raw.isEmpty() : frame.data.isEmpty())
            continue;
        StoredFrame stored = Converted(header.major, frame);
        if (!IsWellFormedId(stored.id))
            continue;
        stored.major = std::max(header.major, 3);
        if (frame.skipped)
            Seal(stored, frame, header.unsynchronised);
        store.append(std::move(stored));
    }
    return store;
}
