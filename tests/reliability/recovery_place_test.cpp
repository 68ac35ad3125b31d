// Another user's file in a folder the run may not write: it is written in
// place, its recovery copy kept in the program's own folder meanwhile. The
// file gets its new tags, keeps its owner, and no copy is left anywhere.
#include "reliability/faultkit.h"
#include "support/mp3builder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace FaultKit;

namespace {

QByteArray song()
{
    using namespace Mp3Builder;
    return Id3v2Tag({TextFrame("TIT2", u"Old title")}) + SilentMpegFrames(300) + Id3v1Tag({.title = "Old title"});
}

QStringList filesUnder(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(it.next());
    return names;
}

TEST(RecoveryPlace, AFolderTheRunMayNotWriteSendsTheCopyToTheProgramFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give the file to another owner than the run's";
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ::chmod(QFile::encodeName(root.path()).constData(), 0755);
    ChildOptions options;
    options.configHome = root.filePath(QStringLiteral("config"));
    options.outputPath = root.filePath(QStringLiteral("run.out"));
    options.asNobody = true;
    ASSERT_TRUE(QDir().mkpath(options.configHome));
    ASSERT_TRUE(ChownTree(options.configHome, kNobody));

    // Root's folder (closed to user 65534) with root's file that group 65534 may write.
    const QString folder = root.filePath(QStringLiteral("music"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    const QString path = folder + QStringLiteral("/song.mp3");
    ASSERT_TRUE(Mp3Builder::WriteFile(path, song()));
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 0, kNobody), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);

    const ChildEnd end = RunCli({QStringLiteral("tag"), QStringLiteral("--comment"), QString(3000, u'c'), path}, options);
    EXPECT_EQ(end.exitCode, 0) << end.out.toStdString();
    const QByteArray bytes = Mp3Builder::ReadFile(path);
    EXPECT_GT(bytes.size(), song().size());
    EXPECT_EQ(AudioBytes(bytes), AudioBytes(song()));
    struct stat facts {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &facts), 0);
    EXPECT_EQ(facts.st_uid, 0u);
    EXPECT_EQ(facts.st_gid, kNobody);
    EXPECT_EQ(FolderEntries(folder), QStringList{QStringLiteral("song.mp3")});
    for (const QString& file : filesUnder(options.configHome))
        EXPECT_FALSE(file.contains(QStringLiteral(".lorvane-recover-"))) << file.toStdString();
    EXPECT_TRUE(QFileInfo(options.configHome + QStringLiteral("/lorvane/recovery")).isDir())
        << "the copy was not made in the program's folder";
}

} // namespace
