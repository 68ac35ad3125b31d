#include "core/tags/picturefacts.h"

#include <cstdlib>

namespace {

quint32 BigEndian(QByteArrayView bytes, qsizetype at, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | uchar(bytes[at + i]);
    return value;
}

quint32 LittleEndian(QByteArrayView bytes, qsizetype at, int count)
{
    quint32 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | uchar(bytes[at + i]);
    return value;
}

bool Has(QByteArrayView bytes, qsizetype at, qsizetype count)
{
    return at >= 0 && count >= 0 && at + count <= bytes.size();
}

void SetSize(PictureFacts& facts, quint32 width, quint32 height)
{
    // A size no picture has is a damaged header: the size stays unknown.
    constexpr quint32 kLargest = 1u << 30;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest)
        return;
    facts.width = int(width);
    facts.height = int(height);
}

void ReadPng(QByteArrayView bytes, PictureFacts& facts)
{
    // The first chunk is IHDR: length, "IHDR", width, height (big-endian).
    if (Has(bytes, 8, 16) && bytes.sliced(12, 4) == "IHDR")
        SetSize(facts, BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

bool IsFrameHeaderMarker(uchar marker)
{
    // SOF0..SOF15 but DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

void ReadJpeg(QByteArrayView bytes, PictureFacts& facts)
{
    qsizetype at = 2;
    while (Has(bytes, at, 2)) {
        if (uchar(bytes[at]) != 0xFF)
            return;  // not a marker where one must be: damaged
        const uchar marker = uchar(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte before a marker
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;  // markers without a length
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA || !Has(bytes, at + 2, 2))
            return;  // image end or scan data before any frame header
        const quint32 length = BigEndian(bytes, at + 2, 2);
        if (length < 2)
            return;
        if (IsFrameHeaderMarker(marker)) {
            // Length, precision, height, width.
            if (Has(bytes, at + 4, 5))
                SetSize(facts, BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
            return;
        }
        at += 2 + qsizetype(length);
    }
}

void ReadGif(QByteArrayView bytes, PictureFacts& facts)
{
    if (Has(bytes, 6, 4))
        SetSize(facts, LittleEndian(bytes, 6, 2), LittleEndian(bytes, 8, 2));
}

void ReadBmp(QByteArrayView bytes, PictureFacts& facts)
{
    if (!Has(bytes, 14, 4))
        return;
    const quint32 headerSize = LittleEndian(bytes, 14, 4);
    if (headerSize == 12 && Has(bytes, 18, 4)) {  // the old OS/2 header: 16-bit sizes
        SetSize(facts, LittleEndian(bytes, 18, 2), LittleEndian(bytes, 20, 2));
    } else if (headerSize >= 40 && Has(bytes, 18, 8)) {
        // A negative height is a picture stored top row first.
        const qint32 height = qint32(LittleEndian(bytes, 22, 4));
        SetSize(facts, LittleEndian(bytes, 18, 4), quint32(std::abs(qint64(height))));
    }
}

void ReadWebp(QByteArrayView bytes, PictureFacts& facts)
{
    if (!Has(bytes, 12, 4))
        return;
    const QByteArrayView chunk = bytes.sliced(12, 4);
    if (chunk == "VP8 " && Has(bytes, 26, 4)) {
        // Lossy: after the frame tag and start code, 14-bit sizes.
        SetSize(facts, LittleEndian(bytes, 26, 2) & 0x3FFF, LittleEndian(bytes, 28, 2) & 0x3FFF);
    } else if (chunk == "VP8L" && Has(bytes, 21, 4)) {
        // Lossless: after the signature byte, 14 bits each of width - 1 and height - 1.
        const quint32 packed = LittleEndian(bytes, 21, 4);
        SetSize(facts, (packed & 0x3FFF) + 1, ((packed >> 14) & 0x3FFF) + 1);
    } else if (chunk == "VP8X" && Has(bytes, 24, 6)) {
        // Extended: after the flags, 24 bits each of width - 1 and height - 1.
        SetSize(facts, LittleEndian(bytes, 24, 3) + 1, LittleEndian(bytes, 27, 3) + 1);
    }
}

} // namespace

PictureFacts PictureFactsOf(QByteArrayView bytes)
{
    PictureFacts facts;
    facts.bytes = bytes.size();
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        facts.mime = QStringLiteral("image/png");
        ReadPng(bytes, facts);
    } else if (bytes.startsWith("\xFF\xD8\xFF")) {
        facts.mime = QStringLiteral("image/jpeg");
        ReadJpeg(bytes, facts);
    } else if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) {
        facts.mime = QStringLiteral("image/gif");
        ReadGif(bytes, facts);
    } else if (bytes.startsWith("BM")) {
        facts.mime = QStringLiteral("image/bmp");
        ReadBmp(bytes, facts);
    } else if (bytes.startsWith("RIFF") && Has(bytes, 8, 4) && bytes.sliced(8, 4) == "WEBP") {
        facts.mime = QStringLiteral("image/webp");
        ReadWebp(bytes, facts);
    }
    return facts;
}
