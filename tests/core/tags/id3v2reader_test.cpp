/*
 * Builds ID3v2 tags with the Mp3Builder helpers, puts them in front of silent MPEG audio, reads
 * them through clsID3 via TagFixture, and checks every mapped field at once with ExpectFields.
 * Because unnamed fields must be empty, a value that leaks into the wrong field or survives from
 * ID3v1 also fails. Cases cover the frame ids of each version, replacing or updating ID3v1 values,
 * header and frame layouts, text encodings, comments, dates and genres, and frame format flags.
 * Further cases cover tags found through a footer or a SEEK frame, and versions the reader does
 * not accept.
 */
#include "tagfixture.h"

#include <QStringList>

using namespace Mp3Builder;

namespace {

using Field = QString clsID3::*;

// One expected value, naming its field by a pointer to the clsID3 member.
struct Want {
    Field field;
    QString value;
};

// Every field not named must be empty.
void ExpectFields(const clsID3& tag, std::initializer_list<Want> wanted)
{
    // The eleven fields checked; the name goes into the failure message, since member pointers
    // cannot be printed.
    const std::pair<Field, const char*> all[] = {
        {&clsID3::Artist, "Artist"}, {&clsID3::Title, "Title"}, {&clsID3::Album, "Album"},
        {&clsID3::Year, "Year"}, {&clsID3::TrackNumber, "TrackNumber"}, {&clsID3::Comments, "Comments"},
        {&clsID3::Genre, "Genre"}, {&clsID3::Composer, "Composer"},
        {&clsID3::OriginalArtist, "OriginalArtist"}, {&clsID3::Copyright, "Copyright"},
        {&clsID3::EncodedBy, "EncodedBy"},
    };
    for (const auto& [field, name] : all) {
        QString expected;
        // If a field is named twice, the later Want wins; a field never named keeps the empty
        // QString.
        for (const Want& w : wanted)
            if (w.field == field)
                expected = w.value;
        EXPECT_EQ(tag.*field, expected) << name;
    }
}

// Four silent MPEG frames give every file real audio after the tag.
const QByteArray kAudio = SilentMpegFrames(4);

} // namespace

TEST(ReadID3v2, EveryMappedFrameOfEachVersion)
{
    TagFixture fixture;
    // Version 2.2 uses three-character ids, and its comment frame uses the id "COM".
    const QList<Frame> v22 = {
        TextFrame("TP1", u"Artist"), TextFrame("TT2", u"Title"), TextFrame("TAL", u"Album"),
        TextFrame("TYE", u"1999"), TextFrame("TRK", u"3/12"), CommentFrame(u"Comment", Latin1, {}, "eng", "COM"),
        TextFrame("TCO", u"(17)"), TextFrame("TCM", u"Composer"), TextFrame("TOA", u"Original"),
        TextFrame("TCR", u"Copyright"), TextFrame("TEN", u"Encoder"),
    };
    QList<Frame> v23 = {
        TextFrame("TPE1", u"Artist"), TextFrame("TIT2", u"Title"), TextFrame("TALB", u"Album"),
        TextFrame("TYER", u"1999"), TextFrame("TRCK", u"3/12"), CommentFrame(u"Comment"),
        TextFrame("TCON", u"(17)"), TextFrame("TCOM", u"Composer"), TextFrame("TOPE", u"Original"),
        TextFrame("TCOP", u"Copyright"), TextFrame("TENC", u"Encoder"),
    };
    QList<Frame> v24 = v23;
    // Index 3 is the year frame. Version 2.4 has TDRC with a full date, yet Year is still expected
    // as "1999".
    v24[3] = TextFrame("TDRC", u"1999-06-12");
    for (const auto& [major, frames] : {std::pair{2, v22}, std::pair{3, v23}, std::pair{4, v24}}) {
        SCOPED_TRACE(major);
        // Padding of 100 zero bytes after the frames checks that the reader stops at padding
        // instead of reading it as a frame.
        const clsID3 tag = fixture.read(Id3v2Tag(frames, {.major = major, .padding = 100}) + kAudio);
        // The genre frame holds "(17)" in every version, and it is expected back as the name
        // "Rock".
        ExpectFields(tag, {{&clsID3::Artist, u"Artist"_qs}, {&clsID3::Title, u"Title"_qs},
                           {&clsID3::Album, u"Album"_qs}, {&clsID3::Year, u"1999"_qs},
                           {&clsID3::TrackNumber, u"3/12"_qs}, {&clsID3::Comments, u"Comment"_qs},
                           {&clsID3::Genre, u"Rock"_qs}, {&clsID3::Composer, u"Composer"_qs},
                           {&clsID3::OriginalArtist, u"Original"_qs}, {&clsID3::Copyright, u"Copyright"_qs},
                           {&clsID3::EncodedBy, u"Encoder"_qs}});
    }
}

