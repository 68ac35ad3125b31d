/*
 * Tests the ID3v2 writer at two levels. The first is its pure functions for tag length, frame
 * data, frame headers, frame order, carried frames and genre text. The second is whole-file
 * updates through clsID3::UpdateID3Tags on files in a temporary folder. Helpers such as framesOf
 * and audioOf take the written file apart, so each test can check that the audio bytes are
 * unchanged, that a fresh 128-byte ID3v1 tag ends the file, and whether the tag was rewritten in
 * place or grown. Mutagen, run as a Python process, both prepares frames the object does not
 * manage and reads the result as an independent check.
 */
#include "core/errors/errortext.h"
#include "core/tags/clsid3.h"
#include "core/tags/id3v1writer.h"
#include "core/tags/id3v2size.h"
#include "core/tags/id3v2writer.h"
#include "support/mp3builder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {


// Syncsafe form of size, 7 bits a byte; for example, 4096 = 32*128 gives 00 00 20 00.
QByteArray syncsafe(quint32 size)
{
    QByteArray bytes(4, '\0');
    SizeToSyncsafe(size, reinterpret_cast<unsigned char*>(bytes.data()));
    return bytes;
}

// Plain big-endian form of size; for example, 200 gives 00 00 00 C8.
QByteArray plainSize(quint32 size)
{
    const char bytes[4] = {char(size >> 24), char(size >> 16), char(size >> 8), char(size)};
    return QByteArray(bytes, 4);
}

// A frame as written: its id and its payload without the 10-byte frame header.
struct WrittenFrame {
    QByteArray id;
    QByteArray data;
};

// The frames of a tag as the header's version lays them out.
QList<WrittenFrame> framesOf(const QByteArray& tag)
{
    QList<WrittenFrame> frames;
    // Byte 3 of the tag header is the major version, which decides whether frame sizes are
    // syncsafe.
    const int major = tag[3];
    const qint64 end = TagExtent(tag);
    qint64 at = 10;
    // Stops at a zero byte where an id would start, which is the padding, or when no whole 10-byte
    // frame header fits before the end.
    while (at + 10 <= end && tag[at] != '\0') {
        const auto* size = reinterpret_cast<const unsigned char*>(tag.constData() + at + 4);
        const qint64 length = BytesToSize(size, major == 4);
        frames.append({tag.mid(at, 4), tag.mid(at + 10, length)});
        at += 10 + length;
    }
    return frames;
}

QByteArrayList idsOf(const QList<WrittenFrame>& frames)
{
    QByteArrayList ids;
    for (const WrittenFrame& frame : frames)
        ids.append(frame.id);
    return ids;
}

qint64 tagLengthOf(const QString& path)
{
    // The first ten bytes, the header, are all TagExtent needs.
    return TagExtent(Mp3Builder::ReadFile(path).left(10));
}

QByteArray audioOf(const QByteArray& file)
{
    const qint64 start = TagExtent(file.left(10));
    // A final 128-byte block starting with "TAG" is the ID3v1 tag and is left out of the audio.
    const qint64 end = file.size() >= 128 && file.right(128).startsWith("TAG") ? file.size() - 128 : file.size();
    return file.mid(start, end - start);
}

// revision 0 writes a 2.3 tag and 1 a 2.4 tag, as the header checks below show. clear is passed
// straight through, and the tests use it to drop carried frames. On failure the error text is
// printed along with the failed expectation.
bool update(clsID3& tag, int revision, bool clear = false)
{
    FileError error;
    const bool ok = tag.UpdateID3Tags(revision, clear, &error);
    EXPECT_TRUE(ok) << ErrorText(error).toStdString();
    return ok;
}

} // namespace

