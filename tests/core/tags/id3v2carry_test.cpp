#include "core/tags/clsid3.h"
#include "byteliteral.h"
#include "support/mp3builder.h"
#include "tagfixture.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Mp3Builder;

namespace {

// Every frame as mutagen, an independent reader, sees it, by its key
// ("COMM:iTunNORM:eng", "TXXX:packed", ...).
const char kMutagenFrames[] = R"(
import sys, json, hashlib
from mutagen.id3 import ID3
tags = ID3(sys.argv[1], translate=False)
out = {"version": tags.version[1], "frames": {}}
for key, frame in tags.items():
    item = {}
    for name in ("encoding", "type"):
        if hasattr(frame, name):
            item[name] = int(getattr(frame, name))
    for name in ("desc", "lang", "url", "mime"):
        if hasattr(frame, name):
            item[name] = str(getattr(frame, name))
    if hasattr(frame, "text"):
        item["text"] = [str(t) for t in frame.text] if isinstance(frame.text, list) else str(frame.text)
    if hasattr(frame, "data"):
        item["sha1"] = hashlib.sha1(frame.data).hexdigest()
    out["frames"][key] = item
print(json.dumps(out))
)";

QJsonObject MutagenFrames(const QString& path)
{
    return MutagenJson(kMutagenFrames, path);
}

QJsonArray Texts(std::initializer_list<const char16_t*> texts)
{
    QJsonArray array;
    for (const char16_t* text : texts)
        array.append(QString::fromUtf16(text));
    return array;
}

// A 2.3 compressed frame: the decompressed size, then the zlib stream, which
// is just what qCompress gives. 2.4 puts the size as a data length indicator.
Frame Compressed(const Frame& plain, int major)
{
    const QByteArray packed = qCompress(plain.data);
    if (major == 3)
        return Frame{plain.id, packed, 0, 0x80};
    const quint32 size = quint32(plain.data.size());
    QByteArray length(4, '\0');
    for (int i = 0; i < 4; ++i)
        length[i] = char((size >> (21 - 7 * i)) & 0x7F);
    return Frame{plain.id, length + packed.mid(4), 0, 0x09};
}

Frame UserText(QStringView description, QStringView value, int encoding = Latin1)
{
    return Frame{"TXXX", char(encoding) + EncodeText(description, encoding) + Terminator(encoding)
                             + EncodeText(value, encoding)};
}

Frame Url(QStringView description, const QByteArray& url)
{
    return Frame{"WXXX", Bytes("\0") + EncodeText(description, Latin1) + Bytes("\0") + url};
}

// Two values of a 2.4 list, also found in 2.3 tags in the wild.
QString TwoValues(QStringView first, QStringView second)
{
    return first.toString() + QChar(0) + second.toString();
}

// A file of a 2.4 tag of `frames`, given a new title and written as 2.3,
// which carries the other frames over; "" when the write fails.
QString RetitledAs23(TagFixture& fixture, const QList<Frame>& frames)
{
    const QString path = fixture.write(Id3v2Tag(frames, {.major = 4}) + SilentMpegFrames(4));
    clsID3 tag;
    tag.setFilename(path);
    tag.Title = QStringLiteral("new");
    return UpdateTags(tag, 0) ? path : QString();
}

QList<Frame> DateFrames(int major)
{
    if (major == 4)
        return {TextFrame("TDRC", u"2004-06-12")};
    return {TextFrame("TYER", u"2004"), TextFrame("TDAT", u"1206")};
}

} // namespace

