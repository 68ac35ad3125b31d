#include "core/tags/mpegfacts.h"

#include "core/tags/id3v2size.h"
#include "core/tags/mpegframeheader.h"
#include "core/tags/vbrheaders.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 kSearchChunk = 64 * 1024;
constexpr qint64 kId3v1Size = 128;

QByteArray ReadAt(QFile& file, qint64 position, qint64 count)
{
    if (position < 0 || !file.seek(position))
        return QByteArray();
    return file.read(count);
}

// The first usable frame header at or after `from`, read chunk by chunk into
// one buffer so that long junk never sits in memory whole. -1 when there is
// none.
qint64 FindFrame(QFile& file, qint64 from, qint64 fileSize, MpegFrameHeader& header)
{
    if (from > fileSize - 4)
        return -1;
    QByteArray buffer(std::min(kSearchChunk, fileSize - from), Qt::Uninitialized);
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.constData());
    qint64 position = from;
    while (position <= fileSize - 4) {
        if (!file.seek(position))
            return -1;
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 4)
            return -1;
        const qint64 last = got - 4;
        for (qint64 i = 0; i <= last; ++i) {
            if (bytes[i] == 0xFF && DecodeFrameHeader(bytes + i, header))
                return position + i;
        }
        // The last three bytes start candidates the next chunk completes.
        position += last + 1;
    }
    return -1;
}

// A VBRI header, or else a Xing/Info header where the side information
// ends; both lie within the first bytes of the frame, read at once.
VbrHeader VbrHeaderOf(QFile& file, qint64 framePosition, const MpegFrameHeader& header)
{
    const qsizetype xingOffset = 4 + SideInfoLength(header);
    const QByteArray head = ReadAt(file, framePosition,
                                   std::max<qint64>(kVbriOffset + kVbriHeaderBytes, xingOffset + kXingHeaderBytes));
    const QByteArrayView view(head);
    const VbrHeader vbri = ParseVbriHeader(view.sliced(std::min<qsizetype>(kVbriOffset, view.size())));
    if (vbri.kind != VbrHeader::None)
        return vbri;
    return ParseXingHeader(view.sliced(std::min(xingOffset, view.size())));
}

// The average bit rate in kbit/s, rounded with halves to even (nearbyint
// under the default rounding mode); absurd counts are held to an int.
int AverageBitrate(const VbrHeader& vbr, const MpegFrameHeader& header)
{
    const double kbits = std::nearbyint(double(vbr.bytes) / vbr.frames / header.samplesPerFrame / 125.0 * header.frequency);
    return int(std::min(kbits, double(std::numeric_limits<int>::max())));
}

void StoreLengthAndBitrate(const MpegFrameHeader& header, const VbrHeader& vbr,
                           qint64 framePosition, qint64 fileSize, MpegFacts& facts)
{
    const double samples = header.samplesPerFrame;
    if (vbr.kind == VbrHeader::Info && vbr.frames != 0) {
        // LAME marks a constant bit rate file with "Info": the header's bit
        // rate is the file's, and the frame count gives the exact length.
        facts.vbr = false;
        if (header.bitrate != 0)
            facts.Bitrate = header.bitrate;
        else if (vbr.bytes != 0)
            facts.Bitrate = AverageBitrate(vbr, header);
        facts.Length = double(vbr.frames) * samples / header.frequency;
        return;
    }
    if (vbr.frames != 0 && vbr.bytes != 0) {
        facts.vbr = true;
        facts.Bitrate = AverageBitrate(vbr, header);
        facts.Length = double(vbr.frames) / header.frequency * samples;
        return;
    }
    facts.vbr = false;
    if (header.bitrate != 0)
        facts.Bitrate = header.bitrate;
    if (facts.Bitrate > 0)
        facts.Length = double(fileSize - framePosition) / (facts.Bitrate * 125.0);
}

void StoreTagVersions(QFile& file, const QByteArray& start, qint64 fileSize, MpegFacts& facts)
{
    facts.ID3v1Version = -1;
    if (fileSize >= kId3v1Size) {
        const QByteArray tail = ReadAt(file, fileSize - kId3v1Size, kId3v1Size);
        if (tail.size() == kId3v1Size && tail.startsWith("TAG"))
            facts.ID3v1Version = (tail[125] == 0 && tail[126] != 0) ? 1 : 0;
    }
    facts.ID3v2Version = -1;
    if (start.size() >= 4 && start.startsWith("ID3"))
        facts.ID3v2Version = static_cast<unsigned char>(start[3]);
}

} // namespace

bool ReadMpegFactsOf(const QString& path, MpegFacts& facts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const qint64 fileSize = file.size();
    facts.fileSize = fileSize;
    if (fileSize < 4)
        return false;

    const QByteArray start = ReadAt(file, 0, 10);
    MpegFrameHeader header;
    const qint64 framePosition = FindFrame(file, TagExtent(start), fileSize, header);
    const bool found = framePosition >= 0;
    if (found) {
        facts.MPEGVersion = MpegVersionName(header.versionBits);
        facts.MPEGLayer = header.layer;
        facts.ChannelMode = ChannelModeName(header.modeBits);
        facts.Frequency = header.frequency;
        StoreLengthAndBitrate(header, VbrHeaderOf(file, framePosition, header), framePosition, fileSize, facts);
    }
    StoreTagVersions(file, start, fileSize, facts);
    facts.frameFound = found;
    facts.examined = true;
    return found;
}
