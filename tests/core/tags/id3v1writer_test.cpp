#include "core/errors/errortext.h"
#include "core/tags/clsid3.h"
#include "core/tags/id3v1writer.h"

#include <QFile>
#include <QTemporaryDir>

#include "support/mp3builder.h"

#include <gtest/gtest.h>

namespace {

QByteArray field(const QByteArray& tag, int offset, int length)
{
    return tag.mid(offset, length);
}

QByteArray padded(const QByteArray& text, int length)
{
    return text + QByteArray(length - text.size(), '\0');
}

} // namespace

TEST(ID3v1Writer, TrackByteRules)
{
    struct Case { const char* track; int expected; };
    const Case cases[] = {
        {"7", 7}, {" 7 ", 7}, {"07", 7}, {"255", 255}, {"0", 0}, {"256", 0},
        {"1000", 0}, {"abc", 0}, {"", 0}, {"-1", 0}, {"1.5", 0},
        // A track of a count keeps its track.
        {"3/12", 3}, {"03/12", 3}, {" 12 / 14 ", 12}, {"/12", 0}, {"300/400", 0}, {"3a/12", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ID3v1TrackByte(QString::fromLatin1(c.track)), c.expected) << c.track;
}

// The byte is the number of the genre the ID3v2 frame of the same text reads
// as, so both tags name one genre.
TEST(ID3v1Writer, GenreByteIsTheNumberOfTheGenreAsRead)
{
    struct Case { const char* genre; int expected; };
    const Case cases[] = {
        {"Rock", 17}, {" rock ", 17}, {"17", 17}, {"(17)", 17}, {"(31)", 31}, {"31", 31},
        {"(17)Rock", 17}, {"0", 0}, {"(RX)", 255}, {"Trip Hop", 255}, {"148", 255}, {"(148)", 255}, {"", 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ID3v1GenreByte(QString::fromLatin1(c.genre)), c.expected) << c.genre;
}

TEST(ID3v1Writer, FieldsAreCutAndConverted)
{
    clsID3 tag;
    tag.Title = QString(31, u'T');
    tag.Artist = QStringLiteral("Dvořák €");     // ř and € are outside ISO-8859-1
    tag.Album = QStringLiteral("日本 😀");        // one "?" per character
    tag.Year = QStringLiteral("2008-05-01");
    tag.Comments = QStringLiteral("line one\r\nline two, long enough to be cut");
    tag.TrackNumber = QStringLiteral("7");
    tag.Genre = QStringLiteral("ROCK");

    const QByteArray bytes = RenderID3v1(tag);
    ASSERT_EQ(bytes.size(), 128);
    EXPECT_EQ(field(bytes, 0, 3), "TAG");
    EXPECT_EQ(field(bytes, 3, 30), QByteArray(30, 'T'));
    EXPECT_EQ(field(bytes, 33, 30), padded("Dvo\x3F\xE1k ?", 30));
    EXPECT_EQ(field(bytes, 63, 30), padded("?? ?", 30));
    EXPECT_EQ(field(bytes, 93, 4), "2008");
    EXPECT_EQ(field(bytes, 97, 28), "line one line two, long enou");
    EXPECT_EQ(bytes[125], '\0');
    EXPECT_EQ(bytes[126], '\x07');
    EXPECT_EQ(static_cast<unsigned char>(bytes[127]), 17);
}

TEST(ID3v1Writer, TextIsIso88591WithAsciiForCommonPunctuation)
{
    struct Case { const char16_t* text; QByteArray expected; };
    const Case cases[] = {
        {u"Rock \u2013 Roll \u2014 on", "Rock - Roll - on"},
        {u"\u201CLive\u201D at \u2018Joe\u2019s\u2019 \u201Eda\u201C", "\"Live\" at 'Joe's' \"da\""},
        {u"Wait\u2026", "Wait..."},
        {u"Caf\u00E9 na\u00EFve \u00A9", "Caf\xE9 na\xEFve \xA9"},
        // Windows-1252 would give 0x96 and 0x80: control characters in ISO-8859-1.
        {u"\u0096\u20AC\u0141\u65E5", "????"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextToID3v1Bytes(QString::fromUtf16(c.text)), c.expected);

    // The ellipsis grows the text before the field cuts it.
    clsID3 tag;
    tag.Title = QString(28, u'a') + QChar(0x2026);
    EXPECT_EQ(field(RenderID3v1(tag), 3, 30), QByteArray(28, 'a') + "..");
}

TEST(ID3v1Writer, EmptyFieldsGiveZerosAndNoGenre)
{
    clsID3 tag;
    tag.Genre = QStringLiteral("Rocks");
    const QByteArray bytes = RenderID3v1(tag);
    EXPECT_EQ(bytes.mid(3, 124), QByteArray(124, '\0'));
    EXPECT_EQ(static_cast<unsigned char>(bytes[127]), 255);
}

TEST(ID3v1Writer, AppendsOnceThenOverwrites)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case { const char* name; QByteArray content; qint64 sizeAfter; };
    QByteArray oldTag = "TAG" + QByteArray(125, 'x');
    const Case cases[] = {
        {"empty.mp3", QByteArray(), 128},
        {"short.mp3", QByteArray(40, '\x55'), 168},
        {"audio.mp3", QByteArray(1000, '\x55'), 1128},
        {"tagged.mp3", QByteArray(1000, '\x55') + oldTag, 1128},
        {"onlytag.mp3", oldTag, 128},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(Mp3Builder::WriteFile(path, c.content));
        clsID3 tag;
        tag.setFilename(path);
        tag.Title = QStringLiteral("Title");
        for (int round = 0; round < 2; ++round) {
            const FileError error = WriteID3v1(tag);
            EXPECT_TRUE(error.ok()) << c.name << ErrorText(error).toStdString();
            const QByteArray after = Mp3Builder::ReadFile(path);
            EXPECT_EQ(after.size(), c.sizeAfter) << c.name;
            EXPECT_EQ(after.right(128), RenderID3v1(tag)) << c.name;
            EXPECT_EQ(after.left(c.sizeAfter - 128), c.content.left(c.sizeAfter - 128)) << c.name;
        }
    }
}

TEST(ID3v1Writer, MissingFileFails)
{
    QTemporaryDir folder;
    clsID3 tag;
    tag.setFilename(folder.filePath(QStringLiteral("gone.mp3")));
    const FileError error = WriteID3v1(tag);
    EXPECT_FALSE(error.ok());
    EXPECT_EQ(ErrorText(error), QStringLiteral("DLLError (No such file or directory)"));
}
