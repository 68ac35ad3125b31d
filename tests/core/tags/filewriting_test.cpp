#include "core/errors/errortext.h"
#include "core/tags/filewriting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/mp3builder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct stat statOf(const QString& path, bool followLink = true)
{
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    EXPECT_EQ(followLink ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st), 0);
    return st;
}

// Larger than one copy step, so the chunked moves run more than once.
QByteArray bigContent()
{
    QByteArray bytes(int(kCopyChunk * 2 + 12345), Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + i / 997);
    return bytes;
}

QStringList folderEntries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

} // namespace

TEST(FileWriting, TemporaryNamesStayShortAndAreNeverMp3)
{
    const QByteArray longName = QString(120, u'ž').toUtf8() + ".mp3";  // 244 bytes
    for (const QByteArray& name : {QByteArray("song.mp3"), longName}) {
        const QByteArray prefix = TemporaryNamePrefix(name);
        EXPECT_TRUE(prefix.startsWith('.'));
        EXPECT_TRUE(prefix.endsWith(".lorvane-tmp-"));
        EXPECT_LE(prefix.size() + 6, 255);
        EXPECT_TRUE(QString::fromUtf8(prefix).toUtf8() == prefix) << "valid UTF-8";
    }
}

TEST(FileWriting, TwoRegionsLeaveTheMiddleAlone)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.mp3"));
    ASSERT_TRUE(Mp3Builder::WriteFile(path, QByteArray(100, 'm')));
    WritableFile file;
    ASSERT_TRUE(file.open(path).ok());
    ASSERT_TRUE(file.writeTwoRegions("HEAD", 100, "TAIL").ok());
    file.close();
    EXPECT_EQ(Mp3Builder::ReadFile(path), "HEAD" + QByteArray(96, 'm') + "TAIL");
}

// How the file is reached, and what must hold after a replacement.
enum class Reach { Plain, HardLinked, Symlinked };

class FileWritingReplace : public ::testing::TestWithParam<Reach> {};

TEST_P(FileWritingReplace, ContentIsReplacedAndTheFileKeepsItsIdentity)
{
    QTemporaryDir folder;
    const QString real = folder.filePath(QStringLiteral("Süße.mp3"));
    const QString other = folder.filePath(QStringLiteral("other name"));
    const QByteArray content = bigContent();
    ASSERT_TRUE(Mp3Builder::WriteFile(real, "old-head" + content + "old-tail"));
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    // Another owner than the writer's, so the temporary file must be given it.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(real).constData(), 65534, 65534), 0);
    }
    QString path = real;
    if (GetParam() == Reach::HardLinked) {
        ASSERT_EQ(::link(QFile::encodeName(real).constData(), QFile::encodeName(other).constData()), 0);
    }
    if (GetParam() == Reach::Symlinked) {
        ASSERT_TRUE(QFile::link(real, other));
        path = other;
    }
    const struct stat before = statOf(real);

    for (const QByteArray& head : {QByteArray(5000, 'H'), QByteArray(3, 'h')}) {  // grow, then shrink
        WritableFile file;
        ASSERT_TRUE(file.open(path).ok());
        const qint64 from = file.size() == qint64(content.size()) + 16 ? 8 : 5000;
        const FileError error = file.replaceContent(head, from, from + content.size(), "new-tail");
        ASSERT_TRUE(error.ok()) << ErrorText(error).toStdString();
        EXPECT_EQ(Mp3Builder::ReadFile(path), head + content + "new-tail");
    }

    const struct stat after = statOf(real);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_nlink, before.st_nlink);
    if (GetParam() == Reach::HardLinked) {
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(Mp3Builder::ReadFile(other), Mp3Builder::ReadFile(real));
    }
    if (GetParam() == Reach::Symlinked) {
        EXPECT_TRUE(S_ISLNK(statOf(other, false).st_mode));
    }
    const QStringList expected = GetParam() == Reach::Plain
                                     ? QStringList{QStringLiteral("Süße.mp3")}
                                     : QStringList{QStringLiteral("Süße.mp3"), QStringLiteral("other name")};
    EXPECT_EQ(folderEntries(folder.path()), expected) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(Reaches, FileWritingReplace,
                         ::testing::Values(Reach::Plain, Reach::HardLinked, Reach::Symlinked));

TEST(FileWriting, LeftoverTemporaryOfTheFileIsRemovedByTheNextReplacement)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("song.mp3"));
    ASSERT_TRUE(Mp3Builder::WriteFile(path, QByteArray(1000, 'a')));
    // A leftover of another file in the folder goes too: nobody holds it.
    const QStringList leftovers = {QStringLiteral(".song.mp3.lorvane-tmp-Ab12Cd"),
                                   QStringLiteral(".other.mp3.lorvane-tmp-Ab12Cd")};
    const QStringList strangers = {QStringLiteral(".song.mp3.lorvane-tmp-toolong"),
                                   QStringLiteral("song.mp3.lorvane-tmp-Ab12Cd")};
    for (const QString& name : leftovers + strangers)
        ASSERT_TRUE(Mp3Builder::WriteFile(folder.filePath(name), "partial"));

    WritableFile file;
    ASSERT_TRUE(file.open(path).ok());
    ASSERT_TRUE(file.replaceContent("ID3", 0, 1000, "TAG").ok());
    QStringList expected = strangers + QStringList{QStringLiteral("song.mp3")};
    expected.sort();
    EXPECT_EQ(folderEntries(folder.path()), expected);
}

TEST(FileWriting, MakeWritableAddsOwnerWritePermission)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ro.mp3"));
    ASSERT_TRUE(Mp3Builder::WriteFile(path, "x"));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    MakeWritable(path);
    EXPECT_EQ(statOf(path).st_mode & 07777, 0644u);
}

TEST(FileWriting, OpenFailuresCarryTheSystemMessage)
{
    QTemporaryDir folder;
    struct Case { QString path; QString text; };
    const Case cases[] = {
        {folder.filePath(QStringLiteral("missing.mp3")), QStringLiteral("DLLError (No such file or directory)")},
        {folder.path(), QStringLiteral("DLLError (Is a directory)")},
    };
    for (const Case& c : cases) {
        WritableFile file;
        EXPECT_EQ(ErrorText(file.open(c.path)), c.text) << c.path.toStdString();
    }
}
