// The checksum of journal records: the carry-less multiplication gives what
// the portable code gives, for every length around the 16- and 64-byte steps
// and at every alignment.

#include "core/journal/crc32.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <gtest/gtest.h>

TEST(Crc32, KnownChecksums)
{
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32(""), 0u);
    EXPECT_EQ(Crc32(QByteArray(100, 'a')), PortableCrc32(QByteArray(100, 'a')));
}

TEST(Crc32, MatchesThePortableCodeForEveryLengthAndAlignment)
{
    QRandomGenerator random(20261214);
    QByteArray data(5000, Qt::Uninitialized);
    for (char& byte : data)
        byte = char(random.generate());
    for (qsizetype offset = 0; offset < 16; ++offset)
        for (qsizetype length = 0; length <= 300; ++length) {
            const QByteArrayView piece = QByteArrayView(data).sliced(offset, length);
            ASSERT_EQ(Crc32(piece), PortableCrc32(piece)) << length << " bytes at offset " << offset;
        }
    for (const qsizetype length : {1023, 1024, 1025, 4096, 4999})
        EXPECT_EQ(Crc32(QByteArrayView(data).first(length)), PortableCrc32(QByteArrayView(data).first(length)));
}
