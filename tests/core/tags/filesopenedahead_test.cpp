/*
 * Tests the read-ahead used while writing tags over a list of files. OpenFileAhead opens one file
 * and reads its head and tail, and StillAsOpened tells whether the file has changed since.
 * FilesOpenedAhead runs a thread that opens files ahead of the current position, and WarmFile
 * pulls a file into the page cache. A run calls moveTo(i) at each turn, take(path) to claim the
 * file opened for that turn, and closeLater(fd) to hand the descriptor back; forget() drops
 * everything held. Descriptor counts from /proc/self/fd show that nothing leaks, and mincore shows
 * what is cached.
 */
#include "core/tags/filesopenedahead.h"
#include "core/tags/pagecachewarmer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "support/mp3builder.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

namespace {

QByteArray Name(const QString& path)
{
    // Paths in the file system's encoding, for the POSIX calls.
    return QFile::encodeName(path);
}

QByteArray Tag(int padding)
{
    // Padding sets the tag size: 9000 pushes it past 4096 bytes, which changes how much
    // OpenFileAhead reads.
    Mp3Builder::TagOptions options;
    options.padding = padding;
    return Mp3Builder::Id3v2Tag({Mp3Builder::TextFrame("TIT2", u"Title")}, options);
}

QByteArray TaggedFile(int padding)
{
    // A tag, three silent frames and a closing ID3v1 tag; the padding argument varies the size
    // from file to file.
    return Tag(padding) + Mp3Builder::SilentMpegFrames(3) + Mp3Builder::Id3v1Tag({"Title"});
}

// The thread opens in its own time: wait for it, without a time limit on success.
void WaitUntil(const std::function<bool()>& done)
{
    // Polls once a millisecond up to 5000 times, then asserts once more, so a success that comes
    // late still passes.
    for (int i = 0; i < 5000 && !done(); ++i)
        QThread::msleep(1);
    ASSERT_TRUE(done());
}

int OpenDescriptors()
{
    // The listing has one entry per open descriptor plus "." and "..", which the loop skips. The
    // directory stream's own descriptor adds the same one to every count, so differences between
    // counts stay exact.
    DIR* listing = ::opendir("/proc/self/fd");
    int count = 0;
    while (const dirent* entry = ::readdir(listing))
        count += entry->d_name[0] != '.';
    ::closedir(listing);
    return count;
}

// Asked of the page cache without reading (a read that misses starts one).
bool FirstBytesCached(const QString& path)
{
    // Maps the first page without touching it and asks mincore whether it is resident. The
    // descriptor can be closed right after mmap because the mapping keeps the file reachable.
    const int fd = ::open(Name(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const long page = ::sysconf(_SC_PAGESIZE);
    void* mapped = ::mmap(nullptr, size_t(page), PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (mapped == MAP_FAILED)
        return false;
    unsigned char resident = 0;
    // Bit 0 of mincore's byte for the page tells whether it is resident.
    const bool cached = ::mincore(mapped, size_t(page), &resident) == 0 && (resident & 1);
    ::munmap(mapped, size_t(page));
    return cached;
}

// The file's pages written back and dropped from the page cache, as after a
// reboot; false when the file system keeps them (a file system in memory).
bool Evict(const QString& path)
{
    // Dirty pages cannot be dropped, so fsync writes them back before the DONTNEED advice. The
    // check afterwards catches a file system that ignored the advice.
    const int fd = ::open(Name(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::fsync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
    return !FirstBytesCached(path);
}

} // namespace

// The head is the first 4096 bytes when the tag fits in them, else the whole tag. The tail is
// always the last 138 bytes, and the stat facts give the size. With padding 9000 the tag exceeds
// 4096 bytes, so the head is the whole tag.
TEST(OpenFileAhead, ReadsTheFirstAndLastBytesAsTheWriterWould)
{
    QTemporaryDir folder;
    struct Case {
        const char* what;
        int padding;
        bool wholeTag;  // otherwise the first 4 KB
    };
    const Case cases[] = {
        {"a tag within 4 KB", 100, false},
        {"a tag beyond 4 KB is read whole", 9000, true},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.what) + ".mp3");
        // 5000 extra bytes keep the file larger than head and tail together.
        const QByteArray content = TaggedFile(c.padding) + QByteArray(5000, 'a');
        ASSERT_TRUE(Mp3Builder::WriteFile(path, content));
        const std::optional<FileOpenedAhead> file = OpenFileAhead(path);
        ASSERT_TRUE(file) << c.what;
        EXPECT_EQ(file->first, content.first(c.wholeTag ? Tag(c.padding).size() : 4096)) << c.what;
        EXPECT_EQ(file->last, content.last(138)) << c.what;
        EXPECT_EQ(file->facts.st_size, content.size()) << c.what;
        ::close(file->fd);
    }
}

// OpenFileAhead declines a symbolic link, a file with a second hard link, a pipe, a missing path,
// a folder and, for any user but the superuser, a read-only file. No decline may leave a
// descriptor behind.
TEST(OpenFileAhead, LeavesToTheWriterWhatThePlainOpenCannotDo)
{
    QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("plain.mp3"));
    ASSERT_TRUE(Mp3Builder::WriteFile(plain, TaggedFile(10)));
    const QString link = folder.filePath(QStringLiteral("link.mp3"));
    ASSERT_EQ(::symlink(Name(plain).constData(), Name(link).constData()), 0);
    const QString hardLinked = folder.filePath(QStringLiteral("hard.mp3"));
    const QString secondName = folder.filePath(QStringLiteral("second name.mp3"));
    ASSERT_TRUE(Mp3Builder::WriteFile(hardLinked, TaggedFile(10)));
    // hard.mp3 is a plain file; this second name alone makes it declined.
    ASSERT_EQ(::link(Name(hardLinked).constData(), Name(secondName).constData()), 0);
    const QString pipe = folder.filePath(QStringLiteral("pipe.mp3"));
    // Opening a pipe can block, so a decline is expected, not a hang.
    ASSERT_EQ(::mkfifo(Name(pipe).constData(), 0600), 0);
    const QString readOnly = folder.filePath(QStringLiteral("read-only.mp3"));
    ASSERT_TRUE(Mp3Builder::WriteFile(readOnly, TaggedFile(10)));
    ASSERT_EQ(::chmod(Name(readOnly).constData(), 0444), 0);

    std::optional<FileOpenedAhead> opened = OpenFileAhead(plain);
    ASSERT_TRUE(opened);
    ::close(opened->fd);
    const int before = OpenDescriptors();
    for (const QString& path : {link, hardLinked, pipe, folder.filePath(QStringLiteral("missing.mp3")),
                                folder.path()})
        EXPECT_FALSE(OpenFileAhead(path)) << path.toStdString();
    if (::geteuid() != 0) {  // the superuser may write it anyway
        EXPECT_FALSE(OpenFileAhead(readOnly));
    }
    EXPECT_EQ(OpenDescriptors(), before) << "nothing left open";
}

// StillAsOpened compares the open file with what the path names now. Growth, replacement by
// rename, removal and a new hard link each make it stale.
TEST(OpenFileAhead, StaleOnceTheFileChangesSizeOrNameOrGetsASecondName)
{
    QTemporaryDir folder;
    struct Case {
        const char* what;
        std::function<void(const QString& path)> change;
        bool stillAsOpened;
    };
    const Case cases[] = {
        {"left alone", [](const QString&) {}, true},
        {"grown by another program",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write("more");
         },
         false},
        {"replaced by a new file",
         [](const QString& path) {
             ASSERT_TRUE(Mp3Builder::WriteFile(path + ".new", TaggedFile(10)));
             // The rename leaves the open descriptor on the old file while the name now leads to a
             // new one.
             ASSERT_EQ(::rename(Name(path + ".new").constData(), Name(path).constData()), 0);
         },
         false},
        {"removed", [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }, false},
        {"given a second name",
         [](const QString& path) { ASSERT_EQ(::link(Name(path).constData(), Name(path + ".2").constData()), 0); },
         false},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.what) + ".mp3");
        ASSERT_TRUE(Mp3Builder::WriteFile(path, TaggedFile(10)));
        const std::optional<FileOpenedAhead> file = OpenFileAhead(path);
        ASSERT_TRUE(file) << c.what;
        c.change(path);
        EXPECT_EQ(StillAsOpened(*file), c.stillAsOpened) << c.what;
        ::close(file->fd);
    }
}

class FilesOpenedAheadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            paths.append(folder.filePath(QStringLiteral("%1.mp3").arg(i)));
            // Paddings 10, 11 and 12 give the three files different sizes.
            ASSERT_TRUE(Mp3Builder::WriteFile(paths.last(), TaggedFile(10 + i)));
        }
    }

    QTemporaryDir folder;
    QStringList paths;
};

TEST_F(FilesOpenedAheadTest, HandsEachFileOverAtItsTurnUnderItsPath)
{
    FilesOpenedAhead ahead(paths);
    // The thread starts only at the first moveTo; waiting() counts the files it holds open.
    EXPECT_EQ(ahead.waiting(), 0) << "nothing opens before the run starts";
    ahead.moveTo(0);
    WaitUntil([&] { return ahead.waiting() == 3; });

    std::optional<FileOpenedAhead> first = ahead.take(paths[0]);
    ASSERT_TRUE(first);
    // These files are smaller than 4096 bytes, so the head read is the whole file.
    EXPECT_EQ(first->first, Mp3Builder::ReadFile(paths[0]));
    EXPECT_TRUE(first->folderListing.has_value());
    // A path is handed over only once. The descriptor now belongs to the caller, which returns it
    // through closeLater.
    EXPECT_FALSE(ahead.take(paths[0])) << "taken once";
    ahead.closeLater(first->fd);

    ahead.moveTo(1);
    // At turn 1 only paths[1] can be taken; paths[2] is held open ahead but is not handed over
    // early.
    EXPECT_FALSE(ahead.take(paths[2])) << "another path than the one opened at this turn";

    // The run wrote the third file under another name (a folder reached
    // through a link) at this turn, after the thread had read it.
    ahead.moveTo(2);
    struct stat third {};
    ASSERT_EQ(::stat(Name(paths[2]).constData(), &third), 0);
    // noteOpened reports a file the run opened itself, by device and inode. A held file that is
    // the same file is then no longer handed over.
    ahead.noteOpened(third.st_dev, third.st_ino);
    EXPECT_FALSE(ahead.take(paths[2]));
}

