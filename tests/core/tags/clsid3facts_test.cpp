// A tag object makes room for its stream facts only when they are read; a
// copy must still carry them and never share them with the original.
#include "core/tags/clsid3.h"

#include "support/mp3builder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Mp3Builder;

TEST(TagObjectFacts, CopiesCarryTheFactsReadAndOwnThem)
{
    QTemporaryDir folder;
    const QString withAudio = folder.filePath(u"audio.mp3"_s);
    const QString tagOnly = folder.filePath(u"tag-only.mp3"_s);
    ASSERT_TRUE(WriteFile(withAudio, Id3v2Tag({TextFrame("TIT2", u"Song")}) + SilentMpegFrames(40)));
    ASSERT_TRUE(WriteFile(tagOnly, Id3v2Tag({TextFrame("TIT2", u"Silence")})));

    clsID3 unread;
    unread.setFilename(withAudio);
    const clsID3 unreadCopy = unread;
    EXPECT_FALSE(unreadCopy.mpegInfoRead());
    EXPECT_EQ(unreadCopy.Bitrate(), 0);
    EXPECT_EQ(unreadCopy.MPEGVersion(), QString());

    clsID3 original;
    original.setFilename(withAudio);
    ASSERT_TRUE(original.ReadMPEGInfo());
    const int bitrate = original.Bitrate();
    const QString version = original.MPEGVersion();
    ASSERT_GT(bitrate, 0);
    ASSERT_FALSE(version.isEmpty());

    clsID3 copy = original;
    EXPECT_TRUE(copy.mpegInfoRead());
    EXPECT_EQ(copy.Bitrate(), bitrate);
    EXPECT_EQ(copy.MPEGVersion(), version);

    // Reading another file through the copy leaves the original's facts.
    copy.setFilename(tagOnly);
    EXPECT_FALSE(copy.ReadMPEGInfo());
    EXPECT_NE(copy.mpegFacts().fileSize, original.mpegFacts().fileSize);
    EXPECT_EQ(original.Bitrate(), bitrate);
    EXPECT_TRUE(original.mpegFacts().frameFound);

    // Assigning over an object with facts gives it the other's, or none.
    clsID3 assigned = original;
    assigned = unread;
    EXPECT_FALSE(assigned.mpegInfoRead());
    EXPECT_EQ(assigned.Bitrate(), 0);
    assigned = original;
    EXPECT_EQ(assigned.Bitrate(), bitrate);
}
