#include "core/tags/id3v2frameparser.h"

#include "core/tags/id3v2size.h"
#include "core/tags/id3v2unsync.h"

#include <algorithm>
#include <cstring>

namespace {

// No real tag holds this many frames; a crafted one stops here.
constexpr int kMaxFrames = 1 << 16;

const unsigned char* Unsigned(const char* bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes);
}

bool AllZero(const char* bytes, int count)
{
    for (int i = 0; i < count; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

// Four capitals or digits, the first not a zero byte: the start of a frame.
bool StartsFrameHeader(const char* bytes)
{
    for (int i = 0; i < 4; ++i) {
        const char c = bytes[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// An extended header as the versions define it: in 2.3 a plain size of 6 or
// 10, in 2.4 a syncsafe size of at least 6 that fits the body and one byte
// of flags.
bool PlausibleExtendedHeader(int major, const unsigned char* ext, qint64 present)
{
    if (present < 10)
        return false;
    if (major == 3) {
        const quint32 size = (quint32(ext[0]) << 24) | (quint32(ext[1]) << 16) | (quint32(ext[2]) << 8) | ext[3];
        return size == 6 || size == 10;
    }
    for (int i = 0; i < 4; ++i)
        if (ext[i] & 0x80)
            return false;
    const qint64 size = BytesToSize(ext, true);
    return size >= 6 && size <= present && ext[4] == 1;
}

} // namespace

bool ParseID3v2Header(const char* header, Id3v2Header& facts)
{
    const unsigned char* bytes = Unsigned(header);
    facts = Id3v2Header();
    facts.major = bytes[3];
    if (facts.major < 2 || facts.major > 4)
        return false;
    const unsigned char flags = bytes[5];
    facts.unsynchronised = (flags & 0x80) != 0;
    facts.extended = facts.major >= 3 && (flags & 0x40) != 0;
    facts.footerSize = facts.major == 4 && (flags & 0x10) != 0 ? ID3v2HeaderSize : 0;
    facts.bodySize = qint64(BytesToSize(bytes + 6, true)) + facts.footerSize;
    return true;
}

Id3v2Body PrepareID3v2Body(const Id3v2Header& header, char* buffer, qint64 present)
{
    Id3v2Body body;
    body.major = header.major;
    body.unsynchronised = header.unsynchronised;
    body.footerSize = header.footerSize;
    body.size = header.bodySize;
    body.bytes = buffer;
    present = std::clamp<qint64>(present, 0, header.bodySize);
    std::memset(buffer + present, 0, ID3v2BodySlack);
    if (header.major < 4 && header.unsynchronised) {
        const qsizetype removed = Deunsynchronise(buffer, present);
        present -= removed;
        body.size -= removed;
        std::memset(buffer + present, 0, size_t(removed));
    }
    body.stored = present + ID3v2BodySlack;
    // A well-known tagger sets the extended-header flag without writing one:
    // when a frame starts where the extended header should be, and those
    // bytes make no sense as one, the frames start right after the header.
    const bool extended = header.extended
                          && (PlausibleExtendedHeader(header.major, Unsigned(buffer), present)
                              || !StartsFrameHeader(buffer));
    if (extended) {
        const unsigned char* ext = Unsigned(buffer);
        if (header.major == 3) {
            body.firstFrame = qint64(BytesToSize(ext, false)) + 4;
        } else {
            body.firstFrame = BytesToSize(ext, true);
            body.update = (ext[5] & 0x40) != 0;
        }
    }
    return body;
}

QByteArrayView Id3v2FrameWalker::storedSpan(qint64 offset, qint64 length) const
{
    if (length <= 0 || offset >= m_body.stored)
        return {};
    return QByteArrayView(m_body.bytes + offset, std::min(length, m_body.stored - offset));
}

bool Id3v2FrameWalker::next(Id3v2Frame& frame)
{
    if (++m_count > kMaxFrames)
        return false;
    frame = Id3v2Frame();
    return m_body.major == 2 ? nextVersion2(frame) : nextVersion3or4(frame);
}

bool Id3v2FrameWalker::nextVersion2(Id3v2Frame& frame)
{
    qint64 q = m_position;
    const qint64 end = m_body.size;
    // A header beyond the stored bytes would read as zeros: padding.
    if (q < 0 || q > end - 6 || q + 6 > m_body.stored)
        return false;
    const char* header = m_body.bytes + q;
    q += 6;
    if (AllZero(header, 3))
        return false;
    const unsigned char* size = Unsigned(header + 3);
    const qint64 c = (qint64(size[0]) << 16) | (qint64(size[1]) << 8) | size[2];
    if (q + c > end)
        return false;
    frame.id = QByteArrayView(header, 3);
    frame.data = storedSpan(q, c);
    m_position = q + c;
    return true;
}

bool Id3v2FrameWalker::nextVersion3or4(Id3v2Frame& frame)
{
    qint64 q = m_position;
    const qint64 end = m_body.size - m_body.footerSize;
    if (q < 0 || q > end - 10 || q + 10 > m_body.stored)
        return false;
    const char* header = m_body.bytes + q;
    q += 10;
    if (AllZero(header, 4))
        return false;
    const bool version4 = m_body.major == 4;
    qint64 c = BytesToSize(Unsigned(header + 4), version4);
    if (q + c > end)
        return false;
    if (q + c + 4 <= end) {
        const qint64 next = q + c;
        const bool nextIsId = next + 4 > m_body.stored || IsFrameID(m_body.bytes + next);
        if (!nextIsId) {
            c = BytesToSize(Unsigned(header + 4), false);
            if (q + c > end)
                return false;
        }
    }
    const auto flags = static_cast<unsigned char>(header[9]);
    frame.id = QByteArrayView(header, 4);
    frame.formatFlags = flags;
    frame.statusFlags = static_cast<unsigned char>(header[8]);
    m_position = q + c;
    qint64 prefix = 0;
    if (version4) {
        frame.skipped = (flags & 0x0C) != 0;
        prefix = ((flags & 0x40) ? 1 : 0) + ((flags & 0x01) ? 4 : 0);
    } else {
        frame.skipped = (flags & 0xC0) != 0;
        prefix = (flags & 0x20) ? 1 : 0;
    }
    if (frame.skipped) {
        frame.raw = storedSpan(q, c);
        return true;
    }
    QByteArrayView span = storedSpan(q, c);
    if (version4 && ((flags & 0x02) || m_body.unsynchronised))
        span.chop(Deunsynchronise(m_body.bytes + q, span.size()));
    if (span.size() > prefix)
        frame.data = span.sliced(prefix);
    return true;
}
