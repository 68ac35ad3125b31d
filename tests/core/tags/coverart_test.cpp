/*
 * Tests writing and reading cover art in ID3v2 tags, using mutagen, run through python3, as an
 * independent reader of files written by clsID3::UpdateID3Tags. Each test file is built with the
 * Mp3Builder helpers from a list of pictures, each turned into a picture frame placed after a
 * title frame and followed by a few silent MPEG frames. The write tests cross every cover change
 * with every pair of found and written tag versions and compare mutagen's sorted picture list.
 * Other tests check that frame bytes are preserved, that ApicData and ParseApicData round-trip,
 * which picture is shown, and the picture facts reported on read.
 */
#include "core/tags/coverart.h"
#include "core/tags/id3v2framestore.h"
#include "core/tags/picturefacts.h"
#include "tagfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>

using namespace Mp3Builder;

namespace {

// The pictures of a file as mutagen, an independent reader, sees them.
const char kPicturesScript[] = R"(
import sys, json
from mutagen.id3 import ID3
t = ID3(sys.argv[1])
pictures = [{"mime": f.mime, "type": int(f.type), "desc": f.desc, "bytes": f.data.hex()} for f in t.getall("APIC")]
pictures.sort(key=lambda p: (p["type"], p["desc"]))
print(json.dumps({"version": t.version[1], "pictures": pictures, "title": str(t["TIT2"]) if "TIT2" in t else ""}))
)";

// Runs the script with the file path as its argument and parses stdout as a JSON object. On a 60 s
// timeout, a failed start or a nonzero exit, it records a non-fatal failure with stderr and
// returns an empty object, so the caller's comparisons fail too.
QJsonObject MutagenPictures(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kPicturesScript), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << "mutagen: " << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// A picture as mutagen reports it, to compare with what a test expects.
QJsonObject PictureJson(const QByteArray& mime, int type, const QString& description, const QByteArray& bytes)
{
    // Bytes are hex-encoded to match the script's f.data.hex(), so expected and seen pictures
    // compare as JSON.
    return {{QStringLiteral("mime"), QString::fromLatin1(mime)},
            {QStringLiteral("type"), type},
            {QStringLiteral("desc"), description},
            {QStringLiteral("bytes"), QString::fromLatin1(bytes.toHex())}};
}

QJsonArray Sorted(QList<QJsonObject> pictures)
{
    // Sorts by type, then description, the same key the script uses, so the comparison ignores
    // frame order.
    std::sort(pictures.begin(), pictures.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return std::pair(a[u"type"].toInt(), a[u"desc"].toString()) < std::pair(b[u"type"].toInt(), b[u"desc"].toString());
    });
    QJsonArray array;
    for (const QJsonObject& picture : pictures)
        array.append(picture);
    return array;
}

// A PNG of 3 x 2 pixels as far as its header goes: signature, IHDR chunk
// (29 bytes), a zero checksum.
QByteArray PngBytes(char fill)
{
    return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x03\0\0\0\x02\x08\x02\0\0\0", 29)
           + QByteArray(4, '\0') + QByteArray(40, fill);
}

QByteArray JpegBytes(char fill)
{
    // Fixed head and tail bytes around 60 copies of the fill character. Only the fill differs
    // between pictures, which keeps each picture's bytes distinct.
    return QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11) + QByteArray(60, fill) + QByteArray("\xFF\xD9", 2);
}

struct OldPicture {
    QByteArray mime;
    int type;
    QString description;
    QByteArray bytes;
};

// The old front cover (type 3) has an empty description. Types 3, 4 and 8 give the three pictures
// distinct sort keys.
const OldPicture kOldFront{"image/jpeg", 3, QString(), JpegBytes('f')};
const OldPicture kBack{"image/png", 4, QStringLiteral("back"), PngBytes('b')};
const OldPicture kArtist{"image/jpeg", 8, QStringLiteral("artist"), JpegBytes('a')};

QJsonObject JsonOf(const OldPicture& picture)
{
    return PictureJson(picture.mime, picture.type, picture.description, picture.bytes);
}

AttachedPicture NewCover()
{
    // The cover every set operation writes: a type-3 PNG filled with 'n', unlike any old picture.
    return {"image/png", 3, QString(), PngBytes('n')};
}

QByteArray FileWithPictures(int major, const QList<OldPicture>& pictures)
{
    // Version 2.2 takes the three-letter title id. PictureFrame is given the major version, so
    // each picture frame matches the tag it sits in.
    QList<Frame> frames = {TextFrame(major == 2 ? "TT2" : "TIT2", u"Song")};
    for (const OldPicture& picture : pictures)
        frames.append(PictureFrame(major, picture.mime, picture.type, picture.description, picture.bytes));
    return Id3v2Tag(frames, {.major = major}) + SilentMpegFrames(4);
}

} // namespace