TEST(ID3v2Writer, NewTagLengthPadsGrownTags)
{
    struct Case { qint64 needed, oldLength, expected; };
    // Each expected length is a multiple of 2048 plus the 10-byte header. The cases agree with
    // adding 1024 to needed and rounding up: 1023 + 1024 = 2047 fits in 2048, giving 2058, while
    // 1033 + 1024 = 2057 does not, giving 4106. When needed fits in oldLength, the old length is
    // kept, however large.
    const Case cases[] = {
        {10, 0, 2058},     {1510, 0, 4106},   {3010, 0, 4106},   {3110, 0, 6154},
        {1033, 0, 4106},   {1023, 0, 2058},   {500, 2058, 2058}, {2058, 2058, 2058},
        {2059, 2058, 4106}, {10, 100000, 100000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewTagLength(c.needed, c.oldLength), c.expected) << c.needed << " " << c.oldLength;
}

TEST(ID3v2Writer, FrameDataPicksTheEncoding)
{
    struct Case { QString text; int major; bool comment; QByteArray expected; };
    const Case cases[] = {
        {QStringLiteral("2008"), 3, false, QByteArray("\0" "2008" "\0", 6)},
        {QStringLiteral("Café"), 4, false, QByteArray("\0" "Caf\xE9" "\0", 6)},
        {QStringLiteral("Dvořák"), 3, false,
         QByteArray("\x01\xFF\xFE" "D\0v\0o\0\x59\x01\xE1\0k\0" "\0\0", 17)},
        {QStringLiteral("Dvořák"), 4, false, QByteArray("\x03" "Dvo\xC5\x99\xC3\xA1k" "\0", 10)},
        {QStringLiteral("€"), 4, false, QByteArray("\x03\xE2\x82\xAC\0", 5)},  // not ISO-8859-1
        {QStringLiteral("😀"), 3, false, QByteArray("\x01\xFF\xFE\x3D\xD8\x00\xDE\0\0", 9)},
        {QStringLiteral("a\r\nb"), 3, true, QByteArray("\0eng\0a\r\nb\0", 10)},
        {QStringLiteral("日"), 3, true, QByteArray("\x01" "eng" "\xFF\xFE\0\0" "\xFF\xFE\xE5\x65\0\0", 14)},
        {QStringLiteral("日"), 4, true, QByteArray("\x03" "eng" "\0" "\xE6\x97\xA5\0", 9)},
    };
    for (const Case& c : cases) {
        const QByteArray data = c.comment ? CommentFrameData(c.text, c.major) : TextFrameData(c.text, c.major);
        EXPECT_EQ(data.toHex(' '), c.expected.toHex(' ')) << c.text.toStdString() << " v" << c.major;
    }
}

TEST(ID3v2Writer, FrameHeaderSizeIsPlainIn23AndSyncsafeIn24)
{
    const QByteArray data(200, 'x');
    // Size 200 is 00 00 00 C8 plain in 2.3 but 00 00 01 48 syncsafe in 2.4; two zero flag bytes
    // follow in both.
    EXPECT_EQ(RenderFrame("TIT2", data, 3).left(10), QByteArray("TIT2") + plainSize(200) + QByteArray(2, '\0'));
    EXPECT_EQ(RenderFrame("TIT2", data, 4).left(10), QByteArray("TIT2") + syncsafe(200) + QByteArray(2, '\0'));
}

TEST(ID3v2Writer, FramesFollowTheFixedOrder)
{
    clsID3 tag;
    tag.OriginalArtist = QStringLiteral("orig");
    tag.Composer = QStringLiteral("comp");
    tag.Copyright = QStringLiteral("copy");
    tag.EncodedBy = QStringLiteral("enc");
    tag.TrackNumber = QStringLiteral("3/12");
    tag.Comments = QStringLiteral("comment");
    tag.Genre = QStringLiteral("Trip Hop");
    tag.Year = QStringLiteral("2008");
    tag.Title = QStringLiteral("title");
    tag.Album = QStringLiteral("album");
    tag.Artist = QStringLiteral("artist");
    const QByteArray tag23 = BuildID3v2Tag(RenderID3v2Frames(tag, 3, {}), 3, 4096);
    // Frames come out in this fixed order, whatever order the fields were set in.
    EXPECT_EQ(idsOf(framesOf(tag23)), QByteArrayList({"TPE1", "TALB", "TIT2", "TYER", "TCON", "COMM",
                                                      "TRCK", "TENC", "TCOP", "TCOM", "TOPE"}));
    const QList<WrittenFrame> frames24 = framesOf(BuildID3v2Tag(RenderID3v2Frames(tag, 4, {}), 4, 4096));
    // 2.4 writes the year as TDRC at the same position, and the genre text as set, with no "(n)"
    // prefix added.
    EXPECT_EQ(frames24[3].id, "TDRC");
    EXPECT_EQ(frames24[3].data, QByteArray("\0" "2008" "\0", 6));
    EXPECT_EQ(frames24[4].data, QByteArray("\0" "Trip Hop" "\0", 10));
}

TEST(ID3v2Writer, BlankFieldsGiveNoFrameAndLeadingBlanksStay)
{
    clsID3 tag;
    tag.Artist = QStringLiteral("   ");
    tag.Title = QStringLiteral("  padded ");
    // An artist of only spaces gives no frame at all, while the title keeps its leading and
    // trailing spaces.
    const QList<WrittenFrame> frames = framesOf(BuildID3v2Tag(RenderID3v2Frames(tag, 3, {}), 3, 2058));
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].id, "TIT2");
    EXPECT_EQ(frames[0].data, QByteArray("\0  padded \0", 11));
}

