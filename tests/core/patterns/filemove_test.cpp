/*
 * Tests moving a file or folder to a new name without ever replacing an entry that is already
 * there. Each test starts from a fresh temporary folder holding a.mp3 with known bytes. The
 * parameterized tests run RenameNoReplace once for each of its three methods, while the others
 * call MoveFileNoReplace and RenameCaseOnly. A second fixture adds a folder on /dev/shm for moves
 * between file systems, and the permission tests run the move as an unprivileged user so that
 * folder modes take effect.
 */
#include "core/errors/errortext.h"
#include "core/patterns/filemove.h"
#include "renametestfiles.h"

#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace RenameTest;

namespace {

struct stat StatOf(const QString& path)
{
    // lstat describes a symbolic link itself rather than its target, and a failed call leaves the
    // struct zeroed.
    struct stat facts {};
    ::lstat(QFile::encodeName(path).constData(), &facts);
    return facts;
}

class FileMove : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(WriteBytes(path("a.mp3"), "first file"));
    }
    QString path(const QString& name) const { return m_dir.path() + u'/' + name; }

    QTemporaryDir m_dir;
};

// Runs each TEST_P once for each NoReplaceMethod listed in the instantiation below.
class FileMoveByMethod : public FileMove, public ::testing::WithParamInterface<NoReplaceMethod> {};

} // namespace

TEST_P(FileMoveByMethod, MovesToAFreeName)
{
    ASSERT_TRUE(RenameNoReplace(path("a.mp3"), path("b.mp3"), GetParam()).ok());
    EXPECT_FALSE(Exists(path("a.mp3")));
    EXPECT_EQ(ReadBytes(path("b.mp3")), "first file");
}

TEST_P(FileMoveByMethod, NeverReplacesAnExistingFile)
{
    ASSERT_TRUE(WriteBytes(path("b.mp3"), "second file"));
    const FileError error = RenameNoReplace(path("a.mp3"), path("b.mp3"), GetParam());
    // Every method must refuse with EEXIST, keep both files and their bytes, and leave no other
    // entry behind; ErrorText puts the system's message in parentheses.
    EXPECT_EQ(error.systemCode, EEXIST);
    EXPECT_EQ(ErrorText(error), QStringLiteral("DLLError (File exists)"));
    EXPECT_EQ(ReadBytes(path("a.mp3")), "first file");
    EXPECT_EQ(ReadBytes(path("b.mp3")), "second file");
    EXPECT_EQ(Entries(m_dir.path()), (QStringList{"a.mp3", "b.mp3"}));
}

TEST_P(FileMoveByMethod, MovesAFolder)
{
    ASSERT_TRUE(WriteBytes(path("folder/x.mp3"), "x"));
    ASSERT_TRUE(RenameNoReplace(path("folder"), path("Folder"), GetParam()).ok());
    EXPECT_EQ(ReadBytes(path("Folder/x.mp3")), "x");
    EXPECT_FALSE(Exists(path("folder")));
}

INSTANTIATE_TEST_SUITE_P(EveryFallback, FileMoveByMethod,
                         ::testing::Values(NoReplaceMethod::RenameNoReplace, NoReplaceMethod::LinkUnlink,
                                           NoReplaceMethod::CheckThenRename));

TEST_F(FileMove, TargetEqualToTheCurrentPathLeavesTheFileUntouched)
{
    // The inode and the change time are compared; a link, an unlink or a write updates the change
    // time, so equal values show the file was left untouched.
    const struct stat before = StatOf(path("a.mp3"));
    ASSERT_TRUE(MoveFileNoReplace(path("a.mp3"), path("a.mp3")).ok());
    const struct stat after = StatOf(path("a.mp3"));
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    EXPECT_EQ(ReadBytes(path("a.mp3")), "first file");
}

