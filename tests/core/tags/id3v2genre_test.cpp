#include "core/tags/clsid3.h"
#include "tagfixture.h"

using namespace Mp3Builder;

namespace {

// The genre frame as mutagen, an independent reader, sees it: its texts as
// stored and the genres it names, each joined by "|".
const char kMutagenGenre[] = R"(
import sys, json
from mutagen.id3 import ID3
tags = ID3(sys.argv[1], translate=False)
frame = tags.get("TCON")
print(json.dumps({"text": "|".join(frame.text) if frame else None,
                  "genres": "|".join(frame.genres) if frame else None}))
)";

int ID3v1GenreByteOf(const QString& path)
{
    const QByteArray file = ReadFile(path);
    EXPECT_TRUE(file.right(128).startsWith("TAG"));
    return static_cast<unsigned char>(file.at(file.size() - 1));
}

} // namespace

// The genre frame holds what the user typed; the number forms read as the
// genre's name in mutagen and in our reader, and the ID3v1 byte names the
// same genre.
TEST(ID3v2Genre, WrittenAsTypedAndReadAsTheSameGenreEverywhere)
{
    struct Case { const char* typed; const char* genre; const char* field; int id3v1; };
    const Case cases[] = {
        {"rock", "rock", "rock", 17},
        {"17", "Rock", "Rock", 17},
        {"(31)", "Trance", "Trance", 31},
        {"(17)Rock", "Rock", "Rock", 17},
        {"Trip Hop", "Trip Hop", "Trip Hop", 255},
    };
    TagFixture fixture;
    for (int revision : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (revision == 0 ? " in 2.3" : " in 2.4"));
            const QString path = fixture.write(SilentMpegFrames(5), QStringLiteral("typed.mp3"));
            clsID3 tag;
            tag.setFilename(path);
            tag.Genre = QString::fromUtf8(c.typed);
            ASSERT_TRUE(UpdateTags(tag, revision));

            const QJsonObject mutagen = MutagenJson(kMutagenGenre, path);
            EXPECT_EQ(mutagen[u"text"].toString().toStdString(), c.typed);
            EXPECT_EQ(mutagen[u"genres"].toString().toStdString(), c.genre);
            EXPECT_EQ(ID3v1GenreByteOf(path), c.id3v1);
            clsID3 reread;
            reread.setFilename(path);
            EXPECT_EQ(reread.Genre.toStdString(), c.field);
        }
    }
}

// Another tagger's genre number stays its frame when only the title changes;
// the field shows its name and the ID3v1 byte is its number.
TEST(ID3v2Genre, UnchangedGenreNumberKeepsItsFrame)
{
    struct Case { const char16_t* stored; const char* field; int id3v1; };
    const Case cases[] = {{u"17", "Rock", 17}, {u"(31)", "Trance", 31}, {u"200", "200", 255}};
    TagFixture fixture;
    for (const Case& c : cases) {
        const QString stored = QString::fromUtf16(c.stored);
        SCOPED_TRACE(stored.toStdString());
        const QString path = fixture.write(Id3v2Tag({TextFrame("TIT2", u"old"), TextFrame("TCON", stored)}, {.major = 4})
                                           + SilentMpegFrames(5));
        clsID3 tag;
        tag.setFilename(path);
        EXPECT_EQ(tag.Genre.toStdString(), c.field);
        tag.Title = QStringLiteral("new");
        ASSERT_TRUE(UpdateTags(tag, 1));

        EXPECT_EQ(MutagenJson(kMutagenGenre, path)[u"text"].toString(), stored);
        EXPECT_EQ(ID3v1GenreByteOf(path), c.id3v1);
    }
}