TEST(ID3v2Writer, GenreIsWrittenAsTyped)
{
    struct Case { const char* genre; const char* frameText; };
    // The genre is never normalised: case, surrounding spaces, misspellings, bare numbers and
    // "(n)" forms are all kept as typed.
    const Case cases[] = {{"rock", "rock"}, {" ROCK ", " ROCK "}, {"Trip Hop", "Trip Hop"},
                          {"(17)Rock", "(17)Rock"}, {"Psychadelic", "Psychadelic"}, {"17", "17"}, {"(31)", "(31)"}};
    for (const Case& c : cases)
        EXPECT_EQ(GenreFrameText(QString::fromLatin1(c.genre)), QString::fromLatin1(c.frameText)) << c.genre;
}

TEST(ID3v2Writer, CarriedFramesFollowWithChangedFieldsLeftOut)
{
    // Frames found in an old tag and handed to the renderer to carry over.
    const FrameStore carried = {
        {"APIC", QByteArray("\0image/png\0\x03\0PNGDATA", 21)},
        {"TIT2", QByteArray("\0old title", 10)},
        {"WXXX", QByteArray("\0\0http://x", 10)},
        {"TORY", QByteArray("\0" "1999", 5)},
        {"IPLS", QByteArray("\0a\0b\0", 5)},
        {"TDRC", QByteArray("\0" "2001", 5)},
    };
    clsID3 tag;
    tag.Title = QStringLiteral("new");
    for (int major : {3, 4}) {
        const QList<WrittenFrame> frames = framesOf(BuildID3v2Tag(RenderID3v2Frames(tag, major, carried), major, 4096));
        // Frames written from the object come first, then carried ones in their old order. Carried
        // TIT2 and TDRC are left out. In 2.4, TORY and IPLS are renamed TDOR and TIPL, with their
        // data kept as it was.
        const QByteArrayList expected = major == 3 ? QByteArrayList{"TIT2", "APIC", "WXXX", "TORY", "IPLS"}
                                                   : QByteArrayList{"TIT2", "APIC", "WXXX", "TDOR", "TIPL"};
        EXPECT_EQ(idsOf(frames), expected);
        EXPECT_EQ(frames[1].data, carried[0].data);
        EXPECT_EQ(frames[2].data, carried[2].data);  // URLs are no field of the object
        EXPECT_EQ(frames[4].data, carried[4].data);
    }
}

// A file's layout after each kind of write.
class ID3v2WriterFile : public ::testing::Test {
protected:
    // Writes content under name in the temporary folder and returns its path; the same name
    // overwrites the file.
    QString makeFile(const QByteArray& content, const char* name = "song.mp3")
    {
        const QString path = m_folder.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(Mp3Builder::WriteFile(path, content));
        return path;
    }
    QTemporaryDir m_folder;
    // 5000 audio bytes that are compared after each write to prove the audio was not touched.
    const QByteArray m_audio = Mp3Builder::AudioLikeBytes(5000);
};

