#include "core/patterns/substitutions.h"
#include "core/settings/clsini.h"
#include "core/settings/readsetting.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QChar GS = kSubstitutionSeparator;

QString gs(const char* text)
{
    // "|" stands for the separator GS in the tables below.
    QString s = QString::fromUtf8(text);
    s.replace(u'|', GS);
    return s;
}

SubstitutionList list(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    SubstitutionList out;
    for (const auto& [from, to] : pairs)
        out.append({QString::fromUtf8(from), QString::fromUtf8(to)});
    return out;
}

TEST(Substitutions, FormatAndParseRoundTrip)
{
    struct Case { SubstitutionList list; const char* stored; };
    const Case cases[] = {
        {list({}), ";;"},
        {list({{"_", " "}, {"?", "-"}}), ";_| ||?|-;"},
        {list({{" ", "x"}, {"y", " "}}), "; |x||y| ;"},     // edge blanks inside the ";"
        {list({{"a", ""}}), ";a|;"},
        {list({{"a", ""}, {"c", "d"}}), ";a|||c|d;"},        // an empty to followed by a pair
        {list({{"", "x"}, {"c", "d"}}), ";|x||c|d;"},
        {list({{"a", "b"}, {"", "x"}}), ";a|b|||x;"},
        {list({{"a;", ";b"}}), ";a;|;b;"},                   // ";" inside the texts stays
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatSubstitutions(c.list), gs(c.stored)) << c.stored;
        EXPECT_EQ(ParseSubstitutions(gs(c.stored)), c.list) << c.stored;
    }
}

TEST(Substitutions, ParseSkipsEmptyPairs)
{
    const SubstitutionList withEmpty = list({{"a", "b"}, {"", ""}, {"c", "d"}, {"", ""}});
    EXPECT_EQ(ParseSubstitutions(FormatSubstitutions(withEmpty)), list({{"a", "b"}, {"c", "d"}}));
    EXPECT_EQ(ParseSubstitutions(FormatSubstitutions(list({{"", ""}}))), list({}));
    EXPECT_EQ(ParseSubstitutions(FormatSubstitutions(list({{"a", ""}, {"", ""}, {"", "x"}}))),
              list({{"a", ""}, {"", "x"}}));
}

TEST(Substitutions, ParseMalformedText)
{
    struct Case { const char* stored; SubstitutionList expected; };
    const Case cases[] = {
        {"", list({})},                          // a missing key
        {";", list({})},
        {"||||", list({})},                      // separators only
        {"_| ", list({{"_", " "}})},             // without the enclosing ";"
        {";_| ||?|-;;", list({{"_", " "}, {"?", "-;"}})},  // only one ";" dropped at each end
        {";a|b|c;", list({{"a", "bc"}})},        // a further GS inside a pair is dropped
        {";abc;", list({{"abc", ""}})},          // no separator at all
        {";a|b||||||;", list({{"a", "b"}})},     // separators left over at the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseSubstitutions(gs(c.stored)), c.expected) << c.stored;
}

TEST(Substitutions, Apply)
{
    struct Case { SubstitutionList list; const char* value; const char* expected; };
    const Case cases[] = {
        {list({{"ae", "x"}}), "Aerial aerial", "Aerial xrial"},   // case-sensitive
        {list({{"aa", "b"}}), "aaa", "ba"},                       // left to right, no overlap
        {list({{"a", ""}}), "banana", "bnn"},
        {list({{"a", "b"}, {"b", "c"}}), "a", "c"},               // chained
        {list({{"b", "c"}, {"a", "b"}}), "a", "b"},               // order matters
        {list({{"a", "aa"}}), "aa", "aaaa"},                      // no search inside new text
        {list({{"", "x"}}), "abc", "abc"},                        // empty from changes nothing
        {list({}), "a_b", "a_b"},
        {list({{"_", " "}}), "Pink_Floyd", "Pink Floyd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplySubstitutions(QString::fromUtf8(c.value), c.list), QString::fromUtf8(c.expected)) << c.value;
}

TEST(Substitutions, StoredListKeepsEdgeBlanksThroughTheSettingsFile)
{
    QTemporaryDir folder;
    clsINI ini;
    ini.Filename = folder.filePath(QStringLiteral("settings.ini"));
    const SubstitutionList original = list({{" ", "_"}, {"x", " "}});
    ASSERT_TRUE(WriteSetting(ini, Settings::Tagging::SubstitutionsContainer, FormatSubstitutions(original)).ok());
    EXPECT_EQ(ReadSubstitutions(ini, Settings::Tagging::SubstitutionsContainer), original);
    EXPECT_EQ(ReadSubstitutions(ini, Settings::Rename::SubstitutionsContainer), list({}));  // missing key
}

} // namespace
