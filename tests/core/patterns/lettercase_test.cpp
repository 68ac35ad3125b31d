#include "core/patterns/lettercase.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* input;
    const char* expected;
};

TEST(LetterCase, MixedCase)
{
    const TextCase cases[] = {
        {"hello world", "Hello World"},
        {"rock'n'roll", "Rock'n'roll"},
        {"jean-luc", "Jean-luc"},
        {"don`t", "Don`t"},
        {"3rd", "3Rd"},
        {"MIXED_case", "Mixed_Case"},
        {"ac-dc - back in black", "Ac-dc - Back In Black"},
        {"(live).version", "(Live).Version"},
        {"ÉCOLE élève", "École Élève"},
        {"øresund ßtraße", "Øresund ßtraße"},   // ß has no single-letter title case
        {"ΑΘΗΝΑ αθηνα", "Αθηνα Αθηνα"},        // Greek letters are letters
        {"москва-сити", "Москва-сити"},
        {"łódź", "Łódź"},
        {"ǆungla", "ǅungla"},                  // title case, not capital, at a word's start
        {"cafe\u0301s bar", "Cafe\u0301s Bar"}, // a combining accent does not end the word
        {"", ""},
    };
    for (const TextCase& c : cases) {
        const QString input = QString::fromUtf8(c.input);
        EXPECT_EQ(MixedCase(input), QString::fromUtf8(c.expected)) << c.input;
    }
}

TEST(LetterCase, ApplyLetterCase)
{
    struct Case { int choice; const char* input; const char* expected; };
    const Case cases[] = {
        {0, "ÀbC dé", "ÀbC dé"},
        {1, "ÀbC dé", "ÀBC DÉ"},
        {2, "ÀbC DÉ", "àbc dé"},
        {3, "ÀbC dé", "Àbc Dé"},
        {4, "ÀbC dé", "ÀbC dé"},
        {-1, "ÀbC dé", "ÀbC dé"},
        {1, "straße", "STRASSE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplyLetterCase(QString::fromUtf8(c.input), c.choice), QString::fromUtf8(c.expected))
            << c.choice << " " << c.input;
}

} // namespace
