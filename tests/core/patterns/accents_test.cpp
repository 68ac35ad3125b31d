#include "core/patterns/accents.h"

#include <gtest/gtest.h>

namespace {

TEST(Accents, TrimDiacritics)
{
    struct Case { const char* input; const char* expected; };
    const Case cases[] = {
        {"Beyoncé", "Beyonce"},
        {"Ànge Åsa Æther èlan", "Ange Asa AEther elan"},  // base letters, not code-page artefacts
        {"øre Øre", "ore Ore"},
        {"Đorđe łódź Łukasz", "Dorde lodz Lukasz"},
        {"Straße", "Strasse"},
        {"ægir œuvre Œdipe", "aegir oeuvre OEdipe"},
        {"þing Þór ðe Ðe", "thing THor de De"},
        {"Ça ñ ü ÿ ž Š", "Ca n u y z S"},
        {"Tiếng Việt Đặng Ưu", "Tieng Viet Dang Uu"},     // stacked Vietnamese marks
        {"cafe\u0301", "cafe"},                           // a separate combining accent
        {"Москва й Ёж", "Москва й Ёж"},                   // other scripts keep their letters
        {"Ἀθῆναι", "Ἀθῆναι"},
        {"plain ASCII 123_-", "plain ASCII 123_-"},
        {"日本語 🎵", "日本語 🎵"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrimDiacritics(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

TEST(Accents, EveryLatin1LetterBecomesAscii)
{
    for (char16_t c = 0xC0; c <= 0xFF; ++c) {
        if (c == 0xD7 || c == 0xF7)
            continue; // × and ÷ are no letters
        const QString folded = TrimDiacritics(QString(QChar(c)));
        for (const QChar f : folded)
            EXPECT_LT(f.unicode(), 0x80) << int(c);
    }
}

// Long values (a comment tag of a megabyte) are folded piece by piece, so
// the work grows with the length, not with its square; the result is the same
// as for the pieces one by one.
TEST(Accents, LongTextFoldsLikeItsPieces)
{
    const QString piece = QString::fromUtf8("Ǘ ά한 ø e\u0301x\u0323\u0301 Ἀθῆναι ");
    const int repeats = 20000;
    EXPECT_EQ(TrimDiacritics(piece.repeated(repeats)), TrimDiacritics(piece).repeated(repeats));
    EXPECT_EQ(TrimDiacritics(QString(100000, QChar(0x01D8))), QString(100000, u'u'));
}

} // namespace
