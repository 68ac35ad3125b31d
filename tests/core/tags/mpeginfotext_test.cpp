/*
 * Checks how examined MPEG facts and an optional file size become display texts. FileSizeText is
 * checked alone for byte grouping and megabyte rounding. MpegInfoTextsOf is checked for a fully
 * examined file, for variants of version, bit rate and tags, and for facts never examined.
 */
#include "core/tags/mpeginfotext.h"

#include <gtest/gtest.h>

TEST(MpegInfoText, FileSizeTextGroupsBytesAndRoundsMegabytes)
{
    struct Case { qint64 bytes; const char* expected; };
    const Case cases[] = {
        {0, "0 b (0 MB)"},
        {999, "999 b (0 MB)"},
        {1000, "1,000 b (0 MB)"},
        {1234567, "1,234,567 b (1.18 MB)"},
        {4567890, "4,567,890 b (4.36 MB)"},
        {1048576, "1,048,576 b (1 MB)"},
        {1572864, "1,572,864 b (1.5 MB)"},      // no trailing zero
        {131072, "131,072 b (0.12 MB)"},        // 0.125: the half goes to even
        {393216, "393,216 b (0.38 MB)"},        // 0.375: the half goes to even
        {2147483648LL * 3, "6,442,450,944 b (6144 MB)"},
    };
    // The C locale fixes the decimal point. Megabytes are bytes divided by 1048576, so 1234567
    // gives 1.1773, shown as 1.18, and 3 times 2^31 gives exactly 6144.
    const QLocale c(QLocale::C);
    for (const Case& cs : cases)
        EXPECT_EQ(FileSizeText(cs.bytes, c), QString::fromLatin1(cs.expected)) << cs.bytes;
    // The megabytes follow the locale; the byte groups always use ",".
    EXPECT_EQ(FileSizeText(4567890, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("4,567,890 b (4,36 MB)"));
}

TEST(MpegInfoText, TextsOfAnExaminedFile)
{
    MpegFacts facts;
    facts.examined = facts.frameFound = true;
    facts.MPEGVersion = QStringLiteral("1");
    facts.MPEGLayer = 3;
    facts.ChannelMode = QStringLiteral("Joint stereo");
    facts.Bitrate = 128;
    facts.Frequency = 44100;
    // 261.2244 seconds is 4 minutes 21 seconds, shown with three decimals as 4:21.224.
    facts.Length = 261.2244;
    facts.ID3v1Version = 1;
    facts.ID3v2Version = 3;

    const MpegInfoTexts texts = MpegInfoTextsOf(facts, 4567890, QLocale(QLocale::C));
    EXPECT_EQ(texts.fileSize, QStringLiteral("4,567,890 b (4.36 MB)"));
    EXPECT_EQ(texts.length, QStringLiteral("4:21.224"));
    EXPECT_EQ(texts.version, QStringLiteral("MPEG 1 Layer III"));
    EXPECT_EQ(texts.bitRate, QStringLiteral("128 CBR"));
    EXPECT_EQ(texts.sampleRate, QStringLiteral("44100 Hz"));
    EXPECT_EQ(texts.channelMode, QStringLiteral("Joint stereo"));
    EXPECT_EQ(texts.id3v1, QStringLiteral("Yes (ID3v1.1)"));
    EXPECT_EQ(texts.id3v2, QStringLiteral("Yes (ID3v2.3)"));
}

TEST(MpegInfoText, VersionBitRateAndTagTexts)
{
    // A tag version of -1 means no tag, while 2 for ID3v1 and 5 for ID3v2 lie past the known
    // versions and give Unknown. Layer 0 drops the layer from the version text, and an empty
    // version gives Unknown outright.
    struct Case { const char* version; short layer; bool vbr; int v1; int v2; const char* versionText; const char* bitRate; const char* id3v1; const char* id3v2; };
    const Case cases[] = {
        {"1", 2, false, -1, 4, "MPEG 1 Layer II", "192 CBR", "No", "Yes (ID3v2.4)"},
        {"2.5", 3, true, 0, -1, "MPEG 2.5 Layer III", "192 VBR", "Yes (ID3v1.0)", "No"},
        {"2", 1, false, 2, 5, "MPEG 2 Layer I", "192 CBR", "Unknown", "Unknown"},
        {"2", 0, false, -1, 0, "MPEG 2", "192 CBR", "No", "Yes (ID3v2.0)"},
        {"", 0, false, -1, 2, "Unknown", "192 CBR", "No", "Yes (ID3v2.2)"},
    };
    for (const Case& cs : cases) {
        MpegFacts facts;
        facts.examined = true;
        facts.MPEGVersion = QString::fromLatin1(cs.version);
        facts.MPEGLayer = cs.layer;
        facts.vbr = cs.vbr;
        facts.Bitrate = 192;
        facts.ID3v1Version = cs.v1;
        facts.ID3v2Version = cs.v2;
        // No file size is passed, so fileSize must stay empty rather than read 0 b.
        const MpegInfoTexts texts = MpegInfoTextsOf(facts, std::nullopt, QLocale(QLocale::C));
        EXPECT_EQ(texts.version, QString::fromLatin1(cs.versionText));
        EXPECT_EQ(texts.bitRate, QString::fromLatin1(cs.bitRate));
        EXPECT_EQ(texts.id3v1, QString::fromLatin1(cs.id3v1));
        EXPECT_EQ(texts.id3v2, QString::fromLatin1(cs.id3v2));
        EXPECT_TRUE(texts.fileSize.isEmpty());
    }
}

TEST(MpegInfoText, NeverExaminedShowsUnknownNotInventedValues)
{
    // A default MpegFacts is not examined, so every text but the empty file size must be Unknown,
    // not a text built from default numbers.
    const MpegInfoTexts texts = MpegInfoTextsOf(MpegFacts(), std::nullopt, QLocale(QLocale::C));
    for (const QString* text : {&texts.length, &texts.version, &texts.bitRate, &texts.sampleRate,
                                &texts.channelMode, &texts.id3v1, &texts.id3v2})
        EXPECT_EQ(*text, QStringLiteral("Unknown"));
    EXPECT_TRUE(texts.fileSize.isEmpty());
}