TEST_F(ID3v2WriterFile, NoFieldsGiveAHeaderAndPaddingOnly)
{
    const QString path = makeFile(m_audio);
    clsID3 tag;
    tag.setFilename(path);
    // No field is set, so the tag holds no frames.
    ASSERT_TRUE(update(tag, 0));
    const QByteArray after = Mp3Builder::ReadFile(path);
    // The file grows by a 2058-byte tag at the front and a 128-byte ID3v1 tag at the end.
    ASSERT_EQ(after.size(), 2058 + m_audio.size() + 128);
    // A 2.3 header with no flags and a syncsafe size of 2048, all of it zero padding.
    EXPECT_EQ(after.left(10), QByteArray("ID3\x03\0\0", 6) + syncsafe(2048));
    EXPECT_EQ(after.mid(10, 2048), QByteArray(2048, '\0'));
    EXPECT_EQ(after.mid(2058, m_audio.size()), m_audio);
    EXPECT_EQ(after.right(128), RenderID3v1(tag));
}

TEST_F(ID3v2WriterFile, GrownTagLengthFollowsNeeded)
{
    // One title frame: Needed = 10 + 10 + title length + 2.
    struct Case { int needed; qint64 expected; };
    // The same needed lengths as in NewTagLengthPadsGrownTags, now checked on real files.
    const Case cases[] = {{1510, 4106}, {3010, 4106}, {3110, 6154}};
    for (const Case& c : cases) {
        const QString path = makeFile(m_audio);
        clsID3 tag;
        tag.setFilename(path);
        tag.Title = QString(c.needed - 22, u'a');
        ASSERT_TRUE(update(tag, 1));
        EXPECT_EQ(tagLengthOf(path), c.expected) << c.needed;
        EXPECT_EQ(audioOf(Mp3Builder::ReadFile(path)), m_audio);
    }
}

TEST_F(ID3v2WriterFile, RewritesFitInPlaceAndFreedBytesBecomePadding)
{
    const QString path = makeFile(m_audio);
    clsID3 tag;
    tag.setFilename(path);
    tag.Title = QString(300, u'x');
    tag.Artist = QStringLiteral("artist");
    ASSERT_TRUE(update(tag, 0));
    const QByteArray first = Mp3Builder::ReadFile(path);

    ASSERT_TRUE(update(tag, 0));
    // A second write with the same fields gives exactly the same bytes.
    EXPECT_EQ(Mp3Builder::ReadFile(path), first);  // the same fields: the same bytes

    tag.Title = QStringLiteral("short");
    ASSERT_TRUE(update(tag, 0));
    const QByteArray shorter = Mp3Builder::ReadFile(path);
    EXPECT_EQ(shorter.size(), first.size());
    // TPE1 "artist" is 1 + 6 + 1 = 8 data bytes and TIT2 "short" 1 + 5 + 1 = 7, each after a
    // 10-byte frame header. TPE1 comes first in the fixed order.
    const qint64 framesEnd = 10 + (10 + 8) + (10 + 7);
    // Everything from the end of the frames to the old tag length must be zero, so bytes of the
    // longer title do not linger.
    EXPECT_EQ(shorter.mid(framesEnd, 2058 - framesEnd), QByteArray(2058 - framesEnd, '\0'));
    EXPECT_EQ(audioOf(shorter), m_audio);
    EXPECT_EQ(shorter.right(128), RenderID3v1(tag));
}

TEST_F(ID3v2WriterFile, FooterOfAnOldTagBecomesPadding)
{
    // A 2.4 tag with the footer flag 0x10 and size 1000, followed by its footer "3DI": 10 + 1000 +
    // 10 = 1020 bytes.
    const QByteArray oldTag = QByteArray("ID3\x04\0\x10", 6) + syncsafe(1000) + QByteArray(1000, '\0')
                              + QByteArray("3DI\x04\0\x10", 6) + syncsafe(1000);
    const QString path = makeFile(oldTag + m_audio);
    clsID3 tag;
    tag.setFilename(path);
    tag.Title = QStringLiteral("t");
    ASSERT_TRUE(update(tag, 1));
    const QByteArray after = Mp3Builder::ReadFile(path);
    EXPECT_EQ(after.size(), oldTag.size() + m_audio.size() + 128);
    // The rewrite drops the footer flag and takes size 1010, so header and body still fill the
    // same 1020 bytes and the audio does not move.
    EXPECT_EQ(after.left(10), QByteArray("ID3\x04\0\0", 6) + syncsafe(1010));
    // The 10 bytes where the footer was are now padding.
    EXPECT_EQ(after.mid(1010, 10), QByteArray(10, '\0'));
    EXPECT_EQ(after.mid(1020, m_audio.size()), m_audio);
}

