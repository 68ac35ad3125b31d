/*
 * Checks Deunsynchronise and IsFrameID. Deunsynchronise compacts a buffer in place, dropping the
 * zero byte after each FF, and returns how many bytes it removed; the test then compares the kept
 * prefix. IsFrameID decides whether four bytes may start a frame.
 */
#include "core/tags/id3v2unsync.h"
#include "support/mp3builder.h"

#include <QByteArray>

#include <gtest/gtest.h>

TEST(Deunsynchronise, DropsZeroAfterFF)
{
    struct Case { QByteArray in; QByteArray out; };
    // In FF 00 00 only the zero right after FF goes. In FF FF 00 the zero after the second FF
    // goes. A pair at the very end still loses its zero, and FF at the end with nothing after is
    // kept.
    const Case cases[] = {
        {QByteArray("\xFF\x00\xE0", 3), QByteArray("\xFF\xE0", 2)},
        {QByteArray("a\xFF\x00\x00", 4), QByteArray("a\xFF\x00", 3)},
        {QByteArray("\xFF\x00\xFF\x00", 4), QByteArray("\xFF\xFF", 2)},
        {QByteArray("ab\xFF\x00", 4), QByteArray("ab\xFF", 3)},  // a pair at the very end
        {QByteArray("\xFF\xFF\x00", 3), QByteArray("\xFF\xFF", 2)},
        {QByteArray("\x00\xFF", 2), QByteArray("\x00\xFF", 2)},
        {QByteArray("plain"), QByteArray("plain")},
        {QByteArray(), QByteArray()},
    };
    // Case is taken by copy because data() is written through, leaving the const table untouched.
    for (Case c : cases) {
        const qsizetype size = c.in.size();
        const qsizetype removed = Deunsynchronise(c.in.data(), size);
        EXPECT_EQ(removed, size - c.out.size());
        // Only the first size - removed bytes are meaningful after the call; what lies past them
        // is not checked.
        EXPECT_EQ(c.in.left(size - removed), c.out);
    }
}

TEST(Deunsynchronise, UndoesTheBuilder)
{
    const QByteArray bytes("\xFF\x00\xFF\xE5\xFF\xFF\x12\xFF\x00\x00\xFF\xFF", 12);
    QByteArray unsynced = Mp3Builder::Unsynchronise(bytes);
    // The input holds FF followed by zero, by a high byte and by FF, so the builder must insert
    // bytes. ASSERT_GT confirms that before checking the round trip.
    ASSERT_GT(unsynced.size(), bytes.size());
    const qsizetype removed = Deunsynchronise(unsynced.data(), unsynced.size());
    EXPECT_EQ(unsynced.left(unsynced.size() - removed), bytes);
}

TEST(IsFrameID, CapitalsDigitsAndZero)
{
    EXPECT_TRUE(IsFrameID("TIT2"));
    // Four zero bytes pass, as does a three-character id padded with a zero. A trailing space,
    // lowercase letters and high bytes fail.
    EXPECT_TRUE(IsFrameID(QByteArray(4, '\0').constData()));
    EXPECT_TRUE(IsFrameID("COM\0"));
    EXPECT_FALSE(IsFrameID("COM "));
    EXPECT_FALSE(IsFrameID("tit2"));
    EXPECT_FALSE(IsFrameID("\xFF\xFB\x90\x64"));
}
