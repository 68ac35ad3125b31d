/*
 * Runs the built lorvane-cli `tag` command end to end. Each test writes MP3-like files into its
 * own temporary folder, runs the command through RunCli (or through setpriv as another user), and
 * then checks the printed result lines, the exit status and the tags read back from disk. The
 * CliTag fixture owns that folder, so makeFile, settingsWith and tag all resolve paths inside it,
 * and the config folder handed to the command is there too. A successful run prints one "<path> -
 * [OK] ..." line per file and then a time line matched by kTimeLine. The tests expect status 0
 * when every file succeeds, 1 for a file or run failure, and 2 for a usage error.
 */
#include "clitree.h"
#include "support/clirunner.h"
#include "support/mp3builder.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The uid and gid that runCliAsNobody passes to setpriv; the permission test chowns files and
// folders to it so that the unprivileged command owns them.
constexpr uid_t kNobody = 65534;

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// nonempty expected content instead of failing here.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from this helper: gtest records the failure, but the
// calling test goes on running.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}


// lorvane-cli run as an unprivileged user: root would ignore permissions.
CliResult runCliAsNobody(const QStringList& arguments)
{
    // The child switches its real and effective uid and gid to 65534 and clears its supplementary
    // groups before it runs the CLI, so permission checks apply to it.
    QProcess process;
    process.start(QStringLiteral("setpriv"),
                  QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                              QStringLiteral("--clear-groups"), CliPathForAnyUser()}
                      + arguments);
    // Waits up to two minutes before the output is collected.
    process.waitForFinished(120000);
    CliResult result;
    // A process that crashed or was killed reports -1 here instead of whatever exitCode() would
    // return.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The uid is also used as the group id, so chownTo(path, 0, 0644) leaves the file owned by 0:0
// with mode rw-r--r--; the mode is set after the owner.
void chownTo(const QString& path, uid_t uid, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chown(name.constData(), uid, uid), 0);
    ASSERT_EQ(::chmod(name.constData(), mode), 0);
}

// The decimal separator is the locale's.
const QRegularExpression kTimeLine(QStringLiteral("^Time elapsed: \\d+:\\d\\d\\D\\d\\d\\d$"));

// Each test gets a fresh QTemporaryDir, which is removed after the test; every helper places
// files, the settings file and the CLI's config folder inside it.
class CliTag : public ::testing::Test {
protected:
    // Creates missing parent folders first, so nested names like "music/Sub/b.MP3" work; the
    // default content is 3000 bytes of audio-like data with no tag.
    QString makeFile(const QString& relative, const QByteArray& content = Mp3Builder::AudioLikeBytes(3000))
    {
        const QString path = m_folder.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        writeAll(path, content);
        return path;
    }
    // Every call rewrites the same settings.ini, so a loop that calls it once per case replaces
    // the previous case's settings.
    QString settingsWith(const QByteArray& content)
    {
        const QString path = m_folder.filePath(QStringLiteral("settings.ini"));
        writeAll(path, content);
        return path;
    }
    // Adds the `tag` subcommand and points the CLI at a config folder inside the temporary folder,
    // so a run sees only the settings a test writes there.
    CliResult tag(const QStringList& arguments)
    {
        return RunCli(QStringList{QStringLiteral("tag")} + arguments, m_folder.filePath(QStringLiteral("config")));
    }
    QTemporaryDir m_folder;
};

} // namespace

