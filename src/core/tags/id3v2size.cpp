/*
 * Reads and writes the 4-byte size fields of ID3v2 headers and frames, and works out how many
 * bytes a tag takes at a file's start by reading its size field through BytesToSize.
 */
#include "core/tags/id3v2size.h"

quint32 BytesToSize(const unsigned char* b, bool syncsafe)
{
    const bool topBitSet = ((b[0] | b[1] | b[2] | b[3]) & 0x80) != 0;
    // Syncsafe bytes never set their top bit, so a field that does is read as plain big-endian.
    // For example, 00 00 02 01 gives 257 when read syncsafe and 513 when read plain.
    if (syncsafe && !topBitSet)
        return (quint32(b[0]) << 21) | (quint32(b[1]) << 14) | (quint32(b[2]) << 7) | quint32(b[3]);
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

void SizeToSyncsafe(quint32 size, unsigned char* out)
{
    out[0] = (size >> 21) & 0x7F;
    out[1] = (size >> 14) & 0x7F;
    out[2] = (size >> 7) & 0x7F;
    out[3] = size & 0x7F;
}

qint64 TagExtent(QByteArrayView header)
{
    if (header.size() < 10 || !header.startsWith("ID3"))
        return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(header.data());
    const int major = bytes[3];
    const bool footer = (bytes[5] & 0x10) != 0;
    const qint64 size = BytesToSize(bytes + 6, true);
    // Only a version above 3 counts the 10-byte footer, which flag bit 4 of byte 5 announces.
    return size + (major > 3 && footer ? 20 : 10);
}
