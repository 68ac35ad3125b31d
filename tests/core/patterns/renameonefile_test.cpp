// Renames on real folder trees: collisions, unchanged and case-only names,
// folders, emptied folders, other file systems and missing rights.

#include "core/patterns/renameonefile.h"
#include "core/patterns/renamesettings.h"
#include "core/text/resultline.h"
#include "core/tags/clsid3.h"
#include "renametestfiles.h"

#include <QDir>
#include <QFileInfo>

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace RenameTest;

namespace {

class RenameOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_oldPath = path("Music/Unsorted/x.mp3");
        ASSERT_TRUE(WriteBytes(m_oldPath, "audio"));
        m_tag.setFilename(m_oldPath);
        m_tag.Artist = QStringLiteral("Queen");
        m_tag.Album = QStringLiteral("Innuendo");
        m_tag.Title = QStringLiteral("Innuendo");
    }
    QString path(const QString& name) const { return m_dir.path() + u'/' + name; }
    QString rename(const QString& pattern, bool previewOnly = false)
    {
        return RenameOneFile(m_tag, pattern, previewOnly, m_settings, m_line);
    }

    QTemporaryDir m_dir;
    QString m_oldPath;
    clsID3 m_tag;
    RenameSettings m_settings;
    QString m_line;
};

struct stat StatOf(const QString& path)
{
    struct stat facts {};
    ::lstat(QFile::encodeName(path).constData(), &facts);
    return facts;
}

} // namespace

TEST_F(RenameOnDisk, ExistingFileAtTheTargetIsNeverOverwritten)
{
    const QString target = path("Music/Unsorted/Innuendo.mp3");
    ASSERT_TRUE(WriteBytes(target, "another song"));
    EXPECT_EQ(rename(QStringLiteral("%ti")), target);
    EXPECT_EQ(m_line, ResultLine(m_oldPath, false, QStringLiteral("DLLError (File exists)")));
    EXPECT_EQ(m_tag.Filename(), m_oldPath);
    EXPECT_EQ(ReadBytes(m_oldPath), "audio");
    EXPECT_EQ(ReadBytes(target), "another song");
}

TEST_F(RenameOnDisk, UnchangedPathSucceedsAndLeavesTheFileUntouched)
{
    const struct stat before = StatOf(m_oldPath);
    EXPECT_EQ(rename(QStringLiteral("x")), m_oldPath);
    EXPECT_EQ(m_line, ResultLine(m_oldPath, true, kRenamedMessage));
    const struct stat after = StatOf(m_oldPath);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    EXPECT_EQ(ReadBytes(m_oldPath), "audio");
}

TEST_F(RenameOnDisk, LetterCaseOnlyRename)
{
    EXPECT_EQ(rename(QStringLiteral("X")), path("Music/Unsorted/X.mp3"));
    EXPECT_EQ(m_line, ResultLine(path("Music/Unsorted/X.mp3"), true, kRenamedMessage));
    EXPECT_EQ(Entries(path("Music/Unsorted")), QStringList{"X.mp3"});
}

TEST_F(RenameOnDisk, MissingFolderIsCreatedAndOtherlySpelledOneLeftAlone)
{
    ASSERT_TRUE(WriteBytes(path("Music/queen/other.mp3"), "other"));
    EXPECT_EQ(rename(QStringLiteral("%ar/%ti")), path("Music/Queen/Innuendo.mp3"));
    EXPECT_EQ(ReadBytes(path("Music/Queen/Innuendo.mp3")), "audio");
    EXPECT_EQ(Entries(path("Music/queen")), QStringList{"other.mp3"});
}

TEST_F(RenameOnDisk, FileGoneBeforeItsTurnGivesAnErrorLine)
{
    ASSERT_TRUE(QFile::remove(m_oldPath));
    EXPECT_EQ(rename(QStringLiteral("%ti")), m_oldPath);
    EXPECT_EQ(m_line, ResultLine(m_oldPath, false, QStringLiteral("DLLError (No such file or directory)")));
    EXPECT_EQ(Entries(path("Music/Unsorted")), QStringList());
}

