#include "cliprocess.h"
#include "clitree.h"
#include "support/clirunner.h"
#include "support/mp3builder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QRegularExpression kTimeLine(QStringLiteral("^Time elapsed: \\d+:\\d\\d\\D\\d\\d\\d$"));
const QString kPattern = QStringLiteral("%ar/%al/%tn - %ti");

// Gives the unprivileged user that runs the command `folder` and all in it.
void GiveToNobody(const QString& folder)
{
    QStringList paths = {folder};
    QDirIterator below(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (below.hasNext())
        paths.append(below.next());
    for (const QString& path : paths)
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0) << path.toStdString();
}

class CliRename : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    QString path(const QString& relative) const { return m_folder.filePath(relative); }
    CliResult run(const QStringList& arguments)
    {
        return RunCli(QStringList{QStringLiteral("rename")} + arguments, m_config.path());
    }
    // Two loaded files under "in", tagged with non-Latin text.
    void makeTwoFiles()
    {
        m_first = WriteTaggedMp3(path(QStringLiteral("in/a/x.mp3")),
                                 {QStringLiteral("Dvořák"), QStringLiteral("Rusalka"), QStringLiteral("Opery"),
                                  QStringLiteral("1")});
        m_second = WriteTaggedMp3(path(QStringLiteral("in/b/y.mp3")),
                                  {QStringLiteral("東京事変"), QStringLiteral("林檎の唄"), QStringLiteral("教育"),
                                   QStringLiteral("12")});
    }
    QTemporaryDir m_folder;
    QTemporaryDir m_config;  // apart, so that the files' tree shows only what a run did to it
    QString m_first, m_second;
};

} // namespace

TEST_F(CliRename, MovesIntoAnArtistAlbumTreeAndPrintsTheRecord)
{
    makeTwoFiles();
    const QByteArray firstBytes = FileBytes(m_first);
    const QString log = path(QStringLiteral("rename.log"));
    const QString target = path(QStringLiteral("sorted"));

    const CliResult result = run({QStringLiteral("--pattern"), kPattern, QStringLiteral("--move-to"), target,
                                  QStringLiteral("--log"), log, path(QStringLiteral("in"))});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString newFirst = target + QStringLiteral("/Dvořák/Opery/1 - Rusalka.mp3");
    const QString newSecond = target + QStringLiteral("/東京事変/教育/12 - 林檎の唄.mp3");
    const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << result.out.toStdString();
    EXPECT_EQ(lines[0], newFirst + QStringLiteral(" - [OK] File moved/renamed successfully."));
    EXPECT_EQ(lines[1], newSecond + QStringLiteral(" - [OK] File moved/renamed successfully."));
    EXPECT_TRUE(kTimeLine.match(lines[2]).hasMatch()) << lines[2].toStdString();
    EXPECT_EQ(FileBytes(log), (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());

    EXPECT_EQ(FileBytes(newFirst), firstBytes);
    EXPECT_TRUE(QFileInfo::exists(newSecond));
    EXPECT_FALSE(QFileInfo::exists(m_first));
    // The folders left empty stay without --delete-empty-folders.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("in/a"))).isDir());
}

TEST_F(CliRename, WithoutMoveToTheLevelsReplaceTheEndOfThePath)
{
    makeTwoFiles();
    const CliResult result = run({QStringLiteral("--pattern"), QStringLiteral("%al/%ti"), m_first});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("in/Opery/Rusalka.mp3"))));
}

TEST_F(CliRename, ACollisionOverwritesNothingAndTheRestIsDone)
{
    makeTwoFiles();
    const QString target = path(QStringLiteral("sorted"));
    const QString occupied = target + QStringLiteral("/Dvořák/Opery/1 - Rusalka.mp3");
    QDir().mkpath(QFileInfo(occupied).path());
    {
        QFile file(occupied);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("already here");
    }
    const QByteArray firstBytes = FileBytes(m_first);

    const CliResult result = run({QStringLiteral("--pattern"), kPattern, QStringLiteral("--move-to"), target,
                                  m_first, m_second});
    EXPECT_EQ(result.exitCode, 1);
    const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << result.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(m_first + QStringLiteral(" - [ERROR] "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" - [OK] File moved/renamed successfully.")));
    EXPECT_TRUE(kTimeLine.match(lines[2]).hasMatch());
    EXPECT_EQ(FileBytes(occupied), QByteArray("already here"));
    EXPECT_EQ(FileBytes(m_first), firstBytes);
}

