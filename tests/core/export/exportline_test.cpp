#include "core/export/exportline.h"

#include "core/tags/clsid3.h"

#include <gtest/gtest.h>

namespace {

clsID3 Tag(const QString& path)
{
    clsID3 tag;
    tag.setFilename(path);  // the file does not exist: no fields are read
    tag.Artist = QStringLiteral("A");
    tag.Title = QStringLiteral("T");
    tag.Album = QStringLiteral("Al");
    tag.Year = QStringLiteral("1999");
    tag.TrackNumber = QStringLiteral("5");
    tag.Comments = QStringLiteral("Co");
    tag.Genre = QStringLiteral("Rock");
    return tag;
}

} // namespace

TEST(ExportLine, ReplacesEveryToken)
{
    const clsID3 tag = Tag(QStringLiteral("/nonexistent/Music/a - b.mp3"));
    const std::pair<const char*, const char*> cases[] = {
        {"%tn. %ar - %ti", "5. A - T"},
        {"%ar|%ti|%al|%d|%tn|%c|%g", "A|T|Al|1999|5|Co|Rock"},
        {"%fn", "a - b.mp3"},
        {"%fp", "/nonexistent/Music"},
        {"%fp/%fn", "/nonexistent/Music/a - b.mp3"},
        {"%fp\\%fn", "/nonexistent/Music\\a - b.mp3"},  // both separators are plain text
        {"x%igy", "xy"},
        {"%AR %Ti % ar", "%AR %Ti % ar"},                 // capitals and a blank are plain text
        {"no tokens", "no tokens"},
        {"%ar%ar", "AA"},
        {"", ""},
        {"100%", "100%"},
    };
    for (const auto& [pattern, line] : cases)
        EXPECT_EQ(ExportLine(QString::fromUtf8(pattern), tag), QString::fromUtf8(line)) << pattern;
}

TEST(ExportLine, ValuesMeetTheLaterStepsOnly)
{
    struct Case { QString clsID3::*field; const char* value; const char* pattern; const char* line; };
    const Case cases[] = {
        {&clsID3::Title, "%ar", "%ti", "A"},              // title is done first: a later token in it is replaced
        {&clsID3::Artist, "%ti", "%ar", "%ti"},           // artist comes after title: an earlier token stays
        {&clsID3::Year, "%tn", "%d", "5"},
        {&clsID3::Genre, "%c", "%g", "%c"},               // comment is done before genre
        {&clsID3::TrackNumber, "%fn", "%tn", "x.mp3"},
        {&clsID3::Comments, "%ig!", "%c", "!"},
        {&clsID3::Album, "", "[%al]", "[]"},              // an empty value leaves the text around it
    };
    for (const Case& c : cases) {
        clsID3 tag = Tag(QStringLiteral("/nonexistent/x.mp3"));
        tag.*c.field = QString::fromLatin1(c.value);
        EXPECT_EQ(ExportLine(QString::fromLatin1(c.pattern), tag), QString::fromLatin1(c.line)) << c.value;
    }
}

TEST(ExportLine, FileInTheRootAndNameWithoutFolder)
{
    EXPECT_EQ(ExportLine(QStringLiteral("%fp/%fn"), Tag(QStringLiteral("/x.mp3"))), QStringLiteral("/x.mp3"));
    EXPECT_EQ(ExportLine(QStringLiteral("[%fp]"), Tag(QStringLiteral("/x.mp3"))), QStringLiteral("[]"));
    EXPECT_EQ(ExportLine(QStringLiteral("[%fp][%fn]"), Tag(QStringLiteral("x.mp3"))), QStringLiteral("[][x.mp3]"));
}

TEST(ExportLine, Description)
{
    const std::pair<const char*, const char*> cases[] = {
        {"%ar/%al/%tn - %ti", "Artist/Album/Track# - Title"},
        {"%d %g %c %ig", "Date Genre Comment (ignore)"},
        {"%fp\\%fn", "FilePath\\FileName"},
        {"%AR - %ti", "%AR - Title"},
        {"", ""},
    };
    for (const auto& [pattern, description] : cases)
        EXPECT_EQ(ExportPatternDescription(QString::fromLatin1(pattern)), QString::fromLatin1(description)) << pattern;
}
