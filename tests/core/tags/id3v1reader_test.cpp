#include "core/tags/clsid3.h"
#include "core/tags/id3v1reader.h"
#include "tagfixture.h"

using namespace Mp3Builder;

namespace {

QByteArray RawId3v1(QByteArrayView title, QByteArrayView comment30, char byte125, char byte126, char genre)
{
    QByteArray tag = Id3v1Tag({.title = title.toByteArray(), .year = "1999"});
    tag.replace(97, 30, comment30.toByteArray().leftJustified(30, '\0'));
    tag[125] = byte125;
    tag[126] = byte126;
    tag[127] = genre;
    return tag;
}

} // namespace

TEST(ReadID3v1, VersionsAndFields)
{
    struct Case {
        const char* name;
        QByteArray tag;
        const char* title;
        const char* comment;
        const char* track;
        const char* genre;
    };
    const Case cases[] = {
        {"1.1 with track", Id3v1Tag({.title = "Song", .comment = "Nice", .track = 7, .genre = 17}),
         "Song", "Nice", "7", "Rock"},
        {"1.1 track 255", Id3v1Tag({.title = "A", .track = 255, .genre = 0}), "A", "", "255", "Blues"},
        {"1.0: bytes 125 and 126 zero", RawId3v1("T", "c", 0, 0, 147), "T", "c", "", "SynthPop"},
        {"1.0: 30-byte comment", RawId3v1("T", QByteArray(30, 'x'), 'x', 'x', char(255)), "T",
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "", ""},
        {"1.1 comment is 28 bytes", RawId3v1("T", QByteArray(28, 'y'), 0, 3, char(148)), "T",
         "yyyyyyyyyyyyyyyyyyyyyyyyyyyy", "3", ""},
        {"spaces trimmed", Id3v1Tag({.title = "  Padded  ", .comment = " c "}), "Padded", "c", "", ""},
        {"field of zeros", Id3v1Tag({}), "", "", "", ""},
        {"line feed and carriage return", Id3v1Tag({.title = "a\nb\rc"}), "a\r\nbc", "", "", ""},
        {"Windows-1252", Id3v1Tag({.title = "Caf\xE9 \x80"}), "Caf\u00E9 \u20AC", "", "", ""},
        {"stops at zero", Id3v1Tag({.title = QByteArray("ab\0cd", 5)}), "ab", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsID3 tag;
        tag.Composer = QStringLiteral("old");
        ASSERT_TRUE(ReadID3v1(c.tag, tag));
        EXPECT_EQ(tag.Title, QString::fromUtf8(c.title));
        EXPECT_EQ(tag.Comments, QString::fromUtf8(c.comment));
        EXPECT_EQ(tag.TrackNumber, QString::fromUtf8(c.track));
        EXPECT_EQ(tag.Genre, QString::fromUtf8(c.genre));
        EXPECT_EQ(tag.Composer, QString());  // every field is cleared first
    }
}

TEST(ReadID3v1, AllFieldsFromAFile)
{
    TagFixture fixture;
    const clsID3 tag = fixture.read(SilentMpegFrames(3) + Id3v1Tag({.title = "Title", .artist = "Artist",
        .album = "Album", .year = "2008", .comment = "Comment", .track = 12, .genre = 8}));
    EXPECT_EQ(tag.Title, QStringLiteral("Title"));
    EXPECT_EQ(tag.Artist, QStringLiteral("Artist"));
    EXPECT_EQ(tag.Album, QStringLiteral("Album"));
    EXPECT_EQ(tag.Year, QStringLiteral("2008"));
    EXPECT_EQ(tag.Comments, QStringLiteral("Comment"));
    EXPECT_EQ(tag.TrackNumber, QStringLiteral("12"));
    EXPECT_EQ(tag.Genre, QStringLiteral("Jazz"));
}

TEST(ReadID3v1, NoTagLeavesFieldsAlone)
{
    TagFixture fixture;
    const QByteArray shortFile = Id3v1Tag({.title = "x"}).left(127);
    const QByteArray noTag = SilentMpegFrames(2);
    for (const QByteArray& bytes : {shortFile, noTag, QByteArray()}) {
        clsID3 tag;
        tag.Title = QStringLiteral("kept");
        EXPECT_FALSE(ReadID3v1(bytes, tag));
        tag.setFilename(fixture.write(bytes));
        EXPECT_EQ(tag.Title, QStringLiteral("kept"));
    }
}

TEST(ReadID3v1, MissingFileOrFolderChangesNothing)
{
    TagFixture fixture;
    for (const QString& path : {fixture.path(QStringLiteral("missing.mp3")), fixture.path(QString()), QString()}) {
        clsID3 tag;
        tag.Artist = QStringLiteral("kept");
        tag.setFilename(path);
        EXPECT_EQ(tag.Artist, QStringLiteral("kept"));
        EXPECT_EQ(tag.Filename(), path);
    }
}