TEST_F(CliRename, DryRunPrintsThePlanAndTouchesNothing)
{
    makeTwoFiles();
    const auto before = TreeSnapshot(m_folder.path());
    const QString target = path(QStringLiteral("sorted"));

    const CliResult result = run({QStringLiteral("--pattern"), kPattern, QStringLiteral("--move-to"), target,
                                  QStringLiteral("--delete-empty-folders"), QStringLiteral("--dry-run"),
                                  path(QStringLiteral("in"))});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, m_first + QStringLiteral(" -> ") + target + QStringLiteral("/Dvořák/Opery/1 - Rusalka.mp3\n")
                              + m_second + QStringLiteral(" -> ") + target
                              + QStringLiteral("/東京事変/教育/12 - 林檎の唄.mp3\n"));
    EXPECT_EQ(TreeSnapshot(m_folder.path()), before);
}

TEST_F(CliRename, DeleteEmptyFoldersRemovesOnlyTheFoldersLeftEmpty)
{
    makeTwoFiles();
    WriteTaggedMp3(path(QStringLiteral("in/b/z.mp3")));
    const CliResult result = run({QStringLiteral("--pattern"), kPattern, QStringLiteral("--move-to"),
                                  path(QStringLiteral("sorted")), QStringLiteral("--delete-empty-folders"), m_first,
                                  m_second});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("in/a"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("in/b/z.mp3"))));
    EXPECT_TRUE(QFileInfo(m_folder.path()).isDir());
}

TEST_F(CliRename, SettingsGivePaddingAndCaseButNotThePanelBoxes)
{
    // The saved boxes would move every file to another folder and delete
    // folders; only the options of the run stand for them.
    makeTwoFiles();
    const QString config = m_config.filePath(QStringLiteral("lorvane"));
    QDir().mkpath(config);
    {
        QFile file(config + QStringLiteral("/settings.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[RENAME]\r\ntracknumber_formatting=1\r\nnumber_of_digits=3\r\ncase_name=1\r\n"
                                  "move_folders=1\r\nmove_folder=%1\r\ndelete_empty_folders=1\r\n")
                       .arg(path(QStringLiteral("elsewhere")))
                       .toUtf8());
    }
    const CliResult result = run({QStringLiteral("--pattern"), QStringLiteral("%tn %ar"), m_first});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("in/a/001 DVOŘÁK.mp3")))) << result.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("elsewhere"))));
}

