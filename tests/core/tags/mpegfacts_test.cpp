#include "core/tags/mpegfacts.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Frame header bytes; `layerBits` 1 is layer III, 3 layer I.
QByteArray Header(int versionBits, int layerBits, int bitrateIndex, int rateIndex, int modeBits)
{
    QByteArray h(4, '\0');
    h[0] = char(0xFF);
    h[1] = char(0xE0 | versionBits << 3 | layerBits << 1 | 1);
    h[2] = char(bitrateIndex << 4 | rateIndex << 2);
    h[3] = char(modeBits << 6);
    return h;
}

const QByteArray kMpeg1Layer3At128 = Header(3, 1, 9, 0, 1);  // joint stereo, 44100 Hz

QByteArray BigEndian(quint32 value)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(value >> (24 - 8 * i));
    return b;
}

// An ID3v2 tag of `total` bytes, header included.
QByteArray Id3v2(int major, int total)
{
    QByteArray tag("ID3", 3);
    tag += char(major);
    tag += QByteArray(2, '\0');
    const quint32 size = quint32(total - 10);
    for (int shift = 21; shift >= 0; shift -= 7)
        tag += char((size >> shift) & 0x7F);
    return tag + QByteArray(total - 10, '\0');
}

QByteArray Id3v1(char byte125, char byte126)
{
    QByteArray tag("TAG");
    tag += QByteArray(122, 'a');
    tag += byte125;
    tag += byte126;
    tag += char(12);
    return tag;
}

// A frame whose first bytes hold `marker` ("Xing", "Info", "VBRI") at
// `offset`, then `fields`, padded to 417 bytes.
QByteArray FrameWith(const QByteArray& header, int offset, const QByteArray& marker, const QByteArray& fields)
{
    QByteArray frame = header + QByteArray(offset - 4, '\0') + marker + fields;
    return frame + QByteArray(qMax<qsizetype>(0, 417 - frame.size()), '\0');
}

QByteArray XingFields(int flags, quint32 frames, quint32 bytes)
{
    return QByteArray(3, '\0') + char(flags) + BigEndian(frames) + BigEndian(bytes);
}

QByteArray VbriFields(quint32 bytes, quint32 frames)
{
    return QByteArray("\0\x01\0\0\0\0", 6) + BigEndian(bytes) + BigEndian(frames);
}

QByteArray PaddedTo(QByteArray data, qsizetype size)
{
    return data + QByteArray(size - data.size(), '\0');
}

class MpegFactsTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("f%1.mp3").arg(++m_count));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir m_dir;
    int m_count = 0;
};

} // namespace

