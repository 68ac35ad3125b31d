#include "cliprocess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void writeFile(const QString& path, const QByteArray& content = "no tags here")
{
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

QStringList pathsOf(const QList<QVariantMap>& objects)
{
    QStringList paths;
    for (const QVariantMap& object : objects)
        paths.append(object.value(u"path"_s).toString());
    return paths;
}

} // namespace

TEST(CliShow, JsonGivesOneObjectALineWithEveryTagKey)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath(u"m/Zoë – ünïcode.mp3"_s));
    writeFile(dir.filePath(u"m/a.MP3"_s));
    writeFile(dir.filePath(u"m/cover.jpg"_s));

    const CliResult result = RunCliPlain({u"show"_s, u"--json"_s, dir.filePath(u"m"_s)});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    const QList<QVariantMap> objects = JsonLines(result.out);
    ASSERT_EQ(objects.size(), 2) << result.out.toStdString();
    EXPECT_EQ(pathsOf(objects), (QStringList{dir.filePath(u"m/a.MP3"_s), dir.filePath(u"m/Zoë – ünïcode.mp3"_s)}));
    const QStringList keys = {u"path"_s, u"artist"_s, u"title"_s, u"album"_s, u"year"_s,
                              u"track_number"_s, u"comments"_s, u"genre"_s, u"composer"_s,
                              u"original_artist"_s, u"copyright"_s, u"encoded_by"_s};
    for (const QVariantMap& object : objects) {
        EXPECT_EQ(object.size(), keys.size());
        for (const QString& key : keys) {
            ASSERT_TRUE(object.contains(key)) << key.toStdString();
            EXPECT_EQ(object.value(key).typeId(), QMetaType::QString) << key.toStdString();
        }
    }
}

TEST(CliShow, TextGivesOneLinePerFileInLoadingOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath(u"b.mp3"_s));
    writeFile(dir.filePath(u"sub/c.mp3"_s));
    writeFile(dir.filePath(u"A.mp3"_s));
    writeFile(dir.filePath(u"list.m3u8"_s), "#EXTM3U\nsub\\c.mp3\nb.mp3\n");

    const CliResult result = RunCliPlain({u"show"_s, dir.filePath(u"list.m3u8"_s), dir.path()});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, dir.filePath(u"sub/c.mp3\n"_s) + dir.filePath(u"b.mp3\n"_s) + dir.filePath(u"A.mp3\n"_s));
}

TEST(CliShow, WarnsAboutAMissingPathDoesTheRestAndExitsOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath(u"a.mp3"_s));
    const QString missing = dir.filePath(u"missing.mp3"_s);

    const CliResult result = RunCliPlain({u"show"_s, u"--json"_s, missing, dir.filePath(u"a.mp3"_s)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(pathsOf(JsonLines(result.out)), QStringList{dir.filePath(u"a.mp3"_s)});
    EXPECT_EQ(result.err.count(u'\n'), 1);
    EXPECT_TRUE(result.err.contains(missing)) << result.err.toStdString();
}

TEST(CliShow, SkipsAFolderItCannotReadAsAnOrdinaryUser)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath(u"top/a.mp3"_s));
    writeFile(dir.filePath(u"top/locked/hidden.mp3"_s));
    writeFile(dir.filePath(u"top/z/b.mp3"_s));
    writeFile(dir.filePath(u"top/locked.m3u"_s), "z/b.mp3\n");
    // The whole tree belongs to the user the command runs as; root would
    // read everything regardless of permissions.
    for (const QString& relative : {u""_s, u"top"_s, u"top/a.mp3"_s, u"top/locked"_s, u"top/locked/hidden.mp3"_s,
                                    u"top/z"_s, u"top/z/b.mp3"_s, u"top/locked.m3u"_s})
        ASSERT_EQ(chown(QFile::encodeName(dir.path() + u'/' + relative).constData(), 65534, 65534), 0);
    ASSERT_EQ(chmod(QFile::encodeName(dir.filePath(u"top/locked"_s)).constData(), 0), 0);
    ASSERT_EQ(chmod(QFile::encodeName(dir.filePath(u"top/locked.m3u"_s)).constData(), 0), 0);

    const CliResult result = RunCliPlain({u"show"_s, u"--json"_s, dir.filePath(u"top"_s)}, true);
    EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
    EXPECT_EQ(pathsOf(JsonLines(result.out)), (QStringList{dir.filePath(u"top/a.mp3"_s), dir.filePath(u"top/z/b.mp3"_s)}));
    EXPECT_EQ(result.err.count(u'\n'), 2) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(dir.filePath(u"top/locked: Permission denied"_s))) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(dir.filePath(u"top/locked.m3u: "_s))) << result.err.toStdString();
}

TEST(CliShow, WarnsAboutNamesThatAreNotUtf8)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath(u"ok.mp3"_s));
    const QByteArray bad = QFile::encodeName(dir.path()) + "/bad\xFF.mp3";
    FILE* file = fopen(bad.constData(), "w");
    ASSERT_NE(file, nullptr);
    fclose(file);

    const CliResult result = RunCliPlain({u"show"_s, dir.path()});
    unlink(bad.constData());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, dir.filePath(u"ok.mp3\n"_s));
    EXPECT_TRUE(result.err.contains(u"not valid UTF-8"_s)) << result.err.toStdString();
}

TEST(CliShow, UsageErrorsExitTwoWithOneLine)
{
    const QList<QStringList> cases = {
        {u"show"_s},
        {u"show"_s, u"--json"_s},
        {u"show"_s, u"--jsn"_s, u"/tmp"_s},
        {u"info"_s},
        {u"info"_s, u"--bogus"_s, u"/tmp"_s},
    };
    for (const QStringList& arguments : cases) {
        const CliResult result = RunCliPlain(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_EQ(result.err.count(u'\n'), 1) << result.err.toStdString();
    }
}

TEST(CliShow, HelpAndPathsAfterTheEndOfOptions)
{
    const CliResult help = RunCliPlain({u"show"_s, u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(u"Usage: lorvane-cli show"_s));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath(u"--json.mp3"_s));
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const CliResult result = RunCliPlain({u"show"_s, u"--"_s, u"--json.mp3"_s});
    QDir::setCurrent(saved);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, dir.filePath(u"--json.mp3\n"_s));
}