TEST_F(ID3v2WriterFile, EveryKindOfWriteKeepsTheAudio)
{
    // A 2.3 TXXX frame with plain size 6: encoding 0, description "k" and its terminator, value
    // "val".
    const QByteArray txxx = QByteArray("TXXX") + plainSize(6) + QByteArray(2, '\0') + QByteArray("\0k\0val", 6);
    // A 2.3 tag of syncsafe size 100, so TagExtent gives 110: enough room for a short title but
    // not for 200 characters.
    const QByteArray smallTag = QByteArray("ID3\x03\0\0", 6) + syncsafe(100) + txxx + QByteArray(100 - txxx.size(), '\0');
    // Any 128 bytes starting with "TAG" count as an old ID3v1 tag, which must be replaced.
    const QByteArray oldV1 = "TAG" + QByteArray(125, 'o');
    struct Case { const char* name; QByteArray content; bool clear; QString title; bool grows; };
    const Case cases[] = {
        {"bare.mp3", m_audio, false, QStringLiteral("x"), true},
        {"v1.mp3", m_audio + oldV1, false, QStringLiteral("x"), true},
        {"inplace.mp3", smallTag + m_audio + oldV1, false, QStringLiteral("x"), false},
        {"grown.mp3", smallTag + m_audio + oldV1, false, QString(200, u'y'), true},
        {"erase.mp3", smallTag + m_audio + oldV1, true, QStringLiteral("x"), false},
        {"erase-grown.mp3", smallTag + m_audio, true, QString(200, u'y'), true},
    };
    for (const Case& c : cases) {
        const QString path = makeFile(c.content, c.name);
        clsID3 tag;
        tag.setFilename(path);
        tag.Title = c.title;
        ASSERT_TRUE(update(tag, 0, c.clear)) << c.name;
        const QByteArray after = Mp3Builder::ReadFile(path);
        EXPECT_EQ(audioOf(after), m_audio) << c.name;
        EXPECT_EQ(after.right(128), RenderID3v1(tag)) << c.name;
        // An extent still at 110 means the old tag was rewritten in place; any growth changes it.
        EXPECT_EQ(TagExtent(after.left(10)) == 110, !c.grows) << c.name;
        if (c.clear) {
            // clear drops frames carried from the old tag, so the TXXX must be gone.
            EXPECT_FALSE(idsOf(framesOf(after)).contains("TXXX")) << c.name;
        }
    }
}

TEST_F(ID3v2WriterFile, AFileWithoutMpegAudioIsLeftAsItIs)
{
    // Tags alone (one even claims more than the file holds), text, nothing.
    const QByteArray truncated = QByteArray("ID3\x03\0\0", 6) + syncsafe(100000) + QByteArray(90, '\0');
    const QByteArray tagsOnly = Mp3Builder::Id3v2Tag({Mp3Builder::TextFrame("TIT2", u"Only")})
                                + Mp3Builder::Id3v1Tag({.title = "Only"});
    // Covers tags alone, plain text and an empty file.
    for (const QByteArray& content : {truncated, tagsOnly, QByteArray("plain text\n"), QByteArray()}) {
        const QString path = makeFile(content);
        clsID3 tag;
        tag.setFilename(path);
        tag.Title = QStringLiteral("New");
        FileError error;
        EXPECT_FALSE(tag.UpdateID3Tags(0, false, &error));
        EXPECT_EQ(ErrorText(error), kNoMpegAudioMessage);
        // After the failure the file is byte-for-byte as it was.
        EXPECT_EQ(Mp3Builder::ReadFile(path), content);
    }
}

TEST_F(ID3v2WriterFile, MissingFileFailsWithTheSystemMessage)
{
    clsID3 tag;
    tag.setFilename(m_folder.filePath(QStringLiteral("gone.mp3")));
    FileError error;
    EXPECT_FALSE(tag.UpdateID3Tags(0, false, &error));
    // The system's text for a missing file is wrapped in the fixed "DLLError (...)" form.
    EXPECT_EQ(ErrorText(error), QStringLiteral("DLLError (No such file or directory)"));
}