TEST_F(MpegFactsTest, BitRateAndLengthFromFrameAndVbrHeaders)
{
    const double vbrLength = 10000.0 / 44100.0 * 1152.0;  // 261.22 s
    const QByteArray mono = Header(3, 1, 9, 0, 3);
    struct Case { const char* name; QByteArray file; int bitrate; bool vbr; double length; };
    const Case cases[] = {
        {"CBR after a 2048-byte ID3v2 tag", PaddedTo(Id3v2(3, 2048) + kMpeg1Layer3At128, 160000),
         128, false, (160000 - 2048) / 16000.0},
        {"Xing with both counts", FrameWith(kMpeg1Layer3At128, 36, "Xing", XingFields(3, 10000, 5000000)),
         153, true, vbrLength},
        {"Xing with the frame count only", PaddedTo(FrameWith(kMpeg1Layer3At128, 36, "Xing", XingFields(1, 10000, 5000000)), 32000),
         128, false, 2.0},
        {"Xing with the byte count only", PaddedTo(FrameWith(kMpeg1Layer3At128, 36, "Xing", XingFields(2, 10000, 5000000)), 32000),
         128, false, 2.0},
        {"LAME Info with both counts", FrameWith(kMpeg1Layer3At128, 36, "Info", XingFields(3, 10000, 5000000)),
         128, false, vbrLength},
        {"LAME Info with the frame count only", FrameWith(kMpeg1Layer3At128, 36, "Info", XingFields(1, 10000, 0)),
         128, false, vbrLength},
        {"free-format frame with LAME Info", FrameWith(Header(3, 1, 0, 0, 1), 36, "Info", XingFields(3, 10000, 5000000)),
         153, false, vbrLength},
        {"Xing with absurd counts", FrameWith(Header(3, 3, 9, 1, 1), 36, "Xing", XingFields(3, 1, 0xFFFFFFFF)),
         std::numeric_limits<int>::max(), true, 384 / 48000.0},
        {"Info without counts", PaddedTo(FrameWith(kMpeg1Layer3At128, 36, "Info", XingFields(0, 0, 0)), 32000),
         128, false, 2.0},
        {"Xing cut off by the end of the file", kMpeg1Layer3At128 + QByteArray(32, '\0') + "Xing" + QByteArray("\0\0\0\x03\0\0", 6),
         128, false, 46 / 16000.0},
        {"VBRI", FrameWith(mono, 36, "VBRI", VbriFields(5000000, 10000)), 153, true, vbrLength},
        {"mono MPEG 1 Xing at +21", FrameWith(mono, 21, "Xing", XingFields(3, 10000, 5000000)), 153, true, vbrLength},
        {"mono MPEG 1 Xing not at +36", PaddedTo(FrameWith(mono, 36, "Xing", XingFields(3, 10000, 5000000)), 32000),
         128, false, 2.0},
        {"layer II stereo Xing at +36", FrameWith(Header(3, 2, 10, 0, 0), 36, "Xing", XingFields(3, 10000, 5000000)),
         153, true, vbrLength},
        {"MPEG 2 stereo Xing at +21", FrameWith(Header(2, 1, 8, 0, 0), 21, "Xing", XingFields(3, 10000, 2500000)),
         77, true, 10000.0 * 576 / 22050},
        {"mono MPEG 2 Xing at +13", FrameWith(Header(2, 1, 8, 0, 3), 13, "Xing", XingFields(3, 10000, 2500000)),
         77, true, 10000.0 * 576 / 22050},
        {"mono MPEG 2.5 Xing at +13", FrameWith(Header(0, 1, 8, 1, 3), 13, "Xing", XingFields(3, 1000, 100000)),
         17, true, 1000.0 * 576 / 12000},
    };
    for (const Case& c : cases) {
        MpegFacts facts;
        EXPECT_TRUE(ReadMpegFactsOf(Write(c.file), facts)) << c.name;
        EXPECT_EQ(facts.Bitrate, c.bitrate) << c.name;
        EXPECT_EQ(facts.vbr, c.vbr) << c.name;
        EXPECT_NEAR(facts.Length, c.length, 1e-9) << c.name;
        EXPECT_EQ(facts.fileSize, c.file.size()) << c.name;
    }
}

TEST_F(MpegFactsTest, FrameFactsOfEachVersionLayerAndMode)
{
    struct Case { QByteArray header; const char* version; short layer; int frequency; int bitrate; const char* mode; };
    const Case cases[] = {
        {Header(3, 1, 9, 0, 0), "1", 3, 44100, 128, "Stereo"},
        {Header(3, 2, 12, 1, 1), "1", 2, 48000, 256, "Joint stereo"},
        {Header(3, 3, 4, 2, 2), "1", 1, 32000, 128, "Dual channel"},
        {Header(2, 1, 8, 0, 3), "2", 3, 22050, 64, "Mono"},
        {Header(2, 3, 8, 2, 0), "2", 1, 16000, 128, "Stereo"},
        {Header(0, 1, 4, 1, 1), "2.5", 3, 12000, 32, "Joint stereo"},
    };
    for (const Case& c : cases) {
        MpegFacts facts;
        ASSERT_TRUE(ReadMpegFactsOf(Write(PaddedTo(c.header, 4000)), facts)) << c.version;
        EXPECT_EQ(facts.MPEGVersion, QString::fromLatin1(c.version));
        EXPECT_EQ(facts.MPEGLayer, c.layer);
        EXPECT_EQ(facts.Frequency, c.frequency);
        EXPECT_EQ(facts.Bitrate, c.bitrate);
        EXPECT_EQ(facts.ChannelMode, QString::fromLatin1(c.mode));
        EXPECT_NEAR(facts.Length, 4000.0 / (c.bitrate * 125.0), 1e-9);
        EXPECT_TRUE(facts.frameFound);
        EXPECT_TRUE(facts.examined);
    }
}

