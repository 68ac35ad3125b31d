/*
 * Checks BytesToSize, SizeToSyncsafe and TagExtent. BytesToSize reads a 4-byte big-endian size,
 * either syncsafe or plain. TagExtent reads a tag header and gives the tag's full length: 0 when
 * the bytes are not an ID3v2 header.
 */
#include "core/tags/id3v2size.h"

#include <QByteArray>

#include <gtest/gtest.h>

TEST(Id3v2Size, SyncsafeAndPlainSizes)
{
    struct Case { unsigned char bytes[4]; bool syncsafe; quint32 expected; };
    // Syncsafe uses 7 bits a byte: 00 00 02 01 is 2*128 + 1 = 257, but plain it is 2*256 + 1 =
    // 513. The last case has a byte with its top bit set, so it is read plain: 1*256 + 128 = 384.
    const Case cases[] = {
        {{0x00, 0x00, 0x02, 0x01}, true, 257},
        {{0x00, 0x00, 0x02, 0x01}, false, 513},
        {{0x7F, 0x7F, 0x7F, 0x7F}, true, 0x0FFFFFFF},
        {{0x00, 0x00, 0x01, 0x80}, true, 384},  // a top bit set: read as plain
    };
    for (const Case& c : cases)
        EXPECT_EQ(BytesToSize(c.bytes, c.syncsafe), c.expected);
    unsigned char out[4];
    // Writing 4096 as syncsafe and reading it back must give the same value.
    SizeToSyncsafe(4096, out);
    EXPECT_EQ(BytesToSize(out, true), 4096u);
}

TEST(Id3v2Size, TagExtentCountsHeaderAndFooter)
{
    struct Case { QByteArray header; qint64 expected; };
    // Size bytes 00 00 10 00 are syncsafe 16*128 = 2048, plus the 10-byte header gives 2058. Flag
    // 0x10 adds a 10-byte footer only in 2.4. A non-ID3 or short header gives 0.
    const Case cases[] = {
        {QByteArray("ID3\x03\x00\x00\x00\x00\x10\x00", 10), 2058},
        {QByteArray("ID3\x04\x00\x10\x00\x00\x10\x00", 10), 2068},  // 2.4 footer
        {QByteArray("ID3\x03\x00\x10\x00\x00\x10\x00", 10), 2058},  // no footer below 2.4
        {QByteArray("TAG\x03\x00\x00\x00\x00\x10\x00", 10), 0},
        {QByteArray("ID3"), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TagExtent(c.header), c.expected);
}
