#include "core/tags/id3v2reader.h"

#include "core/tags/clsid3.h"
#include "core/tags/id3v1reader.h"
#include "core/tags/id3v2fields.h"
#include "core/tags/id3v2frameparser.h"
#include "core/tags/id3v2size.h"
#include "core/tags/tagfilereader.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace {

// A chain of SEEK frames always moves forward, so it ends at the end of the
// file; this bounds the work on a file crafted as thousands of tiny tags.
constexpr int kMaxChainedTags = 64;

// One body buffer reused for every file read on this thread, so loading a
// folder does not allocate per file; a huge tag (cover art) is not kept.
constexpr qsizetype kKeptBufferSize = 1 << 20;

char* BodyBuffer(qsizetype size)
{
    thread_local QByteArray buffer;
    if (buffer.size() < size || buffer.size() > std::max(size, kKeptBufferSize))
        buffer = QByteArray(std::max<qsizetype>(size, 64 * 1024), Qt::Uninitialized);
    return buffer.data();
}

bool StartsTag(const char* bytes)
{
    return std::memcmp(bytes, "ID3", 3) == 0;
}

} // namespace

qint64 ReadID3v2Tag(const TagFileReader& file, qint64 position, const char* header, clsID3& tag,
                    QByteArrayView* pendingId3v1, PictureFacts* picture)
{
    Id3v2Header facts;
    if (!ParseID3v2Header(header, facts))
        return -1;
    // A size past the end of the file: the missing bytes count as zeros and
    // are not read or stored.
    const qint64 bodyStart = position + ID3v2HeaderSize;
    const qint64 present = std::clamp<qint64>(file.size() - bodyStart, 0, facts.bodySize);
    char* buffer = BodyBuffer(present + ID3v2BodySlack);
    file.readAt(bodyStart, buffer, present);
    Id3v2Body body = PrepareID3v2Body(facts, buffer, present);
    if (pendingId3v1) {
        if (body.update)
            ReadID3v1(*pendingId3v1, tag);
        *pendingId3v1 = {};
    }
    const qint64 seek = ReadID3v2Frames(body, tag, picture);
    return seek < 0 ? -1 : bodyStart + facts.bodySize + seek;
}

namespace {

bool ReadID3v2Tags(const TagFileReader& file, QByteArrayView tail, clsID3& tag, QByteArrayView* pendingId3v1,
                   PictureFacts* picture)
{
    char header[ID3v2HeaderSize];
    bool found = false;
    qint64 position = 0;
    for (int tags = 0; position >= 0 && tags < kMaxChainedTags; ++tags) {
        if (position + 3 > file.size())
            break;
        file.readAt(position, header, ID3v2HeaderSize);
        if (!StartsTag(header))
            break;
        found = true;
        position = ReadID3v2Tag(file, position, header, tag, pendingId3v1, picture);
    }
    if (found)
        return true;

    // No tag at the start: look for the footer of one appended at the end,
    // before an ID3v1 tag if there is one.
    const qint64 size = file.size();
    qint64 footerAt = size;
    if (size >= 128 && tail.size() >= 128 && tail.last(128).startsWith("TAG"))
        footerAt -= 128;
    footerAt = std::max<qint64>(footerAt - ID3v2HeaderSize, 0);
    char footer[ID3v2HeaderSize];
    const qint64 tailStart = size - tail.size();
    if (footerAt >= tailStart && footerAt + ID3v2HeaderSize <= size)
        std::memcpy(footer, tail.data() + (footerAt - tailStart), ID3v2HeaderSize);
    else
        file.readAt(footerAt, footer, ID3v2HeaderSize);
    if (std::memcmp(footer, "3DI", 3) != 0)
        return false;
    const qint64 tagSize = BytesToSize(reinterpret_cast<const unsigned char*>(footer + 6), true);
    const qint64 headerAt = footerAt - tagSize - ID3v2HeaderSize;
    if (headerAt < 0)
        return false;
    file.readAt(headerAt, header, ID3v2HeaderSize);
    // The footer may be stray bytes of the audio: without a header where it
    // points there is no tag.
    if (!StartsTag(header))
        return false;
    ReadID3v2Tag(file, headerAt, header, tag, pendingId3v1, picture);
    return true;
}

} // namespace

bool ReadFileTags(const TagFileReader& file, QByteArrayView tail, clsID3& tag, PictureFacts* picture)
{
    if (!file.isOpen())
        return false;
    // A tag that is not an update clears every field the ID3v1 tag set, so
    // the ID3v1 tag is decoded only when it will show.
    QByteArrayView pendingId3v1 = tail;
    const bool found = ReadID3v2Tags(file, tail, tag, &pendingId3v1, picture);
    if (!pendingId3v1.isEmpty())
        ReadID3v1(pendingId3v1, tag);
    return found;
}
