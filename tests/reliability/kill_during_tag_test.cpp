// A tag run whose tags grow, killed with SIGKILL at random moments: every
// file must be its old version or its new one byte for byte, with its audio
// intact, and whatever temporary file the kill leaves must be ignored by
// loading and cleaned by the next rewrite.
#include "reliability/faultkit.h"
#include "support/mp3builder.h"

#include <QDir>
#include <QFile>
#include <QSet>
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

constexpr int kTrials = 60;
const QStringList kNames = {QStringLiteral("a.mp3"), QStringLiteral("b b.mp3"), QStringLiteral("ç.mp3")};

// Small old tags and enough audio that a rewrite takes a while.
QByteArray oldFile(int index)
{
    using namespace Mp3Builder;
    return Id3v2Tag({TextFrame("TIT2", QStringLiteral("Song %1").arg(index)), TextFrame("TPE1", u"Band")})
           + SilentMpegFrames(400 + 150 * index) + Id3v1Tag({.title = "Song", .track = index + 1});
}

QStringList tagArguments(const QString& folder, const QString& comment)
{
    return {QStringLiteral("tag"), QStringLiteral("--comment"), comment, QStringLiteral("--title"),
            QStringLiteral("New title ✓"), folder};
}

struct Versions {
    QList<QByteArray> oldHash;
    QList<QByteArray> newHash;
    QList<QByteArray> audio;
};

struct Tally {
    int filesOld = 0;
    int filesNew = 0;
    int trialsKilledMidway = 0;  // some files old, some new
    int trialsWithLeftovers = 0;
};

class KillDuringTag : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_options.configHome = m_root.filePath(QStringLiteral("config"));
        QDir().mkpath(m_options.configHome);
        m_comment = QString(3000, u'c');
    }

    QString freshFolder(const QString& name)
    {
        const QString folder = m_root.filePath(name);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (int i = 0; i < kNames.size(); ++i)
            EXPECT_TRUE(Mp3Builder::WriteFile(folder + u'/' + kNames[i], oldFile(i)));
        return folder;
    }

    // The old and new version of each file; the new one from a clean run.
    Versions versions(qint64& cleanRunMicroseconds)
    {
        Versions v;
        const QString folder = freshFolder(QStringLiteral("clean"));
        for (const QString& name : kNames) {
            v.oldHash.append(FileHash(folder + u'/' + name));
            v.audio.append(AudioBytes(Mp3Builder::ReadFile(folder + u'/' + name)));
        }
        const auto start = std::chrono::steady_clock::now();
        const ChildEnd end = RunCli(tagArguments(folder, m_comment), m_options);
        cleanRunMicroseconds =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(end.exitCode, 0);
        for (qsizetype i = 0; i < kNames.size(); ++i) {
            const QByteArray bytes = Mp3Builder::ReadFile(folder + u'/' + kNames[i]);
            v.newHash.append(FileHash(folder + u'/' + kNames[i]));
            EXPECT_NE(v.newHash[i], v.oldHash[i]);
            EXPECT_EQ(AudioBytes(bytes), v.audio[i]) << "a clean run changed the audio";
        }
        return v;
    }

    // Every file old or new, and nothing else in the folder but temporaries
    // of the names there.
    void checkAfterKill(const QString& folder, const Versions& v, Tally& tally, int trial)
    {
        int oldCount = 0;
        for (qsizetype i = 0; i < kNames.size(); ++i) {
            const QString path = folder + u'/' + kNames[i];
            const QByteArray hash = FileHash(path);
            ASSERT_TRUE(hash == v.oldHash[i] || hash == v.newHash[i])
                << "trial " << trial << ": " << kNames[i].toStdString() << " is neither its old nor its new version";
            EXPECT_EQ(AudioBytes(Mp3Builder::ReadFile(path)), v.audio[i]);
            oldCount += hash == v.oldHash[i] ? 1 : 0;
        }
        tally.filesOld += oldCount;
        tally.filesNew += int(kNames.size()) - oldCount;
        if (oldCount > 0 && oldCount < kNames.size())
            ++tally.trialsKilledMidway;
        bool leftovers = false;
        for (const QString& entry : FolderEntries(folder)) {
            if (kNames.contains(entry))
                continue;
            leftovers = true;
            const bool known = std::any_of(kNames.begin(), kNames.end(),
                                           [&](const QString& name) { return IsRewriteTemporary(entry, name); });
            EXPECT_TRUE(known) << "trial " << trial << ": unexpected file " << entry.toStdString();
        }
        tally.trialsWithLeftovers += leftovers ? 1 : 0;
    }

    // Loading lists only the music; a run finishes the work; a growing
    // rewrite leaves no temporary behind.
    void checkRecovery(const QString& folder, const Versions& v, int trial)
    {
        ChildOptions show = m_options;
        show.outputPath = m_root.filePath(QStringLiteral("show.out"));
        const ChildEnd listed = RunCli({QStringLiteral("show"), folder}, show);
        EXPECT_EQ(listed.exitCode, 0);
        const QStringList lines = listed.out.split(u'\n', Qt::SkipEmptyParts);
        for (const QString& line : lines)
            EXPECT_FALSE(line.contains(QStringLiteral(".lorvane-tmp-"))) << "trial " << trial;

        EXPECT_EQ(RunCli(tagArguments(folder, m_comment), m_options).exitCode, 0) << "trial " << trial;
        for (qsizetype i = 0; i < kNames.size(); ++i)
            EXPECT_EQ(FileHash(folder + u'/' + kNames[i]), v.newHash[i]) << "trial " << trial;

        if (FolderEntries(folder).size() == kNames.size())
            return;
        EXPECT_EQ(RunCli(tagArguments(folder, QString(6000, u'g')), m_options).exitCode, 0);
        const QStringList entries = FolderEntries(folder);
        EXPECT_EQ(QSet<QString>(entries.begin(), entries.end()), QSet<QString>(kNames.begin(), kNames.end()))
            << "trial " << trial << ": a growing rewrite left a temporary file";
    }

    QTemporaryDir m_root;
    ChildOptions m_options;
    QString m_comment;
};