TEST(ReadID3v2, OverridesAndClearsId3v1Fields)
{
    TagFixture fixture;
    const QByteArray v1 = Id3v1Tag({.title = "Old", .artist = "Old artist", .year = "1980", .track = 4});
    // The v2 tag has no update flag, so every v1 value is cleared, not just the title: artist,
    // year and track too.
    const clsID3 tag = fixture.read(Id3v2Tag({TextFrame("TIT2", u"New")}) + kAudio + v1);
    ExpectFields(tag, {{&clsID3::Title, u"New"_qs}});
}

TEST(ReadID3v2, UpdateTagKeepsFieldsItHasNoFramesFor)
{
    TagFixture fixture;
    const QByteArray v1 = Id3v1Tag({.title = "Old", .artist = "Old artist", .year = "1980"});
    // With the 2.4 update flag, fields that the tag has no frame for keep their v1 values; only
    // Title is replaced.
    const clsID3 tag = fixture.read(Id3v2Tag({TextFrame("TIT2", u"New")}, {.major = 4, .update = true}) + kAudio + v1);
    ExpectFields(tag, {{&clsID3::Title, u"New"_qs}, {&clsID3::Artist, u"Old artist"_qs}, {&clsID3::Year, u"1980"_qs}});
}

TEST(ReadID3v2, LayoutVariants)
{
    const QString title = u"a\u00FF\u00E9\u00FF"_qs;  // bytes FF E9 and a final FF need unsynchronisation
    const QList<Frame> frames = {TextFrame("TIT2", title), TextFrame("TPE1", u"\u00FF")};
    // 0x02 is the 2.4 frame-level unsynchronisation flag, set on one frame instead of on the whole
    // tag.
    Frame flagged = TextFrame("TIT2", title);
    flagged.formatFlags = 0x02;
    struct Case { const char* name; QByteArray tag; };
    // Every layout must give the same title and artist, so each variant differs from a plain tag
    // only in how the bytes are laid out.
    const Case cases[] = {
        {"2.3 extended header", Id3v2Tag(frames, {.major = 3, .extendedHeader = true})},
        {"2.4 extended header", Id3v2Tag(frames, {.major = 4, .extendedHeader = true})},
        {"2.2 tag unsynchronised", Id3v2Tag({TextFrame("TT2", title), TextFrame("TP1", u"\u00FF")},
                                            {.major = 2, .unsynchronise = true})},
        {"2.3 tag unsynchronised", Id3v2Tag(frames, {.major = 3, .unsynchronise = true, .padding = 20})},
        {"2.3 unsynchronised with extended header",
         Id3v2Tag(frames, {.major = 3, .unsynchronise = true, .extendedHeader = true})},
        {"2.4 tag unsynchronised", Id3v2Tag(frames, {.major = 4, .unsynchronise = true})},
        {"2.4 frame unsynchronised", Id3v2Tag({flagged, TextFrame("TPE1", u"\u00FF")}, {.major = 4})},
        {"2.4 footer", Id3v2Tag(frames, {.major = 4, .footer = true})},
        {"2.4 plain frame sizes", Id3v2Tag(frames, {.major = 4, .padding = 10, .plainFrameSizes = true})},
    };
    TagFixture fixture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const clsID3 tag = fixture.read(c.tag + kAudio);
        ExpectFields(tag, {{&clsID3::Title, title}, {&clsID3::Artist, u"\u00FF"_qs}});
    }
}

TEST(ReadID3v2, PlainSizesInVersion4AreFoundThroughTheNextFrameId)
{
    // 300 bytes as a plain size (00 00 01 2C) would read as a syncsafe 172.
    const QString longTitle(299, u'x');
    TagFixture fixture;
    // The title frame's data is the encoding byte plus 299 characters, 300 bytes in all. TPE1 is
    // read only if the reader finds the next frame id at the plain offset rather than the syncsafe
    // one.
    const clsID3 tag = fixture.read(Id3v2Tag({TextFrame("TIT2", longTitle), TextFrame("TPE1", u"After")},
                                             {.major = 4, .padding = 50, .plainFrameSizes = true}) + kAudio);
    ExpectFields(tag, {{&clsID3::Title, longTitle}, {&clsID3::Artist, u"After"_qs}});
}

