// Runs killed at the one moment where a file is neither old nor new: a tag
// that fits, between its ID3v2 region and its ID3v1 region, and a move to
// another file system, after its copy is in place and before the source is
// removed. strace kills the program as it enters the system call. Whatever
// comes next (an undo, another run, a load) finds every file whole, and an
// undo brings back every byte.
#include "reliability/faultkit.h"
#include "support/mp3builder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace FaultKit;

namespace {

QByteArray song(const char* title)
{
    using namespace Mp3Builder;
    return Id3v2Tag({TextFrame("TIT2", QString::fromLatin1(title))}, {.padding = 500}) + SilentMpegFrames(30)
           + Id3v1Tag({.title = title});
}

class KillBetweenWrites : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
        m_environment.insert(QStringLiteral("XDG_STATE_HOME"), m_root.filePath(QStringLiteral("state")));
    }

    struct Run {
        int exitCode = -1;
        QString out;
    };

    Run run(const QStringList& arguments, const QStringList& killAt = {})
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        if (killAt.isEmpty())
            process.start(QStringLiteral(LORVANE_CLI_PATH), arguments);
        else
            process.start(QStringLiteral("strace"),
                          QStringList{QStringLiteral("-f"), QStringLiteral("-o"), QStringLiteral("/dev/null")} + killAt
                              + QStringList{QStringLiteral(LORVANE_CLI_PATH)} + arguments);
        process.waitForFinished(60000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput())};
    }

    /// strace's words for: kill the program as it enters the `nth` call of
    /// `calls` (only those that touch `path`, when given).
    static QStringList killAtCall(const QString& calls, int nth, const QString& path = {})
    {
        QStringList words{QStringLiteral("-e"), QStringLiteral("trace=") + calls, QStringLiteral("-e"),
                          QStringLiteral("inject=%1:signal=KILL:when=%2").arg(calls).arg(nth)};
        if (!path.isEmpty())
            words += QStringList{QStringLiteral("-P"), path};
        return words;
    }

    QTemporaryDir m_root;
    QProcessEnvironment m_environment;
};

TEST_F(KillBetweenWrites, ATornTagIsMadeWholeAndUndoBringsBackEveryByte)
{
    // The tag fits its room: the writer writes the ID3v2 region, then the
    // ID3v1 region, and is killed at the second. The undo run is killed the
    // same way in the second case, and the run is undone again after it.
    struct Case {
        const char* name;
        bool killTheUndo;
    };
    for (const Case& c : {Case{"a tag run killed", false}, Case{"its undo run killed", true}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("song.mp3"));
        ASSERT_TRUE(Mp3Builder::WriteFile(path, song("Old")));
        const QStringList tag = {QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("New"), path};
        // What the killed run had found, and what it was writing.
        QByteArray before = song("Old");
        if (c.killTheUndo) {
            ASSERT_EQ(run(tag).exitCode, 0);
            before = Mp3Builder::ReadFile(path);
            EXPECT_NE(run({QStringLiteral("undo")}, killAtCall(QStringLiteral("pwrite64"), 2, path)).exitCode, 0);
        } else {
            EXPECT_NE(run(tag, killAtCall(QStringLiteral("pwrite64"), 2, path)).exitCode, 0);
        }
        const QByteArray torn = Mp3Builder::ReadFile(path);
        ASSERT_EQ(torn.size(), before.size());
        ASSERT_NE(torn.first(600), before.first(600)) << "the kill came before the first write";
        ASSERT_EQ(torn.last(128), before.last(128)) << "the kill came after the second write";

        // Undo the tag run (again, when its undo was the one killed).
        const Run undone = run({QStringLiteral("undo"), QStringLiteral("1")});
        EXPECT_EQ(undone.exitCode, 0) << undone.out.toStdString();
        EXPECT_EQ(Mp3Builder::ReadFile(path), song("Old"));
        QDir(m_root.filePath(QStringLiteral("state"))).removeRecursively();
    }
}

TEST_F(KillBetweenWrites, ATornTagIsMadeWholeBeforeTheNextRunStarts)
{
    QTemporaryDir folder;
    const QString torn = folder.filePath(QStringLiteral("torn.mp3"));
    const QString other = folder.filePath(QStringLiteral("other.mp3"));
    ASSERT_TRUE(Mp3Builder::WriteFile(torn, song("Old")));
    ASSERT_TRUE(Mp3Builder::WriteFile(other, song("Other")));
    EXPECT_NE(run({QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("New"), torn},
                  killAtCall(QStringLiteral("pwrite64"), 2, torn))
                  .exitCode,
              0);
    ASSERT_NE(Mp3Builder::ReadFile(torn), song("Old"));

    ASSERT_EQ(run({QStringLiteral("tag"), QStringLiteral("--album"), QStringLiteral("A"), other}).exitCode, 0);
    EXPECT_EQ(Mp3Builder::ReadFile(torn), song("Old")) << "the torn file was not brought back before the run";
}

TEST_F(KillBetweenWrites, AMoveToAnotherFileSystemCutShortIsEndedByAnUndoOrALoad)
{
    // The copy is in place on the other file system; the kill comes as the
    // source is about to go. An undo ends with the file at its old path only;
    // a load of the folders instead completes the move.
    for (const bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "undo" : "load");
        QTemporaryDir folder;
        QTemporaryDir otherFileSystem(QStringLiteral("/dev/shm/lorvane-kill-XXXXXX"));
        ASSERT_TRUE(otherFileSystem.isValid());
        const QString source = folder.filePath(QStringLiteral("song.mp3"));
        ASSERT_TRUE(Mp3Builder::WriteFile(source, song("Moved")));
        const QString target = otherFileSystem.filePath(QStringLiteral("Album/Moved.mp3"));
        const Run killed = run({QStringLiteral("rename"), QStringLiteral("--pattern"), QStringLiteral("Album/%ti"),
                                QStringLiteral("--move-to"), otherFileSystem.path(), source},
                               killAtCall(QStringLiteral("unlink,unlinkat"), 1, source));
        EXPECT_NE(killed.exitCode, 0);
        ASSERT_TRUE(QFile::exists(source) && QFile::exists(target)) << "the kill missed its moment";

        if (undo) {
            const Run undone = run({QStringLiteral("undo")});
            EXPECT_EQ(undone.exitCode, 0) << undone.out.toStdString();
            EXPECT_EQ(Mp3Builder::ReadFile(source), song("Moved"));
            EXPECT_FALSE(QFile::exists(target));
            EXPECT_FALSE(QFile::exists(otherFileSystem.filePath(QStringLiteral("Album"))))
                << "the folder the run made stays";
        } else {
            EXPECT_EQ(run({QStringLiteral("show"), folder.path(), otherFileSystem.path()}).exitCode, 0);
            EXPECT_FALSE(QFile::exists(source));
            EXPECT_EQ(Mp3Builder::ReadFile(target), song("Moved"));
        }
        QDir(m_root.filePath(QStringLiteral("state"))).removeRecursively();
    }
}

} // namespace