namespace {

// mutagen writes the frames we do not manage; we tag; mutagen reads it all.
const char* const kMutagenPrepare = R"(
import sys
from mutagen.id3 import ID3, APIC, USLT, TXXX, POPM, TIT2
tags = ID3()
tags.add(TIT2(encoding=3, text="old title"))
tags.add(APIC(encoding=0, mime="image/png", type=3, desc="cover", data=bytes(range(256)) * 8))
tags.add(USLT(encoding=1, lang="jpn", desc="", text="歌詞 line"))
tags.add(TXXX(encoding=1, desc="MOOD", text="Klidný 🙂"))
tags.add(POPM(email="me@example.org", rating=196, count=7))
tags.save(sys.argv[1], v2_version=int(sys.argv[2]))
)";

// translate=False keeps frames as stored, without converting between versions, so the ids show
// what was written. It prints JSON holding the ids, the text frames, the first COMM and the last
// APIC, USLT, TXXX and POPM.
const char* const kMutagenRead = R"(
import sys, json, hashlib
from mutagen.id3 import ID3
tags = ID3(sys.argv[1], translate=False)
out = {"version": tags.version[1], "ids": [f.FrameID for f in tags.values()]}
for key in ["TPE1", "TIT2", "TALB", "TYER", "TDRC", "TCON", "TRCK", "TCOM", "TOPE", "TCOP", "TENC"]:
    if key in tags:
        out[key] = str(tags[key].text[0])
comm = tags.getall("COMM")
if comm:
    out["COMM"] = [comm[0].lang, comm[0].desc, comm[0].text[0]]
for apic in tags.getall("APIC"):
    out["APIC"] = [apic.mime, apic.type, apic.desc, hashlib.sha1(apic.data).hexdigest()]
for uslt in tags.getall("USLT"):
    out["USLT"] = uslt.text
for txxx in tags.getall("TXXX"):
    out["TXXX"] = txxx.text[0]
for popm in tags.getall("POPM"):
    out["POPM"] = [popm.email, popm.rating, popm.count]
print(json.dumps(out))
)";

// Passes script after -c with arguments as sys.argv[1] onward, checks the exit code and returns
// standard output.
QByteArray runPython(const char* script, const QStringList& arguments)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + arguments);
    python.waitForFinished(60000);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return python.readAllStandardOutput();
}

} // namespace

