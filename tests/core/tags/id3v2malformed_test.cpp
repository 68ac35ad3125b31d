/*
 * Feeds damaged ID3v2 tags both to the full reader (a clsID3 given a file through setFilename) and
 * to CollectID3v2Frames, and checks that neither faults. SampleTags gives four tags spanning
 * versions 2.2 to 2.4, with unsynchronisation, extended headers, a footer, a flagged frame and
 * plain 2.4 frame sizes. The first two tests cut or scramble those tags blindly and check only
 * that reading finishes and collected frames stay bounded. The last two hand-edit single size
 * fields and pin down which fields still read.
 */
#include "core/tags/id3v2framestore.h"
#include "tagfixture.h"

#include <QRandomGenerator>

using namespace Mp3Builder;

namespace {

// The four tags cover every layout path of the reader at once, so blind damage to them reaches
// unsynchronised data, extended-header parsing, footers and frame flags.
QList<QByteArray> SampleTags()
{
    const QList<Frame> frames = {TextFrame("TIT2", u"Title \u00FF\u00E9", Utf16), CommentFrame(u"c", Utf8, u"d"),
                                 TextFrame("TPE1", u"Artist")};
    Frame flagged = TextFrame("TALB", u"\u00FF\u00FF");
    // Flags 0x43 set grouping, frame unsynchronisation and a data length. The prefix below is the
    // group byte, then a 4-byte data length of 3: one encoding byte plus the two text bytes.
    flagged.formatFlags = 0x43;
    flagged.data.prepend(QByteArray("\x01\0\0\0\3", 5));
    return {
        Id3v2Tag({TextFrame("TT2", u"Title"), CommentFrame(u"c", Latin1, {}, "eng", "COM")}, {.major = 2}),
        Id3v2Tag(frames, {.major = 3, .unsynchronise = true, .extendedHeader = true, .padding = 5}),
        Id3v2Tag(frames + QList<Frame>{flagged}, {.major = 4, .extendedHeader = true, .footer = true}),
        Id3v2Tag(frames, {.major = 4, .unsynchronise = true, .update = true, .plainFrameSizes = true}),
    };
}

// Writes size as four syncsafe bytes of 7 bits each, high part first, starting at at. For example,
// 4000 = 31*128 + 32 gives 00 00 1F 20. Offset 6 is the size field of the tag header.
void SetSize(QByteArray& tag, int at, quint32 size)
{
    for (int i = 0; i < 4; ++i)
        tag[at + i] = char((size >> (21 - 7 * i)) & 0x7F);
}

} // namespace

TEST(ReadID3v2Malformed, EveryTruncationReadsWithoutFault)
{
    TagFixture fixture;
    for (const QByteArray& tag : SampleTags()) {
        // Every prefix is tried, from the empty file up to the whole tag inclusive, so each cut
        // point in headers, sizes and frame data is reached.
        for (qsizetype length = 0; length <= tag.size(); ++length) {
            clsID3 reader;
            reader.setFilename(fixture.write(tag.left(length)));
            FrameStore store = CollectID3v2Frames(QByteArrayView(tag).first(length));
            // A frame collected from a prefix can never hold more bytes than that prefix had.
            for (const StoredFrame& frame : store)
                EXPECT_LE(frame.data.size(), length);
        }
    }
}

TEST(ReadID3v2Malformed, ScrambledBytesReadWithoutFault)
{
    TagFixture fixture;
    // A fixed seed makes every run scramble the same bytes, so a failure repeats.
    QRandomGenerator random(20240611);
    for (const QByteArray& tag : SampleTags()) {
        for (int round = 0; round < 50; ++round) {
            QByteArray bytes = tag;
            for (int hits = 0; hits < 4; ++hits)
                bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
            clsID3 reader;
            // Audio after the damaged tag gives the reader something past the tag, as in a real
            // file.
            reader.setFilename(fixture.write(bytes + SilentMpegFrames(1)));
            CollectID3v2Frames(bytes);
        }
    }
}

