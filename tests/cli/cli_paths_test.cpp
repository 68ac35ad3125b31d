#include "clitree.h"
#include "support/clirunner.h"
#include "support/mp3builder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class CliPaths : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_config.isValid());
        // The real name of the folder: ".." is resolved through it.
        m_root = QDir(m_folder.path()).canonicalPath();
    }
    QString path(const QString& relative) const { return m_root + u'/' + relative; }
    void link(const char* target, const QString& relative)
    {
        ASSERT_EQ(::symlink(target, QFile::encodeName(path(relative)).constData()), 0) << target;
    }
    CliResult run(const QStringList& arguments) { return RunCli(arguments, m_config.path()); }

    QTemporaryDir m_folder;
    QTemporaryDir m_config;
    QString m_root;
};

} // namespace

TEST_F(CliPaths, DotDotAfterALinkedFolderNamesTheFileTheKernelReaches)
{
    // link -> real/sub, so link/../x.mp3 is real/x.mp3, not ./x.mp3.
    const struct {
        const char* name;
        QStringList options;
        QString result;  // where the real file is afterwards
    } cases[] = {
        {"tag", {u"tag"_s, u"--year"_s, u"1999"_s}, u"real/x.mp3"_s},
        {"rename", {u"rename"_s, u"--pattern"_s, u"%ti renamed"_s}, u"real/Real renamed.mp3"_s},
    };
    for (const auto& c : cases) {
        QTemporaryDir tree;  // a fresh tree for each command
        m_root = QDir(tree.path()).canonicalPath();
        ASSERT_TRUE(QDir().mkpath(path(u"real/sub"_s)));
        link("real/sub", u"link"_s);
        WriteTaggedMp3(path(u"real/x.mp3"_s), {u"Kernel"_s, u"Real"_s, {}, {}});
        WriteTaggedMp3(path(u"x.mp3"_s), {u"Text"_s, u"Cut"_s, {}, {}});
        const QByteArray untouched = FileBytes(path(u"x.mp3"_s));
        const QByteArray before = FileBytes(path(u"real/x.mp3"_s));

        const CliResult result = run(c.options + QStringList{path(u"link/../x.mp3"_s)});
        EXPECT_EQ(result.exitCode, 0) << c.name << ": " << result.err.toStdString();
        EXPECT_EQ(FileBytes(path(u"x.mp3"_s)), untouched) << c.name;
        const QString realFile = path(c.result);
        EXPECT_TRUE(result.out.startsWith(realFile + u" - [OK] "_s)) << c.name << ": " << result.out.toStdString();
        EXPECT_TRUE(QFile::exists(realFile)) << c.name;
        EXPECT_NE(FileBytes(path(u"real/x.mp3"_s)), before) << c.name;  // tagged, or moved away
    }
}

TEST_F(CliPaths, TagsFromThePathKeepTheLinkNameAfterTheLastDotDot)
{
    // link/.. is real; real/music/Queen is a link to store/q1.
    ASSERT_TRUE(QDir().mkpath(path(u"real/sub"_s)));
    ASSERT_TRUE(QDir().mkpath(path(u"real/music"_s)));
    link("real/sub", u"link"_s);
    WriteTaggedMp3(path(u"store/q1/Bohemian.mp3"_s));
    link("../../store/q1", u"real/music/Queen"_s);

    const CliResult tagged =
        run({u"tag"_s, u"--from-path"_s, u"%ar/%ti"_s, path(u"link/../music/Queen/Bohemian.mp3"_s)});
    EXPECT_EQ(tagged.exitCode, 0) << tagged.err.toStdString();
    EXPECT_TRUE(tagged.out.startsWith(path(u"real/music/Queen/Bohemian.mp3 - [OK] "_s))) << tagged.out.toStdString();
    const QJsonObject tags = MutagenView(path(u"store/q1/Bohemian.mp3"_s));
    EXPECT_EQ(tags.value(u"TPE1"_s).toString(), u"Queen"_s);
    EXPECT_EQ(tags.value(u"TIT2"_s).toString(), u"Bohemian"_s);
}

TEST_F(CliPaths, WarnsOfANamedPathThatIsNoRegularFileOrFolder)
{
    WriteTaggedMp3(path(u"good.mp3"_s), {u"A"_s, u"B"_s, {}, {}});
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(u"pipe.mp3"_s)).constData(), 0644), 0);
    link("/dev/null", u"device.mp3"_s);
    for (const QString& name : {u"pipe.mp3"_s, u"device.mp3"_s}) {
        const CliResult result = run({u"show"_s, path(name), path(u"good.mp3"_s)});
        EXPECT_EQ(result.exitCode, 1) << name.toStdString();
        EXPECT_TRUE(result.err.contains(path(name))) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(u"not a regular file or folder"_s)) << result.err.toStdString();
        EXPECT_TRUE(result.out.contains(path(u"good.mp3"_s))) << result.out.toStdString();
    }
}

TEST_F(CliPaths, SkipsAPlaylistLineWithANulByteWithAWarning)
{
    // Cut at the NUL, the line would name the file "x".
    WriteTaggedMp3(path(u"x"_s), {u"Cut"_s, u"Short"_s, {}, {}});
    WriteTaggedMp3(path(u"good.mp3"_s), {u"A"_s, u"B"_s, {}, {}});
    ASSERT_TRUE(Mp3Builder::WriteFile(path(u"list.m3u"_s), QByteArray("good.mp3\nx\0.mp3\n", 16)));

    const CliResult result = run({u"show"_s, u"--json"_s, path(u"list.m3u"_s)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out.count(u'\n'), 1) << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(path(u"good.mp3"_s))) << result.out.toStdString();
    EXPECT_TRUE(result.err.contains(u"line 2 holds a NUL byte"_s)) << result.err.toStdString();
}

TEST_F(CliPaths, SaysSoWhenANameGivenIsNotValidUtf8)
{
    const QByteArray badName = QFile::encodeName(m_root) + "/bad\xFF.mp3";
    ASSERT_TRUE(Mp3Builder::WriteFile(path(u"good.mp3"_s), Mp3Builder::SilentMpegFrames(2)));
    FILE* file = ::fopen(badName.constData(), "w");
    ASSERT_NE(file, nullptr);
    ::fclose(file);

    // The argument has to reach the program as raw bytes, so a shell passes it.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, m_config.path());
    process.setProcessEnvironment(environment);
    process.start(u"/bin/sh"_s, {u"-c"_s, u"exec \"$0\" show \"$1/bad$(printf '\\377').mp3\" \"$1/good.mp3\""_s,
                                 QStringLiteral(LORVANE_CLI_PATH), m_root});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(u"not valid UTF-8"_s)) << err.toStdString();
    EXPECT_FALSE(err.contains(u"no such file"_s)) << err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput()).contains(path(u"good.mp3"_s)));
    ::unlink(badName.constData());
}
