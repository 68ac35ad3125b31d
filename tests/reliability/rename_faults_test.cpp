// Rename runs that cannot do what they are asked: names that collide, folders
// that cannot be written (as an unprivileged user: root ignores permissions),
// moves to another file system. Afterwards the same files with the same
// contents exist, nothing is left half-moved, and every failure has its
// "[ERROR] " line.
#include "reliability/faultkit.h"
#include "support/mp3builder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace FaultKit;

namespace {

QByteArray taggedFile(QStringView artist, QStringView title, int audioFrames)
{
    using namespace Mp3Builder;
    return Id3v2Tag({TextFrame("TPE1", artist), TextFrame("TIT2", title)}) + SilentMpegFrames(audioFrames);
}

// Every file under the folders by content: how many of each there are.
QMap<QByteArray, int> Inventory(const QStringList& folders)
{
    QMap<QByteArray, int> counts;
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            ++counts[FileHash(it.next())];
    }
    return counts;
}

QStringList LeftoverTemporaries(const QStringList& folders)
{
    QStringList found;
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QStringLiteral(".lorvane-")))
                found.append(path);
        }
    }
    return found;
}

class RenameFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_options.configHome = path(QStringLiteral("config"));
        m_options.outputPath = path(QStringLiteral("run.out"));
        QDir().mkpath(m_options.configHome);
    }

    QString path(const QString& relative) const { return m_root.filePath(relative); }

    QString folderWith(const QString& name, const QList<QByteArray>& files)
    {
        const QString folder = path(name);
        QDir().mkpath(folder);
        for (qsizetype i = 0; i < files.size(); ++i)
            EXPECT_TRUE(Mp3Builder::WriteFile(folder + QStringLiteral("/f%1.mp3").arg(i), files[i]));
        return folder;
    }

    ChildEnd rename(const QStringList& options, const QString& folder)
    {
        return RunCli(QStringList{QStringLiteral("rename")} + options + QStringList{folder}, m_options);
    }

    /// Gives the whole temporary tree, settings included, to user 65534, and
    /// lets that user reach it.
    void handOverToNobody()
    {
        ASSERT_TRUE(ChownTree(m_root.path(), kNobody));
        ::chmod(QFile::encodeName(m_root.path()).constData(), 0755);
        m_options.asNobody = true;
    }

    QTemporaryDir m_root;
    ChildOptions m_options;
};

// Each line names a file of the run and says OK or ERROR; gives the errors.
int CountErrors(const QStringList& lines, int files)
{
    EXPECT_EQ(lines.size(), files);
    int errors = 0;
    for (const QString& line : lines) {
        const bool ok = line.contains(QStringLiteral(" - [OK] "));
        EXPECT_TRUE(ok || line.contains(QStringLiteral(" - [ERROR] "))) << line.toStdString();
        errors += ok ? 0 : 1;
    }
    return errors;
}

TEST_F(RenameFaults, NamesThatCollideKeepEveryFile)
{
    const QString music = folderWith(QStringLiteral("music"),
                                     {taggedFile(u"Same", u"Song", 3), taggedFile(u"Same", u"Song", 4),
                                      taggedFile(u"Same", u"Song", 5)});
    const QString taken = folderWith(QStringLiteral("taken"), {});
    ASSERT_TRUE(Mp3Builder::WriteFile(taken + QStringLiteral("/Same - Song.mp3"), taggedFile(u"Other", u"Song", 6)));
    const auto before = Inventory({music, taken});

    // Into a folder where the name is taken: every file stays.
    ChildEnd end = rename({QStringLiteral("--pattern"), QStringLiteral("%ar - %ti"), QStringLiteral("--move-to"), taken},
                          music);
    EXPECT_EQ(end.exitCode, 1);
    QStringList lines = ResultLines(end.out);
    EXPECT_EQ(CountErrors(lines, 3), 3);
    for (const QString& line : lines)
        EXPECT_TRUE(line.startsWith(music + u'/')) << line.toStdString();
    EXPECT_EQ(Inventory({music, taken}), before);
    EXPECT_EQ(QDir(music).entryList(QDir::Files).size(), 3);

    // Within the folder: the first takes the name, the other two fail.
    end = rename({QStringLiteral("--pattern"), QStringLiteral("%ar - %ti")}, music);
    EXPECT_EQ(end.exitCode, 1);
    lines = ResultLines(end.out);
    EXPECT_EQ(CountErrors(lines, 3), 2);
    EXPECT_TRUE(lines.value(0).startsWith(music + QStringLiteral("/Same - Song.mp3 - [OK] ")));
    EXPECT_EQ(Inventory({music, taken}), before);
    EXPECT_TRUE(LeftoverTemporaries({music, taken}).isEmpty());
}