TEST_F(RenameOnDisk, EmptiedFoldersAreDeletedWhenAsked)
{
    ASSERT_TRUE(WriteBytes(path("Music/keep.mp3"), "x"));
    m_settings.moveFolders = true;
    m_settings.moveFolder = path("Sorted");

    m_settings.deleteEmptyFolders = false;
    ASSERT_EQ(rename(QStringLiteral("%ti")), path("Sorted/Innuendo.mp3"));
    EXPECT_TRUE(QFileInfo(path("Music/Unsorted")).isDir());

    m_settings.deleteEmptyFolders = true;
    ASSERT_TRUE(WriteBytes(path("Music/Unsorted/A/y.mp3"), "y"));
    m_tag.setFilename(path("Music/Unsorted/A/y.mp3"));
    m_tag.Title = QStringLiteral("Second");
    ASSERT_EQ(rename(QStringLiteral("%ti")), path("Sorted/Second.mp3"));
    EXPECT_EQ(m_line, ResultLine(path("Sorted/Second.mp3"), true, kRenamedMessage));
    EXPECT_FALSE(Exists(path("Music/Unsorted")));
    EXPECT_EQ(Entries(path("Music")), QStringList{"keep.mp3"});
}

TEST_F(RenameOnDisk, FolderThatMayNotBeWrittenGivesAnErrorLine)
{
    ASSERT_TRUE(QDir().mkpath(path("locked")));
    GiveToNobody(m_dir.path());
    ASSERT_EQ(::chmod(QFile::encodeName(path("locked")).constData(), 0555), 0);
    m_settings.moveFolders = true;
    m_settings.moveFolder = path("locked");

    const QString answer = RunAsNobody([&] {
        const QString target = rename(QStringLiteral("%ar/%ti"));
        return target + u'\n' + m_line + u'\n' + m_tag.Filename();
    });
    EXPECT_EQ(answer, path("locked/Queen/Innuendo.mp3") + u'\n'
                          + ResultLine(m_oldPath, false, QStringLiteral("DLLError (Permission denied)")) + u'\n'
                          + m_oldPath);
    EXPECT_EQ(ReadBytes(m_oldPath), "audio");
    EXPECT_TRUE(Entries(path("locked")).isEmpty());
}

TEST_F(RenameOnDisk, FailureAfterTheMoveNamesTheNewPath)
{
    // The file may leave its folder, but that folder may not be deleted.
    const QString oldPath = path("locked/A/x.mp3");
    ASSERT_TRUE(WriteBytes(oldPath, "locked audio"));
    GiveToNobody(m_dir.path());
    ASSERT_EQ(::chmod(QFile::encodeName(path("locked")).constData(), 0555), 0);
    m_tag.setFilename(oldPath);
    m_settings.moveFolders = true;
    m_settings.moveFolder = path("Sorted");
    m_settings.deleteEmptyFolders = true;

    const QString target = path("Sorted/Innuendo.mp3");
    const QString answer = RunAsNobody([&] { return rename(QStringLiteral("%ti")) + u'\n' + m_line; });
    EXPECT_EQ(answer, target + u'\n' + ResultLine(target, false, QStringLiteral("DLLError (Permission denied)")));
    EXPECT_EQ(ReadBytes(target), "locked audio");
    EXPECT_TRUE(QFileInfo(path("locked/A")).isDir());
}

TEST_F(RenameOnDisk, MoveToAnotherFileSystem)
{
    struct stat shm {}, local {};
    if (::stat("/dev/shm", &shm) != 0 || ::stat(QFile::encodeName(m_dir.path()).constData(), &local) != 0
        || shm.st_dev == local.st_dev)
        GTEST_SKIP() << "/dev/shm is missing or on the same file system as the temporary folder";
    QTemporaryDir other(QStringLiteral("/dev/shm/lorvane-test-XXXXXX"));
    ASSERT_TRUE(other.isValid());
    m_settings.moveFolders = true;
    m_settings.moveFolder = other.path();
    m_settings.deleteEmptyFolders = true;
    ASSERT_TRUE(WriteBytes(path("Music/keep.mp3"), "x"));

    const QString target = other.path() + QStringLiteral("/Queen/Innuendo/Innuendo.mp3");
    EXPECT_EQ(rename(QStringLiteral("%ar/%al/%ti")), target);
    EXPECT_EQ(m_line, ResultLine(target, true, kRenamedMessage));
    EXPECT_EQ(m_tag.Filename(), target);
    EXPECT_EQ(ReadBytes(target), "audio");
    EXPECT_EQ(Entries(other.path() + QStringLiteral("/Queen/Innuendo")), QStringList{"Innuendo.mp3"});
    EXPECT_FALSE(Exists(path("Music/Unsorted")));
}

