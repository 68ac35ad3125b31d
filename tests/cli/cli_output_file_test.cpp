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
    struct Case {
        const char* name;
        QStringList arguments;  // "@" stands for the temporary folder
        QString message;        // a part of the one-line message
    };
    const QList<Case> cases = {
        {"the first MP3 of a shell's list taken as the log", {u"tag"_s, u"--year"_s, u"1999"_s, u"--log"_s, u"@/m/a.mp3"_s, u"@/m/b.mp3"_s},
         u"holds MP3 audio or tags"_s},
        {"the log is a file of the run", {u"tag"_s, u"--year"_s, u"1999"_s, u"--log"_s, u"@/m/a.mp3"_s, u"@/m"_s},
         u"one of the files this run reads"_s},
        {"a link to a file of the run", {u"tag"_s, u"--year"_s, u"1999"_s, u"--log"_s, u"@/link.log"_s, u"@/m"_s},
         u"one of the files this run reads"_s},
        {"a rename log on a file it moves", {u"rename"_s, u"--pattern"_s, u"%ti"_s, u"--log"_s, u"@/m/b.mp3"_s, u"@/m"_s},
         u"one of the files this run reads"_s},
        {"the playlist the run reads", {u"tag"_s, u"--year"_s, u"1999"_s, u"--log"_s, u"@/list.m3u"_s, u"@/list.m3u"_s},
         u"one of the files this run reads"_s},
        {"an MP3 file outside the run", {u"tag"_s, u"--year"_s, u"1999"_s, u"--log"_s, u"@/other.mp3"_s, u"@/m"_s},
         u"holds MP3 audio or tags"_s},
        {"MPEG audio without a tag, by another name", {u"tag"_s, u"--year"_s, u"1999"_s, u"--log"_s, u"@/audio.bin"_s, u"@/m"_s},
         u"holds MP3 audio or tags"_s},
        {"an ID3v1 tag at the end", {u"rename"_s, u"--pattern"_s, u"%ti"_s, u"--log"_s, u"@/v1only.dat"_s, u"@/m"_s},
         u"holds MP3 audio or tags"_s},
        {"the export on a file it lists", {u"export"_s, u"--pattern"_s, u"%ti"_s, u"-o"_s, u"@/m/b.mp3"_s, u"@/m"_s},
         u"one of the files this run reads"_s},
        {"the export on an MP3 file", {u"export"_s, u"--pattern"_s, u"%ti"_s, u"-o"_s, u"@/other.mp3"_s, u"@/m"_s},
         u"holds MP3 audio or tags"_s},
        {"the export on a folder", {u"export"_s, u"--pattern"_s, u"%ti"_s, u"-o"_s, u"@/folder"_s, u"@/m"_s},
         u"is a folder"_s},
        {"the log on a folder", {u"tag"_s, u"--year"_s, u"1999"_s, u"--log"_s, u"@/folder"_s, u"@/m"_s},
         u"is a folder"_s},
    };
    const QMap<QString, QByteArray> before = TreeSnapshot(m_folder.path());
    for (const Case& c : cases) {
        QStringList arguments = c.arguments;
        arguments.replaceInStrings(u"@"_s, m_folder.path());
        const CliResult result = RunCli(arguments, m_config.path());
        EXPECT_EQ(result.exitCode, 2) << c.name;
        EXPECT_TRUE(result.err.startsWith(u"lorvane-cli: "_s)) << c.name << ": " << result.err.toStdString();
        EXPECT_EQ(result.err.count(u'\n'), 1) << c.name << ": " << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(c.message)) << c.name << ": " << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << c.name << ": " << result.out.toStdString();
        EXPECT_EQ(TreeSnapshot(m_folder.path()), before) << c.name;
    }
}

TEST_F(CliOutputFile, ReplacesAnOldLogOrExportThatIsPlainText)
{
    ASSERT_TRUE(Mp3Builder::WriteFile(path(u"old.log"_s), "an old record\r\n"));
    const CliResult tagged = RunCli({u"tag"_s, u"--year"_s, u"1999"_s, u"--log"_s, path(u"old.log"_s), path(u"m"_s)},
                                    m_config.path());
    EXPECT_EQ(tagged.exitCode, 0) << tagged.err.toStdString();
    EXPECT_TRUE(FileBytes(path(u"old.log"_s)).startsWith(QFile::encodeName(path(u"m/a.mp3 - [OK] "_s))));

    const CliResult exported = RunCli({u"export"_s, u"--pattern"_s, u"%ti"_s, u"-o"_s, path(u"old.log"_s), path(u"m"_s)},
                                      m_config.path());
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(FileBytes(path(u"old.log"_s)), "One\r\nTwo\r\n");
}