TEST_F(KillDuringTag, EveryFileIsOldOrNewAndTheAudioIsIntact)
{
    qint64 cleanRun = 0;
    const Versions v = versions(cleanRun);
    ASSERT_GT(cleanRun, 0);

    std::mt19937 random(20240611);
    // The kill comes at a random moment up to `limit`; the limit follows the
    // runs' real length (shorter after a run that ended first), so that the
    // kills keep landing inside runs on a fast or a loaded machine alike.
    qint64 limit = cleanRun;
    Tally tally;
    int killed = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        const QString folder = freshFolder(QStringLiteral("trial"));
        const pid_t pid = StartCli(tagArguments(folder, m_comment), m_options);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<qint64>(0, limit)(random)));
        ::kill(pid, SIGKILL);
        const ChildEnd end = WaitForChild(pid, m_options);
        const bool wasKilled = end.signal == SIGKILL;
        killed += wasKilled ? 1 : 0;
        limit = wasKilled ? std::min(limit * 9 / 8, 2 * cleanRun) : std::max<qint64>(limit * 3 / 4, 1000);
        checkAfterKill(folder, v, tally, trial);
        if (HasFatalFailure())
            return;
        checkRecovery(folder, v, trial);
    }
    const int files = kTrials * int(kNames.size());
    std::cout << "[ kill ] " << kTrials << " trials (" << killed << " killed before their end, "
              << tally.trialsKilledMidway << " leaving old and new files side by side), " << files << " files checked: " << tally.filesOld
              << " old, " << tally.filesNew << " new, 0 lost; " << tally.trialsWithLeftovers
              << " trials left a temporary file, cleaned by the next rewrite\n";
    EXPECT_EQ(tally.filesOld + tally.filesNew, files);
    // The kills must land inside the runs, or the test proves nothing.
    EXPECT_GT(killed, kTrials / 4);
}

} // namespace
