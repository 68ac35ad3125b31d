#include "core/tags/windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Windows1252ToText(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(TextToWindows1252(text), all);
    EXPECT_TRUE(FitsWindows1252(text));
}

TEST(Windows1252, MapsTheCodePageCharacters)
{
    struct Case { unsigned char byte; char16_t character; };
    const Case cases[] = {
        {0x41, u'A'}, {0x80, 0x20AC}, {0x8A, 0x0160}, {0x92, 0x2019},
        {0x9F, 0x0178}, {0xE9, 0x00E9}, {0xFF, 0x00FF}, {0x81, 0x0081},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Windows1252ToChar(c.byte).unicode(), c.character) << int(c.byte);
        EXPECT_EQ(static_cast<unsigned char>(CharToWindows1252(QChar(c.character))), c.byte);
    }
}

TEST(Windows1252, CharactersOutsideBecomeQuestionMarks)
{
    EXPECT_EQ(TextToWindows1252(QStringLiteral("a\u65E5b")), QByteArray("a?b"));
    // An emoji is one character: one '?', not two.
    EXPECT_EQ(TextToWindows1252(QString::fromUtf8("x\xF0\x9F\x8E\xB5y")), QByteArray("x?y"));
    EXPECT_FALSE(FitsWindows1252(QStringLiteral("\u65E5")));
}
