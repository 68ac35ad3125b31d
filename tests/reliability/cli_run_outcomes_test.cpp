// lorvane-cli gives every case of the shared run table the result line that
// the window's run gives it: both run the same per-file operations.

#include "reliability/faultkit.h"
#include "support/mp3builder.h"
#include "support/runcases.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace FaultKit;

namespace {

bool ReachableByTheCli(RunCases::Fault fault)
{
    // The other faults come after loading, which the command line does at
    // once: the run-layer and window tests bring those about.
    return fault != RunCases::Fault::KeyNotInList && fault != RunCases::Fault::FileReplacedByFolder;
}

QStringList ArgumentsFor(const RunCases::Case& c, const QString& root)
{
    if (c.kind == RunKind::Tag)
        return {QStringLiteral("tag"), RunCases::OldPath(root)};
    return {QStringLiteral("rename"), QStringLiteral("--pattern"), RunCases::kRenamePattern, RunCases::OldPath(root)};
}

} // namespace

TEST(CliRunOutcomes, EachCaseGivesTheLineOfTheTable)
{
    for (const RunCases::Case& c : RunCases::All()) {
        if (!ReachableByTheCli(c.fault))
            continue;
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString root = folder.filePath(QStringLiteral("music"));
        ASSERT_TRUE(RunCases::LayOut(c, root));
        ChildOptions options;
        options.configHome = folder.filePath(QStringLiteral("config"));
        options.outputPath = folder.filePath(QStringLiteral("run.out"));
        ASSERT_TRUE(QDir().mkpath(options.configHome));
        if (c.fault == RunCases::Fault::ReadOnlyForNobody) {
            // The music stays root's; user 65534 may read it, not change it.
            ASSERT_TRUE(ChownTree(options.configHome, kNobody));
            ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
            options.asNobody = true;
        }
        const QByteArray before = Mp3Builder::ReadFile(RunCases::OldPath(root));

        const ChildEnd end = RunCli(ArgumentsFor(c, root), options);
        const QStringList lines = end.out.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << end.out.toStdString();
        EXPECT_EQ(lines[0], RunCases::ExpectedLine(c, root, QString())) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Time elapsed: ")));
        EXPECT_EQ(end.exitCode, c.succeeds ? 0 : 1);
        if (!c.succeeds) {
            EXPECT_EQ(Mp3Builder::ReadFile(RunCases::OldPath(root)), before);
        }
    }
}
