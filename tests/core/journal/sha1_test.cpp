// The SHA-1 a tag write keeps: the processor's instructions give what the
// portable code gives, for every length around the block edges and every
// split of the data into its two pieces.

#include "core/journal/sha1.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

TEST(Sha1, KnownDigests)
{
    EXPECT_EQ(Sha1Of("abc").toHex(), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Sha1Of("").toHex(), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Sha1Of("abcdbcdecdefdefgefghfghighij", "hijkijkljklmklmnlmnomnopnopq").toHex(),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
}

TEST(Sha1, MatchesThePortableCodeForEveryLengthAndSplit)
{
    QRandomGenerator random(20261214);
    QByteArray data(3000, Qt::Uninitialized);
    for (char& byte : data)
        byte = char(random.generate());
    for (const qsizetype length : {0, 1, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129, 1000, 1024, 2999}) {
        const QByteArrayView whole = QByteArrayView(data).first(length);
        for (const qsizetype split : {qsizetype(0), length / 3, length - 1, length}) {
            if (split < 0)
                continue;
            SCOPED_TRACE(testing::Message() << length << " bytes split at " << split);
            EXPECT_EQ(Sha1Of(whole.first(split), whole.sliced(split)),
                      PortableSha1Of(whole.first(split), whole.sliced(split)));
        }
    }
}
