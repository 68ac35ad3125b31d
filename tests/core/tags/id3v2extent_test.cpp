#include "core/tags/id3v2extent.h"

#include "support/mp3builder.h"

#include <gtest/gtest.h>

namespace {

QByteArray WithClaimedBody(QByteArray tag, qint64 body)
{
    for (int i = 0; i < 4; ++i)
        tag[6 + i] = char((body >> (21 - 7 * i)) & 0x7F);
    return tag;
}

} // namespace

TEST(ID3v2TagEnd, EndsAfterFramesAndZeroPaddingBeforeOtherBytes)
{
    using namespace Mp3Builder;
    const QList<Frame> frames = {TextFrame("TIT2", u"Title"), TextFrame("TPE1", u"Artist")};
    const QByteArray bare = Id3v2Tag(frames);
    const QByteArray padded = Id3v2Tag(frames, {.padding = 300});
    const QByteArray audio = SilentMpegFrames(3);
    const QByteArray junk = QByteArray("\x01\x02garbage", 9);
    struct Case { const char* name; QByteArray start; qint64 expected; };
    const Case cases[] = {
        {"no tag", audio, 0},
        {"exact tag", bare, bare.size()},
        {"padding kept", padded, padded.size()},
        {"claim runs into audio", WithClaimedBody(bare, bare.size() + 500) + audio.first(500), bare.size()},
        {"claim past the file", WithClaimedBody(bare, 40000) + audio, bare.size()},
        {"padding, then audio", WithClaimedBody(padded, padded.size() + 400).left(padded.size()) + audio.first(400),
         padded.size()},
        {"padding, then junk", WithClaimedBody(padded, padded.size() - 10 + junk.size()) + junk, padded.size()},
        {"claim past the file, all zeros", WithClaimedBody(padded, 90000), padded.size()},
        {"2.4 with footer",
         Id3v2Tag(frames, {.major = 4, .footer = true}), Id3v2Tag(frames, {.major = 4, .footer = true}).size()},
        {"unsynchronised 2.3",
         Id3v2Tag({TextFrame("TIT2", u"\u00FF\u00FF")}, {.unsynchronise = true}),
         Id3v2Tag({TextFrame("TIT2", u"\u00FF\u00FF")}, {.unsynchronise = true}).size()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ID3v2TagEnd(c.start), c.expected) << c.name;
}