TEST(CoverWrite, SetReplaceRemoveAndClearKeepTheOtherPicturesAsMutagenReadsThem)
{
    struct Operation {
        const char* name;
        QList<OldPicture> before;
        CoverChange change;
        bool clearExisting;
        QList<QJsonObject> after;
    };
    const QJsonObject newCover = PictureJson("image/png", 3, QString(), NewCover().bytes);
    // Setting replaces an existing front cover and keeps the other pictures. Removing takes the
    // front cover, or the first picture when there is none. Clearing existing tags leaves only the
    // new cover. A default CoverChange keeps every picture.
    const Operation operations[] = {
        {"set beside a back cover and an artist", {kBack, kArtist}, CoverChange::set(NewCover()), false,
         {newCover, JsonOf(kBack), JsonOf(kArtist)}},
        {"replace the front cover", {kBack, kOldFront, kArtist}, CoverChange::set(NewCover()), false,
         {newCover, JsonOf(kBack), JsonOf(kArtist)}},
        {"remove the front cover", {kBack, kOldFront, kArtist}, CoverChange::remove(), false,
         {JsonOf(kBack), JsonOf(kArtist)}},
        {"remove the first picture when no front cover", {kBack, kArtist}, CoverChange::remove(), false,
         {JsonOf(kArtist)}},
        {"clear existing tags, then set", {kOldFront, kBack, kArtist}, CoverChange::set(NewCover()), true, {newCover}},
        {"keep", {kOldFront, kBack, kArtist}, CoverChange(), false,
         {JsonOf(kOldFront), JsonOf(kBack), JsonOf(kArtist)}},
    };
    // The tag version found and the one written: 2.2 is always written anew.
    const std::pair<int, int> versions[] = {{2, 3}, {2, 4}, {3, 3}, {4, 4}, {3, 4}};
    TagFixture fixture;
    int n = 0;
    for (const auto& [found, written] : versions) {
        for (const Operation& operation : operations) {
            SCOPED_TRACE(std::string(operation.name) + ", 2." + std::to_string(found) + " to 2." + std::to_string(written));
            // ++n gives each of the 5 x 6 = 30 files its own name inside the one fixture.
            const QString path = fixture.write(FileWithPictures(found, operation.before),
                                               QStringLiteral("f%1.mp3").arg(++n));
            clsID3 tag;
            tag.setFilename(path);
            // Gives every operation, keep included, a text change to write.
            tag.Artist = QStringLiteral("Changed");
            FileError failure;
            // The first argument picks the written version, 1 for 2.4 and 0 for 2.3, as the
            // versions table expects. On failure, the error's description is printed.
            ASSERT_TRUE(tag.UpdateID3Tags(written == 4 ? 1 : 0, operation.clearExisting, &failure, operation.change))
                << failure.description.toStdString();
            const QJsonObject seen = MutagenPictures(path);
            EXPECT_EQ(seen[u"version"].toInt(), written);
            EXPECT_EQ(seen[u"pictures"].toArray(), Sorted(operation.after));
            // The title from the old tag must survive every change.
            EXPECT_EQ(seen[u"title"].toString(), u"Song");
        }
    }
}

TEST(CoverWrite, PicturesOfTheSameVersionKeepTheirFrameBytes)
{
    for (const int major : {3, 4}) {
        SCOPED_TRACE(major);
        // A UTF-16 description makes the frame's bytes something a re-encoding would change.
        const Frame back = PictureFrame(major, "image/png", 4, u"zadní", PngBytes('b'), Utf16);
        TagFixture fixture;
        const QString path = fixture.write(Id3v2Tag({back}, {.major = major}) + SilentMpegFrames(2));
        clsID3 tag;
        tag.setFilename(path);
        // Passing nullptr asks for no error report.
        ASSERT_TRUE(tag.UpdateID3Tags(major == 4 ? 1 : 0, false, nullptr, CoverChange::set(NewCover())));
        const FrameStore frames = CollectID3v2Frames(ReadFile(path));
        // Exactly two frames: the new cover first, built as ApicData gives it for this version,
        // then the untouched back cover with its original bytes.
        ASSERT_EQ(frames.size(), 2);
        EXPECT_EQ(frames[0].data, ApicData(NewCover(), major));
        EXPECT_EQ(frames[1].data, back.data);
    }
}

