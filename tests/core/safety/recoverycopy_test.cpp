// A write in place keeps its new content in a recovery copy beside the file
// until the file holds it. A copy that a run cut short after it was complete
// is finished by the next load of the folder or write of the file; one cut
// short before is removed and the file stays as it was; one that a running
// write holds makes another write of the file wait its turn (an error).
#include "core/filelist/folderlisting.h"
#include "core/safety/recoverycopy.h"
#include "core/safety/writegroup.h"
#include "core/tags/filewriting.h"

#include "support/mp3builder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kOld = QByteArray(3000, 'a') + QByteArray(3000, 'b');

enum class Finisher { LoadOfTheFolder, WriteOfTheFile, WriteInARun };

class RecoveryFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.filePath(QStringLiteral("music"));
        ASSERT_TRUE(QDir().mkpath(m_folder) && QDir().mkpath(m_dir.filePath(QStringLiteral("links"))));
        m_path = m_folder + QStringLiteral("/song.mp3");
        ASSERT_TRUE(Mp3Builder::WriteFile(m_path, kOld));
        // A second link: the file must be written in place.
        ASSERT_EQ(::link(QFile::encodeName(m_path).constData(),
                         QFile::encodeName(m_dir.filePath(QStringLiteral("links/song.mp3"))).constData()),
                  0);
        struct stat facts {};
        ASSERT_EQ(::stat(QFile::encodeName(m_path).constData(), &facts), 0);
        m_copy = m_folder + QStringLiteral("/.lorvane-recover-%1-%2")
                                .arg(quint64(facts.st_dev), 0, 16)
                                .arg(quint64(facts.st_ino), 0, 16);
    }

    /// Leaves a complete copy whose write was cut short: the file is given
    /// read-only, so the copy is made and complete and the rewrite in place
    /// then fails, as a run killed at that moment leaves it.
    void leaveCompleteCopy()
    {
        const int readOnly = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(readOnly, 0);
        struct stat facts {};
        ASSERT_EQ(::fstat(readOnly, &facts), 0);
        EXPECT_FALSE(
            RewriteThroughRecovery(readOnly, facts, QFile::encodeName(m_path), "HEAD", 1000, 6000, "TAIL").ok());
        ::close(readOnly);
        ASSERT_TRUE(QFile::exists(m_copy));
        ASSERT_EQ(Mp3Builder::ReadFile(m_path), kOld);
    }

    void openForWriting()
    {
        WritableFile file;
        ASSERT_TRUE(file.open(m_path).ok());
    }

    QStringList entries() const { return QDir(m_folder).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
    QString m_folder;
    QString m_path;
    QString m_copy;
};

class RecoveryCopy : public RecoveryFolder, public ::testing::WithParamInterface<Finisher> {
protected:
    void finish()
    {
        if (GetParam() == Finisher::LoadOfTheFolder) {
            FolderListing listing;
            ASSERT_TRUE(ListFolder(m_folder, listing));
            EXPECT_EQ(listing.files, QStringList{QStringLiteral("song.mp3")});
        } else if (GetParam() == Finisher::WriteInARun) {
            // A run looks for copies once per folder, at its first write there.
            WriteGroup run;
            WriteGroup::Scope joined(run);
            openForWriting();
        } else {
            openForWriting();
        }
    }
};

TEST_P(RecoveryCopy, ACompleteCopyFinishesTheWrite)
{
    leaveCompleteCopy();
    finish();
    const QByteArray expected = "HEAD" + kOld.mid(1000) + "TAIL";
    EXPECT_EQ(Mp3Builder::ReadFile(m_path), expected);
    EXPECT_EQ(Mp3Builder::ReadFile(m_dir.filePath(QStringLiteral("links/song.mp3"))), expected);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("song.mp3")});
}

TEST_P(RecoveryCopy, ACopyCutShortIsRemovedAndTheFileStays)
{
    // The new content without its completion marker.
    ASSERT_TRUE(Mp3Builder::WriteFile(m_copy, "HEAD" + kOld.mid(1000, 2000)));
    finish();
    EXPECT_EQ(Mp3Builder::ReadFile(m_path), kOld);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("song.mp3")});
}

