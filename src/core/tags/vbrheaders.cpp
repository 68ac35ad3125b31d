#include "core/tags/vbrheaders.h"

namespace {

// The big-endian 32-bit number at `offset`, or 0 when the data ends first.
quint32 BigEndianAt(QByteArrayView data, qsizetype offset)
{
    if (data.size() < offset + 4)
        return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(data.data()) + offset;
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

} // namespace

VbrHeader ParseXingHeader(QByteArrayView data)
{
    VbrHeader header;
    if (data.startsWith("Xing"))
        header.kind = VbrHeader::Xing;
    else if (data.startsWith("Info"))
        header.kind = VbrHeader::Info;
    else
        return header;
    const int flags = data.size() > 7 ? static_cast<unsigned char>(data[7]) : 0;
    if (flags & 0x01) {
        header.frames = BigEndianAt(data, 8);
        if (flags & 0x02)
            header.bytes = BigEndianAt(data, 12);
    }
    return header;
}

VbrHeader ParseVbriHeader(QByteArrayView data)
{
    VbrHeader header;
    if (!data.startsWith("VBRI"))
        return header;
    header.kind = VbrHeader::Vbri;
    header.bytes = BigEndianAt(data, 10);
    header.frames = BigEndianAt(data, 14);
    return header;
}