TEST(ReadID3v2, TextEncodings)
{
    struct Case { const char* name; Frame frame; QString expected; };
    const QString japanese = u"\u65E5\u672C\u8A9E\u306E\u984C"_qs;
    const QString czech = u"P\u0159\u00EDli\u0161 \u017Elu\u0165ou\u010Dk\u00FD k\u016F\u0148"_qs;
    const QString emoji = u"Note \U0001F3B5"_qs;
    // Each case is one TIT2 frame in a given encoding. Frames built with Utf16 carry a byte-order
    // mark, and the extra true asks for the big-endian mark.
    const Case cases[] = {
        {"Windows-1252", TextFrame("TIT2", u"Caf\u00E9 \u20AC"), u"Caf\u00E9 \u20AC"_qs},
        {"UTF-16 little-endian mark", TextFrame("TIT2", japanese, Utf16), japanese},
        {"UTF-16 big-endian mark", TextFrame("TIT2", czech, Utf16, true), czech},
        {"UTF-16 surrogate pair", TextFrame("TIT2", emoji, Utf16), emoji},
        {"UTF-16BE", TextFrame("TIT2", czech, Utf16BE), czech},
        {"UTF-8", TextFrame("TIT2", japanese, Utf8), japanese},
        {"first of several values", TextFrame("TIT2", u"One\u0000Two"_qs, Utf8), u"One"_qs},
        {"UTF-16 several values", TextFrame("TIT2", u"One\u0000Two"_qs, Utf16), u"One"_qs},
        {"line breaks", TextFrame("TIT2", u"a\nb\r\nc"_qs, Utf8), u"a\r\nb\r\nc"_qs},
        {"unknown encoding", {"TIT2", QByteArray("\x07text")}, u""_qs},
    };
    TagFixture fixture;
    for (const Case& c : cases) {
        // Every case is built both as 2.3 and as 2.4.
        for (int major : {3, 4}) {
            SCOPED_TRACE(std::string(c.name) + " 2." + std::to_string(major));
            const clsID3 tag = fixture.read(Id3v2Tag({c.frame}, {.major = major}) + kAudio);
            EXPECT_EQ(tag.Title, c.expected);
        }
    }
}

TEST(ReadID3v2, CommentsAndDates)
{
    struct Case { const char* name; QList<Frame> frames; Field field; QString expected; };
    const Case cases[] = {
        {"UTF-16 comment, empty description", {CommentFrame(u"Hello", Utf16)}, &clsID3::Comments, u"Hello"_qs},
        {"comment with language and description", {CommentFrame(u"Text", Latin1, u"Desc", "deu")},
         &clsID3::Comments, u"Text"_qs},
        {"UTF-8 comment", {CommentFrame(u"\u00FAsp\u011Bch", Utf8, u"\u00E9")}, &clsID3::Comments, u"\u00FAsp\u011Bch"_qs},
        {"the comment without description wins", {CommentFrame(u"First"), CommentFrame(u"Second", Latin1, u"other")},
         &clsID3::Comments, u"First"_qs},
        {"old comment id", {CommentFrame(u"Old", Latin1, {}, "eng", "COM ")}, &clsID3::Comments, u"Old"_qs},
        {"the later title wins", {TextFrame("TIT2", u"A"), TextFrame("TIT2", u"B")}, &clsID3::Title, u"B"_qs},
        {"empty frame clears", {TextFrame("TIT2", u"A"), {"TIT2", {}}}, &clsID3::Title, u""_qs},
        {"TDRC date", {TextFrame("TDRC", u"2004-06-12")}, &clsID3::Year, u"2004"_qs},
        {"TDRC short", {TextFrame("TDRC", u"20")}, &clsID3::Year, u"20"_qs},
        {"TYER", {TextFrame("TYER", u"2004")}, &clsID3::Year, u"2004"_qs},
        {"TYER not cut", {TextFrame("TYER", u"2004-06")}, &clsID3::Year, u"2004-06"_qs},
        {"genre number", {TextFrame("TCON", u"(17)Rock")}, &clsID3::Genre, u"Rock"_qs},
        {"genre remix", {TextFrame("TCON", u"(RX)")}, &clsID3::Genre, u"Remix"_qs},
        {"genre past the list", {TextFrame("TCON", u"(200)")}, &clsID3::Genre, u""_qs},
        {"genre plain text", {TextFrame("TCON", u"Trip Hop")}, &clsID3::Genre, u"Trip Hop"_qs},
        {"genre bare number", {TextFrame("TCON", u"17")}, &clsID3::Genre, u"Rock"_qs},
        {"genre bare number past the list", {TextFrame("TCON", u"200")}, &clsID3::Genre, u"200"_qs},
    };
    TagFixture fixture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases are read from 2.4 tags.
        const clsID3 tag = fixture.read(Id3v2Tag(c.frames, {.major = 4}) + kAudio);
        EXPECT_EQ(tag.*c.field, c.expected);
    }
}