TEST_F(RenameOnDisk, PatternEndingInASeparatorKeepsTheNameUpToItsLastDot)
{
    const QString oldPath = path("Music/Unsorted/My.Song.MP3");
    ASSERT_TRUE(WriteBytes(oldPath, "dotted"));
    m_tag.setFilename(oldPath);
    EXPECT_EQ(rename(QStringLiteral("%ar\\")), path("Music/Queen/My.Song.mp3"));
    EXPECT_EQ(ReadBytes(path("Music/Queen/My.Song.mp3")), "dotted");
}

// A run remembers the folders it made; one that has gone meanwhile (another
// program, or the emptied-folder deletion of an earlier file) is made again.
TEST_F(RenameOnDisk, KnownFolderThatHasGoneIsMadeAgain)
{
    m_settings.moveFolders = true;
    m_settings.moveFolder = path("Sorted");
    KnownFolders known;
    ASSERT_EQ(RenameOneFile(m_tag, QStringLiteral("%ar/%al/%ti"), false, m_settings, m_line, &known),
              path("Sorted/Queen/Innuendo/Innuendo.mp3"));
    EXPECT_TRUE(known.contains(path("Sorted/Queen/Innuendo/")));

    ASSERT_TRUE(QFile::remove(path("Sorted/Queen/Innuendo/Innuendo.mp3")));
    ASSERT_TRUE(QDir(path("Sorted")).removeRecursively());
    ASSERT_TRUE(WriteBytes(path("Music/Unsorted/y.mp3"), "second"));
    m_tag.setFilename(path("Music/Unsorted/y.mp3"));
    m_tag.Artist = QStringLiteral("Queen");
    m_tag.Album = QStringLiteral("Innuendo");
    m_tag.Title = QStringLiteral("Second");
    const QString target = path("Sorted/Queen/Innuendo/Second.mp3");
    EXPECT_EQ(RenameOneFile(m_tag, QStringLiteral("%ar/%al/%ti"), false, m_settings, m_line, &known), target);
    EXPECT_EQ(m_line, ResultLine(target, true, kRenamedMessage));
    EXPECT_EQ(ReadBytes(target), "second");
    // The move changes no content: the fields stay as they were.
    EXPECT_EQ(m_tag.Filename(), target);
    EXPECT_EQ(m_tag.Title, QStringLiteral("Second"));
}

// A file that has gone leaves no folders behind, known folders or not.
TEST_F(RenameOnDisk, GoneFileWithKnownFoldersGivesAnErrorLine)
{
    KnownFolders known;
    known.add(path("Music/Queen/"));
    ASSERT_TRUE(QFile::remove(m_oldPath));
    EXPECT_EQ(RenameOneFile(m_tag, QStringLiteral("%ar/%ti"), false, m_settings, m_line, &known), m_oldPath);
    EXPECT_EQ(m_line, ResultLine(m_oldPath, false, QStringLiteral("DLLError (No such file or directory)")));
    EXPECT_FALSE(Exists(path("Music/Queen")));
}

// Asking for another spelling of a known folder forgets the folders known so
// far: on a file system that ignores letter case that level gets renamed, and
// every path below it with it.
TEST(KnownFolders, AnotherSpellingForgetsWhatWasKnown)
{
    KnownFolders known;
    known.add(QStringLiteral("/m/Queen/"));
    known.add(QStringLiteral("/m/Queen/Innuendo/"));
    EXPECT_TRUE(known.contains(QStringLiteral("/m/Queen/Innuendo/")));
    EXPECT_FALSE(known.contains(QStringLiteral("/m/queen/")));
    known.forgetOtherSpellings(QStringLiteral("/m/Queen/"));
    EXPECT_TRUE(known.contains(QStringLiteral("/m/Queen/Innuendo/")));
    known.forgetOtherSpellings(QStringLiteral("/m/queen/"));
    EXPECT_FALSE(known.contains(QStringLiteral("/m/Queen/Innuendo/")));
}

