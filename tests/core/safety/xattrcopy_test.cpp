// Extended attributes and ACLs survive the two ways a file is replaced by a
// copy: a tag write that grows the tag (a new file renamed over the old) and
// a move to another file system (a copy, then the source removed).
#include "core/patterns/filemove.h"
#include "core/tags/filewriting.h"

#include "support/mp3builder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

const char kTagsName[] = "user.xdg.tags";
const QByteArray kTagsValue = QByteArrayLiteral("favourite,road trip");
const char kAclName[] = "system.posix_acl_access";

/// An ACL in the kernel's form: owner rw-, user 4321 r--, group r--, mask
/// r--, others ---. setfacl stores the same bytes.
QByteArray accessAcl()
{
    QByteArray bytes;
    auto add32 = [&](quint32 value) {
        char le[4];
        qToLittleEndian(value, le);
        bytes.append(le, 4);
    };
    auto entry = [&](quint16 tag, quint16 permissions, quint32 id) {
        char le[2];
        qToLittleEndian(tag, le);
        bytes.append(le, 2);
        qToLittleEndian(permissions, le);
        bytes.append(le, 2);
        add32(id);
    };
    add32(2);  // version
    const quint32 none = 0xFFFFFFFF;
    entry(0x01, 6, none);  // owner
    entry(0x02, 4, 4321);  // a named user
    entry(0x04, 4, none);  // owning group
    entry(0x10, 4, none);  // mask
    entry(0x20, 0, none);  // others
    return bytes;
}

QByteArray attributeOf(const QString& path, const char* name)
{
    const QByteArray file = QFile::encodeName(path);
    const ssize_t size = ::getxattr(file.constData(), name, nullptr, 0);
    if (size < 0)
        return QByteArrayLiteral("<none>");
    QByteArray value(size, '\0');
    ::getxattr(file.constData(), name, value.data(), size_t(size));
    return value;
}

bool setAttribute(const QString& path, const char* name, const QByteArray& value)
{
    return ::setxattr(QFile::encodeName(path).constData(), name, value.constData(), size_t(value.size()), 0) == 0;
}

/// Whether files in `folder` can hold the attribute `name` (tmpfs holds user
/// attributes only on newer kernels).
bool folderHolds(const QString& folder, const char* name, const QByteArray& value)
{
    const QString probe = folder + QStringLiteral("/probe");
    QFile(probe).open(QIODevice::WriteOnly);
    const bool held = setAttribute(probe, name, value);
    QFile::remove(probe);
    return held;
}

QByteArray song()
{
    using namespace Mp3Builder;
    return Id3v2Tag({TextFrame("TIT2", u"Old")}) + SilentMpegFrames(20) + Id3v1Tag({.title = "Old"});
}

enum class Replacement { GrowingWrite, MoveToAnotherFileSystem };

class AttributesKept : public ::testing::TestWithParam<Replacement> {};

TEST_P(AttributesKept, UserAttributesAndTheAclSurvive)
{
    QTemporaryDir here;
    ASSERT_TRUE(here.isValid());
    const QString source = here.filePath(QStringLiteral("song.mp3"));
    ASSERT_TRUE(Mp3Builder::WriteFile(source, song()));
    ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), 0640), 0);
    ASSERT_TRUE(setAttribute(source, kTagsName, kTagsValue)) << "the temporary folder holds no user attributes";
    ASSERT_TRUE(setAttribute(source, kAclName, accessAcl())) << "the temporary folder holds no ACLs";
    const QByteArray acl = attributeOf(source, kAclName);

    QString result = source;
    bool userHeld = true;
    bool aclHeld = true;
    std::unique_ptr<QTemporaryDir> there;
    if (GetParam() == Replacement::GrowingWrite) {
        WritableFile file;
        ASSERT_TRUE(file.open(source).ok());
        const qint64 size = file.size();
        ASSERT_TRUE(file.replaceContent(QByteArray(4096, 'h'), 0, size, "T").ok());
        EXPECT_EQ(QFileInfo(source).size(), 4096 + size + 1);
    } else {
        there = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/lorvane-test-XXXXXX"));
        ASSERT_TRUE(there->isValid());
        struct stat a {}, b {};
        ASSERT_EQ(::stat(QFile::encodeName(here.path()).constData(), &a), 0);
        ASSERT_EQ(::stat(QFile::encodeName(there->path()).constData(), &b), 0);
        ASSERT_NE(a.st_dev, b.st_dev) << "/dev/shm is no other file system here";
        userHeld = folderHolds(there->path(), kTagsName, kTagsValue);
        aclHeld = folderHolds(there->path(), kAclName, accessAcl());
        result = there->filePath(QStringLiteral("song.mp3"));
        // The move goes on where the target cannot hold an attribute.
        ASSERT_TRUE(MoveFileNoReplace(source, result).ok());
        EXPECT_FALSE(QFile::exists(source));
    }
    EXPECT_EQ(attributeOf(result, kTagsName), userHeld ? kTagsValue : QByteArrayLiteral("<none>"));
    if (aclHeld) {
        EXPECT_EQ(attributeOf(result, kAclName), acl);
    }
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(result).constData(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
}

INSTANTIATE_TEST_SUITE_P(Replacements, AttributesKept,
                         ::testing::Values(Replacement::GrowingWrite, Replacement::MoveToAnotherFileSystem));

/// A ramfs mounted on a temporary folder for the test's life: a file system
/// that holds no extended attributes at all, as FAT does not.
class RamfsWithoutAttributes {
public:
    RamfsWithoutAttributes()
    {
        m_mounted = m_folder.isValid()
                    && ::mount("ramfs", QFile::encodeName(m_folder.path()).constData(), "ramfs", MS_NOSUID | MS_NODEV,
                               nullptr)
                           == 0;
    }
    ~RamfsWithoutAttributes()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

TEST(AttributesLost, AMoveToAFileSystemWithoutThemStillHappens)
{
    RamfsWithoutAttributes there;
    if (!there.mounted())
        GTEST_SKIP() << "this machine does not let the test mount a ramfs";
    ASSERT_FALSE(folderHolds(there.path(), kTagsName, kTagsValue));
    QTemporaryDir here;
    const QString source = here.filePath(QStringLiteral("song.mp3"));
    ASSERT_TRUE(Mp3Builder::WriteFile(source, song()));
    ASSERT_TRUE(setAttribute(source, kTagsName, kTagsValue));
    ASSERT_TRUE(setAttribute(source, kAclName, accessAcl()));

    const QString target = there.path() + QStringLiteral("/song.mp3");
    ASSERT_TRUE(MoveFileNoReplace(source, target).ok());
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_EQ(Mp3Builder::ReadFile(target), song());
    EXPECT_EQ(QDir(there.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("song.mp3")});
}

} // namespace