TEST(ReadID3v2, FrameFormatFlags)
{
    // Compressed or encrypted frames cannot be read and clear their field;
    // grouping and data-length bytes are passed over.
    auto with = [](Frame frame, unsigned char flags, const QByteArray& prefix) {
        frame.formatFlags = flags;
        frame.data.prepend(prefix);
        return frame;
    };
    struct Case { const char* name; int major; Frame frame; QString title; };
    const Case cases[] = {
        {"2.3 compressed", 3, with(TextFrame("TIT2", u"x"), 0x80, QByteArray(4, '\1')), u""_qs},
        {"2.3 encrypted", 3, with(TextFrame("TIT2", u"x"), 0x40, "\x80"), u""_qs},
        {"2.3 grouping", 3, with(TextFrame("TIT2", u"Grouped"), 0x20, "\x05"), u"Grouped"_qs},
        {"2.4 compressed", 4, with(TextFrame("TIT2", u"x"), 0x09, QByteArray("\0\0\0\2", 4)), u""_qs},
        {"2.4 encrypted", 4, with(TextFrame("TIT2", u"x"), 0x04, "\x80"), u""_qs},
        {"2.4 grouping", 4, with(TextFrame("TIT2", u"Grouped"), 0x40, "\x05"), u"Grouped"_qs},
        {"2.4 data length", 4, with(TextFrame("TIT2", u"Sized"), 0x01, QByteArray("\0\0\0\6", 4)), u"Sized"_qs},
        {"2.4 grouping and data length", 4,
         with(TextFrame("TIT2", u"Both"), 0x41, QByteArray("\x05\0\0\0\5", 5)), u"Both"_qs},
        {"2.4 only a data length", 4, with({"TIT2", {}}, 0x01, QByteArray("\0\0\0\0", 4)), u""_qs},
    };
    TagFixture fixture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The v1 title must never show: a frame that cannot be read leaves Title empty instead of
        // falling back to v1.
        const QByteArray v1 = Id3v1Tag({.title = "From v1"});
        // TPE1 after the flagged frame checks that reading goes on past a skipped frame.
        const clsID3 tag = fixture.read(Id3v2Tag({c.frame, TextFrame("TPE1", u"Next")}, {.major = c.major}) + kAudio + v1);
        ExpectFields(tag, {{&clsID3::Title, c.title}, {&clsID3::Artist, u"Next"_qs}});
    }
}

TEST(ReadID3v2, TagAppendedAtTheEndIsFoundByItsFooter)
{
    // A 2.4 tag with a footer, placed after the audio rather than at the start of the file.
    const QByteArray appended = Id3v2Tag({TextFrame("TIT2", u"Appended")}, {.major = 4, .footer = true, .padding = 30});
    const QByteArray v1 = Id3v1Tag({.title = "v1", .artist = "v1 artist"});
    TagFixture fixture;
    // The appended tag must be found with an ID3v1 tag after it, at the very end of the file, and
    // as the whole file.
    ExpectFields(fixture.read(kAudio + appended + v1), {{&clsID3::Title, u"Appended"_qs}});
    ExpectFields(fixture.read(kAudio + appended), {{&clsID3::Title, u"Appended"_qs}});
    ExpectFields(fixture.read(appended), {{&clsID3::Title, u"Appended"_qs}});
    const QByteArray update = Id3v2Tag({TextFrame("TIT2", u"Appended")}, {.major = 4, .update = true, .footer = true});
    // With the update flag, the v1 artist stays because the appended tag has no frame for it.
    ExpectFields(fixture.read(kAudio + update + v1), {{&clsID3::Title, u"Appended"_qs}, {&clsID3::Artist, u"v1 artist"_qs}});
    // A tag at the start wins; the appended one is not looked for.
    ExpectFields(fixture.read(Id3v2Tag({TextFrame("TPE1", u"Start")}) + kAudio + appended + v1),
                 {{&clsID3::Artist, u"Start"_qs}});
    // A footer whose size points before the file, or at no header, is ignored.
    QByteArray tooBig = appended;
    // size() - 4 is the first byte of the footer's syncsafe size, so 0x7F makes the size reach
    // back before the start of the file.
    tooBig[tooBig.size() - 4] = 0x7F;
    // Only the footer is kept, after 100 audio bytes, so the size it claims cannot fit.
    ExpectFields(fixture.read(kAudio.left(100) + tooBig.right(10) + v1),
                 {{&clsID3::Title, u"v1"_qs}, {&clsID3::Artist, u"v1 artist"_qs}});
    // The footer alone, with no header where its size points: only the v1 values are read.
    ExpectFields(fixture.read(kAudio + appended.right(10) + v1),
                 {{&clsID3::Title, u"v1"_qs}, {&clsID3::Artist, u"v1 artist"_qs}});
}