// Checks order and selection through the output: the single file comes first, then the folder's
// contents (a.mp3 before Sub/b.MP3, matched despite its upper-case extension). notes.txt yields no
// line, and naming a.mp3 a second time adds none, which gives three file lines plus the time line.
TEST_F(CliTag, TagsFilesAndFoldersAndPrintsTheRecord)
{
    const QString single = makeFile(QStringLiteral("Ünïcode ファイル.mp3"));
    const QString nested = makeFile(QStringLiteral("music/Sub/b.MP3"));
    const QString first = makeFile(QStringLiteral("music/a.mp3"));
    makeFile(QStringLiteral("music/notes.txt"));
    const QString log = m_folder.filePath(QStringLiteral("run.log"));

    const CliResult result = tag({QStringLiteral("--artist"), QStringLiteral("Dvořák"), QStringLiteral("--title"),
                                  QStringLiteral("Rusalka 🎵"), QStringLiteral("--year"), QStringLiteral("1901"),
                                  QStringLiteral("--genre"), QStringLiteral("Opera"), QStringLiteral("--log"), log,
                                  single, m_folder.filePath(QStringLiteral("music")), first});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << result.out.toStdString();
    EXPECT_EQ(lines[0], single + QStringLiteral(" - [OK] File tagged successfully."));
    EXPECT_EQ(lines[1], first + QStringLiteral(" - [OK] File tagged successfully."));
    EXPECT_EQ(lines[2], nested + QStringLiteral(" - [OK] File tagged successfully."));
    EXPECT_TRUE(kTimeLine.match(lines[3]).hasMatch()) << lines[3].toStdString();
    // The log holds the same lines as stdout, but each one ends with CRLF instead of LF.
    EXPECT_EQ(QString::fromUtf8(readAll(log)), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    const QJsonObject read = MutagenView(nested);
    // No version was requested and no settings exist, so the tag is v2.3; the year is in TYER, and
    // TALB is absent because --album was not given.
    EXPECT_EQ(read[u"version"].toInt(), 3);
    EXPECT_EQ(read[u"TPE1"].toString(), QStringLiteral("Dvořák"));
    EXPECT_EQ(read[u"TIT2"].toString(), QStringLiteral("Rusalka 🎵"));
    EXPECT_EQ(read[u"TYER"].toString(), QStringLiteral("1901"));
    EXPECT_FALSE(read.contains(u"TALB"));
}

TEST_F(CliTag, VersionComesFromTheSettingsUnlessGiven)
{
    struct Case { QByteArray settings; QStringList options; int version; };
    // The cases trace the version rule: no setting gives v2.3, id3v2_version=1 gives v2.4, an
    // unknown value 7 falls back to v2.3, and --id3v2 overrides the setting in both directions.
    const Case cases[] = {
        {"", {}, 3},
        {"[TAGGING]\r\nid3v2_version=1\r\n", {}, 4},
        {"[TAGGING]\r\nid3v2_version=7\r\n", {}, 3},
        {"[TAGGING]\r\nid3v2_version=1\r\n", {QStringLiteral("--id3v2"), QStringLiteral("3")}, 3},
        {"", {QStringLiteral("--id3v2"), QStringLiteral("4")}, 4},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = makeFile(QStringLiteral("v%1.mp3").arg(n++));
        const CliResult result = tag(c.options + QStringList{QStringLiteral("--settings"), settingsWith(c.settings),
                                                             QStringLiteral("--year"), QStringLiteral("2008"), path});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        const QJsonObject read = MutagenView(path);
        EXPECT_EQ(read[u"version"].toInt(), c.version) << c.settings.toStdString();
        // The year frame depends on the version: TYER in v2.3 and TDRC in v2.4.
        EXPECT_EQ(read[c.version == 3 ? u"TYER" : u"TDRC"].toString(), QStringLiteral("2008"));
    }
}

TEST_F(CliTag, OmittedOptionsKeepFieldsAndEmptyValuesClearThem)
{
    const QString path = makeFile(QStringLiteral("clear.mp3"));
    ASSERT_EQ(tag({QStringLiteral("--title"), QStringLiteral("Old"), QStringLiteral("--album"), QStringLiteral("Kept"),
                   QStringLiteral("--artist"), QStringLiteral("Also kept"), QStringLiteral("--comment"),
                   QStringLiteral("Gone"), path}).exitCode, 0);
    // "--title=" gives an empty value, which removes TIT2; "< default >" leaves the artist as it
    // was; "< clear >" removes the comment; the album, not named at all, is kept.
    ASSERT_EQ(tag({QStringLiteral("--title="), QStringLiteral("--artist"), QStringLiteral("< default >"),
                   QStringLiteral("--comment"), QStringLiteral("< clear >"), path}).exitCode, 0);
    const QJsonObject read = MutagenView(path);
    EXPECT_FALSE(read.contains(u"TIT2"));
    EXPECT_FALSE(read.contains(u"COMM"));
    EXPECT_EQ(read[u"TALB"].toString(), QStringLiteral("Kept"));
    EXPECT_EQ(read[u"TPE1"].toString(), QStringLiteral("Also kept"));
}

TEST_F(CliTag, MissingPathsWarnAndTheRestIsDone)
{
    const QString path = makeFile(QStringLiteral("there.mp3"));
    const CliResult result = tag({QStringLiteral("--artist"), QStringLiteral("x"),
                                  m_folder.filePath(QStringLiteral("not-there.mp3")), path});
    // One missing path is enough for status 1, yet the existing file is still tagged; the warning
    // goes to stderr and the result line to stdout.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("not-there.mp3"))) << result.err.toStdString();
    EXPECT_TRUE(result.out.startsWith(path + QStringLiteral(" - [OK] "))) << result.out.toStdString();
}

TEST_F(CliTag, BadUsageExitsTwo)
{
    // No arguments, an unsupported --id3v2 value and an unknown option are each usage errors:
    // status 2, exactly one line on stderr and nothing on stdout.
    const QList<QStringList> cases = {
        {},
        {QStringLiteral("--id3v2"), QStringLiteral("5"), QStringLiteral("x.mp3")},
        {QStringLiteral("--no-such-option"), QStringLiteral("x.mp3")},
    };
    for (const QStringList& arguments : cases) {
        const CliResult result = tag(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_EQ(result.err.count(u'\n'), 1) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
}

TEST_F(CliTag, PermissionsAsAnUnprivilegedUser)
{
    // Who owns the file and its folder, its mode, whether the tag grows.
    struct Case {
        const char* name;
        // Owner of song.mp3; chownTo gives the file the same group id.
        uid_t fileOwner;
        mode_t fileMode;
        // Owner of the p<n> folder, always set to mode 0755, so only an owner of kNobody lets the
        // unprivileged run create files in it.
        uid_t folderOwner;
        // True when the file has no tag, so writing the title must grow it; false when an old tag
        // with padding is prepended, so the title fits in place.
        bool grows;
        const char* expected;  // the result line's ending
    };
    // A read-only file of the runner is tagged both when growing and in place, the latter even in
    // root's folder. Root's 0666 file can grow in a writable folder. Root's 0644 file is refused.
    // Growing in root's folder is refused even for the runner's own file.
    const Case cases[] = {
        {"own read-only file", kNobody, 0444, kNobody, true, "[OK] File tagged successfully."},
        {"own read-only file in place", kNobody, 0444, 0, false, "[OK] File tagged successfully."},
        {"writable file of another user grows", 0, 0666, kNobody, true, "[OK] File tagged successfully."},
        {"file of another user", 0, 0644, kNobody, false, "[ERROR] DLLError (Permission denied)"},
        {"grows in a locked folder", kNobody, 0644, 0, true, "[ERROR] DLLError (Permission denied)"},
    };
    // QTemporaryDir creates its folder with owner-only permissions, so it must be opened up before
    // uid 65534 can reach the files under it.
    ASSERT_EQ(::chmod(QFile::encodeName(m_folder.path()).constData(), 0755), 0);
    const QString settings = settingsWith("");
    int n = 0;
    for (const Case& c : cases) {
        const QString folder = m_folder.filePath(QStringLiteral("p%1").arg(n++));
        QByteArray content = Mp3Builder::AudioLikeBytes(3000);
        if (!c.grows)  // an old tag with room to spare
            content.prepend(QByteArray("ID3\x03\0\0\0\0\x10\0", 10) + QByteArray(2048, '\0'));
        // section(u'/', -1) turns the absolute p<n> path back into a relative name for makeFile,
        // e.g. "p2/song.mp3".
        const QString path = makeFile(folder.section(u'/', -1) + QStringLiteral("/song.mp3"), content);
        chownTo(path, c.fileOwner, c.fileMode);
        // Ownership is changed only after makeFile has written the file, because the test process
        // itself creates both the folder and the file.
        chownTo(folder, c.folderOwner, 0755);

        const CliResult result = runCliAsNobody({QStringLiteral("tag"), QStringLiteral("--settings"), settings,
                                                 QStringLiteral("--title"), QStringLiteral("t"), path});
        // Only the first stdout line is compared; the time line follows it.
        EXPECT_EQ(result.out.section(u'\n', 0, 0), path + QStringLiteral(" - ") + QString::fromLatin1(c.expected))
            << c.name << ": " << result.out.toStdString() << result.err.toStdString();
        // The expected ending decides the status: an [OK] case must exit 0 and an [ERROR] case 1.
        const bool ok = QByteArrayView(c.expected).startsWith("[OK]");
        EXPECT_EQ(result.exitCode, ok ? 0 : 1) << c.name;
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        // The owner must stay the same even after a growing write, so root's writable file is
        // still root's afterwards.
        EXPECT_EQ(st.st_uid, c.fileOwner) << c.name;
        if (ok) {
            // After a successful write the owner write bit is set in addition to the old mode:
            // 0444 becomes 0644, and 0666 stays 0666.
            EXPECT_EQ(st.st_mode & 07777, c.fileMode | S_IWUSR) << c.name;
        } else {
            // A refused write must leave every byte of the file as it was.
            EXPECT_EQ(readAll(path), content) << c.name << ": the file is unchanged";
        }
        // Only song.mp3 may remain, hidden files included, so no temporary file is left in the
        // folder.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1) << c.name;
    }
}

TEST_F(CliTag, EraseExistingDropsFramesNotWrittenAnew)
{
    // Uses Python's mutagen to write a v2.3 tag holding only a TXXX "mood" frame, so the frame
    // under test is not created by the CLI itself.
    static const char* const prepare = R"(
import sys
from mutagen.id3 import ID3, TXXX
tags = ID3()
tags.add(TXXX(encoding=3, desc="mood", text="calm"))
tags.save(sys.argv[1], v2_version=3)
)";
    struct Case { QByteArray settings; QStringList options; bool kept; };
    // By default the TXXX frame survives a title change; --erase-existing, or the setting
    // "erase_existing tags=1" whose key contains a space, drops it. The new TIT2 is present in all
    // three cases.
    const Case cases[] = {
        {"", {}, true},
        {"", {QStringLiteral("--erase-existing")}, false},
        {"[TAGGING]\r\nerase_existing tags=1\r\n", {}, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = makeFile(QStringLiteral("e%1.mp3").arg(n++));
        // Needs /usr/bin/python3 with mutagen installed; the script's first argument is the file
        // it overwrites.
        ASSERT_EQ(QProcess::execute(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(prepare), path}), 0);
        const CliResult result = tag(c.options + QStringList{QStringLiteral("--settings"), settingsWith(c.settings),
                                                             QStringLiteral("--title"), QStringLiteral("t"), path});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        const QJsonObject read = MutagenView(path);
        EXPECT_EQ(read.contains(u"TXXX"), c.kept) << c.settings.toStdString() << c.options.join(u' ').toStdString();
        EXPECT_EQ(read[u"TIT2"].toString(), QStringLiteral("t"));
    }
}

TEST_F(CliTag, AKilledGrowingWriteLeavesTheOldFileOrTheNewOne)
{
    // Eight MiB of audio followed by a 128-byte ID3v1 block ("TAG" plus 125 bytes) makes the file
    // large enough that a kill after a few milliseconds can fall inside the rewrite.
    const QByteArray old = Mp3Builder::AudioLikeBytes(8 << 20) + "TAG" + QByteArray(125, 'o');
    // A 3000-character title cannot fit in the old file, so every run must grow it.
    const QStringList fields = {QStringLiteral("--title"), QString(3000, u'x'), QStringLiteral("--settings"),
                                settingsWith("")};
    const QString reference = makeFile(QStringLiteral("reference/song.mp3"), old);
    ASSERT_EQ(tag(fields + QStringList{reference}).exitCode, 0);
    // grown is the result of an uninterrupted run and the only acceptable new content; every
    // killed run below must leave either it or old.
    const QByteArray grown = readAll(reference);
    ASSERT_NE(grown, old);

    const QString path = m_folder.filePath(QStringLiteral("killed/song.mp3"));
    // Delays from 0 to 100 ms spread the kill over start-up, reading and writing.
    for (int delay : {0, 5, 10, 20, 30, 45, 60, 100}) {
        makeFile(QStringLiteral("killed/song.mp3"), old);
        QProcess process;
        process.start(QStringLiteral(LORVANE_CLI_PATH), QStringList{QStringLiteral("tag")} + fields + QStringList{path});
        ASSERT_TRUE(process.waitForStarted());
        QThread::msleep(delay);
        // QProcess::kill sends SIGKILL on Unix, so the CLI gets no chance to clean up after
        // itself.
        process.kill();
        process.waitForFinished();
        const QByteArray after = readAll(path);
        EXPECT_TRUE(after == old || after == grown) << "killed after " << delay << " ms";
    }
    // The next write removes whatever temporary file a kill left behind.
    makeFile(QStringLiteral("killed/song.mp3"), old);
    ASSERT_EQ(tag(fields + QStringList{path}).exitCode, 0);
    EXPECT_EQ(readAll(path), grown);
    // After the complete run only song.mp3 is in the folder, hidden files included.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("song.mp3")});
}

TEST_F(CliTag, FromPathTakesTheFieldsOutOfTheFoldersAndTheName)
{
    const QString root = m_folder.filePath(QStringLiteral("Music"));
    // The first file starts with "Old" artist, title and album, which the values from the path
    // must replace; its track is left empty.
    const QString first = WriteTaggedMp3(root + QStringLiteral("/Björk/Homogénic/01 - Jóga.mp3"),
                                         {QStringLiteral("Old"), QStringLiteral("Old"), QStringLiteral("Old"), {}});
    const QString second = WriteTaggedMp3(root + QStringLiteral("/東京事変/教育/02 - 林檎の唄.mp3"));

    // The pattern is matched against the end of each path: for ".../Björk/Homogénic/01 -
    // Jóga.mp3", %ar is Björk, %al Homogénic, %tn 01 and %ti Jóga, without the extension.
    const CliResult result = tag({QStringLiteral("--from-path"), QStringLiteral("%ar/%al/%tn - %ti"),
                                  QStringLiteral("--comment"), QStringLiteral("from the path"), root});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << result.out.toStdString();
    EXPECT_EQ(lines[0], first + QStringLiteral(" - [OK] File tagged successfully."));
    EXPECT_EQ(lines[1], second + QStringLiteral(" - [OK] File tagged successfully."));
    EXPECT_TRUE(kTimeLine.match(lines[2]).hasMatch()) << lines[2].toStdString();

    // `show --json` prints one JSON object per line, in the same order as the tag run's result
    // lines.
    const CliResult shown = RunCli({QStringLiteral("show"), QStringLiteral("--json"), root},
                                   m_folder.filePath(QStringLiteral("config")));
    const QStringList objects = shown.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(objects.size(), 2) << shown.out.toStdString();
    // A track number from a name loses its leading zeros.
    struct Expected { QString path, artist, album, track, title; };
    const Expected expected[] = {
        {first, QStringLiteral("Björk"), QStringLiteral("Homogénic"), QStringLiteral("1"), QStringLiteral("Jóga")},
        {second, QStringLiteral("東京事変"), QStringLiteral("教育"), QStringLiteral("2"), QStringLiteral("林檎の唄")},
    };
    for (int i = 0; i < 2; ++i) {
        const QJsonObject object = QJsonDocument::fromJson(objects[i].toUtf8()).object();
        const Expected& e = expected[i];
        EXPECT_EQ(object[u"path"].toString(), e.path);
        EXPECT_EQ(object[u"artist"].toString(), e.artist);
        EXPECT_EQ(object[u"album"].toString(), e.album);
        EXPECT_EQ(object[u"track_number"].toString(), e.track);
        EXPECT_EQ(object[u"title"].toString(), e.title);
        EXPECT_EQ(object[u"comments"].toString(), QStringLiteral("from the path"));

        // The same values must be in the file's frames, not only in what `show` reports.
        const QJsonObject read = MutagenView(e.path);
        EXPECT_EQ(read[u"TPE1"].toString(), e.artist);
        EXPECT_EQ(read[u"TALB"].toString(), e.album);
        EXPECT_EQ(read[u"TRCK"].toString(), e.track);
        EXPECT_EQ(read[u"TIT2"].toString(), e.title);
        EXPECT_EQ(read[u"COMM"].toString(), QStringLiteral("from the path"));
    }
}

TEST_F(CliTag, TheProgramFoldersSettingsApplyButTheOptionsStandForThePanel)
{
    // The saved panel state would empty every field (manual editing off) and
    // take tags from the path with a stored pattern; the command line's own
    // options stand for the panel, so only letter case and the version apply.
    const QString config = m_folder.filePath(QStringLiteral("config"));
    // The CLI reads the program's settings from config/lorvane/settings.ini in the config folder
    // the fixture passes it.
    QDir().mkpath(config + QStringLiteral("/lorvane"));
    writeAll(config + QStringLiteral("/lorvane/settings.ini"),
             "[TAGGING]\r\nmanual_edit=0\r\nget_tags_from_path=1\r\ncase_name=1\r\nid3v2_version=1\r\n"
             "selected_pattern=%ti\r\n");
    // Kept so that, after both runs, the test can show that the settings file is neither rewritten
    // nor joined by other files.
    const QByteArray settingsBefore = FileBytes(config + QStringLiteral("/lorvane/settings.ini"));
    const QString kept = WriteTaggedMp3(m_folder.filePath(QStringLiteral("Élan/01 - süß.mp3")),
                                        {QStringLiteral("Keep Me"), QStringLiteral("Old Title"), {}, {}});
    const QString named = WriteTaggedMp3(m_folder.filePath(QStringLiteral("Élan/02 - süß.mp3")));

    // Only --album is given: artist and title keep their old values despite manual_edit=0, and
    // id3v2_version=1 makes the tag v2.4.
    ASSERT_EQ(tag({QStringLiteral("--album"), QStringLiteral("Manual"), kept}).exitCode, 0);
    QJsonObject read = MutagenView(kept);
    EXPECT_EQ(read[u"version"].toInt(), 4);
    EXPECT_EQ(read[u"TPE1"].toString(), QStringLiteral("Keep Me"));
    EXPECT_EQ(read[u"TIT2"].toString(), QStringLiteral("Old Title"));
    EXPECT_EQ(read[u"TALB"].toString(), QStringLiteral("Manual"));

    // The command line's pattern replaces the stored "%ti", and case_name=1 upper-cases the
    // fields: "süß" becomes "SÜSS", with ß turning into SS.
    ASSERT_EQ(tag({QStringLiteral("--from-path"), QStringLiteral("%al/%tn - %ti"), named}).exitCode, 0);
    read = MutagenView(named);
    EXPECT_EQ(read[u"TALB"].toString(), QStringLiteral("ÉLAN"));
    EXPECT_EQ(read[u"TIT2"].toString(), QStringLiteral("SÜSS"));

    // The command line reads the settings and writes no file of its own there.
    EXPECT_EQ(FileBytes(config + QStringLiteral("/lorvane/settings.ini")), settingsBefore);
    // Only settings.ini is in the folder, hidden entries included.
    EXPECT_EQ(QDir(config + QStringLiteral("/lorvane")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("settings.ini")});
}

TEST_F(CliTag, ALogThatCannotBeCreatedStopsTheRunBeforeAnyFile)
{
    const QString path = WriteTaggedMp3(m_folder.filePath(QStringLiteral("song.mp3")));
    const QByteArray before = FileBytes(path);
    // The log's parent folder does not exist, so the run must exit 1 before it touches song.mp3
    // and print no result line, only an error naming the log.
    const CliResult result = tag({QStringLiteral("--title"), QStringLiteral("new"), QStringLiteral("--log"),
                                  m_folder.filePath(QStringLiteral("no/such/folder/run.log")), path});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
    EXPECT_TRUE(result.err.contains(QStringLiteral("run.log"))) << result.err.toStdString();
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(CliTag, UsageErrorsOfTheSettingsAndThePattern)
{
    const QString path = WriteTaggedMp3(m_folder.filePath(QStringLiteral("u.mp3")));
    // Each case is a usage error: a settings file that does not exist, an empty --from-path
    // pattern, --from-path with no value, and a field option with no file to tag.
    const QList<QStringList> cases = {
        {QStringLiteral("--settings"), m_folder.filePath(QStringLiteral("missing.ini")), path},
        {QStringLiteral("--from-path"), QString(), path},
        {QStringLiteral("--from-path")},
        {QStringLiteral("--title"), QStringLiteral("t")},
    };
    for (const QStringList& arguments : cases) {
        const CliResult result = tag(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_EQ(result.err.count(u'\n'), 1) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
}

// `tag --year` changes the year and nothing else: every other frame of the
// old tag is found in the new one byte for byte (flags, compression, both
// values of a list, the line feed of a comment, the iTunes comment, the URL).
TEST_F(CliTag, YearAloneKeepsEveryOtherFrameByteForByte)
{
    using namespace Mp3Builder;
    // zipped becomes the body of the TXXX frame below; the frame is also given flag bytes, and the
    // new tag must keep both as they are.
    const QByteArray zipped = qCompress(QByteArray("\0packed\0zipped value", 20));
    // A picture makes the tag far larger than the writer's first read.
    QByteArray picture(40000, Qt::Uninitialized);
    // Fills 40000 bytes with a fixed pattern: byte 1 is 31, and byte 256 is (256 * 31 + 1) mod 256
    // = 1.
    for (qsizetype i = 0; i < picture.size(); ++i)
        picture[i] = char(i * 31 + i / 256);
    // Every frame in this list must reappear byte for byte; TYER and TDAT are kept out of it
    // because the run replaces or drops them.
    const QList<Frame> others = {
        TextFrame("TPE1", QStringLiteral("Alpha") + QChar(0) + QStringLiteral("Beta")),
        CommentFrame(u"line one\nline two"),
        CommentFrame(u" 00000A3C 00000B12", Latin1, u"iTunNORM"),
        Frame{"WXXX", QByteArray("\0home\0http://example.org/x", 26)},
        Frame{"TXXX", zipped, 0, 0x80},
        Frame{"PRIV", QByteArray("\x81sealed-bytes", 13), 0x20, 0x40},
        Frame{"APIC", QByteArray("\0image/png\0\x03\0", 13) + picture},
    };
    // A v2.3 tag with 300 bytes of padding, followed by four silent MPEG frames.
    const QString path = makeFile(QStringLiteral("year.mp3"),
                                  Id3v2Tag(QList<Frame>{TextFrame("TYER", u"2004"), TextFrame("TDAT", u"1206")} + others,
                                           {.major = 3, .padding = 300})
                                      + SilentMpegFrames(4));
    const CliResult result = tag({QStringLiteral("--year"), QStringLiteral("2000"), path});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QByteArray after = readAll(path);
    // Each frame is encoded as a v2.3 frame and searched for as raw bytes in the new file, so any
    // change to its header, flags or body fails the check.
    for (const Frame& frame : others)
        EXPECT_TRUE(after.contains(Id3v2Frame(frame, 3))) << frame.id.constData();
    EXPECT_FALSE(after.contains("TDAT"));  // the old day and month belong to the old year
    EXPECT_EQ(MutagenView(path)[u"TYER"].toString(), QStringLiteral("2000"));
}
