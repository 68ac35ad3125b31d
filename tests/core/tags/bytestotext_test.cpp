/*
 * Checks BytesToText, which turns tag bytes into a QString from an encoding code and a flag saying
 * whether a zero unit ends the text. The checks run against a table of byte inputs and expected
 * strings, and TrimSpaces is checked as well. The table covers byte-order marks, surrogate pairs,
 * odd lengths, invalid bytes, line-ending rewriting and codes outside the known range.
 */
#include "core/tags/bytestotext.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

// Builds bytes from integers so a case can hold high values and zeros, which a plain string
// literal would cut at the first zero.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out += char(v);
    return out;
}

} // namespace

TEST(BytesToText, EncodingsAndTerminators)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int encoding;
        bool stopAtZero;
        QString expected;
    };
    // Codes 0 to 3 are the encodings the case names give; 4 and -1 give an empty string. For code
    // 1, a missing byte-order mark means little-endian. A mark after a zero terminator is never
    // reached, and a trailing odd byte is dropped. The terminator test is on the whole 16-bit
    // unit, so bytes 0 and 'a' form one character, not an end. In every encoding, line feeds
    // become CR LF and a lone CR is removed.
    const Case cases[] = {
        {"1252 plain", "Abc", 0, true, u"Abc"_qs},
        {"1252 high bytes", Bytes({0xE9, 0x80, 0x9F}), 0, true, u"\u00E9\u20AC\u0178"_qs},
        {"1252 stops at zero", QByteArray("ab\0cd", 5), 0, true, u"ab"_qs},
        {"1252 keeps zeros without stop", QByteArray("ab\0c", 4), 0, false, QString(u"ab\0c"_qs)},
        {"UTF-16 LE mark", Bytes({0xFF, 0xFE, 'H', 0, 'i', 0}), 1, true, u"Hi"_qs},
        {"UTF-16 BE mark", Bytes({0xFE, 0xFF, 0, 'H', 0, 'i'}), 1, true, u"Hi"_qs},
        {"UTF-16 no mark reads little-endian", Bytes({'H', 0, 'i', 0}), 1, true, u"Hi"_qs},
        {"UTF-16 non-Latin", Bytes({0xFF, 0xFE, 0x65, 0x65, 0x2C, 0x67}), 1, true, u"\u6565\u672C"_qs},
        {"UTF-16 surrogate pair", Bytes({0xFF, 0xFE, 0x3D, 0xD8, 0xB5, 0xDC}), 1, true, u"\U0001F4B5"_qs},
        {"UTF-16 unpaired surrogate", Bytes({0xFF, 0xFE, 0x3D, 0xD8, 'a', 0}), 1, true, u"\uFFFDa"_qs},
        {"UTF-16 first value only", Bytes({0xFF, 0xFE, 'a', 0, 0, 0, 0xFF, 0xFE, 'b', 0}), 1, true, u"a"_qs},
        {"UTF-16 zero high byte is no terminator", Bytes({0xFF, 0xFE, 0, 'a', 'b', 0}), 1, true, u"\u6100b"_qs},
        {"UTF-16 odd byte dropped", Bytes({0xFF, 0xFE, 'a', 0, 'b'}), 1, true, u"a"_qs},
        {"UTF-16 only a mark", Bytes({0xFF, 0xFE}), 1, true, u""_qs},
        {"UTF-16BE", Bytes({0x00, 'O', 0x01, 0x61}), 2, true, u"O\u0161"_qs},
        {"UTF-16BE stops at zero unit", Bytes({0x00, 'O', 0, 0, 0, 'K'}), 2, true, u"O"_qs},
        {"UTF-8", "P\xC5\x99\xC3\xAD\xC5\xA1" "ern\xC4\x9B", 3, true, u"P\u0159\u00ED\u0161ern\u011B"_qs},
        {"UTF-8 stops at zero", QByteArray("a\0b", 3), 3, true, u"a"_qs},
        {"UTF-8 invalid byte", Bytes({'a', 0xFF, 'b'}), 3, true, u"a\uFFFDb"_qs},
        {"line feed becomes CR LF", "a\nb", 0, true, u"a\r\nb"_qs},
        {"CR LF stays CR LF", "a\r\nb", 3, true, u"a\r\nb"_qs},
        {"lone CR dropped", "a\rb", 0, true, u"ab"_qs},
        {"UTF-16 line feed", Bytes({0xFF, 0xFE, 'a', 0, '\n', 0}), 1, true, u"a\r\n"_qs},
        {"unknown encoding", "abc", 4, true, u""_qs},
        {"negative encoding", "abc", -1, true, u""_qs},
        {"empty", "", 0, true, u""_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BytesToText(c.bytes, c.encoding, c.stopAtZero), c.expected) << c.name;
}

// TrimSpaces removes only the space character at both ends: tabs stay, and an all-space string
// becomes empty.
TEST(BytesToText, TrimSpacesOnlyRemovesSpaces)
{
    EXPECT_EQ(TrimSpaces(u"  a b  "_qs), u"a b"_qs);
    EXPECT_EQ(TrimSpaces(u"\ta\t"_qs), u"\ta\t"_qs);
    EXPECT_EQ(TrimSpaces(u"    "_qs), u""_qs);
    EXPECT_EQ(TrimSpaces(QString()), QString());
}