TEST_F(MpegFactsTest, SearchSkipsUnusableCandidates)
{
    // Each file holds its first usable frame at `position`, seen in the length.
    const QByteArray tag = Id3v2(3, 100);
    struct Case { const char* name; QByteArray before; };
    const Case cases[] = {
        {"reserved version bits", tag + QByteArray("\xFF\xE8\x90\x00", 4)},
        {"reserved layer bits", tag + QByteArray("\xFF\xF9\x90\x00", 4)},
        {"bit-rate index 15", tag + QByteArray("\xFF\xFB\xF0\x00", 4)},
        {"sample-rate index 3", tag + QByteArray("\xFF\xFB\x9C\x00", 4)},
        {"junk of 0xFF bytes", tag + QByteArray(301, char(0xFF))},
        {"junk with near syncs", tag + QByteArray("\xFF\x00\xFF\xE0\x00\xFF\xF7\xFF\xEB\xFF\xFF\xF0", 12)},
        {"no ID3v2 tag, zero bytes first", QByteArray(777, '\0')},
        {"frame across the first read", QByteArray(65534, '\x11')},
        {"frame right after the first read", QByteArray(65536, '\x11')},
        {"frame across a later read", QByteArray(2 * 65533, '\x11')},
    };
    for (const Case& c : cases) {
        const QByteArray file = PaddedTo(c.before + kMpeg1Layer3At128, c.before.size() + 1600);
        MpegFacts facts;
        EXPECT_TRUE(ReadMpegFactsOf(Write(file), facts)) << c.name;
        EXPECT_EQ(facts.Bitrate, 128) << c.name;
        EXPECT_NEAR(facts.Length, 1600 / 16000.0, 1e-9) << c.name;
    }
}

TEST_F(MpegFactsTest, FrameInTheLastFourBytesIsFound)
{
    MpegFacts facts;
    EXPECT_TRUE(ReadMpegFactsOf(Write(QByteArray(100, '\0') + kMpeg1Layer3At128), facts));
    EXPECT_NEAR(facts.Length, 4 / 16000.0, 1e-12);
    EXPECT_FALSE(ReadMpegFactsOf(Write(QByteArray(100, '\0') + kMpeg1Layer3At128.left(3)), facts));
}

TEST_F(MpegFactsTest, FreeFormatKeepsTheEarlierBitRate)
{
    const QString path = Write(PaddedTo(Header(3, 1, 0, 0, 1), 8000));
    MpegFacts fresh;
    EXPECT_TRUE(ReadMpegFactsOf(path, fresh));
    EXPECT_EQ(fresh.Bitrate, 0);
    EXPECT_EQ(fresh.Length, 0.0);  // nothing to divide by
    EXPECT_EQ(fresh.Frequency, 44100);

    MpegFacts earlier;
    earlier.Bitrate = 64;
    EXPECT_TRUE(ReadMpegFactsOf(path, earlier));
    EXPECT_EQ(earlier.Bitrate, 64);
    EXPECT_NEAR(earlier.Length, 1.0, 1e-12);
}

TEST_F(MpegFactsTest, TagVersions)
{
    const QByteArray audio = PaddedTo(kMpeg1Layer3At128, 1000);
    struct Case { const char* name; QByteArray file; int v1; int v2; };
    const Case cases[] = {
        {"neither", audio, -1, -1},
        {"ID3v1.1", audio + Id3v1('\0', '\x07'), 1, -1},
        {"ID3v1.0 with a full comment", audio + Id3v1('x', '\x07'), 0, -1},
        {"ID3v1.0 with track byte 0", audio + Id3v1('\0', '\0'), 0, -1},
        {"ID3v2.3 and ID3v1.1", Id3v2(3, 64) + audio + Id3v1('\0', '\x01'), 1, 3},
        {"ID3v2.4", Id3v2(4, 64) + audio, -1, 4},
        {"ID3v2 major byte 5", Id3v2(5, 64) + audio, -1, 5},
        {"ID3v2.2", Id3v2(2, 64) + audio, -1, 2},
        {"four bytes beginning with ID3", QByteArray("ID3\x03", 4), -1, 3},
        {"127 bytes beginning with TAG", PaddedTo("TAG", 127), -1, -1},
    };
    for (const Case& c : cases) {
        MpegFacts facts;
        ReadMpegFactsOf(Write(c.file), facts);
        EXPECT_EQ(facts.ID3v1Version, c.v1) << c.name;
        EXPECT_EQ(facts.ID3v2Version, c.v2) << c.name;
        EXPECT_TRUE(facts.examined) << c.name;
    }
}

