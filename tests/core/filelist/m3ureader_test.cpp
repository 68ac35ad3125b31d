#include "core/filelist/m3ureader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(M3UEntries, ReadsEntriesByTheKindOfPlaylistAndLine)
{
    struct Case {
        const char* name;
        QByteArray text;
        QStringList entries;
    };
    const QString base = u"/music/list/"_s;
    const QList<Case> cases = {
        {"extended skips #EXTINF and empty lines",
         "#EXTM3U\r\n#EXTINF:123,Artist - Title\r\nsong.mp3\r\n\r\n",
         {u"/music/list/song.mp3"_s}},
        {"simple takes every line, comments too",
         "#EXTINF:123,Artist - Title\nsong.mp3\n",
         {u"/music/list/#EXTINF:123,Artist - Title"_s, u"/music/list/song.mp3"_s}},
        {"absolute and relative entries",
         "/data/a.mp3\nsub/b.mp3\n../c.mp3\n",
         {u"/data/a.mp3"_s, u"/music/list/sub/b.mp3"_s, u"/music/list/../c.mp3"_s}},
        {"backslashes in relative entries are separators",
         "sub\\b.mp3\n..\\c.mp3\n",
         {u"/music/list/sub/b.mp3"_s, u"/music/list/../c.mp3"_s}},
        {"a backslash in an absolute entry is part of a name",
         "/data/a\\b.mp3\n", {u"/data/a\\b.mp3"_s}},
        {"drive letters and URLs name nothing here",
         "D:\\Music\\a.mp3\nc:/b.mp3\nhttp://host/x.mp3\nhttps://host/y.mp3\nfile:///data/z%20z.mp3\n",
         {u"/data/z z.mp3"_s}},
        {"UTF-8 with a byte order mark",
         "\xEF\xBB\xBF#EXTM3U\n\xC3\xA9t\xC3\xA9.mp3\n", {u"/music/list/\u00E9t\u00E9.mp3"_s}},
        {"Windows-1252 when the bytes are not UTF-8",
         "\xE9t\xE9 \x80.mp3\n", {u"/music/list/\u00E9t\u00E9 \u20AC.mp3"_s}},
        {"an empty playlist", "", {}},
        {"a last line without a line end", "#EXTM3U\na.mp3", {u"/music/list/a.mp3"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(M3UEntries(c.text, base), c.entries) << c.name;
}

TEST(ReadM3U, TakesEntriesRelativeToThePlaylistsFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile playlist(dir.filePath(u"list.M3U8"_s));
    ASSERT_TRUE(playlist.open(QIODevice::WriteOnly));
    playlist.write("#EXTM3U\nsub\\a.mp3\n");
    playlist.close();

    FileError failure;
    EXPECT_EQ(ReadM3U(playlist.fileName(), &failure), QStringList{dir.path() + u"/sub/a.mp3"_s});
    EXPECT_TRUE(failure.ok());
}

TEST(ReadM3U, ReportsAPlaylistThatCannotBeRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FileError failure;
    EXPECT_TRUE(ReadM3U(dir.filePath(u"missing.m3u"_s), &failure).isEmpty());
    EXPECT_FALSE(failure.ok());
}

TEST(M3UEntries, GivesNoEntryForALineWithANulByteAndNamesTheLine)
{
    struct Case {
        const char* name;
        QByteArray text;
        QStringList entries;
        QList<qsizetype> rejected;
    };
    const QList<Case> cases = {
        {"a NUL inside a relative entry", QByteArray("a.mp3\nb\0.mp3\nc.mp3\n", 19),
         {u"/m/a.mp3"_s, u"/m/c.mp3"_s}, {2}},
        {"a NUL in an absolute entry of an extended playlist", QByteArray("#EXTM3U\n/x\0/y.mp3\n", 18), {}, {2}},
        {"a NUL spelled in a file URL", "file:///m/a%00.mp3\n/m/b.mp3\n", {u"/m/b.mp3"_s}, {1}},
        {"Windows-1252 text keeps the NUL too", QByteArray("\xE9.mp3\n\xE9\0.mp3\n", 13), {u"/m/\u00E9.mp3"_s}, {2}},
    };
    for (const Case& c : cases) {
        QList<qsizetype> rejected;
        EXPECT_EQ(M3UEntries(c.text, u"/m"_s, &rejected), c.entries) << c.name;
        EXPECT_EQ(rejected, c.rejected) << c.name;
    }
}
