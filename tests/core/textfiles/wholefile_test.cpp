#include "core/textfiles/wholefile.h"

#include "core/errors/errortext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

unsigned modeOf(const QString& path)
{
    struct stat facts {};
    ::lstat(encoded(path).constData(), &facts);
    return facts.st_mode & 07777;
}

unsigned typeOf(const QString& path)
{
    struct stat facts {};
    ::lstat(encoded(path).constData(), &facts);
    return facts.st_mode;
}

ino_t inodeOf(const QString& path)
{
    struct stat facts {};
    ::stat(encoded(path).constData(), &facts);
    return facts.st_ino;
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

/// Sets the umask for the life of the object.
class Umask {
public:
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

} // namespace

TEST(ReplaceFileContent, ReplacedFileKeepsItsPermissionBits)
{
    struct Case { unsigned before; unsigned after; };
    const Case cases[] = {
        {0600, 0600}, {0640, 0640}, {0755, 0755}, {0604, 0604},
        {04755, 0755},  // set-id bits are not carried to new content
        {01777, 0777},
    };
    const Umask mask(022);
    for (const Case& c : cases) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("list.txt"));
        ASSERT_TRUE(writeBytes(path, "old content, longer than the new one"));
        ASSERT_EQ(::chmod(encoded(path).constData(), c.before), 0);
        ASSERT_EQ(ErrorText(ReplaceFileContent(path, "new")), QStringLiteral("No or unknown error.")) << c.before;
        EXPECT_EQ(readBytes(path), "new");
        EXPECT_EQ(modeOf(path), c.after) << std::oct << c.before;
        EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("list.txt")}) << "nothing left beside it";
    }
}

TEST(ReplaceFileContent, NewFileGetsReadAndWriteLessTheUmask)
{
    struct Case { mode_t umask; unsigned mode; };
    const Case cases[] = {{022, 0644}, {027, 0640}, {077, 0600}, {0, 0666}};
    for (const Case& c : cases) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("new.log"));
        {
            const Umask mask(c.umask);
            ASSERT_TRUE(ReplaceFileContent(path, "line\r\n").ok());
        }
        EXPECT_EQ(readBytes(path), "line\r\n");
        EXPECT_EQ(modeOf(path), c.mode) << std::oct << c.umask;
    }
}

TEST(ReplaceFileContent, ALinkKeepsPointingAtTheReplacedTarget)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("real")));
    const QString target = folder.filePath(QStringLiteral("real/patterns.dat"));
    ASSERT_TRUE(writeBytes(target, "old"));
    // A relative link to a relative link: each is read from its own folder.
    ASSERT_EQ(::symlink("real/patterns.dat", encoded(folder.filePath(QStringLiteral("first"))).constData()), 0);
    ASSERT_EQ(::symlink("first", encoded(folder.filePath(QStringLiteral("second"))).constData()), 0);
    // A link to a file not there yet creates it.
    ASSERT_EQ(::symlink("real/later.txt", encoded(folder.filePath(QStringLiteral("dangling"))).constData()), 0);

    ASSERT_TRUE(ReplaceFileContent(folder.filePath(QStringLiteral("second")), "new").ok());
    EXPECT_EQ(readBytes(target), "new");
    ASSERT_TRUE(ReplaceFileContent(folder.filePath(QStringLiteral("dangling")), "later").ok());
    EXPECT_EQ(readBytes(folder.filePath(QStringLiteral("real/later.txt"))), "later");
    for (const char* link : {"first", "second", "dangling"})
        EXPECT_TRUE(QFileInfo(folder.filePath(QString::fromLatin1(link))).isSymLink()) << link;
    EXPECT_EQ(entries(folder.filePath(QStringLiteral("real"))),
              (QStringList{QStringLiteral("later.txt"), QStringLiteral("patterns.dat")}));
}

TEST(FileReplacement, NewContentAppearsOnlyOnCommit)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("export.txt"));
    ASSERT_TRUE(writeBytes(path, "old"));
    {
        FileReplacement replacement;
        ASSERT_TRUE(replacement.open(path).ok());
        ASSERT_TRUE(replacement.write("first part, ").ok());
        ASSERT_TRUE(replacement.write("second part").ok());
        EXPECT_EQ(readBytes(path), "old");
        // Dropped without a commit: the old file stays, the new content goes.
    }
    EXPECT_EQ(readBytes(path), "old");
    EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("export.txt")});

    FileReplacement replacement;
    ASSERT_TRUE(replacement.open(path).ok());
    ASSERT_TRUE(replacement.write("first part, ").ok());
    ASSERT_TRUE(replacement.write("second part").ok());
    ASSERT_TRUE(replacement.commit().ok());
    EXPECT_EQ(readBytes(path), "first part, second part");
    EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("export.txt")});
}

// Renamed over, a pipe or a device would be gone and a regular file in its
// place: it is written where it is, and stays what it was.
TEST(FileReplacement, APipeOrADeviceIsWrittenWhereItIs)
{
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(encoded(pipe).constData(), 0600), 0);
    // The reader comes first, as a writer's open of a pipe waits for one, and
    // does not wait itself: it reads once the writer is done.
    const int reader = ::open(encoded(pipe).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(ReplaceFileContent(pipe, "a list\r\n").ok());
    char buffer[64];
    const ssize_t got = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    EXPECT_EQ(QByteArray(buffer, std::max<ssize_t>(got, 0)), "a list\r\n");
    EXPECT_TRUE(S_ISFIFO(typeOf(pipe)));

    // A null device of the test's own; making one needs root.
    const QString null = folder.filePath(QStringLiteral("null"));
    if (::mknod(encoded(null).constData(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
        EXPECT_TRUE(ReplaceFileContent(null, "gone").ok());
        EXPECT_TRUE(S_ISCHR(typeOf(null)));
    }
    EXPECT_EQ(entries(folder.path()).filter(QStringLiteral(".lorvane-save-")), QStringList());
}

// A file named through a link to an open descriptor (a shell's redirect
// seen as /dev/stdout) is the descriptor's file: it keeps its inode, so the
// descriptor's holder sees the content.
TEST(FileReplacement, AFileNamedThroughADescriptorKeepsItsInode)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("redirected.txt"));
    const int fd = ::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const ino_t inode = inodeOf(path);
    EXPECT_TRUE(ReplaceFileContent(QStringLiteral("/proc/self/fd/%1").arg(fd), "the list\r\n").ok());
    ::close(fd);
    EXPECT_EQ(inodeOf(path), inode);
    EXPECT_EQ(readBytes(path), "the list\r\n");
    EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("redirected.txt")});
}

TEST(ReadWholeFile, GivesTheBytesOrTheErrorOfTheRead)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.bak"));
    QByteArray big(300 * 1024, 'x');  // more than one read
    big[0] = '\0';
    ASSERT_TRUE(writeBytes(path, big));
    QByteArray bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes).ok());
    EXPECT_EQ(bytes, big);

    struct Case { QString path; QString text; };
    const Case cases[] = {
        {folder.path(), QStringLiteral("DLLError (Is a directory)")},
        {folder.filePath(QStringLiteral("missing")), QStringLiteral("DLLError (No such file or directory)")},
        {path + QStringLiteral("/below"), QStringLiteral("DLLError (Not a directory)")},
    };
    for (const Case& c : cases) {
        bytes = "stale";
        EXPECT_EQ(ErrorText(ReadWholeFile(c.path, bytes)), c.text) << c.path.toStdString();
        EXPECT_TRUE(bytes.isEmpty());
    }
}
