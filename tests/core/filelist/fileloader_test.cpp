#include "core/filelist/fileloader.h"

#include "support/mp3builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class FileLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& relative) const { return m_dir.path() + u'/' + relative; }

    /// Writes a file (and its folders); the content does not matter here.
    void write(const QString& relative, const QByteArray& content = "not really audio")
    {
        const QString full = path(relative);
        QDir().mkpath(full.left(full.lastIndexOf(u'/')));
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << full.toStdString();
        file.write(content);
    }

    /// Loads the paths (relative to the temporary folder) and gives the
    /// loaded files relative to it, in list order.
    QStringList load(const QStringList& relatives)
    {
        QStringList paths;
        for (const QString& relative : relatives)
            paths.append(relative.startsWith(u'/') ? relative : path(relative));
        FileLoader loader(m_collection);
        loader.load(paths);
        m_report = loader.report();
        return loaded();
    }

    QStringList loaded() const
    {
        QStringList names;
        for (const clsID3* tags : m_collection.Items())
            names.append(tags->Filename().mid(m_dir.path().size() + 1));
        return names;
    }

    QTemporaryDir m_dir;
    clsCollection m_collection;
    LoadReport m_report;
};

} // namespace

TEST_F(FileLoaderTest, ScansFilesBeforeSubfoldersSortedWithoutCaseDepthFirst)
{
    for (const char* name : {"b/z.mp3", "b/A/x.mp3", "b/a2/y.mp3", "b/B.mp3", "b/a.mp3",
                             "b/C.MP3", "b/d.Mp3", "b/e.mp2", "b/f.wav", "b/g", "b/Ab/x.mp3",
                             "b/aB/x.mp3", "b/A/sub/deep.mp3", "b/A/w.mp3"})
        write(QString::fromUtf8(name));
    EXPECT_EQ(load({u"b"_s}), (QStringList{
        u"b/a.mp3"_s, u"b/B.mp3"_s, u"b/C.MP3"_s, u"b/d.Mp3"_s, u"b/z.mp3"_s,
        u"b/A/w.mp3"_s, u"b/A/x.mp3"_s, u"b/A/sub/deep.mp3"_s,
        u"b/a2/y.mp3"_s, u"b/Ab/x.mp3"_s, u"b/aB/x.mp3"_s}));
    EXPECT_EQ(m_report.added, 11);
    EXPECT_EQ(m_collection.key(0), u"K0000000");
}

TEST_F(FileLoaderTest, SkipsOneFileNamedUnderAnotherSpelling)
{
    write(u"a/b.mp3"_s);
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    FileLoader loader(m_collection);
    loader.load({u"a/b.mp3"_s, path(u"a/./b.mp3"_s), path(u"a//b.mp3"_s), path(u"a/../a/b.mp3"_s),
                 u"./a/b.mp3"_s, path(u"a"_s)});
    QDir::setCurrent(saved);
    EXPECT_EQ(loaded(), QStringList{u"a/b.mp3"_s});
    EXPECT_EQ(loader.report().added, 1);
    EXPECT_EQ(loader.report().duplicates, 5);

    // Loading the folder again adds nothing; a different letter case is another file.
    write(u"a/B.mp3"_s);
    EXPECT_EQ(load({u"a"_s, u"a"_s}), (QStringList{u"a/b.mp3"_s, u"a/B.mp3"_s}));
    EXPECT_EQ(m_report.duplicates, 3);
}

TEST_F(FileLoaderTest, ReportsMissingPathsAndIgnoresOtherFiles)
{
    write(u"x.txt"_s);
    write(u"y.mp3"_s);
    EXPECT_EQ(load({u"missing.mp3"_s, u"x.txt"_s, u"nofolder"_s, u"y.mp3"_s}), QStringList{u"y.mp3"_s});
    EXPECT_EQ(m_report.missing, (QStringList{path(u"missing.mp3"_s), path(u"nofolder"_s)}));
}

