// A tag run and a rename run killed with SIGKILL at random moments, then
// undone from the journal they left: every file is back byte for byte and
// path for path, whatever the moment of the kill.
#include "reliability/faultkit.h"
#include "support/journaltesting.h"
#include "support/mp3builder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <thread>

using namespace FaultKit;

namespace {

constexpr int kTrials = 25;
constexpr int kFiles = 8;

QString NameOf(int index)
{
    return QStringLiteral("in/%1/song %2.mp3").arg(index % 3).arg(index);
}

// Tight old tags, so that every new tag grows and replaces its file whole.
QByteArray OldFile(int index)
{
    using namespace Mp3Builder;
    return Id3v2Tag({TextFrame("TIT2", QStringLiteral("Song %1").arg(index)), TextFrame("TPE1", u"Band"),
                     TextFrame("TALB", QStringLiteral("Album %1").arg(index % 2))})
           + SilentMpegFrames(300 + 40 * index) + Id3v1Tag({.title = "Song", .track = index + 1});
}

/// The music files and folders below `root`: the temporary files a killed
/// rewrite leaves behind are the next rewrite's to clean, not the undo's.
FileTree MusicOf(const QString& root)
{
    FileTree tree = TreeOf(root);
    for (auto it = tree.begin(); it != tree.end();) {
        const QString name = it.key().mid(it.key().lastIndexOf(u'/') + 1);
        if (name.contains(QStringLiteral(".lorvane-tmp-")))
            it = tree.erase(it);
        else
            ++it;
    }
    return tree;
}

struct RunKind {
    const char* name;
    QStringList (*arguments)(const QString& root);
};

QStringList TagArguments(const QString& root)
{
    return {QStringLiteral("tag"), QStringLiteral("--comment"), QString(3000, u'c'), root + QStringLiteral("/in")};
}

QStringList RenameArguments(const QString& root)
{
    return {QStringLiteral("rename"), QStringLiteral("--pattern"), QStringLiteral("%al/%ar - %ti"),
            QStringLiteral("--move-to"), root + QStringLiteral("/sorted"), QStringLiteral("--delete-empty-folders"),
            root + QStringLiteral("/in")};
}

class UndoAfterKill : public ::testing::TestWithParam<RunKind> {};

} // namespace

TEST_P(UndoAfterKill, EveryFileComesBackAsItWas)
{
    QTemporaryDir config;
    ChildOptions options;
    options.configHome = config.path();

    std::mt19937 random(20261213);
    qint64 cleanRun = 0;
    qint64 limit = 0;
    int killed = 0;
    for (int trial = -1; trial < kTrials; ++trial) {
        TemporaryJournal journal;
        QTemporaryDir folder;
        for (int i = 0; i < kFiles; ++i) {
            QDir().mkpath(QFileInfo(folder.filePath(NameOf(i))).path());
            ASSERT_TRUE(Mp3Builder::WriteFile(folder.filePath(NameOf(i)), OldFile(i)));
        }
        const FileTree before = MusicOf(folder.path());
        const QStringList arguments = GetParam().arguments(folder.path());
        if (trial < 0) {
            // A whole run first: how long one takes bounds the moments of the kills.
            const auto start = std::chrono::steady_clock::now();
            ASSERT_EQ(FaultKit::RunCli(arguments, options).exitCode, 0);
            cleanRun = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
                           .count();
            limit = cleanRun;
        } else {
            const pid_t pid = StartCli(arguments, options);
            ASSERT_GT(pid, 0);
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<qint64>(0, limit)(random)));
            ::kill(pid, SIGKILL);
            const bool wasKilled = WaitForChild(pid, options).signal == SIGKILL;
            killed += wasKilled ? 1 : 0;
            // The moments follow the runs' real length, so that the kills
            // keep landing inside them on a fast or a loaded machine alike.
            limit = wasKilled ? std::min(limit * 9 / 8, 2 * cleanRun) : std::max<qint64>(limit * 3 / 4, 1000);
        }

        // A run killed before its journal named any file changed none.
        ChildOptions undo = options;
        undo.outputPath = config.filePath(QStringLiteral("undo.out"));
        const ChildEnd undone = FaultKit::RunCli({QStringLiteral("undo")}, undo);
        EXPECT_TRUE(undone.exitCode == 0 || (undone.exitCode == 1 && undone.out.isEmpty()))
            << "trial " << trial << ": " << undone.out.toStdString();
        EXPECT_EQ(MusicOf(folder.path()), before) << "trial " << trial;
        if (HasFailure())
            return;
    }
    std::cout << "[ undo ] " << GetParam().name << ": " << kTrials << " trials, " << killed
              << " killed before their end, every file back as it was\n";
    EXPECT_GT(killed, kTrials / 4) << "the kills must land inside the runs";
}

INSTANTIATE_TEST_SUITE_P(Runs, UndoAfterKill,
                         ::testing::Values(RunKind{"tag", TagArguments}, RunKind{"rename", RenameArguments}),
                         [](const ::testing::TestParamInfo<RunKind>& info) {
                             return std::string(info.param.name);
                         });
