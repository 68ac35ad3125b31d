// A growing tag write that runs out of room: on a small tmpfs that fills up
// (when this machine lets the test mount one), and through a file size limit
// that makes the write fail with EFBIG (always). The original file stays
// byte for byte as it was, nothing is left behind, and the result line is
// "[ERROR] ". A hard-linked file, rewritten in place, too: whether the room
// runs out for its recovery copy or for its own growth.
#include "reliability/faultkit.h"
#include "support/mp3builder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace FaultKit;

namespace {

QByteArray songOf(int audioFrames)
{
    using namespace Mp3Builder;
    return Id3v2Tag({TextFrame("TIT2", u"Old title"), TextFrame("TPE1", u"Old artist")})
           + SilentMpegFrames(audioFrames) + Id3v1Tag({.title = "Old title"});
}

QStringList growingTag(const QString& path, int commentLength = 3000)
{
    return {QStringLiteral("tag"), QStringLiteral("--comment"), QString(commentLength, u'c'), path};
}

ino_t inodeOf(const QString& path)
{
    struct stat facts {};
    ::stat(QFile::encodeName(path).constData(), &facts);
    return facts.st_ino;
}

/// A 2 MB tmpfs mounted on a temporary folder for the test's life.
class SmallTmpfs {
public:
    SmallTmpfs()
    {
        m_mounted = m_folder.isValid()
                    && ::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                               "size=2m")
                           == 0;
    }
    ~SmallTmpfs()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString path() const { return m_folder.path(); }

    qint64 freeBytes() const
    {
        struct statvfs facts {};
        ::statvfs(QFile::encodeName(path()).constData(), &facts);
        return qint64(facts.f_bavail) * qint64(facts.f_frsize);
    }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

struct Outcome {
    QString line;
    QByteArray hashAfter;
    QStringList entriesAfter;
};

class DiskFull : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_options.configHome = m_root.filePath(QStringLiteral("config"));
        m_options.outputPath = m_root.filePath(QStringLiteral("run.out"));
    }

    void expectUntouched(const QString& folder, const QString& name, const QByteArray& oldHash,
                         int commentLength = 3000)
    {
        const ChildEnd end = RunCli(growingTag(folder + u'/' + name, commentLength), m_options);
        EXPECT_EQ(end.exitCode, 1);
        const QStringList lines = ResultLines(end.out);
        ASSERT_EQ(lines.size(), 1) << end.out.toStdString();
        EXPECT_TRUE(lines[0].startsWith(folder + u'/' + name + QStringLiteral(" - [ERROR] "))) << lines[0].toStdString();
        EXPECT_EQ(FileHash(folder + u'/' + name), oldHash);
        EXPECT_EQ(FolderEntries(folder), QStringList{name}) << "a temporary file was left behind";
    }

    /// The size `song` gets from the growing write, on a file system with room.
    qint64 newSizeOf(const QByteArray& song, int commentLength)
    {
        const QString path = m_root.filePath(QStringLiteral("sizing.mp3"));
        EXPECT_TRUE(Mp3Builder::WriteFile(path, song));
        EXPECT_EQ(RunCli(growingTag(path, commentLength), m_options).exitCode, 0);
        return QFileInfo(path).size();
    }

    QTemporaryDir m_root;
    ChildOptions m_options;
};

TEST_F(DiskFull, AGrowingWriteOnAFullFileSystemLeavesTheOriginal)
{
    SmallTmpfs disk;
    const QString folder = disk.path();
    const QByteArray song = songOf(disk.mounted() ? 3000 : 1000);  // over half the 2 MB when mounted
    ASSERT_TRUE(Mp3Builder::WriteFile(folder + QStringLiteral("/song.mp3"), song));
    // Without the right to mount, the write fails through a file size limit.
    if (!disk.mounted())
        m_options.fileSizeLimit = song.size() + 1024;
    const qint64 free = disk.mounted() ? disk.freeBytes() : 0;
    const QByteArray oldHash = FileHash(folder + QStringLiteral("/song.mp3"));

    expectUntouched(folder, QStringLiteral("song.mp3"), oldHash);
    if (disk.mounted()) {
        EXPECT_EQ(disk.freeBytes(), free) << "the room of the copy was not given back";
        std::cout << "[ disk ] 2 MB tmpfs mounted: the growing write met a full file system\n";
    } else {
        std::cout << "[ disk ] no mount allowed: the growing write met a file size limit\n";
    }
}

TEST_F(DiskFull, AGrowingWritePastTheFileSizeLimitLeavesTheOriginal)
{
    const QString folder = m_root.filePath(QStringLiteral("music"));
    QDir().mkpath(folder);
    const QByteArray song = songOf(600);
    ASSERT_TRUE(Mp3Builder::WriteFile(folder + QStringLiteral("/song.mp3"), song));
    m_options.fileSizeLimit = song.size() + 1024;
    expectUntouched(folder, QStringLiteral("song.mp3"), FileHash(folder + QStringLiteral("/song.mp3")));

    // The same limit still lets a tag that fits be written in place.
    m_options.fileSizeLimit = song.size();
    const ChildEnd end = RunCli({QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("New"), folder}, m_options);
    EXPECT_EQ(end.exitCode, 0) << end.out.toStdString();
    EXPECT_EQ(AudioBytes(Mp3Builder::ReadFile(folder + QStringLiteral("/song.mp3"))), AudioBytes(song));
}