TEST(ReadID3v2, SeekFrameLeadsToAFurtherTag)
{
    const QByteArray second = Id3v2Tag({TextFrame("TIT2", u"Second")}, {.major = 4});
    const QByteArray secondUpdate = Id3v2Tag({TextFrame("TIT2", u"Second")}, {.major = 4, .update = true});
    // Builds a first tag whose SEEK frame holds a 4-byte big-endian offset, set only in its low
    // two bytes. The offset counts from the end of this tag; the case with 300 audio bytes placed
    // in between shows that.
    auto first = [](quint32 offset) {
        QByteArray seek(4, '\0');
        seek[2] = char(offset >> 8);
        seek[3] = char(offset);
        return Id3v2Tag({TextFrame("TIT2", u"First"), TextFrame("TPE1", u"First artist"), {"SEEK", seek}},
                        {.major = 4, .padding = 8});
    };
    TagFixture fixture;
    // Without the update flag, the second tag replaces every field, so the first tag's artist is
    // gone.
    ExpectFields(fixture.read(first(0) + second + kAudio), {{&clsID3::Title, u"Second"_qs}});
    ExpectFields(fixture.read(first(300) + kAudio.left(300) + second + kAudio), {{&clsID3::Title, u"Second"_qs}});
    // The update flag on the second tag keeps the first tag's artist.
    ExpectFields(fixture.read(first(0) + secondUpdate + kAudio),
                 {{&clsID3::Title, u"Second"_qs}, {&clsID3::Artist, u"First artist"_qs}});
    // Nothing that begins with "ID3" there: the first tag stands.
    ExpectFields(fixture.read(first(5) + second + kAudio),
                 {{&clsID3::Title, u"First"_qs}, {&clsID3::Artist, u"First artist"_qs}});
    // An offset past the end of the file leaves the first tag's fields.
    ExpectFields(fixture.read(first(60000) + second),
                 {{&clsID3::Title, u"First"_qs}, {&clsID3::Artist, u"First artist"_qs}});
}

TEST(ReadID3v2, LongSeekChainEnds)
{
    QByteArray chain;
    // 5000 tags in a row, each with SEEK 0 pointing at the next. The last one points at the audio.
    for (int i = 0; i < 5000; ++i)
        chain += Id3v2Tag({TextFrame("TIT2", QString::number(i)), {"SEEK", QByteArray(4, '\0')}}, {.major = 4});
    TagFixture fixture;
    const clsID3 tag = fixture.read(chain + kAudio);
    // Only requires that reading ends and some title was read; which tag's title wins is not
    // pinned down.
    EXPECT_FALSE(tag.Title.isEmpty());
}

TEST(ReadID3v2, UnreadableVersionsAndEmptyTags)
{
    const QByteArray v1 = Id3v1Tag({.title = "v1"});
    QByteArray v5 = Id3v2Tag({TextFrame("TIT2", u"five")});
    // Byte 3 is the major version: 5 and 1 are not read, and the v1 values stand.
    v5[3] = 5;
    QByteArray v1Major = v5;
    v1Major[3] = 1;
    TagFixture fixture;
    ExpectFields(fixture.read(v5 + kAudio + v1), {{&clsID3::Title, u"v1"_qs}});
    ExpectFields(fixture.read(v1Major + kAudio + v1), {{&clsID3::Title, u"v1"_qs}});
    ExpectFields(fixture.read(Id3v2Tag({}) + kAudio + v1), {});  // size 0: no frames, fields cleared
    // A tag holding only padding clears the fields like an empty one.
    ExpectFields(fixture.read(Id3v2Tag({}, {.padding = 2048}) + kAudio + v1), {});
    // A header cut short by the end of the file reads as a tag of size 0.
    clsID3 cut;
    cut.Title = u"kept until read"_qs;
    // Five bytes give "ID3" and the version, but the flags and size bytes are missing.
    cut.setFilename(fixture.write(QByteArray("ID3\x03\0", 5)));
    // The title set beforehand is cleared, so reading replaced it rather than keeping it.
    ExpectFields(cut, {});
}
