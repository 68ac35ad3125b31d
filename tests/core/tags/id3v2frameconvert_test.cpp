#include "core/tags/id3v2frameconvert.h"
#include "core/tags/id3v2reencode.h"
#include "byteliteral.h"
#include "support/mp3builder.h"
#include "tagfixture.h"

#include <gtest/gtest.h>

using namespace Mp3Builder;

namespace {

QByteArray Utf16Le(QStringView text)
{
    return EncodeText(text, Utf16);  // with its mark FF FE
}

QByteArray End16()
{
    return QByteArray(2, '\0');
}

StoredFrame Stored(const QByteArray& id, const QByteArray& data, int major)
{
    return StoredFrame{id, data, major};
}

QByteArray Hex(const QByteArray& bytes)
{
    return bytes.toHex(' ');
}

} // namespace

// Version 2.3 knows no UTF-8 and no UTF-16 without a mark: every text of the
// frame is written again, the bytes around them stay.
TEST(DataInVersion23Encoding, EveryTextOfTheFrameBecomesUtf16WithAMark)
{
    const QByteArray png("\x89PNG\0\xFF", 6);
    struct Case { const char* name; QByteArray id, data, expected; };
    const Case cases[] = {
        {"text", "TPE2", "\x03" + EncodeText(u"Skupina ř", Utf8),
         "\x01" + Utf16Le(u"Skupina ř")},
        {"two values", "TPE1", "\x03" + EncodeText(u"Á", Utf8) + Bytes("\0") + "B",
         "\x01" + Utf16Le(u"Á") + End16() + Utf16Le(u"B")},
        {"ended", "TSSE", "\x02" + EncodeText(u"LAME ř", Utf16BE) + End16(),
         "\x01" + Utf16Le(u"LAME ř") + End16()},
        {"user text", "TXXX", "\x03" + EncodeText(u"MOOD", Utf8) + Bytes("\0") + EncodeText(u"Klidný 🙂", Utf8),
         "\x01" + Utf16Le(u"MOOD") + End16() + Utf16Le(u"Klidný 🙂")},
        {"lyrics", "USLT", "\x03" "ces" + Bytes("\0") + EncodeText(u"Slova\nřádek", Utf8),
         "\x01" "ces" + Utf16Le(u"") + End16() + Utf16Le(u"Slova\nřádek")},
        {"comment", "COMM", "\x02" "eng" + EncodeText(u"d", Utf16BE) + End16() + EncodeText(u"ž", Utf16BE),
         "\x01" "eng" + Utf16Le(u"d") + End16() + Utf16Le(u"ž")},
        {"picture", "APIC", "\x03" "image/png" + Bytes("\0\x03") + EncodeText(u"obálka", Utf8) + Bytes("\0") + png,
         "\x01" "image/png" + Bytes("\0\x03") + Utf16Le(u"obálka") + End16() + png},
        {"url", "WXXX", "\x03" + EncodeText(u"domů", Utf8) + Bytes("\0") + "http://x/\xC3",
         "\x01" + Utf16Le(u"domů") + End16() + "http://x/\xC3"},
        {"latin1 stays", "TPE2", QByteArray("\x00" "abc", 4), QByteArray("\x00" "abc", 4)},
        {"utf-16 stays", "TPE2", "\x01" + Utf16Le(u"ř"), "\x01" + Utf16Le(u"ř")},
        {"no text frame", "PRIV", "\x03" "owner", "\x03" "owner"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(DataInVersion23Encoding(c.id, c.data)), Hex(c.expected)) << c.name;
}

TEST(CarriedFrameFor, VersionChangesConvertIdsAndTheOriginalYear)
{
    struct Case { const char* name; StoredFrame frame; int major; QByteArray id, data; };
    const Case cases[] = {
        {"TDOR to 2.3: the year only", Stored("TORY", TextFrame("TDOR", u"1999-02").data, 4), 3, "TORY",
         Bytes("\0" "1999" "\0")},
        {"TORY to 2.4", Stored("TORY", TextFrame("TORY", u"1999").data, 3), 4, "TDOR",
         TextFrame("TDOR", u"1999").data},
        {"TDOR stays in 2.4", Stored("TORY", TextFrame("TDOR", u"1999-02").data, 4), 4, "TDOR",
         TextFrame("TDOR", u"1999-02").data},
        {"2.4 only frame kept", Stored("TMOO", TextFrame("TMOO", u"calm").data, 4), 3, "TMOO",
         TextFrame("TMOO", u"calm").data},
        {"IPLS to 2.4", Stored("IPLS", Bytes("\0a\0b"), 3), 4, "TIPL", Bytes("\0a\0b")},
        {"UTF-8 in a 2.3 tag", Stored("TIT2", "\x03" "\xC5\x99", 3), 3, "TIT2", "\x01" + Utf16Le(u"ř")},
    };
    for (const Case& c : cases) {
        const StoredFrame out = CarriedFrameFor(c.frame, c.major);
        EXPECT_EQ(out.id, c.id) << c.name;
        EXPECT_EQ(Hex(out.data), Hex(c.data)) << c.name;
    }
}

// A chapter's sub-frames are frames of the tag's version: each is carried as
// a frame of the tag is, in the layout of the new version; the chapter's own
// fields go first as they were.
TEST(CarriedFrameFor, ChapterSubFramesFollowTheVersion)
{
    const QByteArray chapter = Bytes("ch1\0") + QByteArray(8, '\0') + QByteArray(8, '\xFF');
    const QByteArray toc = Bytes("toc\0\x03\x02" "ch1\0" "ch2\0");
    const Frame utf8Title = TextFrame("TIT2", u"Úvod ř", Utf8);
    const Frame utf16Title{"TIT2", "\x01" + Utf16Le(u"Úvod ř")};
    const Frame longTitle = TextFrame("TIT2", QString(200, u'x'));
    struct Case { const char* name; StoredFrame frame; int major; QByteArray data; };
    const Case cases[] = {
        {"2.4 to 2.3", Stored("CHAP", chapter + Id3v2Frame(utf8Title, 4), 4), 3,
         chapter + Id3v2Frame(utf16Title, 3)},
        {"table of contents 2.4 to 2.3", Stored("CTOC", toc + Id3v2Frame(utf8Title, 4), 4), 3,
         toc + Id3v2Frame(utf16Title, 3)},
        {"original date 2.4 to 2.3", Stored("CHAP", chapter + Id3v2Frame(TextFrame("TDOR", u"1999-02"), 4), 4), 3,
         chapter + Id3v2Frame(Frame{"TORY", Bytes("\0" "1999" "\0")}, 3)},
        {"2.3 to 2.4: sizes syncsafe", Stored("CHAP", chapter + Id3v2Frame(longTitle, 3), 3), 4,
         chapter + Id3v2Frame(longTitle, 4)},
        {"2.4 stays", Stored("CHAP", chapter + Id3v2Frame(utf8Title, 4), 4), 4, chapter + Id3v2Frame(utf8Title, 4)},
        {"no sub-frames", Stored("CHAP", chapter, 4), 3, chapter},
        {"cut short", Stored("CHAP", Bytes("ch1\0\0\0"), 4), 3, Bytes("ch1\0\0\0")},
        {"children past the end", Stored("CTOC", Bytes("toc\0\x03\x05" "ch1\0"), 4), 3,
         Bytes("toc\0\x03\x05" "ch1\0")},
    };
    for (const Case& c : cases) {
        const StoredFrame out = CarriedFrameFor(c.frame, c.major);
        EXPECT_EQ(out.id, c.frame.id) << c.name;
        EXPECT_EQ(Hex(out.data).toStdString(), Hex(c.data).toStdString()) << c.name;
    }
}

TEST(DateFramesFor, AnUnchangedDateKeepsItsPartsAcrossVersions)
{
    const StoredFrame tyer = Stored("TYER", TextFrame("TYER", u"2004").data, 3);
    const StoredFrame tdat = Stored("TDAT", TextFrame("TDAT", u"1206").data, 3);
    const StoredFrame time = Stored("TIME", TextFrame("TIME", u"1030").data, 3);
    const StoredFrame tdrc = Stored("TDRC", TextFrame("TDRC", u"2004-06-12T10:30:15").data, 4);
    const StoredFrame tdrcDay = Stored("TDRC", TextFrame("TDRC", u"2004-06-12").data, 4);
    struct Case { const char* name; FrameStore frames; int major; QList<QPair<QByteArray, QString>> expected; };
    const Case cases[] = {
        {"2.3 kept", {tyer, tdat, time}, 3, {{"TYER", "2004"}, {"TDAT", "1206"}, {"TIME", "1030"}}},
        {"2.4 kept", {tdrc}, 4, {{"TDRC", "2004-06-12T10:30:15"}}},
        {"2.3 to 2.4", {tyer, tdat, time}, 4, {{"TDRC", "2004-06-12T10:30"}}},
        {"2.3 to 2.4, day only", {tdat, tyer}, 4, {{"TDRC", "2004-06-12"}}},
        {"2.4 to 2.3", {tdrc}, 3, {{"TYER", "2004"}, {"TDAT", "1206"}, {"TIME", "1030"}}},
        {"2.4 to 2.3, day only", {tdrcDay}, 3, {{"TYER", "2004"}, {"TDAT", "1206"}}},
    };
    for (const Case& c : cases) {
        QList<QPair<QByteArray, QString>> got;
        for (const StoredFrame& frame : DateFramesFor(c.frames, c.major))
            got.append({frame.id, QString::fromLatin1(frame.data.mid(1)).remove(QChar(0))});
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

// Compressed or encrypted frames cannot be read, only moved between the
// flag layouts: 2.3 adds decompressed size, method, group; 2.4 group,
// method, syncsafe data length.
TEST(SealedFrameFor, FlagsAndAddedBytesMoveBetweenTheLayouts)
{
    const QByteArray payload("\x78\x9C\xFF\x00zz", 6);
    auto sealed = [](int major, quint8 status, quint8 format, const QByteArray& data) {
        StoredFrame frame{"TXXX", data, major, true, status, format};
        return frame;
    };
    struct Case { const char* name; StoredFrame v23, v24; };
    const Case cases[] = {
        {"compressed", sealed(3, 0, 0x80, Bytes("\0\0\x01\x00") + payload),
         sealed(4, 0, 0x09, Bytes("\0\0\x02\x00") + payload)},
        {"encrypted, read only", sealed(3, 0x20, 0x40, "\x81" + payload), sealed(4, 0x10, 0x04, "\x81" + payload)},
        {"all of them", sealed(3, 0xC0, 0xE0, Bytes("\0\0\0\x90\x81\x05") + payload),
         sealed(4, 0x60, 0x4D, Bytes("\x05\x81\0\0\x01\x10") + payload)},
    };
    for (const Case& c : cases) {
        const StoredFrame up = SealedFrameFor(c.v23, 4);
        EXPECT_EQ(Hex(up.data), Hex(c.v24.data)) << c.name;
        EXPECT_EQ(int(up.statusFlags), int(c.v24.statusFlags)) << c.name;
        EXPECT_EQ(int(up.formatFlags), int(c.v24.formatFlags)) << c.name;
        const StoredFrame down = SealedFrameFor(c.v24, 3);
        EXPECT_EQ(Hex(down.data), Hex(c.v23.data)) << c.name;
        EXPECT_EQ(int(down.statusFlags), int(c.v23.statusFlags)) << c.name;
        EXPECT_EQ(int(down.formatFlags), int(c.v23.formatFlags)) << c.name;
        EXPECT_EQ(SealedFrameFor(c.v23, 3).data, c.v23.data) << c.name;
        EXPECT_EQ(SealedFrameFor(c.v24, 4).data, c.v24.data) << c.name;
    }
    // 2.4 unsynchronisation is undone for 2.3, which has none per frame.
    const StoredFrame unsynced = sealed(4, 0, 0x0B, Bytes("\0\0\x01\x00\xFF\x00\xE0"));
    EXPECT_EQ(Hex(SealedFrameFor(unsynced, 3).data), Hex(Bytes("\0\0\0\x80\xFF\xE0")));
    // 2.3 needs the decompressed size that a 2.4 frame without a data length lacks.
    EXPECT_TRUE(SealedFrameFor(sealed(4, 0, 0x08, payload), 3).id.isEmpty());
}

// The comment shown is the frame without a description; iTunes' own
// comment frames never show.
TEST(ID3v2CommentChoice, TheCommentIsTheFrameWithoutDescription)
{
    const Frame user = CommentFrame(u"mine");
    const Frame itunes = CommentFrame(u" 00000A3C 00000B12", Latin1, u"iTunNORM");
    const Frame named = CommentFrame(u"named", Latin1, u"Comment");
    const Frame second = CommentFrame(u"second", Latin1, {}, "deu");
    struct Case { const char* name; QList<Frame> frames; const char16_t* comment; };
    const Case cases[] = {
        {"user then iTunes", {user, itunes}, u"mine"},
        {"iTunes then user", {itunes, user}, u"mine"},
        {"named then user", {named, user}, u"mine"},
        {"two without description: the first", {user, second}, u"mine"},
        {"only named", {itunes, named}, u"named"},
        {"only iTunes", {itunes}, u""},
    };
    for (int major : {3, 4}) {
        for (const Case& c : cases) {
            TagFixture fixture;
            const clsID3 tag = fixture.read(Id3v2Tag(c.frames, {.major = major}) + SilentMpegFrames(2));
            EXPECT_EQ(tag.Comments, QString::fromUtf16(c.comment)) << c.name << " v" << major;
        }
    }
}