TEST_F(FileLoaderTest, FollowsFileLinksButNotFolderLinks)
{
    write(u"m/a.mp3"_s);
    write(u"other/t.mp3"_s);
    ASSERT_EQ(symlink("..", QFile::encodeName(path(u"m/loop"_s)).constData()), 0);
    ASSERT_EQ(symlink("../other", QFile::encodeName(path(u"m/linked"_s)).constData()), 0);
    ASSERT_EQ(symlink("../other/t.mp3", QFile::encodeName(path(u"m/link.mp3"_s)).constData()), 0);
    ASSERT_EQ(symlink("gone.mp3", QFile::encodeName(path(u"m/dangling.mp3"_s)).constData()), 0);
    EXPECT_EQ(load({u"m"_s}), (QStringList{u"m/a.mp3"_s, u"m/link.mp3"_s}));
    EXPECT_TRUE(m_report.unreadable.isEmpty());
}

TEST_F(FileLoaderTest, SkipsAndCountsNamesThatAreNotUtf8)
{
    write(u"n/good.mp3"_s);
    const QByteArray folder = QFile::encodeName(path(u"n"_s));
    // Qt cannot spell these names: make them, and remove them, by their bytes.
    FILE* file = fopen((folder + "/bad\xFF.mp3").constData(), "w");
    ASSERT_NE(file, nullptr);
    fclose(file);
    ASSERT_EQ(mkdir((folder + "/dir\xFE").constData(), 0755), 0);
    EXPECT_EQ(load({u"n"_s}), QStringList{u"good.mp3"_s.prepend(u"n/"_s)});
    ASSERT_EQ(m_report.undecodableNames.size(), 2);
    EXPECT_TRUE(m_report.undecodableNames.contains(path(u"n/bad\uFFFD.mp3"_s)));
    unlink((folder + "/bad\xFF.mp3").constData());
    rmdir((folder + "/dir\xFE").constData());
}

TEST_F(FileLoaderTest, ExpandsPlaylistsThatNameEachOtherOnce)
{
    write(u"p/a.mp3"_s);
    write(u"p/sub/b.mp3"_s);
    write(u"c.mp3"_s);
    write(u"p/one.m3u"_s, "#EXTM3U\n#EXTINF:1,x\na.mp3\nsub\\two.M3U8\none.m3u\n");
    write(u"p/sub/two.M3U8"_s, "../one.m3u\nb.mp3\n../../c.mp3\nZ:\\c.mp3\n" + path(u"c.mp3"_s).toUtf8());
    EXPECT_EQ(load({u"p/one.m3u"_s}), (QStringList{u"p/a.mp3"_s, u"p/sub/b.mp3"_s, u"c.mp3"_s}));
    EXPECT_EQ(m_report.duplicates, 1);
}

TEST_F(FileLoaderTest, SkipsAndReportsWhatCannotBeReadAndGoesOn)
{
    write(u"ok/a.mp3"_s);
    write(u"list.m3u"_s, "nothing/here.m3u\n");
    FileLoader loader(m_collection);
    loader.ScanFolder(path(u"gone"_s));
    loader.load({path(u"list.m3u"_s), path(u"ok"_s)});
    EXPECT_EQ(loaded(), QStringList{u"ok/a.mp3"_s});
    ASSERT_EQ(loader.report().unreadable.size(), 1);
    EXPECT_EQ(loader.report().unreadable[0].path, path(u"gone"_s));
    EXPECT_EQ(loader.report().unreadable[0].error.systemCode, ENOENT);
}

TEST_F(FileLoaderTest, StopsBetweenFilesAndKeepsWhatWasAdded)
{
    for (const char* name : {"s/1.mp3", "s/2.mp3", "s/3.mp3", "s/sub/4.mp3"})
        write(QString::fromUtf8(name));
    bool done = false;
    QStringList reported;
    FileLoader loader(m_collection);
    loader.setAddedCallback([&](const QString& key, clsID3& tags) {
        reported.append(key + u' ' + tags.Filename().section(u'/', -1));
        done = reported.size() == 2;  // the user aborts while the second file shows
    });
    loader.setStopCheck([&] { return done; });
    loader.load({path(u"s"_s), path(u"s/sub"_s)});
    EXPECT_EQ(reported, (QStringList{u"K0000000 1.mp3"_s, u"K0000001 2.mp3"_s}));
    EXPECT_EQ(m_collection.Count(), 2);
    EXPECT_TRUE(loader.report().stopped);
}