TEST_F(DiskFull, AHardLinkedFileStaysAsItWasWhenTheRoomRunsOut)
{
    constexpr int kComment = 20000;  // a growth of several pages
    constexpr qint64 kPage = 4096;
    const auto pages = [](qint64 bytes) { return (bytes + kPage - 1) / kPage; };
    // The free room, in pages, from the pages of the recovery copy and of the growth.
    struct Case {
        const char* label;
        qint64 (*room)(qint64 copyPages, qint64 growthPages);
    };
    const Case cases[] = {
        {"no room for the growth", [](qint64, qint64 growth) { return growth / 2; }},
        {"room for the growth, not for the recovery copy", [](qint64 copy, qint64) { return copy / 2; }},
        {"room for the recovery copy, not for the growth as well",
         [](qint64 copy, qint64 growth) { return copy + growth / 2; }},
    };
    for (const Case& roomCase : cases) {
        SCOPED_TRACE(roomCase.label);
        SmallTmpfs disk;
        // Without a file system that fills up, a file size limit refuses the
        // copy, the one write larger than the old file.
        if (!disk.mounted() && &roomCase != &cases[0])
            continue;
        const QString folder = disk.path() + QStringLiteral("/music");
        const QString links = disk.path() + QStringLiteral("/links");
        ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(links));
        const QByteArray song = songOf(1000);
        const QString path = folder + QStringLiteral("/song.mp3");
        ASSERT_TRUE(Mp3Builder::WriteFile(path, song));
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(links + QStringLiteral("/song.mp3")).constData()), 0);
        const QByteArray oldHash = FileHash(path);

        m_options.fileSizeLimit = -1;
        const qint64 newSize = newSizeOf(song, kComment);
        // The copy holds the new content and a short trailer with the path.
        const qint64 copyPages = pages(newSize + QFile::encodeName(path).size() + 56);
        const qint64 growthPages = pages(newSize) - pages(song.size());
        ASSERT_GE(growthPages, 4);
        const qint64 room = roomCase.room(copyPages, growthPages) * kPage;
        if (disk.mounted()) {
            const qint64 filler = disk.freeBytes() - room;
            ASSERT_GT(filler, 0);
            ASSERT_TRUE(Mp3Builder::WriteFile(disk.path() + QStringLiteral("/filler"), QByteArray(filler, 'f')));
            ASSERT_EQ(disk.freeBytes(), room);
        } else {
            m_options.fileSizeLimit = song.size() + 1024;
        }

        expectUntouched(folder, QStringLiteral("song.mp3"), oldHash, kComment);
        EXPECT_EQ(inodeOf(path), inodeOf(links + QStringLiteral("/song.mp3"))) << "the hard link was parted";
        EXPECT_EQ(FolderEntries(links), QStringList{QStringLiteral("song.mp3")});
        if (disk.mounted()) {
            EXPECT_EQ(disk.freeBytes(), room) << "the room of the copy or the growth was not given back";
        }
    }
}

} // namespace

TEST_F(DiskFull, AJournalRecordThatFindsNoRoomIsCutOffAndTheRunStaysUndoable)
{
    // Each file's record holds its old tag: the second file's finds no room
    // (the size limit stands for a full disk), the third's fits again.
    const QString folder = m_root.filePath(QStringLiteral("music"));
    QDir().mkpath(folder);
    using namespace Mp3Builder;
    const QByteArray large = Id3v2Tag({TextFrame("TPE1", QString(100000, u'a'))}) + SilentMpegFrames(20);
    const QByteArray small = Id3v2Tag({TextFrame("TPE1", u"small")}, {.padding = 200}) + SilentMpegFrames(20);
    const QList<std::pair<QString, QByteArray>> files = {
        {QStringLiteral("a.mp3"), large}, {QStringLiteral("b.mp3"), large}, {QStringLiteral("c.mp3"), small}};
    for (const auto& [name, bytes] : files)
        ASSERT_TRUE(WriteFile(folder + u'/' + name, bytes));
    const QByteArray stateHome = QFile::encodeName(m_root.filePath(QStringLiteral("state")));
    const QByteArray previousState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", stateHome);

    m_options.fileSizeLimit = 150 * 1024;
    const ChildEnd tagged = RunCli({QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("T"), folder},
                                   m_options);
    EXPECT_EQ(ResultLines(tagged.out),
              (QStringList{folder + QStringLiteral("/a.mp3 - [OK] File tagged successfully."),
                           folder + QStringLiteral("/b.mp3 - [ERROR] The undo journal cannot be written (File too large)"),
                           folder + QStringLiteral("/c.mp3 - [OK] File tagged successfully.")}));
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/b.mp3")), large) << "a file whose record failed was changed";

    m_options.fileSizeLimit = -1;
    const ChildEnd undone = RunCli({QStringLiteral("undo")}, m_options);
    EXPECT_EQ(undone.exitCode, 0) << undone.out.toStdString();
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(ReadFile(folder + u'/' + name), bytes) << name.toStdString();
    if (previousState.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", previousState);
}
