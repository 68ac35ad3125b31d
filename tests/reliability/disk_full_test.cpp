// A growing tag write that runs out of room: on a small tmpfs that fills up
// (when this machine lets the test mount one), and through a file size limit
// that makes the write fail with EFBIG (always). The original file stays
// byte for byte as it was, nothing is left behind, and the result line is
// "[ERROR] ".
#include "reliability/faultkit.h"
#include "support/mp3builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

#include <sys/mount.h>
#include <sys/statvfs.h>

using namespace FaultKit;

namespace {

QByteArray songOf(int audioFrames)
{
    using namespace Mp3Builder;
    return Id3v2Tag({TextFrame("TIT2", u"Old title"), TextFrame("TPE1", u"Old artist")})
           + SilentMpegFrames(audioFrames) + Id3v1Tag({.title = "Old title"});
}

QStringList growingTag(const QString& path)
{
    return {QStringLiteral("tag"), QStringLiteral("--comment"), QString(3000, u'c'), path};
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

    void expectUntouched(const QString& folder, const QString& name, const QByteArray& oldHash)
    {
        const ChildEnd end = RunCli(growingTag(folder + u'/' + name), m_options);
        EXPECT_EQ(end.exitCode, 1);
        const QStringList lines = ResultLines(end.out);
        ASSERT_EQ(lines.size(), 1) << end.out.toStdString();
        EXPECT_TRUE(lines[0].startsWith(folder + u'/' + name + QStringLiteral(" - [ERROR] "))) << lines[0].toStdString();
        EXPECT_EQ(FileHash(folder + u'/' + name), oldHash);
        EXPECT_EQ(FolderEntries(folder), QStringList{name}) << "a temporary file was left behind";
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

} // namespace