TEST_F(FileMove, ExistingTargetIsRefusedAndBothFilesStay)
{
    ASSERT_TRUE(WriteBytes(path("b.mp3"), "second file"));
    EXPECT_EQ(MoveFileNoReplace(path("a.mp3"), path("b.mp3")).systemCode, EEXIST);
    EXPECT_EQ(ReadBytes(path("a.mp3")), "first file");
    EXPECT_EQ(ReadBytes(path("b.mp3")), "second file");
}

TEST_F(FileMove, MissingSourceGivesTheSystemsText)
{
    const FileError error = MoveFileNoReplace(path("gone.mp3"), path("b.mp3"));
    EXPECT_EQ(ErrorText(error), QStringLiteral("DLLError (No such file or directory)"));
    // When the file is missing, a target equal to the source still reports the missing file
    // instead of succeeding as it does for an existing file.
    EXPECT_EQ(ErrorText(MoveFileNoReplace(path("gone.mp3"), path("gone.mp3"))),
              QStringLiteral("DLLError (No such file or directory)"));
}

TEST_F(FileMove, LetterCaseOnlyChangeRenamesTheFile)
{
    ASSERT_TRUE(MoveFileNoReplace(path("a.mp3"), path("A.mp3")).ok());
    EXPECT_EQ(Entries(m_dir.path()), QStringList{"A.mp3"});
    EXPECT_EQ(ReadBytes(path("A.mp3")), "first file");
}

TEST_F(FileMove, SecondLinkDifferingOnlyInCaseIsNotReplaced)
{
    // On a file system that keeps letter case, a second name of the same file
    // is another entry: the move must refuse it and keep both names.
    ASSERT_EQ(::link(QFile::encodeName(path("a.mp3")).constData(), QFile::encodeName(path("A.mp3")).constData()), 0);
    // POSIX rename does nothing and succeeds when both names are links to the same file, so the
    // move has to detect the existing A.mp3 itself; it answers EEXIST and both names stay.
    EXPECT_EQ(MoveFileNoReplace(path("a.mp3"), path("A.mp3")).systemCode, EEXIST);
    EXPECT_EQ(Entries(m_dir.path()), (QStringList{"A.mp3", "a.mp3"}));
    EXPECT_EQ(RenameCaseOnly(path("a.mp3"), path("A.mp3")).systemCode, EEXIST);
    EXPECT_EQ(Entries(m_dir.path()), (QStringList{"A.mp3", "a.mp3"}));
}

TEST_F(FileMove, CaseOnlyRenameGoesThroughATemporaryName)
{
    ASSERT_TRUE(RenameCaseOnly(path("a.mp3"), path("A.mp3")).ok());
    EXPECT_EQ(Entries(m_dir.path()), QStringList{"A.mp3"});
}

namespace {

/// A folder on /dev/shm when that is another file system than the temporary
/// folder; empty otherwise.
bool OtherFileSystemAvailable(const QString& here)
{
    // The paths are on different file systems when their st_dev values differ; both must stat
    // successfully, and /dev/shm must be a folder.
    struct stat shm {}, local {};
    return ::stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode)
        && ::stat(QFile::encodeName(here).constData(), &local) == 0 && shm.st_dev != local.st_dev;
}

} // namespace

class FileMoveAcrossFileSystems : public FileMove {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so a.mp3 exists; GTEST_SKIP then ends SetUp, and the test body
        // is skipped.
        FileMove::SetUp();
        if (!OtherFileSystemAvailable(m_dir.path()))
            GTEST_SKIP() << "/dev/shm is missing or on the same file system as the temporary folder";
        // Made only after the check, hence the pointer; QTemporaryDir replaces XXXXXX with a
        // unique part and removes the folder along with the fixture.
        m_other = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/lorvane-test-XXXXXX"));
        ASSERT_TRUE(m_other->isValid());
    }
    QString there(const QString& name) const { return m_other->path() + u'/' + name; }

    std::unique_ptr<QTemporaryDir> m_other;
};

