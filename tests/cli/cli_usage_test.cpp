#include "support/clirunner.h"

#include <gtest/gtest.h>

TEST(CliUsage, HelpAndVersionSucceed)
{
    const CliResult help = RunCli({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: lorvane-cli"))) << help.out.toStdString();

    const CliResult version = RunCli({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("lorvane-cli "))) << version.out.toStdString();
}

TEST(CliUsage, UsageErrorsPrintOneLineAndExitTwo)
{
    const QList<QStringList> cases = {
        {},
        {QStringLiteral("no-such-command")},
        {QStringLiteral("--no-such-option")},
    };
    for (const QStringList& arguments : cases) {
        const CliResult result = RunCli(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_EQ(result.err.count(u'\n'), 1) << result.err.toStdString();
    }
}