namespace {

MpegFacts EarlierFacts()
{
    MpegFacts facts;
    facts.frameFound = true;
    facts.MPEGVersion = QStringLiteral("2");
    facts.MPEGLayer = 2;
    facts.ChannelMode = QStringLiteral("Mono");
    facts.vbr = true;
    facts.Bitrate = 99;
    facts.Length = 12.5;
    facts.Frequency = 16000;
    facts.ID3v1Version = 1;
    facts.ID3v2Version = 4;
    return facts;
}

void ExpectFrameFactsKept(const MpegFacts& facts)
{
    const MpegFacts earlier = EarlierFacts();
    EXPECT_EQ(facts.MPEGVersion, earlier.MPEGVersion);
    EXPECT_EQ(facts.MPEGLayer, earlier.MPEGLayer);
    EXPECT_EQ(facts.ChannelMode, earlier.ChannelMode);
    EXPECT_EQ(facts.vbr, earlier.vbr);
    EXPECT_EQ(facts.Bitrate, earlier.Bitrate);
    EXPECT_EQ(facts.Length, earlier.Length);
    EXPECT_EQ(facts.Frequency, earlier.Frequency);
}

} // namespace

TEST_F(MpegFactsTest, UnreadableOrTinyFileChangesNothing)
{
    MpegFacts facts = EarlierFacts();
    EXPECT_FALSE(ReadMpegFactsOf(m_dir.filePath(QStringLiteral("missing.mp3")), facts));
    ExpectFrameFactsKept(facts);
    EXPECT_EQ(facts.ID3v1Version, 1);
    EXPECT_FALSE(facts.examined);

    for (const QByteArray& tiny : {QByteArray(), QByteArray("\xFF\xFB\x90", 3)}) {
        facts = EarlierFacts();
        EXPECT_FALSE(ReadMpegFactsOf(Write(tiny), facts));
        ExpectFrameFactsKept(facts);
        EXPECT_EQ(facts.ID3v2Version, 4);
        EXPECT_TRUE(facts.frameFound);
        EXPECT_FALSE(facts.examined);
        EXPECT_EQ(facts.fileSize, tiny.size());
    }
}

TEST_F(MpegFactsTest, NoFrameKeepsFrameFactsButReadsTagVersions)
{
    const QByteArray tagOnly = Id3v2(3, 2048);
    const QByteArray noAudio = QByteArray(5000, '\x55') + Id3v1('\0', '\x02');
    const QByteArray tagLongerThanFile = Id3v2(3, 4096).left(3000) + PaddedTo(kMpeg1Layer3At128, 400);
    const QByteArray reservedOnly = QByteArray("\xFF\xE8\x90\x00\xFF\xFF\xFF\xFF", 8);
    struct Case { const char* name; QByteArray file; int v1; int v2; };
    const Case cases[] = {
        {"only an ID3v2 tag", tagOnly, -1, 3},
        {"junk and an ID3v1 tag", noAudio, 1, -1},
        {"a frame inside the tag's claimed extent", tagLongerThanFile, -1, 3},
        {"only unusable candidates", reservedOnly, -1, -1},
    };
    for (const Case& c : cases) {
        MpegFacts facts = EarlierFacts();
        EXPECT_FALSE(ReadMpegFactsOf(Write(c.file), facts)) << c.name;
        ExpectFrameFactsKept(facts);
        EXPECT_FALSE(facts.frameFound) << c.name;
        EXPECT_TRUE(facts.examined) << c.name;
        EXPECT_EQ(facts.ID3v1Version, c.v1) << c.name;
        EXPECT_EQ(facts.ID3v2Version, c.v2) << c.name;
    }
}