TEST_F(CliRename, UsageErrorsExitTwoWithOneLine)
{
    makeTwoFiles();
    const QList<QStringList> cases = {
        {m_first},
        {QStringLiteral("--pattern"), QString(), m_first},
        {QStringLiteral("--pattern"), kPattern},
        {QStringLiteral("--pattern"), kPattern, QStringLiteral("--move-to"), QString(), m_first},
        {QStringLiteral("--pattern"), kPattern, QStringLiteral("--dry-run"), QStringLiteral("--log"),
         path(QStringLiteral("l.log")), m_first},
        {QStringLiteral("--pattern"), kPattern, QStringLiteral("--bogus"), m_first},
    };
    const auto before = TreeSnapshot(m_folder.path());
    for (const QStringList& arguments : cases) {
        const CliResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_EQ(result.err.count(u'\n'), 1) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
    EXPECT_EQ(TreeSnapshot(m_folder.path()), before);
}

// A target that is there, or that an earlier file of the run takes, is the
// real run's error in the preview too, line for line.
TEST_F(CliRename, DryRunGivesTheErrorLinesOfTheRealRun)
{
    WriteTaggedMp3(path(QStringLiteral("in/a.mp3")), {{}, QStringLiteral("x"), {}, {}});
    WriteTaggedMp3(path(QStringLiteral("in/b.mp3")), {{}, QStringLiteral("a"), {}, {}});
    WriteTaggedMp3(path(QStringLiteral("in/c.mp3")), {{}, QStringLiteral("x"), {}, {}});
    WriteTaggedMp3(path(QStringLiteral("in/d.mp3")), {{}, QStringLiteral("e"), {}, {}});
    WriteTaggedMp3(path(QStringLiteral("e.mp3")), {{}, QStringLiteral("not in the run"), {}, {}});
    ASSERT_TRUE(QFile::rename(path(QStringLiteral("e.mp3")), path(QStringLiteral("in/e.mp3"))));
    const QStringList files = {path(QStringLiteral("in/a.mp3")), path(QStringLiteral("in/b.mp3")),
                               path(QStringLiteral("in/c.mp3")), path(QStringLiteral("in/d.mp3"))};
    const auto errorLines = [](const QString& out) {
        return out.split(u'\n', Qt::SkipEmptyParts).filter(QStringLiteral(" - [ERROR] "));
    };

    const QMap<QString, QByteArray> before = TreeSnapshot(m_folder.path());
    const CliResult preview = run(QStringList{QStringLiteral("--pattern"), QStringLiteral("%ti"),
                                              QStringLiteral("--dry-run")} + files);
    EXPECT_EQ(TreeSnapshot(m_folder.path()), before);
    EXPECT_EQ(preview.exitCode, 1) << preview.out.toStdString();
    const CliResult real = run(QStringList{QStringLiteral("--pattern"), QStringLiteral("%ti")} + files);
    EXPECT_EQ(real.exitCode, 1);
    EXPECT_EQ(errorLines(preview.out), errorLines(real.out));
    EXPECT_EQ(errorLines(real.out),
              (QStringList{files[2] + QStringLiteral(" - [ERROR] DLLError (File exists)"),
                           files[3] + QStringLiteral(" - [ERROR] DLLError (File exists)")}));
    EXPECT_EQ(preview.out.count(QStringLiteral(" -> ")), 2) << preview.out.toStdString();
}

// A target in a folder the user may not write, also one that a pattern's
// ".." levels climb to, is refused by the real run for want of rights; the
// preview gives the same line instead of planning a move there.
TEST_F(CliRename, DryRunGivesTheRealRunsLineWhereTheUserMayNotWrite)
{
    // The unprivileged user may read everything, and write only "locked/mine".
    ASSERT_EQ(::chmod(QFile::encodeName(m_folder.path()).constData(), 0755), 0);
    const QString deep = WriteTaggedMp3(path(QStringLiteral("locked/mine/1/2/3/4/5/6/7/deep.mp3")),
                                        {{}, QStringLiteral("Deep"), {}, {}});
    const QString closed = WriteTaggedMp3(path(QStringLiteral("locked/closed.mp3")),
                                          {{}, QStringLiteral("Closed"), {}, {}});
    GiveToNobody(path(QStringLiteral("locked/mine")));
    // No journal: the unprivileged user has no state folder to keep it in.
    const QString settings = path(QStringLiteral("settings.ini"));
    ASSERT_TRUE(Mp3Builder::WriteFile(settings, "[JOURNAL]\r\njournal_enabled=0\r\n"));
    struct Case {
        QString pattern;
        QString file;
    };
    const Case cases[] = {
        {QStringLiteral("../../../../../../../../%ti"), deep},      // up to the temporary folder, not the user's
        {QStringLiteral("../../../../../../../../new/%ti"), deep},  // a new folder there
        {QStringLiteral("%ti"), closed},                            // out of a folder not the user's
    };
    const auto errorLines = [](const QString& out) {
        return out.split(u'\n', Qt::SkipEmptyParts).filter(QStringLiteral(" - [ERROR] "));
    };
    const QMap<QString, QByteArray> before = TreeSnapshot(m_folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        const QStringList arguments = {QStringLiteral("rename"), QStringLiteral("--settings"), settings,
                                       QStringLiteral("--pattern"), c.pattern, c.file};
        const CliResult preview = RunCliPlain(arguments + QStringList{QStringLiteral("--dry-run")}, true);
        const CliResult real = RunCliPlain(arguments, true);
        EXPECT_EQ(errorLines(real.out), QStringList{c.file + QStringLiteral(" - [ERROR] DLLError (Permission denied)")})
            << real.out.toStdString() << real.err.toStdString();
        EXPECT_EQ(errorLines(preview.out), errorLines(real.out)) << preview.out.toStdString();
        EXPECT_EQ(preview.exitCode, 1);
        EXPECT_EQ(real.exitCode, 1);
        EXPECT_EQ(TreeSnapshot(m_folder.path()), before);
    }
}

TEST_F(CliRename, FailedRenameLeavesNoFoldersOfItsOwn)
{
    const QString file = WriteTaggedMp3(path(QStringLiteral("in/a.mp3")),
                                        {QStringLiteral("Queen"), QString(300, u'x'), QStringLiteral("Innuendo"), {}});
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("out"))));
    const QMap<QString, QByteArray> before = TreeSnapshot(m_folder.path());
    const CliResult result = run({QStringLiteral("--pattern"), QStringLiteral("%ar/%al/%ti"), QStringLiteral("--move-to"),
                                  path(QStringLiteral("out")), file});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.out.startsWith(file + QStringLiteral(" - [ERROR] DLLError (File name too long)")))
        << result.out.toStdString();
    EXPECT_EQ(TreeSnapshot(m_folder.path()), before);
}