// Writing the year alone must leave every other frame as it was: both values
// of a list, the line feed of a comment, the iTunes comment beside the
// user's, the URL, a compressed frame; and the full date when the year stays.
TEST(ID3v2Carry, WritingTheYearKeepsEveryOtherFrameByteForByte)
{
    struct Case { int major; const char* year; };
    const Case cases[] = {{3, "2004"}, {3, "2000"}, {4, "2004"}, {4, "2000"}};
    for (const Case& c : cases) {
        const QList<Frame> others = {
            TextFrame("TPE1", TwoValues(u"Alpha", u"Beta")),
            TextFrame("TCON", TwoValues(u"Rock", u"Pop")),
            CommentFrame(u"line one\nline two"),
            CommentFrame(u" 00000A3C 00000B12", Latin1, u"iTunNORM"),
            Url(u"home", "http://example.org/x"),
            Compressed(UserText(u"packed", u"zipped value"), c.major),
        };
        TagFixture fixture;
        const QString path = fixture.write(Id3v2Tag(DateFrames(c.major) + others, {.major = c.major, .padding = 500})
                                           + SilentMpegFrames(4));
        clsID3 tag;
        tag.setFilename(path);
        EXPECT_EQ(tag.Comments, QStringLiteral("line one\r\nline two"));
        tag.Year = QString::fromLatin1(c.year);
        ASSERT_TRUE(UpdateTags(tag, c.major == 3 ? 0 : 1));

        const std::string name = std::to_string(c.major) + " " + c.year;
        const QByteArray after = ReadFile(path);
        for (const Frame& frame : others)
            EXPECT_TRUE(after.contains(Id3v2Frame(frame, c.major))) << name << " " << frame.id.constData();
        const bool sameYear = QByteArrayView(c.year) == "2004";
        for (const Frame& frame : DateFrames(c.major))
            EXPECT_EQ(after.contains(Id3v2Frame(frame, c.major)), sameYear) << name << " " << frame.id.constData();

        const QJsonObject frames = MutagenFrames(path)[u"frames"].toObject();
        EXPECT_EQ(frames[u"TPE1"][u"text"].toArray(), Texts({u"Alpha", u"Beta"})) << name;
        EXPECT_EQ(frames[u"TCON"][u"text"].toArray(), Texts({u"Rock", u"Pop"})) << name;
        EXPECT_EQ(frames[u"COMM::eng"][u"text"].toArray(), Texts({u"line one\nline two"})) << name;
        EXPECT_EQ(frames[u"COMM:iTunNORM:eng"][u"text"].toArray(), Texts({u" 00000A3C 00000B12"})) << name;
        EXPECT_EQ(frames[u"WXXX:home"][u"url"].toString(), QStringLiteral("http://example.org/x")) << name;
        EXPECT_EQ(frames[u"TXXX:packed"][u"text"].toArray(), Texts({u"zipped value"})) << name;
        const QString year = QString::fromLatin1(c.year);
        if (c.major == 4) {
            EXPECT_EQ(frames[u"TDRC"][u"text"].toArray(), QJsonArray({sameYear ? QStringLiteral("2004-06-12") : year})) << name;
        } else {
            EXPECT_EQ(frames[u"TYER"][u"text"].toArray(), QJsonArray({year})) << name;
            EXPECT_EQ(frames.contains(u"TDAT"), sameYear) << name;
        }
    }
}

// A 2.4 tag written as 2.3: texts in UTF-8 (or UTF-16 without a mark), which
// 2.3 lacks, become UTF-16 with a mark, so a reader keeps the lyrics and the
// cover's description; the original date keeps its year; frames 2.3 does not
// define stay.
TEST(ID3v2Carry, Version24WrittenAs23HasOnlyEncodings23Knows)
{
    const QByteArray picture = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(300, '\xFF');
    const QList<Frame> frames = {
        TextFrame("TIT2", u"old"),
        UserText(u"MOOD", u"Klidný 🙂", Utf8),
        Frame{"USLT", "\x03" "ces" + Bytes("\0") + EncodeText(u"Slova\nřádek", Utf8)},
        Frame{"APIC", "\x03" "image/png" + Bytes("\0\x03") + EncodeText(u"obálka", Utf8) + Bytes("\0") + picture},
        TextFrame("TPE2", TwoValues(u"Skupina ř", u"Druhá"), Utf8),
        TextFrame("TSSE", u"LAME ř", Utf16BE),
        TextFrame("TDOR", u"1999-02"),
        TextFrame("TMOO", u"Klidný", Utf8),
    };
    TagFixture fixture;
    const QString path = RetitledAs23(fixture, frames);
    ASSERT_FALSE(path.isEmpty());

    const QJsonObject read = MutagenFrames(path);
    EXPECT_EQ(read[u"version"].toInt(), 3);
    const QJsonObject after = read[u"frames"].toObject();
    EXPECT_EQ(after[u"TXXX:MOOD"][u"text"].toArray(), Texts({u"Klidný 🙂"}));
    EXPECT_EQ(after[u"USLT::ces"][u"text"].toString(), QStringLiteral("Slova\nřádek"));
    const QJsonObject apic = after[u"APIC:obálka"].toObject();
    EXPECT_EQ(apic[u"mime"].toString(), QStringLiteral("image/png"));
    EXPECT_EQ(apic[u"type"].toInt(), 3);
    EXPECT_EQ(apic[u"sha1"].toString(),
              QString::fromLatin1(QCryptographicHash::hash(picture, QCryptographicHash::Sha1).toHex()));
    EXPECT_EQ(after[u"TPE2"][u"text"].toArray(), Texts({u"Skupina ř", u"Druhá"}));
    EXPECT_EQ(after[u"TSSE"][u"text"].toArray(), Texts({u"LAME ř"}));
    EXPECT_EQ(after[u"TORY"][u"text"].toArray(), Texts({u"1999"}));
    EXPECT_FALSE(after.contains(u"TDOR"));
    EXPECT_EQ(after[u"TMOO"][u"text"].toArray(), Texts({u"Klidný"}));
    for (const QString& key : {QStringLiteral("TXXX:MOOD"), QStringLiteral("USLT::ces"), QStringLiteral("APIC:obálka"),
                               QStringLiteral("TPE2"), QStringLiteral("TSSE")})
        EXPECT_EQ(after[key][u"encoding"].toInt(), 1) << key.toStdString();
}

