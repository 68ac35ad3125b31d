// A tag run whose tags grow, killed with SIGKILL at random moments: every
// file must be its old version or its new one byte for byte, with its audio
// intact, and whatever temporary file the kill leaves must be ignored by
// loading and cleaned by the next load or rewrite. Plain files are replaced
// by a new file; hard-linked files and files of another owner are rewritten
// in place through a recovery copy, whose write the next load finishes, so
// they are checked after that load.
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

#include <sys/stat.h>
#include <unistd.h>

using namespace FaultKit;

namespace {

constexpr int kTrials = 60;

/// How the files of a trial are reached.
enum class Reach {
    Plain,       ///< the runner's own files, one link each
    HardLinked,  ///< each file has a second link in another folder
    OtherOwner,  ///< root's files the run (as user 65534) may write through their group
    OtherOwnerClosedFolder,  ///< the same in a folder the run may not write
};

bool otherOwner(Reach reach)
{
    return reach == Reach::OtherOwner || reach == Reach::OtherOwnerClosedFolder;
}

const char* nameOf(Reach reach)
{
    switch (reach) {
    case Reach::Plain:
        return "plain files";
    case Reach::HardLinked:
        return "hard-linked files";
    case Reach::OtherOwner:
        return "files of another owner";
    case Reach::OtherOwnerClosedFolder:
        return "files of another owner in a folder closed to the run";
    }
    return "";
}

struct stat statOf(const QString& path)
{
    struct stat facts {};
    ::stat(QFile::encodeName(path).constData(), &facts);
    return facts;
}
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
    int trialsFinishedByLoad = 0;  // a recovery copy was there for the load
};

