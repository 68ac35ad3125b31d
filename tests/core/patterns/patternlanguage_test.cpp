#include "core/patterns/patternlanguage.h"
#include "core/tags/clsid3.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* input;
    const char* expected;
};

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(PatternLanguage, DescribePattern)
{
    const TextCase cases[] = {
        {"%ar/%al/%tn - %ti", "Artist/Album/Track# - Title"},
        {"%ar\\%al\\%tn - %ti", "Artist\\Album\\Track# - Title"},
        {"%AR - %ti", "%AR - Title"},      // tokens are case-sensitive
        {"% ar - %ti", "% ar - Title"},    // a blank after "%" is ordinary text
        {"%fn", "%fn"},                    // file tokens only in export descriptions
        {"%d %c %g %ig", "Date Comment Genre (ignore)"},
        {"100% %tn%ti", "100% Track#Title"},
        {"", ""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(DescribePattern(u8(c.input)), u8(c.expected)) << c.input;
}

TEST(PatternLanguage, DescribeExportPattern)
{
    EXPECT_EQ(DescribeExportPattern(QStringLiteral("%fn")), QStringLiteral("FileName"));
    EXPECT_EQ(DescribeExportPattern(QStringLiteral("%fp%fn;%ar")), QStringLiteral("FilePathFileName;Artist"));
}

TEST(PatternLanguage, NormalizeSeparators)
{
    const TextCase cases[] = {
        {"a//b\\\\\\c/", "a/b/c/"},
        {"%ar\\%al\\%ti", "%ar/%al/%ti"},
        {"\\/\\%ti", "/%ti"},   // the leading run stays one separator for the caller to drop
        {"no separators", "no separators"},
        {"", ""},
    };
    for (const TextCase& c : cases) {
        QString text = u8(c.input);
        NormalizeSeparators(text);
        EXPECT_EQ(text, u8(c.expected)) << c.input;
    }
}

TEST(PatternLanguage, CountSeparatorsAndDepth)
{
    struct Case { const char* pattern; qsizetype separators; qsizetype depth; };
    const Case cases[] = {
        {"%ti", 0, 0},
        {"%ar/%ti", 1, 1},
        {"%ar\\%al/%ti", 2, 2},
        {"%ar//\\%ti", 3, 1},   // a run is one level
        {"/%ar/%ti", 2, 1},     // a leading separator adds no level
        {"%ar/", 1, 1},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountSeparators(u8(c.pattern)), c.separators) << c.pattern;
        EXPECT_EQ(PatternDepth(u8(c.pattern)), c.depth) << c.pattern;
    }
}

TEST(PatternLanguage, PathTail)
{
    struct Case { const char* path; const char* pattern; const char* expected; };
    const Case cases[] = {
        {"/Music/Queen/Innuendo/01.mp3", "%ar\\%al\\%ti", "Queen/Innuendo/01.mp3"},
        {"/Music/Queen/Innuendo/01.mp3", "%ar/%al/%ti", "Queen/Innuendo/01.mp3"},
        {"/Music/Queen/Innuendo/01.mp3", "%ar\\%al/%ti", "Queen/Innuendo/01.mp3"},
        {"/Music/Queen/Innuendo/01.mp3", "%ti", "01.mp3"},
        {"/Music/Queen/Innuendo/01.mp3", "%ar/%ti", "Innuendo/01.mp3"},
        {"/Rock/Live/Rock/x.mp3", "%a/%b/%ti", "Live/Rock/x.mp3"},  // repeated folder names
        {"/a.mp3", "%a/%b/%c/%ti", "/a.mp3"},                      // deeper than the path
        {"/a/b.mp3", "%a/%b/%ti", "/a/b.mp3"},
        {"a.mp3", "%a/%ti", "a.mp3"},
        {"/Music/Queen/", "%ti", "Queen/"},                         // a closing "/" belongs to its level
    };
    for (const Case& c : cases)
        EXPECT_EQ(PathTail(u8(c.path), u8(c.pattern)), u8(c.expected)) << c.path << " " << c.pattern;
}

TEST(PatternLanguage, KeepLastLevels)
{
    const QString path = QStringLiteral("/Music/Queen/Innuendo/01 - Innuendo");
    EXPECT_EQ(KeepLastLevels(path, 0), QStringLiteral("01 - Innuendo"));
    EXPECT_EQ(KeepLastLevels(path, 2), QStringLiteral("Queen/Innuendo/01 - Innuendo"));
    EXPECT_EQ(KeepLastLevels(path, 3), QStringLiteral("Music/Queen/Innuendo/01 - Innuendo"));
    for (qsizetype n = 4; n < 8; ++n)
        EXPECT_EQ(KeepLastLevels(path, n), path) << n;  // never alternates with n
    EXPECT_EQ(KeepLastLevels(QString(), 1), QString());
}

TEST(PatternLanguage, TokenTableAndFields)
{
    clsID3 tag;
    tag.Artist = QStringLiteral("A");
    tag.Year = QStringLiteral("1991");
    EXPECT_EQ(*TagFieldText(tag, FieldOfToken(u"%ar")), QStringLiteral("A"));
    EXPECT_EQ(*TagFieldText(tag, FieldOfToken(u"%d")), QStringLiteral("1991"));
    EXPECT_EQ(FieldOfToken(u"%ig"), TagField::None);
    EXPECT_EQ(FieldOfToken(u"%fn"), TagField::None);
    EXPECT_EQ(FieldOfToken(u"%AR"), TagField::None);
    EXPECT_EQ(TagFieldText(tag, TagField::None), nullptr);
    // No token is the beginning of another.
    for (const PatternToken& a : Tokens::kAll) {
        for (const PatternToken& b : Tokens::kAll) {
            if (a.text != b.text) {
                EXPECT_FALSE(b.text.startsWith(a.text)) << a.text.toString().toStdString();
            }
        }
    }
}

} // namespace
