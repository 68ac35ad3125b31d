/*
 * Checks the MPEG audio frame header decoder and the Xing, Info and VBRI parsers against headers
 * built bit by bit. Header packs chosen field values into four bytes and Bytes hands them to
 * DecodeFrameHeader. Each test compares the decoded layer, bit rate, sample rate, samples per
 * frame or side information length with the values of the MPEG tables.
 */
#include "core/tags/mpegframeheader.h"
#include "core/tags/vbrheaders.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

// Sets the eleven sync bits. Byte 1 takes version, layer and the protection bit (1, no CRC), byte
// 2 the bit rate and sample rate indexes, and the top bits of byte 3 the channel mode. For
// example, version 3, layer 1, index 9 and rate 0 give FF FB 90 00.
QByteArray Header(int versionBits, int layerBits, int bitrateIndex, int rateIndex, int modeBits)
{
    QByteArray h(4, '\0');
    h[0] = char(0xFF);
    h[1] = char(0xE0 | versionBits << 3 | layerBits << 1 | 1);
    h[2] = char(bitrateIndex << 4 | rateIndex << 2);
    h[3] = char(modeBits << 6);
    return h;
}

const unsigned char* Bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

} // namespace

TEST(MpegFrameHeader, DecodesEveryVersionAndLayer)
{
    // Version bits 3, 2 and 0 are MPEG 1, 2 and 2.5, and layer bits 1, 2 and 3 mean layers III, II
    // and I. Bit rates are in kbit/s.
    struct Case { int versionBits, layerBits, bitrateIndex, rateIndex; short layer; int bitrate, frequency, samples; };
    const Case cases[] = {
        {3, 1, 9, 0, 3, 128, 44100, 1152},   // MPEG 1 layer III
        {3, 1, 1, 1, 3, 32, 48000, 1152},
        {3, 1, 14, 2, 3, 320, 32000, 1152},
        {3, 2, 1, 0, 2, 32, 44100, 1152},    // MPEG 1 layer II
        {3, 2, 14, 0, 2, 384, 44100, 1152},
        {3, 2, 5, 0, 2, 80, 44100, 1152},
        {3, 3, 1, 0, 1, 32, 44100, 384},     // MPEG 1 layer I
        {3, 3, 14, 0, 1, 448, 44100, 384},
        {3, 3, 9, 0, 1, 288, 44100, 384},
        {2, 1, 8, 0, 3, 64, 22050, 576},     // MPEG 2 layer III
        {2, 1, 14, 1, 3, 160, 24000, 576},
        {2, 2, 1, 2, 2, 8, 16000, 1152},     // MPEG 2 layer II shares layer III's table
        {2, 3, 14, 0, 1, 256, 22050, 384},   // MPEG 2 layer I has its own
        {2, 3, 9, 0, 1, 144, 22050, 384},
        {0, 1, 1, 1, 3, 8, 12000, 576},      // MPEG 2.5
        {0, 1, 14, 2, 3, 160, 8000, 576},
        {0, 3, 10, 0, 1, 160, 11025, 384},
        {3, 1, 0, 0, 3, 0, 44100, 1152},     // free format: a frame without a table bit rate
    };
    for (const Case& c : cases) {
        const QByteArray bytes = Header(c.versionBits, c.layerBits, c.bitrateIndex, c.rateIndex, 0);
        MpegFrameHeader h;
        ASSERT_TRUE(DecodeFrameHeader(Bytes(bytes), h)) << bytes.toHex().constData();
        EXPECT_EQ(h.layer, c.layer) << bytes.toHex().constData();
        EXPECT_EQ(h.bitrate, c.bitrate) << bytes.toHex().constData();
        EXPECT_EQ(h.frequency, c.frequency) << bytes.toHex().constData();
        EXPECT_EQ(h.samplesPerFrame, c.samples) << bytes.toHex().constData();
    }
}

