#include "core/errors/errortext.h"
#include "core/patterns/folders.h"
#include "renametestfiles.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace RenameTest;

namespace {

class Folders : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const QString& name) const { return m_dir.path() + u'/' + name; }
    bool isFolder(const QString& name) const { return QFileInfo(path(name)).isDir(); }

    QTemporaryDir m_dir;
};

/// Points the home folder elsewhere for one test.
class HomeFolder {
public:
    explicit HomeFolder(const QString& home) : m_saved(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(home)); }
    ~HomeFolder() { qputenv("HOME", m_saved); }

private:
    QByteArray m_saved;
};

} // namespace

TEST_F(Folders, CreatesEveryMissingLevel)
{
    ASSERT_TRUE(CreateFolders(path("Queen/Innuendo/Disc 1/")).ok());
    EXPECT_TRUE(isFolder("Queen/Innuendo/Disc 1"));
    // Existing levels are passed over.
    ASSERT_TRUE(CreateFolders(path("Queen/Innuendo/Disc 2/")).ok());
    EXPECT_EQ(Entries(path("Queen/Innuendo")), (QStringList{"Disc 1", "Disc 2"}));
}

TEST_F(Folders, LevelHeldByAFileFails)
{
    ASSERT_TRUE(WriteBytes(path("Queen"), "a file"));
    EXPECT_EQ(ErrorText(CreateFolders(path("Queen/Innuendo/"))), QStringLiteral("DLLError (File exists)"));
    EXPECT_EQ(ReadBytes(path("Queen")), "a file");
}

TEST_F(Folders, FolderSpelledInAnotherCaseIsAnotherFolderWhereCaseIsKept)
{
    // Only a file system that ignores letter case reaches "queen" as "Queen";
    // here the two are different folders and the existing one stays as it is.
    ASSERT_TRUE(WriteBytes(path("queen/old.mp3"), "x"));
    ASSERT_TRUE(CreateFolders(path("Queen/")).ok());
    EXPECT_EQ(Entries(m_dir.path()), (QStringList{"Queen", "queen"}));
    EXPECT_EQ(Entries(path("queen")), QStringList{"old.mp3"});
}

TEST_F(Folders, FolderThatMayNotBeWrittenFails)
{
    ASSERT_TRUE(QDir().mkpath(path("locked")));
    GiveToNobody(m_dir.path());
    ASSERT_EQ(::chmod(QFile::encodeName(path("locked")).constData(), 0555), 0);
    const QString wanted = path("locked/Queen/Innuendo/");
    EXPECT_EQ(RunAsNobody([&] { return ErrorText(CreateFolders(wanted)); }),
              QStringLiteral("DLLError (Permission denied)"));
    EXPECT_TRUE(Entries(path("locked")).isEmpty());
}

TEST_F(Folders, EmptiedFoldersAreDeletedUpToTheFirstThatHoldsSomething)
{
    ASSERT_TRUE(WriteBytes(path("keep/.hidden"), "x"));
    ASSERT_TRUE(QDir().mkpath(path("keep/A/B")));
    ASSERT_TRUE(DeleteEmptyFolders(path("keep/A/B/moved.mp3")).ok());
    EXPECT_FALSE(isFolder("keep/A"));
    EXPECT_EQ(Entries(path("keep")), QStringList{".hidden"});
}

TEST_F(Folders, FolderHoldingASubfolderStaysAndSoDoesEverythingAbove)
{
    ASSERT_TRUE(QDir().mkpath(path("A/B/C")));
    ASSERT_TRUE(WriteBytes(path("A/B/other.mp3"), "x"));
    ASSERT_TRUE(QDir().mkpath(path("A/B/C/D")));
    ASSERT_TRUE(DeleteEmptyFolders(path("A/B/C/D/moved.mp3")).ok());
    EXPECT_FALSE(isFolder("A/B/C"));
    EXPECT_TRUE(isFolder("A/B"));
}

TEST_F(Folders, FolderAlreadyGoneIsPassedOver)
{
    ASSERT_TRUE(QDir().mkpath(path("keep/A")));
    ASSERT_TRUE(WriteBytes(path("keep/x.mp3"), "x"));
    ASSERT_TRUE(DeleteEmptyFolders(path("keep/A/gone/moved.mp3")).ok());
    EXPECT_FALSE(isFolder("keep/A"));
    EXPECT_TRUE(isFolder("keep"));
}

TEST_F(Folders, HomeFolderIsNeverDeleted)
{
    ASSERT_TRUE(QDir().mkpath(path("home/A/B")));
    const HomeFolder home(path("home"));
    ASSERT_TRUE(DeleteEmptyFolders(path("home/A/B/moved.mp3")).ok());
    EXPECT_FALSE(isFolder("home/A"));
    EXPECT_TRUE(isFolder("home"));
    EXPECT_EQ(Entries(m_dir.path()), QStringList{"home"});
}

TEST_F(Folders, EmptyFolderThatMayNotBeDeletedFails)
{
    ASSERT_TRUE(QDir().mkpath(path("locked/A")));
    GiveToNobody(m_dir.path());
    ASSERT_EQ(::chmod(QFile::encodeName(path("locked")).constData(), 0555), 0);
    const QString oldPath = path("locked/A/moved.mp3");
    EXPECT_EQ(RunAsNobody([&] { return ErrorText(DeleteEmptyFolders(oldPath)); }),
              QStringLiteral("DLLError (Permission denied)"));
    EXPECT_TRUE(isFolder("locked/A"));
}

TEST(MountPoints, AreTheTopsOfFileSystems)
{
    QTemporaryDir dir;
    EXPECT_TRUE(IsMountPoint(QStringLiteral("/")));
    EXPECT_FALSE(IsMountPoint(dir.path()));
    struct stat shm {}, root {};
    if (::stat("/dev/shm", &shm) == 0 && ::stat("/dev", &root) == 0 && shm.st_dev != root.st_dev) {
        EXPECT_TRUE(IsMountPoint(QStringLiteral("/dev/shm/")));
    }
}

TEST(MountPoints, DeletionStopsBelowTheMountPoint)
{
    struct stat shm {}, dev {};
    if (::stat("/dev/shm", &shm) != 0 || ::stat("/dev", &dev) != 0 || shm.st_dev == dev.st_dev)
        GTEST_SKIP() << "/dev/shm is missing or not a file system of its own";
    QTemporaryDir dir(QStringLiteral("/dev/shm/lorvane-test-XXXXXX"));
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/A/B")));
    // Everything below /dev/shm that the walk reaches is empty; /dev/shm
    // itself is the limit and stays, without a failure.
    EXPECT_TRUE(DeleteEmptyFolders(dir.path() + QStringLiteral("/A/B/moved.mp3")).ok());
    EXPECT_FALSE(QFileInfo::exists(dir.path()));
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/shm")).isDir());
}
