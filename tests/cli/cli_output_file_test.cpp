#include "clitree.h"
#include "support/clirunner.h"
#include "support/mp3builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A run's log or export file that would land on a file the user cannot lose.
class CliOutputFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_config.isValid());
        WriteTaggedMp3(path(u"m/a.mp3"_s), {u"Queen"_s, u"One"_s, {}, u"1"_s});
        WriteTaggedMp3(path(u"m/b.mp3"_s), {u"Queen"_s, u"Two"_s, {}, u"2"_s});
        WriteTaggedMp3(path(u"other.mp3"_s), {u"Else"_s, u"Three"_s, {}, u"3"_s});
        ASSERT_TRUE(Mp3Builder::WriteFile(path(u"audio.bin"_s), Mp3Builder::SilentMpegFrames(3)));
        ASSERT_TRUE(Mp3Builder::WriteFile(path(u"v1only.dat"_s),
                                          QByteArray("some bytes before it") + Mp3Builder::Id3v1Tag({.title = "T"})));
        ASSERT_TRUE(Mp3Builder::WriteFile(path(u"list.m3u"_s), "m/a.mp3\n"));
        ASSERT_EQ(::symlink("m/a.mp3", QFile::encodeName(path(u"link.log"_s)).constData()), 0);
        ASSERT_TRUE(QDir().mkpath(path(u"folder"_s)));
    }
    QString path(const QString& relative) const { return m_folder.filePath(relative); }

    QTemporaryDir m_folder;
    QTemporaryDir m_config;  // apart, so the snapshot shows only what a run did
};

} // namespace

TEST_F(CliOutputFile, RefusesToWriteOverAnInputAnMp3OrAFolderAndDoesNothing)
{
    const QStringList tagLog = {u"tag"_s, u"--year"_s, u"1999"_s, u"--log"_s};
    const QStringList renameLog = {u"rename"_s, u"--pattern"_s, u"%ti"_s, u"--log"_s};
    const QStringList exportTo = {u"export"_s, u"--pattern"_s, u"%ti"_s, u"-o"_s};
    const QString input = u"one of the files this run reads"_s;
    const QString mp3 = u"holds MP3 audio or tags"_s;
    const QString folder = u"is a folder"_s;
    struct Case {
        const char* name;
        QStringList command;
        QString output;      // relative to the temporary folder
        QStringList inputs;  // likewise
        QString message;     // a part of the one-line message
    };
    const QList<Case> cases = {
        {"the first MP3 of a shell's list taken as the log", tagLog, u"m/a.mp3"_s, {u"m/b.mp3"_s}, mp3},
        {"the log is a file of the run", tagLog, u"m/a.mp3"_s, {u"m"_s}, input},
        {"a link to a file of the run", tagLog, u"link.log"_s, {u"m"_s}, input},
        {"a rename log on a file it moves", renameLog, u"m/b.mp3"_s, {u"m"_s}, input},
        {"the playlist the run reads", tagLog, u"list.m3u"_s, {u"list.m3u"_s}, input},
        {"an MP3 file outside the run", tagLog, u"other.mp3"_s, {u"m"_s}, mp3},
        {"MPEG audio without a tag, by another name", tagLog, u"audio.bin"_s, {u"m"_s}, mp3},
        {"an ID3v1 tag at the end", renameLog, u"v1only.dat"_s, {u"m"_s}, mp3},
        {"the export on a file it lists", exportTo, u"m/b.mp3"_s, {u"m"_s}, input},
        {"the export on an MP3 file", exportTo, u"other.mp3"_s, {u"m"_s}, mp3},
        {"the export on a folder", exportTo, u"folder"_s, {u"m"_s}, folder},
        {"the log on a folder", tagLog, u"folder"_s, {u"m"_s}, folder},
    };
    const QMap<QString, QByteArray> before = TreeSnapshot(m_folder.path());
    for (const Case& c : cases) {
        QStringList arguments = c.command + QStringList{path(c.output)};
        for (const QString& relative : c.inputs)
            arguments.append(path(relative));
        const CliResult result = RunCli(arguments, m_config.path());
        EXPECT_EQ(result.exitCode, 2) << c.name;
        EXPECT_TRUE(result.err.startsWith(u"lorvane-cli: "_s)) << c.name << ": " << result.err.toStdString();
        EXPECT_EQ(result.err.count(u'\n'), 1) << c.name << ": " << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(c.message)) << c.name << ": " << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << c.name << ": " << result.out.toStdString();
        EXPECT_TRUE(TreeSnapshot(m_folder.path()) == before) << c.name;
    }
}

TEST_F(CliOutputFile, ReplacesAnOldLogOrExportThatIsPlainText)
{
    ASSERT_TRUE(Mp3Builder::WriteFile(path(u"old.log"_s), "an old record\r\n"));
    const CliResult tagged =
        RunCli({u"tag"_s, u"--year"_s, u"1999"_s, u"--log"_s, path(u"old.log"_s), path(u"m"_s)}, m_config.path());
    EXPECT_EQ(tagged.exitCode, 0) << tagged.err.toStdString();
    EXPECT_TRUE(FileBytes(path(u"old.log"_s)).startsWith(QFile::encodeName(path(u"m/a.mp3 - [OK] "_s))));

    const CliResult exported =
        RunCli({u"export"_s, u"--pattern"_s, u"%ti"_s, u"-o"_s, path(u"old.log"_s), path(u"m"_s)}, m_config.path());
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(FileBytes(path(u"old.log"_s)), "One\r\nTwo\r\n");
}