TEST(MpegFrameHeader, RefusesReservedBitsAndNoSync)
{
    // Every combination: refused exactly when a field holds a reserved value.
    for (int version = 0; version < 4; ++version)
        for (int layer = 0; layer < 4; ++layer)
            for (int index = 0; index < 16; ++index)
                for (int rate = 0; rate < 4; ++rate) {
                    const QByteArray bytes = Header(version, layer, index, rate, 0);
                    MpegFrameHeader h;
                    // Of the 1024 combinations, only version bits 1, layer bits 0, bit rate index
                    // 15 and sample rate index 3 are reserved. Index 0, free format, must still be
                    // accepted.
                    const bool reserved = version == 1 || layer == 0 || index == 15 || rate == 3;
                    EXPECT_EQ(DecodeFrameHeader(Bytes(bytes), h), !reserved) << bytes.toHex().constData();
                }
    // The top three bits of DB are 110, so the sync run breaks, although the remaining fields
    // describe an ordinary MPEG 1 layer III frame.
    const QByteArray noSync("\xFF\xDB\x90\x00", 4);
    MpegFrameHeader h;
    EXPECT_FALSE(DecodeFrameHeader(Bytes(noSync), h));
}

TEST(MpegFrameHeader, NamesAndSideInformation)
{
    EXPECT_EQ(MpegVersionName(3), QStringLiteral("1"));
    EXPECT_EQ(MpegVersionName(2), QStringLiteral("2"));
    EXPECT_EQ(MpegVersionName(0), QStringLiteral("2.5"));
    EXPECT_EQ(ChannelModeName(0), QStringLiteral("Stereo"));
    EXPECT_EQ(ChannelModeName(1), QStringLiteral("Joint stereo"));
    EXPECT_EQ(ChannelModeName(2), QStringLiteral("Dual channel"));
    EXPECT_EQ(ChannelModeName(3), QStringLiteral("Mono"));

    struct Case { int versionBits, layerBits, modeBits, sideInfo; };
    const Case cases[] = {
        {3, 1, 0, 32}, {3, 1, 1, 32}, {3, 1, 2, 32}, {3, 1, 3, 17}, {3, 2, 0, 32},
        {2, 1, 0, 17}, {2, 1, 3, 9}, {0, 1, 1, 17}, {0, 1, 3, 9}, {2, 3, 3, 9},
    };
    for (const Case& c : cases) {
        MpegFrameHeader h;
        ASSERT_TRUE(DecodeFrameHeader(Bytes(Header(c.versionBits, c.layerBits, 9, 0, c.modeBits)), h));
        EXPECT_EQ(SideInfoLength(h), c.sideInfo) << c.versionBits << " " << c.modeBits;
    }
}

TEST(VbrHeaders, XingInfoAndVbriFields)
{
    // Flags 3 announce both counts, each a big-endian 32-bit number: 0x2710 is 10000 frames and
    // 0x4C4B40 is 5000000 bytes.
    const QByteArray both("Xing\0\0\0\x03\0\0\x27\x10\0\x4C\x4B\x40", 16);
    VbrHeader x = ParseXingHeader(both);
    EXPECT_EQ(x.kind, VbrHeader::Xing);
    EXPECT_EQ(x.frames, 10000u);
    EXPECT_EQ(x.bytes, 5000000u);

    const QByteArray bytesOnly("Info\0\0\0\x02\0\0\x27\x10\0\x4C\x4B\x40", 16);
    x = ParseXingHeader(bytesOnly);
    EXPECT_EQ(x.kind, VbrHeader::Info);
    EXPECT_EQ(x.frames, 0u);
    EXPECT_EQ(x.bytes, 0u);  // a byte count counts only beside a frame count

    // The frame count is cut after two bytes, so none is read. The lowercase tag below shows that
    // the signature match is case sensitive.
    const QByteArray cutOff("Xing\0\0\0\x03\0\0\x27", 11);
    x = ParseXingHeader(cutOff);
    EXPECT_EQ(x.frames, 0u);
    EXPECT_EQ(ParseXingHeader(QByteArrayView("xing\0\0\0\x03", 8)).kind, VbrHeader::None);
    EXPECT_EQ(ParseXingHeader(QByteArrayView()).kind, VbrHeader::None);

    // The counts sit after the signature and three two-byte fields: big-endian bytes at offset 10,
    // then frames at offset 14.
    const QByteArray vbri("VBRI\0\x01\0\0\0\0\0\x4C\x4B\x40\0\0\x27\x10", 18);
    const VbrHeader v = ParseVbriHeader(vbri);
    EXPECT_EQ(v.kind, VbrHeader::Vbri);
    EXPECT_EQ(v.bytes, 5000000u);
    EXPECT_EQ(v.frames, 10000u);
    EXPECT_EQ(ParseVbriHeader(QByteArrayView("VBR", 3)).kind, VbrHeader::None);
}