TEST_F(FileLoaderTest, ReportsNamedPathsThatAreNoRegularFileOrFolder)
{
    write(u"good.mp3"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(path(u"pipe.mp3"_s)).constData(), 0644), 0);
    ASSERT_EQ(symlink("/dev/null", QFile::encodeName(path(u"device.mp3"_s)).constData()), 0);
    EXPECT_EQ(load({u"pipe.mp3"_s, u"device.mp3"_s, u"good.mp3"_s}), QStringList{u"good.mp3"_s});
    ASSERT_EQ(m_report.unreadable.size(), 2);
    EXPECT_EQ(m_report.unreadable[0].path, path(u"pipe.mp3"_s));
    EXPECT_EQ(m_report.unreadable[1].path, path(u"device.mp3"_s));
    EXPECT_EQ(m_report.unreadable[1].error.description, u"not a regular file or folder"_s);
}

TEST_F(FileLoaderTest, SkipsAndReportsPlaylistLinesWithANulByte)
{
    // Cut at its NUL, the second line would name the file "x".
    write(u"x"_s);
    write(u"good.mp3"_s);
    write(u"list.m3u"_s, QByteArray("good.mp3\nx\0.mp3\n#EXTINF\0\n", 25));
    EXPECT_EQ(load({u"list.m3u"_s}), QStringList{u"good.mp3"_s});
    ASSERT_EQ(m_report.unreadable.size(), 2);
    EXPECT_EQ(m_report.unreadable[0].path, path(u"list.m3u"_s));
    EXPECT_EQ(m_report.unreadable[0].error.description, u"line 2 holds a NUL byte and was skipped"_s);
    EXPECT_EQ(m_report.unreadable[1].error.description, u"line 3 holds a NUL byte and was skipped"_s);
    EXPECT_EQ(m_report.playlists, QStringList{path(u"list.m3u"_s)});
}

// Loads larger than the read-ahead window: each file is filed in list order
// with its own tags, repeats count as duplicates also while their first copy
// is still being read, and a stop drops what was read ahead.
TEST_F(FileLoaderTest, ManyFilesKeepTheirOrderTheirTagsAndTheStop)
{
    constexpr int kFiles = 300;
    QStringList expected;
    for (int i = 0; i < kFiles; ++i) {
        const QString name = u"many/%1/%2.mp3"_s.arg(i / 50).arg(i % 50, 3, 10, QChar(u'0'));
        write(name, Mp3Builder::Id3v2Tag({Mp3Builder::TextFrame("TIT2", name)}) + Mp3Builder::SilentMpegFrames(2));
        expected.append(name);
    }
    EXPECT_EQ(load({u"many"_s, u"many/3"_s, u"many"_s}), expected);
    EXPECT_EQ(m_report.added, kFiles);
    EXPECT_EQ(m_report.duplicates, kFiles + 50);
    for (const clsID3* tags : m_collection.Items())
        EXPECT_EQ(m_dir.path() + u'/' + tags->Title, tags->Filename());

    clsCollection stopped;
    int filed = 0;
    FileLoader loader(stopped);
    loader.setAddedCallback([&filed](const QString&, clsID3&) { ++filed; });
    loader.setStopCheck([&filed] { return filed == 120; });
    loader.load({path(u"many"_s)});
    EXPECT_TRUE(loader.report().stopped);
    EXPECT_EQ(stopped.Count(), 120);
    EXPECT_EQ(loader.report().added, 120);
}

TEST_F(FileLoaderTest, PassingOnHandsEachNewFileOverOnceAndFilesNothing)
{
    // More files than are read ahead: the first are passed on, and gone,
    // before the folder's end, and named again after it.
    QStringList expected;
    for (int i = 0; i < 100; ++i) {
        const QString name = u"m/%1.mp3"_s.arg(i, 3, 10, QChar(u'0'));
        write(name);
        expected.append(name);
    }
    write(u"m/sub/c.mp3"_s);
    m_collection.Add(path(u"m/sub/c.mp3"_s));  // loaded before: not passed on again

    QStringList passed;
    FileLoader loader(m_collection);
    loader.setPassOn([&](const clsID3& tags) { passed.append(tags.Filename().mid(m_dir.path().size() + 1)); });
    loader.load({path(u"m"_s), path(u"m/./000.mp3"_s), path(u"m/050.mp3"_s)});

    EXPECT_EQ(passed, expected);
    EXPECT_EQ(loader.report().added, 100);
    EXPECT_EQ(loader.report().duplicates, 3);
    EXPECT_EQ(loaded(), QStringList({u"m/sub/c.mp3"_s})) << "nothing passed on is filed";
}
