// A picture's format and size come from its own header bytes: each format's
// header as encoders write it, the JPEG markers that may come before the
// frame header, and headers cut short.

#include "core/tags/picturefacts.h"

#include <QByteArray>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A number as header bytes, in either byte order.
template <typename T>
QByteArray Bytes(T value, bool bigEndian)
{
    // Exactly sizeof(T) bytes are allocated for Qt to write the value into, so Big32(13) is 00 00
    // 00 0D and Little16(300) is 2C 01.
    QByteArray bytes(sizeof(T), '\0');
    if (bigEndian)
        qToBigEndian(value, bytes.data());
    else
        qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray Big16(int value) { return Bytes(quint16(value), true); }
QByteArray Big32(quint32 value) { return Bytes(value, true); }
QByteArray Little16(int value) { return Bytes(quint16(value), false); }
QByteArray Little32(quint32 value) { return Bytes(value, false); }

QByteArray Png(quint32 width, quint32 height)
{
    // The eight-byte signature comes first. Then an IHDR chunk of length 13 holds the big-endian
    // width and height, bit depth 8 and colour type 2, followed by a zero CRC and sixteen padding
    // bytes.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Big32(13) + "IHDR" + Big32(width) + Big32(height)
           + QByteArray("\x08\x02\x00\x00\x00", 5) + Big32(0) + QByteArray(16, '\0');
}

QByteArray JpegSegment(uchar marker, const QByteArray& data)
{
    // The length field counts its own two bytes, so a 14-byte payload gives a length of 16.
    return QByteArray("\xFF") + char(marker) + Big16(int(data.size()) + 2) + data;
}

// SOI, a JFIF APP0, an Exif APP1, a quantisation table, then the frame
// header `frameMarker` (precision, height, width, components), then a scan.
QByteArray Jpeg(int width, int height, uchar frameMarker = 0xC0, const QByteArray& beforeFrame = {})
{
    // The frame header stores height before width, and the nine bytes after the component count 3
    // are three component entries.
    return QByteArray("\xFF\xD8", 2) + JpegSegment(0xE0, QByteArray("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14))
           + JpegSegment(0xE1, QByteArray("Exif\0\0", 6) + QByteArray(40, 'x'))
           + JpegSegment(0xDB, QByteArray(65, '\x01')) + beforeFrame
           + JpegSegment(frameMarker, QByteArray("\x08") + Big16(height) + Big16(width) + QByteArray("\x03", 1)
                                          + QByteArray(9, '\x11'))
           + JpegSegment(0xDA, QByteArray(10, '\0')) + QByteArray("\x12\x34\xFF\xD9", 4);
}

QByteArray Gif(int width, int height)
{
    // Width and height follow the six-byte signature as little-endian 16-bit numbers.
    return QByteArray("GIF89a") + Little16(width) + Little16(height) + QByteArray("\xF7\x00\x00", 3);
}

QByteArray Bmp(qint32 width, qint32 height)
{
    // A 14-byte file header points the pixel data to offset 54. A 40-byte info header follows,
    // with signed width and height, one plane and 24 bits per pixel. A negative height becomes its
    // two's complement bytes.
    return QByteArray("BM") + Little32(0) + Little32(0) + Little32(54) + Little32(40) + Little32(quint32(width))
           + Little32(quint32(height)) + Little16(1) + Little16(24) + QByteArray(24, '\0');
}

QByteArray Webp(const QByteArray& chunk, const QByteArray& body)
{
    // The RIFF size counts WEBP, the chunk's eight-byte header and the body, hence body size plus
    // 12.
    return QByteArray("RIFF") + Little32(quint32(body.size() + 12)) + "WEBP" + chunk + Little32(quint32(body.size()))
           + body;
}

QByteArray WebpLossy(int width, int height)
{
    // A three-byte frame tag and the VP8 start code come first, then the 16-bit little-endian
    // width and height.
    return Webp("VP8 ", QByteArray("\x10\x02\x00\x9d\x01\x2a", 6) + Little16(width) + Little16(height));
}

QByteArray WebpLossless(int width, int height)
{
    // Width minus 1 fills the low 14 bits and height minus 1 the next 14, so 16383 by 1 packs to
    // 16382.
    const quint32 packed = quint32(width - 1) | (quint32(height - 1) << 14);
    return Webp("VP8L", QByteArray("\x2f") + Little32(packed));
}

QByteArray WebpExtended(int width, int height)
{
    QByteArray body = Little32(0);
    // left(3) keeps the low three bytes of the little-endian value, the 24-bit field. 70000 minus
    // 1 needs more than 16 bits, so the third byte is exercised.
    body += Little32(quint32(width - 1)).left(3);
    body += Little32(quint32(height - 1)).left(3);
    return Webp("VP8X", body);
}

struct Case {
    const char* name;
    QByteArray bytes;
    const char* mime;
    int width;
    int height;
};

} // namespace

TEST(PictureFacts, EachFormatGivesItsTypeAndSize)
{
    const Case cases[] = {
        {"png", Png(640, 480), "image/png", 640, 480},
        {"jpeg, baseline", Jpeg(1200, 1197), "image/jpeg", 1200, 1197},
        {"jpeg, progressive", Jpeg(500, 300, 0xC2), "image/jpeg", 500, 300},
        {"jpeg, Huffman table first (C4 is no frame header)",
         Jpeg(32, 16, 0xC0, JpegSegment(0xC4, QByteArray(30, '\x05'))), "image/jpeg", 32, 16},
        {"jpeg, fill bytes before a marker", Jpeg(7, 9, 0xC0, QByteArray("\xFF\xFF", 2)), "image/jpeg", 7, 9},
        {"gif", Gif(300, 200), "image/gif", 300, 200},
        {"bmp, bottom row first", Bmp(100, 50), "image/bmp", 100, 50},
        {"bmp, top row first", Bmp(100, -50), "image/bmp", 100, 50},
        {"webp, lossy", WebpLossy(550, 368), "image/webp", 550, 368},
        {"webp, lossless", WebpLossless(16383, 1), "image/webp", 16383, 1},
        {"webp, extended", WebpExtended(70000, 3), "image/webp", 70000, 3},
        {"not a picture", QByteArray("<svg width='3'/>"), "", 0, 0},
        {"nothing", QByteArray(), "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureFacts facts = PictureFactsOf(c.bytes);
        EXPECT_EQ(facts.mime, QString::fromLatin1(c.mime));
        EXPECT_EQ(facts.width, c.width);
        EXPECT_EQ(facts.height, c.height);
        // bytes must equal the input length for pictures and non-pictures alike.
        EXPECT_EQ(facts.bytes, c.bytes.size());
    }
}

TEST(PictureFacts, AHeaderCutShortKeepsItsTypeButNoSize)
{
    const QByteArray pictures[] = {Png(640, 480), Jpeg(1200, 1197), Gif(3, 2), Bmp(4, 4), WebpLossy(5, 5),
                                   WebpLossless(6, 6), WebpExtended(7, 7)};
    for (const QByteArray& whole : pictures) {
        const QString mime = PictureFactsOf(whole).mime;
        // Every cut before the size ends: the type when the signature is
        // whole, never a size read from past the end.
        for (qsizetype length = 0; length < whole.size(); ++length) {
            // Each prefix shorter than the whole picture is tried, the empty one included.
            const PictureFacts facts = PictureFactsOf(QByteArrayView(whole).first(length));
            if (facts.known()) {
                EXPECT_EQ(facts.mime, mime) << length;
            }
            // Only the width is compared. A prefix may give zero, but any nonzero width must match
            // the whole picture's.
            if (facts.width != 0) {
                EXPECT_EQ(facts.width, PictureFactsOf(whole).width) << mime.toStdString() << " cut at " << length;
            }
        }
    }
}

TEST(PictureFacts, AJpegWithoutAFrameHeaderHasNoSize)
{
    // Scan data before any frame header, and a segment whose length points
    // past the end.
    const QByteArray scanFirst = QByteArray("\xFF\xD8", 2) + JpegSegment(0xDA, QByteArray(4, '\0'))
                                 + JpegSegment(0xC0, QByteArray("\x08\x00\x10\x00\x10\x01", 6));
    // The APP0 segment claims a length of FFF0, far past the sixteen bytes present.
    const QByteArray lengthTooLong = QByteArray("\xFF\xD8\xFF\xE0\xFF\xF0", 6) + QByteArray(10, '\0');
    // In scanFirst a 16 by 16 frame header does follow the scan, so width 0 shows the search ends
    // at the scan marker. Both inputs still count as JPEG from their SOI bytes.
    for (const QByteArray& bytes : {scanFirst, lengthTooLong}) {
        const PictureFacts facts = PictureFactsOf(bytes);
        EXPECT_EQ(facts.mime, QStringLiteral("image/jpeg"));
        EXPECT_EQ(facts.width, 0);
        EXPECT_EQ(facts.height, 0);
    }
}