TEST(ReadID3v2Malformed, SizesThatOverrun)
{
    TagFixture fixture;
    const QByteArray audio = SilentMpegFrames(2);
    const QByteArray v1 = Id3v1Tag({.title = "v1", .artist = "v1"});

    // A tag size far past the end of the file: the frames that are there are read.
    QByteArray huge = Id3v2Tag({TextFrame("TIT2", u"Title")});
    // 0x0FFFFFFF is the largest syncsafe size, so the claimed tag runs far past the few bytes
    // there.
    SetSize(huge, 6, 0x0FFFFFFF);
    clsID3 tag = fixture.read(huge);
    EXPECT_EQ(tag.Title, u"Title"_qs);

    // A frame cut off by the end of the file reads what is there.
    QByteArray cut = Id3v2Tag({TextFrame("TPE1", u"Artist"), TextFrame("TIT2", u"Long title")});
    // With the tag claiming 4000 bytes, cutting the last five bytes removes the "title" of the
    // final frame's text. The frame is read up to the end of the file.
    SetSize(cut, 6, 4000);
    tag = fixture.read(cut.left(cut.size() - 5));
    EXPECT_EQ(tag.Artist, u"Artist"_qs);
    EXPECT_EQ(tag.Title, u"Long "_qs);

    // A frame running past the end of its tag ends the frames; earlier ones stay.
    QByteArray past = Id3v2Tag({TextFrame("TPE1", u"Artist"), TextFrame("TIT2", u"Title")}, {.major = 3});
    // Offset 10 + 17 + 7 is the low byte of the second frame's plain 2.3 size: the 10-byte tag
    // header, the TPE1 frame of 10 + 7 bytes, then 4 id bytes and 3 size bytes. Setting it to 0x7F
    // makes the frame end past the tag.
    past[10 + 17 + 7] = char(0x7F);
    tag = fixture.read(past + audio + v1);
    EXPECT_EQ(tag.Artist, u"Artist"_qs);
    // Title is empty rather than the v1 "v1", so the v2 tag still replaced the v1 fields.
    EXPECT_EQ(tag.Title, u""_qs);

    // An extended header size past the tag: no frames, the fields cleared.
    QByteArray ext = Id3v2Tag({TextFrame("TIT2", u"Title")}, {.major = 4, .extendedHeader = true});
    // Offset 10 is the extended header's own size field, directly after the tag header.
    SetSize(ext, 10, 0x0FFFFFF0);
    tag = fixture.read(ext + audio + v1);
    EXPECT_EQ(tag.Title, u""_qs);
    EXPECT_EQ(tag.Artist, u""_qs);

    // A data-length flag on a frame too small to hold one.
    Frame tiny{"TIT2", "ab", 0, 0x01};
    tag = fixture.read(Id3v2Tag({tiny, TextFrame("TPE1", u"A")}, {.major = 4}) + audio);
    EXPECT_EQ(tag.Title, u""_qs);
    EXPECT_EQ(tag.Artist, u"A"_qs);
}

TEST(ReadID3v2Malformed, CollectingSeesOnlyTheBytesGiven)
{
    QByteArray tag = Id3v2Tag({TextFrame("TIT2", u"Title"), TextFrame("TPE2", u"Band")});
    // The header claims 100000 bytes, but collection stops at the end of the array given and still
    // returns both frames.
    SetSize(tag, 6, 100000);
    const FrameStore store = CollectID3v2Frames(tag);
    ASSERT_EQ(store.size(), 2);
    EXPECT_EQ(store[1].id, "TPE2");
    // Stored data is the frame payload without its 10-byte header: the encoding byte, then the
    // text.
    EXPECT_EQ(store[1].data, QByteArray("\0Band", 5));
    EXPECT_TRUE(CollectID3v2Frames(QByteArrayView()).isEmpty());
    // A bare "ID3" is shorter than a header and yields no frames.
    EXPECT_TRUE(CollectID3v2Frames("ID3").isEmpty());
}