TEST_P(RecoveryCopy, ACopyOfTheFirstFormatIsStillFinished)
{
    // Made before copies carried a CRC-32: the trailer ends in five numbers
    // and the first marker.
    leaveCompleteCopy();
    const QByteArray copy = Mp3Builder::ReadFile(m_copy);
    const qsizetype crcAndMarker = 8 + 16;
    ASSERT_TRUE(Mp3Builder::WriteFile(m_copy, copy.chopped(crcAndMarker) + "lorvane-recover!"));
    finish();
    EXPECT_EQ(Mp3Builder::ReadFile(m_path), "HEAD" + kOld.mid(1000) + "TAIL");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("song.mp3")});
}

TEST_P(RecoveryCopy, ACopyWhoseContentChangedIsRemovedAndTheFileStays)
{
    leaveCompleteCopy();
    QByteArray copy = Mp3Builder::ReadFile(m_copy);
    copy[2000] = char(copy[2000] ^ 0x20);
    ASSERT_TRUE(Mp3Builder::WriteFile(m_copy, copy));
    finish();
    EXPECT_EQ(Mp3Builder::ReadFile(m_path), kOld);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("song.mp3")});
}

TEST_P(RecoveryCopy, ACopyOthersMayWriteIsNeitherUsedNorRemoved)
{
    leaveCompleteCopy();
    const QByteArray copy = Mp3Builder::ReadFile(m_copy);
    ASSERT_EQ(::chmod(QFile::encodeName(m_copy).constData(), 0664), 0);
    if (GetParam() == Finisher::LoadOfTheFolder) {
        FolderListing listing;
        ASSERT_TRUE(ListFolder(m_folder, listing));
        EXPECT_EQ(listing.foreignRecoveryCopies, QStringList{QFileInfo(m_copy).fileName()});
    } else {
        WriteGroup run;
        std::optional<WriteGroup::Scope> joined;
        if (GetParam() == Finisher::WriteInARun)
            joined.emplace(run);
        WritableFile file;
        const FileError error = file.open(m_path);
        EXPECT_EQ(error.kind, FileError::Kind::Refusal);
        EXPECT_EQ(error.description, QStringLiteral("A recovery copy made by another user waits for this file"));
    }
    EXPECT_EQ(Mp3Builder::ReadFile(m_path), kOld);
    EXPECT_EQ(Mp3Builder::ReadFile(m_copy), copy);
}

INSTANTIATE_TEST_SUITE_P(Finishers, RecoveryCopy,
                         ::testing::Values(Finisher::LoadOfTheFolder, Finisher::WriteOfTheFile,
                                           Finisher::WriteInARun));

TEST_F(RecoveryFolder, ACopyTheRunLeftAfterItsFirstWriteThereIsFinishedByItsNextWrite)
{
    WriteGroup run;
    WriteGroup::Scope joined(run);
    openForWriting();  // the folder held no copy then
    leaveCompleteCopy();
    openForWriting();
    const QByteArray expected = "HEAD" + kOld.mid(1000) + "TAIL";
    EXPECT_EQ(Mp3Builder::ReadFile(m_path), expected);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("song.mp3")});
}

TEST(RecoveryCopyInUse, AnotherWriteOfTheFileIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("song.mp3"));
    ASSERT_TRUE(Mp3Builder::WriteFile(path, kOld));
    struct stat facts {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &facts), 0);
    const QString copy = dir.filePath(QStringLiteral(".lorvane-recover-%1-%2")
                                          .arg(quint64(facts.st_dev), 0, 16)
                                          .arg(quint64(facts.st_ino), 0, 16));
    ASSERT_TRUE(Mp3Builder::WriteFile(copy, "being written"));
    const int held = ::open(QFile::encodeName(copy).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    WritableFile file;
    EXPECT_FALSE(file.open(path).ok());
    FolderListing listing;
    ASSERT_TRUE(ListFolder(dir.path(), listing));
    EXPECT_EQ(Mp3Builder::ReadFile(copy), "being written");
    EXPECT_EQ(Mp3Builder::ReadFile(path), kOld);
    ::close(held);
}

} // namespace
