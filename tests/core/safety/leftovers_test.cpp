// Files that writes and moves keep beside their target for a while: one that
// a run cut short left behind (nobody holds its lock) is removed by the next
// load of its folder, tag write or move into it; one that a running write
// holds stays, and so does every file that is not such a leftover.
#include "core/filelist/folderlisting.h"
#include "core/patterns/filemove.h"
#include "core/safety/leftovers.h"
#include "core/tags/filewriting.h"

#include "support/mp3builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

enum class Trigger { Load, TagWrite, MoveIn };

struct Leftover {
    const char* kind;
    QString name;
    QByteArray content;
};

QList<Leftover> leftovers()
{
    return {
        {"tag temporary", QStringLiteral(".song.mp3.lorvane-tmp-a1B2c3"), QByteArray(5000, 'a')},
        {"move copy", QStringLiteral(".lorvane-move-Zz9yX8"), QByteArray(5000, 'm')},
        {"recovery copy cut short", QStringLiteral(".lorvane-recover-803-1f2e"), QByteArray(300, 'r')},
    };
}

QStringList entriesOf(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

QByteArray song()
{
    using namespace Mp3Builder;
    return Id3v2Tag({TextFrame("TIT2", u"Old")}) + SilentMpegFrames(10) + Id3v1Tag({.title = "Old"});
}

class StaleLeftovers : public ::testing::TestWithParam<Trigger> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.filePath(QStringLiteral("music"));
        ASSERT_TRUE(QDir().mkpath(m_folder));
        ASSERT_TRUE(Mp3Builder::WriteFile(m_folder + QStringLiteral("/song.mp3"), song()));
        // Hidden files of other kinds, and names close to a leftover's.
        for (const char* name : {".hidden.mp3", ".lorvane-case-abc", ".lorvane-move-short", "x.lorvane-tmp-abcdef"})
            ASSERT_TRUE(Mp3Builder::WriteFile(m_folder + u'/' + QLatin1String(name), "keep"));
    }

    void trigger()
    {
        switch (GetParam()) {
        case Trigger::Load: {
            FolderListing listing;
            ASSERT_TRUE(ListFolder(m_folder, listing));
            // Leftovers are never listed as music.
            EXPECT_EQ(listing.files, (QStringList{QStringLiteral(".hidden.mp3"), QStringLiteral("song.mp3")}));
            break;
        }
        case Trigger::TagWrite: {
            WritableFile file;
            ASSERT_TRUE(file.open(m_folder + QStringLiteral("/song.mp3")).ok());
            const qint64 size = file.size();
            ASSERT_TRUE(file.replaceContent(QByteArray(2048, 'h'), 0, size, {}).ok());
            break;
        }
        case Trigger::MoveIn: {
            const QString incoming = m_dir.filePath(QStringLiteral("incoming.mp3"));
            ASSERT_TRUE(Mp3Builder::WriteFile(incoming, song()));
            ASSERT_TRUE(CopyThenRemove(incoming, m_folder + QStringLiteral("/incoming.mp3")).ok());
            break;
        }
        }
    }

    QStringList untouchedEntries() const
    {
        QStringList names = {QStringLiteral(".hidden.mp3"), QStringLiteral(".lorvane-case-abc"),
                             QStringLiteral(".lorvane-move-short"), QStringLiteral("song.mp3"),
                             QStringLiteral("x.lorvane-tmp-abcdef")};
        if (GetParam() == Trigger::MoveIn)
            names.append(QStringLiteral("incoming.mp3"));
        return names;
    }

    QTemporaryDir m_dir;
    QString m_folder;
};

TEST_P(StaleLeftovers, OnesNobodyHoldsAreRemoved)
{
    for (const Leftover& leftover : leftovers())
        ASSERT_TRUE(Mp3Builder::WriteFile(m_folder + u'/' + leftover.name, leftover.content));
    trigger();
    QStringList expected = untouchedEntries();
    expected.sort();
    EXPECT_EQ(entriesOf(m_folder), expected);
}

TEST_P(StaleLeftovers, OnesInUseStay)
{
    QList<int> held;
    QStringList expected = untouchedEntries();
    for (const Leftover& leftover : leftovers()) {
        const QString path = m_folder + u'/' + leftover.name;
        ASSERT_TRUE(Mp3Builder::WriteFile(path, leftover.content));
        // A running write holds its file through its own descriptor.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        held.append(fd);
        expected.append(leftover.name);
    }
    trigger();
    expected.sort();
    EXPECT_EQ(entriesOf(m_folder), expected);
    for (const Leftover& leftover : leftovers())
        EXPECT_EQ(Mp3Builder::ReadFile(m_folder + u'/' + leftover.name), leftover.content) << leftover.kind;
    for (const int fd : held)
        ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(Triggers, StaleLeftovers,
                         ::testing::Values(Trigger::Load, Trigger::TagWrite, Trigger::MoveIn));

TEST(LeftoverNames, OnlyTheNamesOfTemporariesMatch)
{
    for (const char* name : {".song.mp3.lorvane-tmp-a1B2c3", ".lorvane-move-Zz9yX8", ".lorvane-recover-803-1f2e"})
        EXPECT_TRUE(IsLeftoverName(name)) << name;
    for (const char* name : {"song.mp3", ".hidden.mp3", ".lorvane-case-abc", ".lorvane-move-short",
                             "x.lorvane-tmp-abcdef", ".lorvane-tmp-abc", ".song.mp3.lorvane-tmp-a1B2c3d"})
        EXPECT_FALSE(IsLeftoverName(name)) << name;
}

TEST(LeftoverNames, ACreatedFileIsHeldUntilClosed)
{
    QTemporaryDir dir;
    QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral(".lorvane-move-XXXXXX")));
    const int fd = CreateLockedFile(path, true);
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(path.endsWith("XXXXXX"));
    TidyFolder(QFile::encodeName(dir.path()));
    EXPECT_TRUE(QFile::exists(QFile::decodeName(path)));
    ::close(fd);
    TidyFolder(QFile::encodeName(dir.path()));
    EXPECT_FALSE(QFile::exists(QFile::decodeName(path)));
}

} // namespace