namespace {

// The chapters as mutagen sees them: each one's own fields and the encoding
// and text of its sub-frames, by key.
const char kMutagenChapters[] = R"(
import sys, json
from mutagen.id3 import ID3
tags = ID3(sys.argv[1], translate=False)
out = {"version": tags.version[1]}
for frame in tags.getall("CHAP") + tags.getall("CTOC"):
    if frame.FrameID == "CHAP":
        own = [frame.start_time, frame.end_time, frame.start_offset, frame.end_offset]
    else:
        own = [int(frame.flags), list(frame.child_element_ids)]
    subs = {key: [int(sub.encoding), [str(t) for t in sub.text]] for key, sub in frame.sub_frames.items()}
    out[frame.FrameID + ":" + frame.element_id] = {"own": own, "subs": subs}
print(json.dumps(out))
)";

QByteArray BigEndian(quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

Frame Chapter(const QByteArray& elementId, quint32 start, quint32 end, const QList<Frame>& subFrames, int major)
{
    QByteArray data = elementId + Bytes("\0") + BigEndian(start) + BigEndian(end) + BigEndian(0xFFFFFFFF)
                      + BigEndian(0xFFFFFFFF);
    for (const Frame& subFrame : subFrames)
        data += Id3v2Frame(subFrame, major);
    return Frame{"CHAP", data};
}

Frame TableOfContents(const QList<QByteArray>& children, const QList<Frame>& subFrames, int major)
{
    QByteArray data = "toc" + Bytes("\0") + char(0x03) + char(children.size());
    for (const QByteArray& child : children)
        data += child + Bytes("\0");
    for (const Frame& subFrame : subFrames)
        data += Id3v2Frame(subFrame, major);
    return Frame{"CTOC", data};
}

} // namespace