TEST_F(FilesOpenedAheadTest, AFileOpenedLongBeforeItsTurnIsCheckedAgain)
{
    FilesOpenedAhead ahead(paths);
    ahead.moveTo(0);
    WaitUntil([&] { return ahead.waiting() == 3; });
    QFile grown(paths[0]);
    ASSERT_TRUE(grown.open(QIODevice::Append));
    grown.write("more");
    grown.close();
    // Once kTrustedMs has passed, take checks the held file again, so the append made meanwhile
    // makes paths[0] stale. The 3 ms margin makes sure the wait exceeds that window, while the
    // untouched paths[1] is still handed over.
    QThread::msleep(FilesOpenedAhead::kTrustedMs + 3);
    EXPECT_FALSE(ahead.take(paths[0]));

    ahead.moveTo(1);
    std::optional<FileOpenedAhead> unchanged = ahead.take(paths[1]);
    ASSERT_TRUE(unchanged);
    ::close(unchanged->fd);
}

TEST_F(FilesOpenedAheadTest, APausedRunKeepsNoFileOpen)
{
    const int before = OpenDescriptors();
    {
        FilesOpenedAhead ahead(paths);
        ahead.moveTo(0);
        WaitUntil([&] { return ahead.waiting() == 3; });
        EXPECT_GT(OpenDescriptors(), before);
        // forget() closes every held file. The next moveTo resumes opening from the new position,
        // here 2 files from index 1.
        ahead.forget();
        EXPECT_EQ(ahead.waiting(), 0);
        EXPECT_EQ(OpenDescriptors(), before);

        ahead.moveTo(1);
        WaitUntil([&] { return ahead.waiting() == 2; });
        std::optional<FileOpenedAhead> second = ahead.take(paths[1]);
        ASSERT_TRUE(second);
        ahead.closeLater(second->fd);
    }
    EXPECT_EQ(OpenDescriptors(), before) << "every file closed when the run ends";
}

