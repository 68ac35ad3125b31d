#include "core/tags/id3v2framevalue.h"
#include "support/mp3builder.h"

#include <gtest/gtest.h>

using namespace Mp3Builder;

TEST(ParseGenre, Forms)
{
    struct Case { const char* text; const char* genre; };
    const Case cases[] = {
        {"(17)", "Rock"}, {"(17)Rock", "Rock"}, {"(17)Something else", "Rock"}, {"(0)", "Blues"},
        {"(147)", "SynthPop"}, {"(148)", ""}, {"(200)", ""}, {"(99999999999999)", ""},
        {"(RX)", "Remix"}, {"(CR)", "Cover"}, {"(rx)", "(rx)"}, {"Trip Hop", "Trip Hop"},
        {"17", "Rock"}, {"0", "Blues"}, {"017", "Rock"}, {"147", "SynthPop"}, {"148", "148"}, {"1999", "1999"},
        {"99999999999999", "99999999999999"}, {"17 ", "17 "}, {"-1", "-1"}, {"((17)", "((17)"}, {")17(", ")17("}, {"(17", "(17"}, {"17)", "17)"},
        {"()", "()"}, {"(abc)", "(abc)"}, {"Rock (17)", "Rock"}, {"(017)", "Rock"}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseGenre(QString::fromUtf8(c.text)), QString::fromUtf8(c.genre)) << c.text;
}

TEST(FrameValue, TextAndCommentFrames)
{
    struct Case { const char* name; QByteArray id; QByteArray data; QString expected; };
    const Case cases[] = {
        {"text", "TIT2", TextFrame("TIT2", u"Title").data, u"Title"_qs},
        {"first of several values", "TPE1", TextFrame("TPE1", u"A\u0000B"_qs, Utf8).data, u"A"_qs},
        {"only an encoding byte", "TIT2", QByteArray(1, '\0'), u""_qs},
        {"no data", "TIT2", QByteArray(), u""_qs},
        {"user text frame", "TXXX", TextFrame("TXXX", u"desc").data, u"desc"_qs},
        {"comment", "COMM", CommentFrame(u"Text", Latin1, u"Desc").data, u"Text"_qs},
        {"comment 2.2", "COM", CommentFrame(u"Text").data, u"Text"_qs},
        {"comment old id", "COM ", CommentFrame(u"Text").data, u"Text"_qs},
        {"comment UTF-16 empty description", "COMM", CommentFrame(u"Hi", Utf16).data, u"Hi"_qs},
        {"comment UTF-16 description", "COMM", CommentFrame(u"Hi", Utf16, u"iTunNORM").data, u"Hi"_qs},
        {"comment UTF-16BE", "COMM", CommentFrame(u"Hi", Utf16BE, u"d").data, u"Hi"_qs},
        {"comment UTF-8", "COMM", CommentFrame(u"\u017Dlu\u0165", Utf8, u"\u00E9").data, u"\u017Dlu\u0165"_qs},
        {"comment without terminator", "COMM", QByteArray("\0engdesc", 8), u""_qs},
        {"comment only a language", "COMM", QByteArray("\0eng", 4), u""_qs},
        {"comment too short", "COMM", QByteArray("\0e", 2), u""_qs},
        {"URL frame", "WXXX", QByteArray("\0desc\0http://x", 14), u"http://x"_qs},
        {"SEEK", "SEEK", QByteArray("\x00\x00\x01\x00", 4), u"256"_qs},
        {"SEEK too short", "SEEK", QByteArray("\x01\x00", 2), u""_qs},
        {"other frame", "APIC", QByteArray("\0image/png\0", 11), u""_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameValue(c.id, c.data), c.expected) << c.name;
}
