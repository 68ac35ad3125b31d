#include "clitree.h"
#include "support/clirunner.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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
