#include "core/tags/clsid3.h"

#include <gtest/gtest.h>

TEST(Genres, NamesByIndexKeepTheirSpellings)
{
    struct Case { int index; const char* name; };
    const Case cases[] = {
        {0, "Blues"}, {17, "Rock"}, {40, "Alt. Rock"}, {62, "Pop/Funk"}, {67, "Psychadelic"},
        {79, "Hard Rock"}, {80, "Folk"}, {85, "Bebob"}, {93, "Psychedelic Rock"}, {100, "Humour"},
        {123, "A capella"}, {140, "Contemporary C"}, {147, "SynthPop"},
        {-1, ""}, {148, ""}, {255, ""}, {100000, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsID3::GetGenreName(c.index), QString::fromUtf8(c.name)) << c.index;
}

TEST(Genres, IndexByNameIgnoresCaseAndOuterSpaces)
{
    struct Case { const char* name; int index; };
    const Case cases[] = {
        {"Rock", 17}, {"rock", 17}, {"  ROCK  ", 17}, {"Blues", 0}, {"synthpop", 147},
        {"psychadelic", 67}, {"Psychedelic", 255}, {"Rocks", 255}, {"(17)Rock", 255},
        {"R o c k", 255}, {"", 255}, {"   ", 255}, {"Alt. Rock", 40}, {"r&b", 14},
        {"\tRock", 255},  // only spaces are removed
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsID3::GetGenreIndex(QString::fromUtf8(c.name)), c.index) << c.name;
}

TEST(Genres, EveryNameFindsItsOwnIndex)
{
    for (int i = 0; i < 148; ++i) {
        const QString name = clsID3::GetGenreName(i);
        ASSERT_FALSE(name.isEmpty()) << i;
        EXPECT_EQ(clsID3::GetGenreIndex(name), i) << name.toStdString();
        EXPECT_EQ(clsID3::GetGenreIndex(name.toUpper()), i) << name.toStdString();
    }
}