TEST_F(ID3v2WriterFile, MutagenReadsOurTagsAndTheCarriedFrames)
{
    for (int major : {3, 4}) {
        // Non-ASCII file names also test the handling of paths.
        const QString path = makeFile(m_audio, major == 3 ? "ラウンド23.mp3" : "ラウンド24.mp3");
        // Mutagen first writes an "old title" and frames the object does not manage, which must
        // survive the update.
        runPython(kMutagenPrepare, {path, QString::number(major)});
        clsID3 tag;
        tag.setFilename(path);
        tag.Artist = QStringLiteral("坂本龍一");
        tag.Title = QStringLiteral("Příliš žluťoučký kůň");
        tag.Album = QStringLiteral("Emoji 🎵 album");
        tag.Year = QStringLiteral("2008");
        tag.Genre = QStringLiteral("rock");
        tag.Comments = QStringLiteral("コメント");
        tag.TrackNumber = QStringLiteral("3/12");
        tag.Composer = QStringLiteral("Dvořák");
        tag.OriginalArtist = QStringLiteral("Café");
        tag.Copyright = QStringLiteral("© 2008");
        tag.EncodedBy = QStringLiteral("lame");
        ASSERT_TRUE(update(tag, major == 3 ? 0 : 1));
        EXPECT_EQ(audioOf(Mp3Builder::ReadFile(path)), m_audio);

        const QJsonObject read = QJsonDocument::fromJson(runPython(kMutagenRead, {path})).object();
        // Mutagen's version tuple has the major version second, so it must be 3 or 4 as requested.
        EXPECT_EQ(read[u"version"].toInt(), major);
        EXPECT_EQ(read[u"TPE1"].toString(), tag.Artist);
        EXPECT_EQ(read[u"TIT2"].toString(), tag.Title);
        EXPECT_EQ(read[u"TALB"].toString(), tag.Album);
        EXPECT_EQ(read[major == 3 ? u"TYER" : u"TDRC"].toString(), QStringLiteral("2008"));
        EXPECT_EQ(read[u"TCON"].toString(), QStringLiteral("rock"));
        // The comment is written with language "eng" and an empty description.
        EXPECT_EQ(read[u"COMM"].toArray(), QJsonArray({QStringLiteral("eng"), QString(), tag.Comments}));
        EXPECT_EQ(read[u"TRCK"].toString(), tag.TrackNumber);
        EXPECT_EQ(read[u"TCOM"].toString(), tag.Composer);
        EXPECT_EQ(read[u"TOPE"].toString(), tag.OriginalArtist);
        EXPECT_EQ(read[u"TCOP"].toString(), tag.Copyright);
        EXPECT_EQ(read[u"TENC"].toString(), tag.EncodedBy);
        // The picture data is compared by its hash, so any changed byte fails.
        EXPECT_EQ(read[u"APIC"].toArray(),
                  QJsonArray({QStringLiteral("image/png"), 3, QStringLiteral("cover"),
                              QStringLiteral("f10ccfde60c17db26e7d85d35665c7661dbbeb2c")}));
        EXPECT_EQ(read[u"USLT"].toString(), QStringLiteral("歌詞 line"));
        EXPECT_EQ(read[u"TXXX"].toString(), QStringLiteral("Klidný 🙂"));
        EXPECT_EQ(read[u"POPM"].toArray(), QJsonArray({QStringLiteral("me@example.org"), 196, 7}));
        int titles = 0;
        for (const QJsonValue& id : read[u"ids"].toArray())
            titles += id.toString() == u"TIT2";
        // Exactly one TIT2 shows that mutagen's old title was replaced, not carried beside the new
        // one.
        EXPECT_EQ(titles, 1);
    }
}

namespace {

// Values that need UTF-16 or UTF-8, a surrogate pair, CR LF and a leading zero in the track, so
// every field tests encoding choice and read-back.
void fillEveryField(clsID3& tag)
{
    tag.Artist = QStringLiteral("坂本龍一");
    tag.Title = QStringLiteral("Příliš žluťoučký kůň 😀");
    tag.Album = QStringLiteral("Café");
    tag.Year = QStringLiteral("2004");
    tag.Genre = QStringLiteral("Trip Hop");
    tag.Comments = QStringLiteral("two\r\nlines");
    tag.TrackNumber = QStringLiteral("07");
    tag.Composer = QStringLiteral("Dvořák");
    tag.OriginalArtist = QStringLiteral("Ørsted");
    tag.Copyright = QStringLiteral("℗ 2004");
    tag.EncodedBy = QStringLiteral("lame");
}

// All eleven fields in a fixed order, so two tags compare as one list.
QStringList fieldsOf(const clsID3& tag)
{
    return {tag.Artist, tag.Title, tag.Album, tag.Year, tag.Genre, tag.Comments, tag.TrackNumber,
            tag.Composer, tag.OriginalArtist, tag.Copyright, tag.EncodedBy};
}

} // namespace

TEST_F(ID3v2WriterFile, OurReaderReadsBackWhatWasWritten)
{
    for (int revision : {0, 1}) {
        const QString path = makeFile(Mp3Builder::SilentMpegFrames(20), revision == 0 ? "r23.mp3" : "r24.mp3");
        clsID3 tag;
        tag.setFilename(path);
        fillEveryField(tag);
        ASSERT_TRUE(update(tag, revision));
        clsID3 reread;
        reread.setFilename(path);
        EXPECT_EQ(fieldsOf(reread), fieldsOf(tag)) << "revision " << revision;

        tag.Title = QStringLiteral("shorter");  // in place this time
        const qint64 length = Mp3Builder::ReadFile(path).size();
        ASSERT_TRUE(update(tag, revision));
        // RefreshID3Tags reads the file again into the object that already read it before.
        reread.RefreshID3Tags();
        EXPECT_EQ(fieldsOf(reread), fieldsOf(tag));
        // An unchanged file size shows the shorter tag was rewritten in place.
        EXPECT_EQ(Mp3Builder::ReadFile(path).size(), length);
    }
}