TEST_F(FileMoveAcrossFileSystems, CopiesKeepsModeAndTimeAndRemovesTheSource)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path("a.mp3")).constData(), 0640), 0);
    // utimensat takes the access time first and the modification time second, so the copy must
    // carry the modification time 1200000000.
    const struct timespec times[2] = {{1000000000, 0}, {1200000000, 500}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path("a.mp3")).constData(), times, 0), 0);

    ASSERT_TRUE(MoveFileNoReplace(path("a.mp3"), there("moved.mp3")).ok());
    EXPECT_FALSE(Exists(path("a.mp3")));
    EXPECT_EQ(ReadBytes(there("moved.mp3")), "first file");
    const struct stat facts = StatOf(there("moved.mp3"));
    // The mask keeps the permission bits and drops the file-type bits.
    EXPECT_EQ(facts.st_mode & 07777, 0640u);
    EXPECT_EQ(facts.st_mtim.tv_sec, 1200000000);
    // Only the moved file is in the target folder, so the move left no other entry behind.
    EXPECT_EQ(Entries(m_other->path()), QStringList{"moved.mp3"});
}

TEST_F(FileMoveAcrossFileSystems, ExistingTargetIsRefusedWithoutLeftovers)
{
    ASSERT_TRUE(WriteBytes(there("b.mp3"), "second file"));
    // The source keeps its bytes, and the target folder holds only the old b.mp3.
    EXPECT_EQ(MoveFileNoReplace(path("a.mp3"), there("b.mp3")).systemCode, EEXIST);
    EXPECT_EQ(ReadBytes(path("a.mp3")), "first file");
    EXPECT_EQ(ReadBytes(there("b.mp3")), "second file");
    EXPECT_EQ(Entries(m_other->path()), QStringList{"b.mp3"});
}

TEST_F(FileMoveAcrossFileSystems, SourceThatCannotBeRemovedKeepsTheFileInOnePlace)
{
    // The unprivileged user may read the file but not take it out of its
    // folder: the copy must go again and the file stay where it was.
    ASSERT_TRUE(WriteBytes(path("locked/a.mp3"), "locked file"));
    GiveToNobody(m_dir.path());
    GiveToNobody(m_other->path());
    // Mode 0555 lets the folder be read but lets no entry be removed from it.
    ASSERT_EQ(::chmod(QFile::encodeName(path("locked")).constData(), 0555), 0);

    const QString from = path("locked/a.mp3");
    const QString to = there("moved.mp3");
    // The move runs as an unprivileged user, since a privileged one is not held back by folder
    // modes; the lambda captures by reference and returns the error text.
    const QString answer = RunAsNobody([&] { return ErrorText(MoveFileNoReplace(from, to)); });
    EXPECT_EQ(answer, QStringLiteral("DLLError (Permission denied)"));
    EXPECT_EQ(ReadBytes(from), "locked file");
    // No copy is left on the other file system, and the source still holds its bytes.
    EXPECT_TRUE(Entries(m_other->path()).isEmpty());
}

TEST_F(FileMove, FolderThatMayNotBeWrittenRefusesTheMove)
{
    ASSERT_TRUE(WriteBytes(path("locked/a.mp3"), "locked file"));
    GiveToNobody(m_dir.path());
    // Taking an entry out of a folder needs write permission on that folder, so the move is
    // refused with the system's text and nothing appears at the target.
    ASSERT_EQ(::chmod(QFile::encodeName(path("locked")).constData(), 0555), 0);

    const QString from = path("locked/a.mp3");
    const QString to = path("free.mp3");
    const QString answer = RunAsNobody([&] { return ErrorText(MoveFileNoReplace(from, to)); });
    EXPECT_EQ(answer, QStringLiteral("DLLError (Permission denied)"));
    EXPECT_EQ(ReadBytes(from), "locked file");
    EXPECT_FALSE(Exists(to));
}