// A move that fails after its folders were made (a name the file system
// refuses) takes back the folders it made, and only those.
TEST_F(RenameOnDisk, FailedMoveRemovesTheFoldersItMade)
{
    const struct {
        const char* name;
        QString album, title;
    } cases[] = {
        {"the file name is too long", QStringLiteral("Innuendo"), QString(300, u'x')},
        {"a folder name is too long", QString(300, u'y'), QStringLiteral("Innuendo")},
    };
    m_settings.moveFolders = true;
    m_settings.moveFolder = path("Sorted");
    ASSERT_TRUE(QDir().mkpath(path("Sorted")));
    for (const auto& c : cases) {
        KnownFolders known;
        m_tag.Album = c.album;
        m_tag.Title = c.title;
        RenameOneFile(m_tag, QStringLiteral("%ar/%al/%ti"), false, m_settings, m_line, &known);
        EXPECT_EQ(m_line, ResultLine(m_oldPath, false, QStringLiteral("DLLError (File name too long)"))) << c.name;
        EXPECT_EQ(ReadBytes(m_oldPath), "audio") << c.name;
        EXPECT_TRUE(Exists(path("Sorted"))) << c.name;  // it was there before
        EXPECT_EQ(Entries(path("Sorted")), QStringList()) << c.name;
        EXPECT_TRUE(known.contains(path("Sorted/"))) << c.name;
        EXPECT_FALSE(known.contains(path("Sorted/Queen/"))) << c.name;

        // The next file of the run makes the folder again.
        m_tag.Album = QStringLiteral("Innuendo");
        m_tag.Title = QStringLiteral("Innuendo");
        const QString target = path("Sorted/Queen/Innuendo/Innuendo.mp3");
        EXPECT_EQ(RenameOneFile(m_tag, QStringLiteral("%ar/%al/%ti"), false, m_settings, m_line, &known), target);
        EXPECT_EQ(m_line, ResultLine(target, true, kRenamedMessage)) << c.name;
        ASSERT_TRUE(QDir(path("Sorted/Queen")).removeRecursively());
        ASSERT_TRUE(WriteBytes(m_oldPath, "audio"));
        m_tag.setFilename(m_oldPath);
        m_tag.Artist = QStringLiteral("Queen");
    }
}

TEST_F(RenameOnDisk, FailedMoveKeepsAMadeFolderThatIsNoLongerEmpty)
{
    ASSERT_TRUE(QDir().mkpath(path("Sorted")));
    QStringList made;
    ASSERT_TRUE(CreateFolders(path("Sorted/A/B/"), nullptr, &made).ok());
    EXPECT_EQ(made, (QStringList{path("Sorted/A/"), path("Sorted/A/B/")}));
    ASSERT_TRUE(WriteBytes(path("Sorted/A/someone else's.mp3"), "other"));
    RemoveFoldersMade(made);
    EXPECT_FALSE(Exists(path("Sorted/A/B")));
    EXPECT_EQ(Entries(path("Sorted/A")), QStringList{QStringLiteral("someone else's.mp3")});
}

// The move folder's ".." is the kernel's: after a link it climbs from the link's target.
TEST_F(RenameOnDisk, MoveFolderDotDotAfterALinkIsTheKernels)
{
    ASSERT_TRUE(QDir().mkpath(path("Music/Deep/Sub")));
    ASSERT_EQ(::symlink("Music/Deep/Sub", QFile::encodeName(path("link")).constData()), 0);
    m_settings.moveFolders = true;
    m_settings.moveFolder = path("link/../Sorted");
    const QString base = QDir(m_dir.path()).canonicalPath();
    const QString target = base + QStringLiteral("/Music/Deep/Sorted/Innuendo.mp3");
    EXPECT_EQ(rename(QStringLiteral("%ti")), target);
    EXPECT_EQ(m_line, ResultLine(target, true, kRenamedMessage));
    EXPECT_FALSE(Exists(path("Sorted")));
}