TEST_F(ID3v2WriterFile, FramesOfOlderVersionsAreCarriedOverConverted)
{
    using namespace Mp3Builder;
    // A 2.2 PIC payload: encoding 0, the three-character format "PNG", picture type 3, an empty
    // description, then the picture bytes.
    const Mp3Builder::Frame picture{"PIC", QByteArray("\0PNG\x03\0", 6) + "picture-bytes"};
    // A 2.2 ULT payload: encoding 0, language "eng", an empty description, then the lyrics.
    const Mp3Builder::Frame lyrics{"ULT", QByteArray("\0eng\0", 5) + "la la"};
    const QByteArray tag22 = Id3v2Tag({TextFrame("TT2", u"old"), picture, lyrics}, {.major = 2});
    const QByteArray tag24 = Id3v2Tag({TextFrame("TDOR", u"1999"), TextFrame("TIPL", u"mix"),
                                       TextFrame("TXXX", u"\0k", Utf8)}, {.major = 4, .footer = true});
    struct Case { const char* name; QByteArray oldTag; int revision; bool clear; QByteArrayList ids; };
    // The old title always gives way to the new TIT2. 2.2 PIC and ULT become APIC and USLT.
    // Writing 2.3 turns the 2.4 TDOR and TIPL into TORY and IPLS, writing 2.4 keeps them, and
    // clear keeps nothing carried.
    const Case cases[] = {
        {"a.mp3", tag22, 0, false, {"TIT2", "APIC", "USLT"}},
        {"b.mp3", tag24, 0, false, {"TIT2", "TORY", "IPLS", "TXXX"}},
        {"c.mp3", tag24, 1, false, {"TIT2", "TDOR", "TIPL", "TXXX"}},
        {"d.mp3", tag24, 1, true, {"TIT2"}},
    };
    for (const Case& c : cases) {
        const QString path = makeFile(c.oldTag + m_audio, c.name);
        clsID3 tag;
        tag.setFilename(path);
        tag.Title = QStringLiteral("new");
        ASSERT_TRUE(update(tag, c.revision, c.clear));
        const QByteArray after = Mp3Builder::ReadFile(path);
        const QList<WrittenFrame> frames = framesOf(after);
        EXPECT_EQ(idsOf(frames), c.ids) << c.name;
        if (c.oldTag == tag22) {
            // The format "PNG" becomes the MIME type "image/png"; the type, description and bytes
            // are unchanged.
            EXPECT_EQ(frames[1].data, QByteArray("\0image/png\0\x03\0", 13) + "picture-bytes");
        }
        EXPECT_EQ(audioOf(after), m_audio) << c.name;
    }
}

// Bytes in a frame's place whose id is no id are junk: carried into a 2.4 tag
// they made it unreadable past them (its sizes were then taken as plain).
TEST_F(ID3v2WriterFile, JunkInPlaceOfAFrameIsNotCarriedOver)
{
    using namespace Mp3Builder;
    // The junk id starts with a zero byte and the lowercase "priv" is no id either, so only PRIV
    // is carried, after the object's TIT2.
    const Mp3Builder::Frame junk{QByteArray("\0]\xA7\xC4", 4), QByteArray(256, '\xD9')};
    const Mp3Builder::Frame lowerCase{"priv", "x"};
    const Mp3Builder::Frame kept{"PRIV", QByteArray("owner\0", 6) + "data"};
    const QString path = makeFile(Id3v2Tag({junk, lowerCase, kept, TextFrame("TIT2", u"old")}) + m_audio);
    clsID3 tag;
    tag.setFilename(path);
    tag.Title = QStringLiteral("new");
    ASSERT_TRUE(update(tag, 1));
    const QByteArray after = Mp3Builder::ReadFile(path);
    const QList<WrittenFrame> frames = framesOf(after);
    EXPECT_EQ(idsOf(frames), (QByteArrayList{"TIT2", "PRIV"}));
    EXPECT_EQ(frames.value(1).data, kept.data);
    EXPECT_EQ(audioOf(after), m_audio);
}