class KillDuringTag : public ::testing::TestWithParam<Reach> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_options.configHome = m_root.filePath(QStringLiteral("config"));
        QDir().mkpath(m_options.configHome);
        m_comment = QString(3000, u'c');
        if (otherOwner(GetParam())) {
            // The run is user 65534: it reaches the tree and owns its settings.
            ::chmod(QFile::encodeName(m_root.path()).constData(), 0755);
            ASSERT_TRUE(ChownTree(m_options.configHome, kNobody));
            m_options.asNobody = true;
        }
    }

    QString freshFolder(const QString& name)
    {
        const QString folder = m_root.filePath(name);
        const QString links = folder + QStringLiteral("-links");
        QDir(folder).removeRecursively();
        QDir(links).removeRecursively();
        QDir().mkpath(folder);
        for (int i = 0; i < kNames.size(); ++i)
            EXPECT_TRUE(Mp3Builder::WriteFile(folder + u'/' + kNames[i], oldFile(i)));
        if (GetParam() == Reach::HardLinked) {
            QDir().mkpath(links);
            for (const QString& name : kNames)
                EXPECT_EQ(::link(QFile::encodeName(folder + u'/' + name).constData(),
                                 QFile::encodeName(links + u'/' + name).constData()),
                          0);
        }
        if (otherOwner(GetParam())) {
            // Owned by root, writable through group 65534, in a folder that
            // group may write too, or not (the recovery copies then go to
            // the program's folder).
            const mode_t folderMode = GetParam() == Reach::OtherOwner ? 0775 : 0755;
            for (const QString& entry : QStringList{folder} + kNames) {
                const QByteArray path = QFile::encodeName(entry == folder ? folder : folder + u'/' + entry);
                EXPECT_EQ(::chown(path.constData(), 0, kNobody), 0);
                EXPECT_EQ(::chmod(path.constData(), entry == folder ? folderMode : 0664), 0);
            }
        }
        return folder;
    }

    // Hard links stay one file; another owner's files stay that owner's.
    void checkSameFiles(const QString& folder, int trial)
    {
        for (const QString& name : kNames) {
            const struct stat facts = statOf(folder + u'/' + name);
            if (GetParam() == Reach::HardLinked) {
                const struct stat link = statOf(folder + QStringLiteral("-links/") + name);
                EXPECT_EQ(facts.st_ino, link.st_ino) << "trial " << trial << ": the hard link was parted";
                EXPECT_EQ(facts.st_nlink, 2u) << "trial " << trial;
            }
            if (otherOwner(GetParam())) {
                EXPECT_EQ(facts.st_uid, 0u) << "trial " << trial;
                EXPECT_EQ(facts.st_gid, kNobody) << "trial " << trial;
            }
        }
    }

    // The next load finishes a write that a kill cut short in place.
    void loadFolder(const QString& folder)
    {
        ChildOptions show = m_options;
        show.outputPath = m_root.filePath(QStringLiteral("show.out"));
        EXPECT_EQ(RunCli({QStringLiteral("show"), folder}, show).exitCode, 0);
    }

    // The old and new version of each file; the new one from a clean run.
    Versions versions(qint64& cleanRunMicroseconds)
    {
        Versions v;
        const QString folder = freshFolder(QStringLiteral("clean"));
        checkSameFiles(folder, -1);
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
        checkSameFiles(folder, -1);
        EXPECT_EQ(FolderEntries(folder).size(), kNames.size()) << "a clean run left a file behind";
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

TEST_P(KillDuringTag, EveryFileIsOldOrNewAndTheAudioIsIntact)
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
        if (GetParam() == Reach::OtherOwnerClosedFolder) {
            // Copies in the program's folder are found by the next write of
            // their file: the same run again.
            const QString copies = m_options.configHome + QStringLiteral("/lorvane/recovery");
            tally.trialsFinishedByLoad += FolderEntries(copies).isEmpty() ? 0 : 1;
            EXPECT_EQ(RunCli(tagArguments(folder, m_comment), m_options).exitCode, 0) << "trial " << trial;
            EXPECT_EQ(FolderEntries(copies), QStringList{}) << "trial " << trial << ": a recovery copy was left";
        } else if (GetParam() != Reach::Plain) {
            tally.trialsFinishedByLoad += FolderEntries(folder).size() > kNames.size() ? 1 : 0;
            loadFolder(folder);
            EXPECT_EQ(FolderEntries(folder).size(), kNames.size()) << "trial " << trial << ": the load left a leftover";
        }
        checkAfterKill(folder, v, tally, trial);
        if (HasFatalFailure())
            return;
        checkSameFiles(folder, trial);
        checkRecovery(folder, v, trial);
    }
    const int files = kTrials * int(kNames.size());
    std::cout << "[ kill ] " << nameOf(GetParam()) << ": " << kTrials << " trials (" << killed << " killed before their end, "
              << tally.trialsKilledMidway << " leaving old and new files side by side), " << files << " files checked: " << tally.filesOld
              << " old, " << tally.filesNew << " new, 0 lost; " << tally.trialsWithLeftovers
              << " trials left a temporary file, cleaned by the next rewrite";
    if (GetParam() != Reach::Plain)
        std::cout << "; " << tally.trialsFinishedByLoad << " trials left a recovery copy, settled by the next "
                  << (GetParam() == Reach::OtherOwnerClosedFolder ? "write" : "load");
    std::cout << "\n";
    EXPECT_EQ(tally.filesOld + tally.filesNew, files);
    // The kills must land inside the runs, or the test proves nothing.
    EXPECT_GT(killed, kTrials / 4);
}

INSTANTIATE_TEST_SUITE_P(Reaches, KillDuringTag,
                         ::testing::Values(Reach::Plain, Reach::HardLinked, Reach::OtherOwner,
                                           Reach::OtherOwnerClosedFolder),
                         [](const ::testing::TestParamInfo<Reach>& info) {
                             switch (info.param) {
                             case Reach::Plain:
                                 return std::string("Plain");
                             case Reach::HardLinked:
                                 return std::string("HardLinked");
                             case Reach::OtherOwner:
                                 return std::string("OtherOwner");
                             case Reach::OtherOwnerClosedFolder:
                                 return std::string("OtherOwnerClosedFolder");
                             }
                             return std::string();
                         });

} // namespace