// Chapters hold frames of their own, laid out as the tag's: written as 2.3
// their texts leave UTF-8 as the tag's frames do, and their sizes become
// plain numbers (a title past 127 bytes tells the two layouts apart).
TEST(ID3v2Carry, ChapterSubFramesWrittenAs23HaveOnlyEncodings23Knows)
{
    const QString longTitle = QStringLiteral("Dlouhá kapitola ř ") + QString(150, u'x');
    const QList<Frame> frames = {
        TextFrame("TIT2", u"old"),
        Chapter("ch1", 0, 60000, {TextFrame("TIT2", u"Úvod 🙂", Utf8), TextFrame("TIT3", u"Sub", Utf8)}, 4),
        Chapter("ch2", 60000, 120000, {TextFrame("TIT2", longTitle, Utf8)}, 4),
        TableOfContents({"ch1", "ch2"}, {TextFrame("TIT2", u"Obsah", Utf8)}, 4),
    };
    TagFixture fixture;
    const QString path = RetitledAs23(fixture, frames);
    ASSERT_FALSE(path.isEmpty());

    const QJsonObject read = MutagenJson(kMutagenChapters, path);
    EXPECT_EQ(read[u"version"].toInt(), 3);
    struct Expected { const char16_t* chapter; QJsonArray own; const char16_t* key; QString text; };
    const QJsonArray noOffsets = {0, 60000, qint64(0xFFFFFFFF), qint64(0xFFFFFFFF)};
    const Expected expected[] = {
        {u"CHAP:ch1", noOffsets, u"TIT2", QStringLiteral("Úvod 🙂")},
        {u"CHAP:ch1", noOffsets, u"TIT3", QStringLiteral("Sub")},
        {u"CHAP:ch2", {60000, 120000, qint64(0xFFFFFFFF), qint64(0xFFFFFFFF)}, u"TIT2", longTitle},
        {u"CTOC:toc", {3, QJsonArray{QStringLiteral("ch1"), QStringLiteral("ch2")}}, u"TIT2", QStringLiteral("Obsah")},
    };
    for (const Expected& e : expected) {
        const QJsonObject chapter = read[QString::fromUtf16(e.chapter)].toObject();
        SCOPED_TRACE(QString::fromUtf16(e.chapter).toStdString() + " " + QString::fromUtf16(e.key).toStdString());
        EXPECT_EQ(chapter[u"own"].toArray(), e.own);
        const QJsonArray sub = chapter[u"subs"][QString::fromUtf16(e.key)].toArray();
        EXPECT_NE(sub.at(0).toInt(), 3);
        EXPECT_EQ(sub.at(1).toArray(), QJsonArray{e.text});
    }
}

// Compressed frames move between the versions with their flags translated:
// mutagen decompresses them in the new layout.
TEST(ID3v2Carry, CompressedFramesSurviveAVersionChange)
{
    for (int from : {3, 4}) {
        for (int to : {3, 4}) {
            TagFixture fixture;
            const QString path = fixture.write(
                Id3v2Tag({TextFrame("TIT2", u"old"), Compressed(UserText(u"packed", u"zipped ř", Utf16), from)},
                         {.major = from})
                + SilentMpegFrames(4));
            clsID3 tag;
            tag.setFilename(path);
            tag.Title = QStringLiteral("new");
            ASSERT_TRUE(UpdateTags(tag, to == 3 ? 0 : 1));
            const QJsonObject read = MutagenFrames(path);
            EXPECT_EQ(read[u"version"].toInt(), to);
            EXPECT_EQ(read[u"frames"][u"TXXX:packed"][u"text"].toArray(), Texts({u"zipped ř"})) << from << "->" << to;
        }
    }
}

// Reading and writing agree on which frame the comment is: editing it
// replaces that frame only, and what is read back is what was written.
TEST(ID3v2Carry, EditingTheCommentReplacesOnlyTheFrameItWasReadFrom)
{
    const Frame user = CommentFrame(u"mine");
    const Frame itunes = CommentFrame(u" 00000A3C", Latin1, u"iTunNORM");
    const Frame named = CommentFrame(u"named", Latin1, u"Comment");
    const Frame german = CommentFrame(u"meins", Latin1, {}, "deu");
    struct Case { const char* name; QList<Frame> frames; const char16_t* comment; QList<Frame> kept, gone; };
    const Case cases[] = {
        {"new text", {itunes, user, german}, u"new", {itunes, german}, {user}},
        {"cleared", {user, itunes}, u"", {itunes}, {user}},
        {"named only", {named, itunes}, u"new", {itunes}, {named}},
        {"named cleared", {named}, u"", {}, {named}},
    };
    for (int major : {3, 4}) {
        for (const Case& c : cases) {
            TagFixture fixture;
            const QString path = fixture.write(Id3v2Tag(c.frames, {.major = major}) + SilentMpegFrames(4));
            clsID3 tag;
            tag.setFilename(path);
            tag.Comments = QString::fromUtf16(c.comment);
            ASSERT_TRUE(UpdateTags(tag, major == 3 ? 0 : 1));
            const QByteArray after = ReadFile(path);
            for (const Frame& frame : c.kept)
                EXPECT_TRUE(after.contains(Id3v2Frame(frame, major))) << c.name << " v" << major;
            for (const Frame& frame : c.gone)
                EXPECT_FALSE(after.contains(Id3v2Frame(frame, major))) << c.name << " v" << major;
            clsID3 reread;
            reread.setFilename(path);
            EXPECT_EQ(reread.Comments, tag.Comments) << c.name << " v" << major;
        }
    }
}
