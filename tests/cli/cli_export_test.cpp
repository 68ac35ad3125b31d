#include "clitree.h"
#include "support/clirunner.h"
#include "support/mp3builder.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

ino_t InodeOf(const QString& path)
{
    struct stat facts {};
    ::stat(QFile::encodeName(path).constData(), &facts);
    return facts.st_ino;
}

class CliExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_second = WriteTaggedMp3(m_folder.filePath(QStringLiteral("m/Zoë/b.mp3")),
                                  {QStringLiteral("Zoë"), QStringLiteral("Ünïcode"), {}, QStringLiteral("2")});
        m_first = WriteTaggedMp3(m_folder.filePath(QStringLiteral("m/a.mp3")),
                                 {QStringLiteral("東京事変"), QStringLiteral("林檎の唄"), {}, QStringLiteral("1")});
    }
    CliResult run(const QStringList& arguments)
    {
        return RunCli(QStringList{QStringLiteral("export")} + arguments, m_folder.filePath(QStringLiteral("config")));
    }
    QTemporaryDir m_folder;
    QString m_first, m_second;
};

const QString kPattern = QStringLiteral("%tn. %ar - %ti [%fn] in %fp");

} // namespace

TEST_F(CliExport, PrintsOneLineAFileInAddingOrder)
{
    // The second file named first on the command line comes first.
    const CliResult result = run({QStringLiteral("--pattern"), kPattern, m_second, m_folder.filePath(QStringLiteral("m"))});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString folder = m_folder.filePath(QStringLiteral("m"));
    EXPECT_EQ(result.out, QStringLiteral("2. Zoë - Ünïcode [b.mp3] in %1/Zoë\n1. 東京事変 - 林檎の唄 [a.mp3] in %1\n").arg(folder));
}

TEST_F(CliExport, WritesTheFileWithCrLf)
{
    const QString output = m_folder.filePath(QStringLiteral("list"));
    const CliResult result = run({QStringLiteral("--pattern"), QStringLiteral("%ar|%ti"), QStringLiteral("-o"), output,
                                  m_folder.filePath(QStringLiteral("m"))});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_EQ(FileBytes(output), QStringLiteral("東京事変|林檎の唄\r\nZoë|Ünïcode\r\n").toUtf8());
}

// Standard output named as the file: a pipe is written as it is, and a file
// the shell redirected it to keeps its inode (appended to, so ">>" keeps
// what was there), as with any other program.
TEST_F(CliExport, StandardOutputAsTheFileIsWrittenWhereItLeads)
{
    const QString music = m_folder.filePath(QStringLiteral("m"));
    const QByteArray list = QStringLiteral("東京事変|林檎の唄\r\nZoë|Ünïcode\r\n").toUtf8();
    const CliResult piped = run({QStringLiteral("--pattern"), QStringLiteral("%ar|%ti"), QStringLiteral("-o"),
                                 QStringLiteral("/dev/stdout"), music});
    EXPECT_EQ(piped.exitCode, 0) << piped.err.toStdString();
    EXPECT_EQ(piped.out.toUtf8(), list);

    struct Case {
        const char* redirect;
        QByteArray kept;  // of the old content
    };
    const Case cases[] = {{">", ""}, {">>", "an earlier line\r\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.redirect);
        const QString redirected = m_folder.filePath(QStringLiteral("list.txt"));
        ASSERT_TRUE(Mp3Builder::WriteFile(redirected, "an earlier line\r\n"));
        const ino_t inode = InodeOf(redirected);
        QProcess shell;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath(QStringLiteral("config")));
        shell.setProcessEnvironment(environment);
        shell.start(QStringLiteral("sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("exec \"$0\" export --pattern '%ar|%ti' -o /dev/stdout \"$1\" %1 \"$2\"")
                         .arg(QLatin1String(c.redirect)),
                     QStringLiteral(LORVANE_CLI_PATH), music, redirected});
        ASSERT_TRUE(shell.waitForFinished(60000));
        EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
        EXPECT_EQ(InodeOf(redirected), inode);
        EXPECT_EQ(FileBytes(redirected), c.kept + list);
    }
}

TEST_F(CliExport, AFileThatCannotBeWrittenAndAMissingPathGiveOne)
{
    CliResult result = run({QStringLiteral("--pattern"), QStringLiteral("%ti"), QStringLiteral("-o"),
                            m_folder.filePath(QStringLiteral("no/folder/list.txt")), m_first});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("list.txt"))) << result.err.toStdString();

    result = run({QStringLiteral("--pattern"), QStringLiteral("%ti"), m_folder.filePath(QStringLiteral("gone.mp3")),
                  m_first});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, QStringLiteral("林檎の唄\n"));
}

TEST_F(CliExport, UsageErrorsExitTwoWithOneLine)
{
    const QList<QStringList> cases = {
        {m_first},
        {QStringLiteral("--pattern"), QString(), m_first},
        {QStringLiteral("--pattern"), kPattern},
        {QStringLiteral("--pattern"), kPattern, QStringLiteral("-o")},
        {QStringLiteral("--pattern"), kPattern, QStringLiteral("-o"), QString(), m_first},
    };
    for (const QStringList& arguments : cases) {
        const CliResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_EQ(result.err.count(u'\n'), 1) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
}