TEST(CoverArt, ApicDataParsesBackAndDamagedDataIsNone)
{
    const AttachedPicture pictures[] = {
        {"image/jpeg", 3, QString(), JpegBytes('x')},
        {"image/png", 4, QStringLiteral("Rückseite"), PngBytes('y')},
        {"image/png", 8, QStringLiteral("日本"), QByteArray()},
    };
    // Each picture, including one with no bytes and ones with non-Latin descriptions, must parse
    // back equal from both the 2.3 and the 2.4 forms.
    for (const AttachedPicture& picture : pictures)
        for (const int major : {3, 4})
            EXPECT_EQ(ParseApicData(ApicData(picture, major)), picture) << picture.description.toStdString();

    // Each input is cut short or malformed at one point and must give no value, not a partial
    // picture.
    const QByteArray damaged[] = {
        QByteArray(),
        QByteArray("\0image/png", 10),                 // no end of the MIME type
        QByteArray("\0image/png\0", 11),               // no picture type
        QByteArray("\x01image/png\0\x03\xFF\xFE" "a", 15), // a UTF-16 description without its end
        QByteArray("\x07image/png\0\x03\0", 13),       // an encoding that does not exist
    };
    for (const QByteArray& data : damaged)
        EXPECT_FALSE(ParseApicData(data).has_value()) << data.toHex().toStdString();
}

TEST(CoverArt, TheShownPictureIsTheFirstFrontCoverElseTheFirstPicture)
{
    // Builds a 2.3 APIC frame from an old picture so ShownPictureIndex sees real frame data.
    auto stored = [](const OldPicture& picture) {
        StoredFrame frame;
        frame.id = "APIC";
        frame.data = ApicData({picture.mime, picture.type, picture.description, picture.bytes}, 3);
        return frame;
    };
    StoredFrame sealed = stored(kOldFront);
    // A sealed frame is skipped even though its data is a front cover, so the back cover at index
    // 1 is shown.
    sealed.sealed = true;
    StoredFrame text{"TIT2", QByteArray("\0Song", 5)};
    struct Case {
        const char* name;
        FrameStore frames;
        qsizetype shown;
    };
    // The result is a frame index that also counts non-picture frames, as in "front after others"
    // giving 3. A store holding only the text frame gives -1.
    const Case cases[] = {
        {"none", {text}, -1},
        {"front after others", {text, stored(kBack), stored(kArtist), stored(kOldFront)}, 3},
        {"no front", {stored(kArtist), stored(kBack)}, 0},
        {"a sealed front is no picture", {sealed, stored(kBack)}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownPictureIndex(c.frames), c.shown) << c.name;
}

TEST(CoverRead, TheReaderGivesTheShownPicturesFactsOnlyWhenAsked)
{
    struct Case {
        const char* name;
        int major;
        QList<OldPicture> pictures;
        const char* mime;  // "" : no picture
        qint64 bytes;
    };
    const Case cases[] = {
        {"front cover after a back cover, 2.3", 3, {kBack, {"image/png", 3, QString(), PngBytes('c')}}, "image/png",
         PngBytes('c').size()},
        {"first picture without a front cover, 2.4", 4, {kArtist, kBack}, "image/jpeg", kArtist.bytes.size()},
        {"a 2.2 PIC front cover", 2, {{"image/png", 3, QStringLiteral("x"), PngBytes('d')}}, "image/png",
         PngBytes('d').size()},
        {"no picture", 3, {}, "", 0},
    };
    TagFixture fixture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = fixture.write(FileWithPictures(c.major, c.pictures), QString::fromUtf8(c.name) + QStringLiteral(".mp3"));
        clsID3 tag;
        PictureFacts facts;
        // setFilename must overwrite this stale value, with an empty string when there is no
        // picture.
        facts.mime = QStringLiteral("stale");
        tag.setFilename(path, &facts);
        EXPECT_EQ(tag.Title, u"Song");
        EXPECT_EQ(facts.mime, QString::fromLatin1(c.mime));
        EXPECT_EQ(facts.bytes, c.bytes);
        // Dimensions are checked only for PNG cases, taken from the header PngBytes builds.
        if (facts.mime == u"image/png") {
            EXPECT_EQ(facts.width, 3);
            EXPECT_EQ(facts.height, 2);
        }
        // ReadCoverOf reads the file again on its own and must agree on whether there is a picture
        // and on its size.
        const CoverOfFile cover = ReadCoverOf(path);
        EXPECT_TRUE(cover.error.ok());
        EXPECT_EQ(cover.picture.has_value(), c.bytes > 0);
        if (cover.picture) {
            EXPECT_EQ(cover.picture->bytes.size(), c.bytes);
        }
    }
}

TEST(CoverRead, AFileThatCannotBeReadGivesItsError)
{
    // A path that cannot be opened reports a System error and no picture, rather than an ok result
    // with no cover.
    const CoverOfFile cover = ReadCoverOf(QStringLiteral("/nonexistent/folder/x.mp3"));
    EXPECT_EQ(cover.error.kind, FileError::Kind::System);
    EXPECT_FALSE(cover.picture.has_value());
}