TEST_F(RenameFaults, FoldersWithoutWritePermissionAsAnUnprivilegedUser)
{
    const QString music = folderWith(QStringLiteral("music"),
                                     {taggedFile(u"A", u"One", 3), taggedFile(u"B", u"Two", 4)});
    const QString readOnly = folderWith(QStringLiteral("readonly"),
                                        {taggedFile(u"C", u"Three", 3), taggedFile(u"D", u"Four", 4)});
    const QString locked = folderWith(QStringLiteral("locked"), {});
    handOverToNobody();
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0555), 0);
    QTemporaryDir otherFileSystem(QStringLiteral("/dev/shm/lorvane-rename-XXXXXX"));
    ASSERT_TRUE(ChownTree(otherFileSystem.path(), kNobody));
    const QStringList everywhere = {music, readOnly, locked, otherFileSystem.path()};
    const auto before = Inventory(everywhere);

    struct Case {
        const char* what;
        QStringList options;
        QString folder;
    };
    const Case cases[] = {
        {"into a folder that cannot be written",
         {QStringLiteral("--pattern"), QStringLiteral("%ti"), QStringLiteral("--move-to"), locked}, music},
        {"a new folder inside one that cannot be written",
         {QStringLiteral("--pattern"), QStringLiteral("%ar/%ti"), QStringLiteral("--move-to"), locked}, music},
        {"out of a folder that cannot be written", {QStringLiteral("--pattern"), QStringLiteral("%ti")}, readOnly},
        {"out of it onto another file system (the copy must go again)",
         {QStringLiteral("--pattern"), QStringLiteral("%ti"), QStringLiteral("--move-to"), otherFileSystem.path()},
         readOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChildEnd end = rename(c.options, c.folder);
        EXPECT_EQ(end.exitCode, 1);
        const QStringList lines = ResultLines(end.out);
        EXPECT_EQ(CountErrors(lines, 2), 2);
        for (const QString& line : lines)
            EXPECT_TRUE(line.endsWith(QStringLiteral("(Permission denied)"))) << line.toStdString();
        EXPECT_EQ(Inventory(everywhere), before);
        EXPECT_TRUE(LeftoverTemporaries(everywhere).isEmpty());
    }
    ::chmod(QFile::encodeName(locked).constData(), 0755);
    ::chmod(QFile::encodeName(readOnly).constData(), 0755);
}

TEST_F(RenameFaults, MovesAcrossFileSystemsKeepEveryFileOnce)
{
    const QString music = folderWith(QStringLiteral("music"),
                                     {taggedFile(u"A", u"One", 3), taggedFile(u"B", u"Two", 200),
                                      taggedFile(u"C", u"Taken", 5)});
    QTemporaryDir otherFileSystem(QStringLiteral("/dev/shm/lorvane-rename-XXXXXX"));
    ASSERT_TRUE(Mp3Builder::WriteFile(otherFileSystem.filePath(QStringLiteral("C - Taken.mp3")),
                                      taggedFile(u"X", u"Y", 7)));
    const QStringList everywhere = {music, otherFileSystem.path()};
    const auto before = Inventory(everywhere);

    const ChildEnd end = rename({QStringLiteral("--pattern"), QStringLiteral("%ar - %ti"), QStringLiteral("--move-to"),
                                 otherFileSystem.path()},
                                music);
    EXPECT_EQ(end.exitCode, 1);
    const QStringList lines = ResultLines(end.out);
    EXPECT_EQ(CountErrors(lines, 3), 1);
    EXPECT_TRUE(lines.value(2).startsWith(music + QStringLiteral("/f2.mp3 - [ERROR] "))) << lines.value(2).toStdString();
    EXPECT_EQ(Inventory(everywhere), before);
    EXPECT_EQ(QDir(music).entryList(QDir::Files), QStringList{QStringLiteral("f2.mp3")});
    EXPECT_EQ(QDir(otherFileSystem.path()).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(LeftoverTemporaries(everywhere).isEmpty());
}

} // namespace