TEST(FilesOpenedAhead, ALongRunKeepsFewFilesOpen)
{
    // A run that takes its files as fast as the thread opens them keeps it
    // busy throughout: the written files must still be closed on the way,
    // or a long run ends with "Too many open files".
    QTemporaryDir folder;
    QStringList paths;
    for (int i = 0; i < 600; ++i) {
        paths.append(folder.filePath(QStringLiteral("%1.mp3").arg(i)));
        ASSERT_TRUE(Mp3Builder::WriteFile(paths.last(), TaggedFile(10)));
    }
    const int before = OpenDescriptors();
    int most = 0;
    {
        FilesOpenedAhead ahead(paths);
        for (qsizetype i = 0; i < paths.size(); ++i) {
            ahead.moveTo(i);
            std::optional<FileOpenedAhead> file = ahead.take(paths[i]);
            // Not reached yet: the writer opens it itself, and hands it back alike.
            const int fd = file ? file->fd : ::open(Name(paths[i]).constData(), O_RDWR | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            // The head read goes back along with the descriptor when there is one.
            ahead.closeLater(fd, file ? std::move(file->first) : QByteArray());
            most = std::max(most, OpenDescriptors() - before);
        }
    }
    // Across 600 files, the descriptors open at any turn stay within three times kDepth over the
    // baseline.
    EXPECT_LE(most, 3 * FilesOpenedAhead::kDepth);
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST(FilesOpenedAhead, ARunThatOvertakesTheThreadEndsCleanly)
{
    // The run's thread opens the files the thread has not reached itself and
    // reaches the end first, while the thread closes written files with its
    // lock let go: it must not go on to open a file past the end.
    QTemporaryDir folder;
    QStringList paths;
    for (int i = 0; i < 24; ++i) {
        paths.append(folder.filePath(QStringLiteral("%1.mp3").arg(i)));
        ASSERT_TRUE(Mp3Builder::WriteFile(paths.last(), TaggedFile(10)));
    }
    const int before = OpenDescriptors();
    // 300 short runs repeat the race between the run's own opens and the thread's closes, and
    // every run must close all its descriptors.
    for (int round = 0; round < 300; ++round) {
        FilesOpenedAhead ahead(paths);
        for (qsizetype i = 0; i < paths.size(); ++i) {
            ahead.moveTo(i);
            std::optional<FileOpenedAhead> file = ahead.take(paths[i]);
            const int fd = file ? file->fd : ::open(Name(paths[i]).constData(), O_RDWR | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ahead.closeLater(fd);
        }
    }
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST(WarmFile, ReadsARegularFileIntoThePageCacheAndLeavesEverythingElse)
{
    QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("plain.mp3"));
    const QByteArray content = TaggedFile(100);
    ASSERT_TRUE(Mp3Builder::WriteFile(plain, content));
    const QString link = folder.filePath(QStringLiteral("link.mp3"));
    ASSERT_EQ(::symlink(Name(plain).constData(), Name(link).constData()), 0);
    const QString pipe = folder.filePath(QStringLiteral("pipe.mp3"));
    ASSERT_EQ(::mkfifo(Name(pipe).constData(), 0600), 0);
    struct stat before {};
    ASSERT_EQ(::stat(Name(plain).constData(), &before), 0);
    // Without an effective eviction, WarmFile would find the page already cached and return false,
    // so the test cannot run.
    if (!Evict(plain))
        GTEST_SKIP() << "this file system keeps every file in memory";

    const int descriptors = OpenDescriptors();
    // WarmFile returns true only when it had to read from the disk. The second call below finds
    // the page cached and returns false.
    EXPECT_TRUE(WarmFile(plain)) << "its bytes came from the disk";
    EXPECT_TRUE(FirstBytesCached(plain));
    EXPECT_FALSE(WarmFile(plain)) << "and are in the page cache now";
    // Nothing that could block, nothing behind a link, nothing not a file.
    for (const QString& path : {link, pipe, folder.filePath(QStringLiteral("missing.mp3")), folder.path()})
        EXPECT_FALSE(WarmFile(path)) << path.toStdString();
    EXPECT_EQ(OpenDescriptors(), descriptors);

    struct stat after {};
    ASSERT_EQ(::stat(Name(plain).constData(), &after), 0);
    // Reading the file in must leave its modification time, change time and contents as they were.
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    EXPECT_EQ(Mp3Builder::ReadFile(plain), content);
}

TEST(FilesOpenedAhead, ARunFromACachelessDiskReadsTheNextFilesOnOtherThreads)
{
    QTemporaryDir folder;
    QStringList paths;
    for (int i = 0; i < 3 * FilesOpenedAhead::kWarmAhead; ++i) {
        paths.append(folder.filePath(QStringLiteral("%1.mp3").arg(i)));
        ASSERT_TRUE(Mp3Builder::WriteFile(paths.last(), TaggedFile(10 + i)));
    }
    for (const QString& path : paths)
        if (!Evict(path))
            GTEST_SKIP() << "this file system keeps every file in memory";

    const int descriptors = OpenDescriptors();
    {
        FilesOpenedAhead ahead(paths);
        ahead.moveTo(0);
        // The thread reads the first files from the disk; the files beyond
        // those it opens ahead itself come into the page cache all the same.
        WaitUntil([&] { return ahead.waiting() > 0; });
        // kDepth + 10 lies beyond the files held open ahead, so only warming can bring its first
        // page into the cache.
        const QString farAhead = paths[FilesOpenedAhead::kDepth + 10];
        WaitUntil([&] { return FirstBytesCached(farAhead); });

        // A paused run keeps no file open, not even one being read in.
        ahead.forget();
        EXPECT_EQ(OpenDescriptors(), descriptors);

        // Files warmed and then changed are handed over as they are now.
        ASSERT_TRUE(Mp3Builder::WriteFile(farAhead, TaggedFile(500)));
        for (qsizetype i = 0; i < paths.size(); ++i) {
            ahead.moveTo(i);
            std::optional<FileOpenedAhead> file = ahead.take(paths[i]);
            const QByteArray content = Mp3Builder::ReadFile(paths[i]);
            // A file may not be handed over at its turn. When it is, its head and tail must match
            // the file as it is now, and its descriptor goes back through closeLater.
            if (file) {
                EXPECT_EQ(file->first, content) << i;
                EXPECT_EQ(file->last, content.last(138)) << i;
                ahead.closeLater(file->fd);
            }
        }
    }
    EXPECT_EQ(OpenDescriptors(), descriptors);
}
