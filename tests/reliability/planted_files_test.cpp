// Files that another user put in a folder both may write: a recovery copy
// naming a file of the runner's, and symbolic links to the runner's files.
// Root and user 65534 take turns as the one who plants and the one who
// runs lorvane-cli; nothing planted is ever acted on, and nothing the
// runner owns is written through it.
#include "reliability/faultkit.h"
#include "support/mp3builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace FaultKit;

namespace {

constexpr uid_t kRoot = 0;

QByteArray song(const char* title)
{
    using namespace Mp3Builder;
    return Id3v2Tag({TextFrame("TIT2", QString::fromLatin1(title))}) + SilentMpegFrames(20)
           + Id3v1Tag({.title = title});
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

struct stat factsOf(const QString& path)
{
    struct stat facts {};
    ::stat(native(path).constData(), &facts);
    return facts;
}

/// The name and bytes of a recovery copy as the writer of an earlier
/// version made it: `content`, the path, five numbers and the marker. Every
/// number in it can be learnt by anyone who may look at the file.
QString copyNameFor(const struct stat& facts)
{
    return QStringLiteral(".lorvane-recover-%1-%2").arg(quint64(facts.st_dev), 0, 16).arg(quint64(facts.st_ino), 0, 16);
}

QByteArray copyBytesFor(const QString& target, const struct stat& facts, const QByteArray& content)
{
    const QByteArray path = native(target);
    QByteArray bytes = content + path;
    for (const quint64 number : {quint64(path.size()), quint64(facts.st_dev), quint64(facts.st_ino),
                                 quint64(facts.st_size), quint64(content.size())}) {
        char little[8];
        qToLittleEndian(number, little);
        bytes.append(little, 8);
    }
    return bytes + "lorvane-recover!";
}

/// Writes a file as `owner` with `mode`, or a link when `linkTarget` is set.
bool plant(const QString& path, uid_t owner, const QByteArray& bytes, const QString& linkTarget = {})
{
    const bool made = linkTarget.isEmpty() ? Mp3Builder::WriteFile(path, bytes)
                                           : QFile::link(linkTarget, path);
    return made && ::lchown(native(path).constData(), owner, owner) == 0;
}

/// Who plants and who runs, and the folders of the scene: `shared` is
/// sticky and world-writable (as /tmp), owned by `sharedOwner`; `own` is the
/// runner's alone; the runner's files there are what a planter aims at.
struct Roles {
    const char* name;
    uid_t planter;
    uid_t runner;
    uid_t sharedOwner;
};

void PrintTo(const Roles& roles, std::ostream* out)
{
    *out << roles.name;
}

const Roles kRoles[] = {
    {"user plants, root runs", kNobody, kRoot, kRoot},
    {"root plants, user runs", kRoot, kNobody, kNobody},
};

class PlantedFiles : public ::testing::TestWithParam<Roles> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::geteuid(), 0u) << "two users take part: the tests run as root and as user 65534";
        ASSERT_TRUE(m_root.isValid());
        ASSERT_EQ(::chmod(native(m_root.path()).constData(), 0755), 0);
        const Roles roles = GetParam();
        m_shared = m_root.filePath(QStringLiteral("shared"));
        m_own = m_root.filePath(QStringLiteral("own"));
        m_options.configHome = m_root.filePath(QStringLiteral("config"));
        m_options.outputPath = m_root.filePath(QStringLiteral("run.out"));
        m_options.asNobody = roles.runner == kNobody;
        for (const QString& folder : {m_shared, m_own, m_options.configHome})
            ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chown(native(m_shared).constData(), roles.sharedOwner, roles.sharedOwner), 0);
        ASSERT_EQ(::chmod(native(m_shared).constData(), 01777), 0);
        ASSERT_TRUE(ChownTree(m_options.configHome, roles.runner));
        ASSERT_EQ(::chown(native(m_own).constData(), roles.runner, roles.runner), 0);
        ASSERT_EQ(::chmod(native(m_own).constData(), 0755), 0);
    }

    /// A file of the runner's in `folder`.
    QString runnersFile(const QString& folder, const QString& name, const QByteArray& bytes)
    {
        const QString path = folder + u'/' + name;
        EXPECT_TRUE(plant(path, GetParam().runner, bytes));
        return path;
    }

    ChildEnd run(const QStringList& arguments) { return RunCli(arguments, m_options); }

    QString errors() const { return QString::fromUtf8(Mp3Builder::ReadFile(m_options.outputPath + QStringLiteral(".err"))); }

    QTemporaryDir m_root;
    QString m_shared;
    QString m_own;
    ChildOptions m_options;
};

TEST_P(PlantedFiles, ARecoveryCopyOfAnotherUserIsNeitherUsedNorRemoved)
{
    // A copy that names a file of the runner's elsewhere, and one that names
    // the runner's song beside it.
    const QByteArray precious = "the runner's own start-up file\n";
    const QString victim = runnersFile(m_own, QStringLiteral("profile"), precious);
    const QString aimedAtVictim = m_shared + u'/' + copyNameFor(factsOf(victim));
    const QByteArray planted = copyBytesFor(victim, factsOf(victim), "planted\n");
    ASSERT_TRUE(plant(aimedAtVictim, GetParam().planter, planted));
    const QString songPath = runnersFile(m_shared, QStringLiteral("song.mp3"), song("Old"));
    const QString aimedAtSong = m_shared + u'/' + copyNameFor(factsOf(songPath));
    const QByteArray plantedSong = copyBytesFor(songPath, factsOf(songPath), song("Planted"));
    ASSERT_TRUE(plant(aimedAtSong, GetParam().planter, plantedSong));
    const QString other = runnersFile(m_shared, QStringLiteral("other.mp3"), song("Other"));

    const ChildEnd shown = run({QStringLiteral("show"), m_shared});
    EXPECT_EQ(shown.exitCode, 0) << errors().toStdString();
    EXPECT_EQ(errors().count(QStringLiteral("a recovery copy made by another user is left alone")), 2)
        << errors().toStdString();
    EXPECT_TRUE(errors().contains(aimedAtVictim)) << errors().toStdString();

    const ChildEnd tagged = run({QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("New"), m_shared});
    EXPECT_EQ(tagged.exitCode, 1);
    EXPECT_EQ(ResultLines(tagged.out),
              (QStringList{other + QStringLiteral(" - [OK] File tagged successfully."),
                           songPath + QStringLiteral(" - [ERROR] A recovery copy made by another user waits for this file")}));
    // One warning per copy, however often the run meets it.
    EXPECT_EQ(errors().count(QStringLiteral("a recovery copy made by another user is left alone")), 2)
        << errors().toStdString();

    EXPECT_EQ(Mp3Builder::ReadFile(victim), precious);
    EXPECT_EQ(Mp3Builder::ReadFile(songPath), song("Old"));
    EXPECT_EQ(Mp3Builder::ReadFile(aimedAtVictim), planted);
    EXPECT_EQ(Mp3Builder::ReadFile(aimedAtSong), plantedSong);
}

TEST_P(PlantedFiles, ALinkAnotherUserPutInASharedFolderIsNotWrittenThrough)
{
    const QString victim = runnersFile(m_own, QStringLiteral("kept.mp3"), song("Kept"));
    const QString link = m_shared + QStringLiteral("/planted.mp3");
    ASSERT_TRUE(plant(link, GetParam().planter, {}, victim));
    const QString ownLink = m_shared + QStringLiteral("/mine.mp3");
    const QString ownTarget = runnersFile(m_own, QStringLiteral("mine.mp3"), song("Mine"));
    ASSERT_TRUE(plant(ownLink, GetParam().runner, {}, ownTarget));

    const ChildEnd tagged = run({QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("New"), m_shared});
    EXPECT_EQ(tagged.exitCode, 1);
    EXPECT_EQ(ResultLines(tagged.out),
              (QStringList{ownLink + QStringLiteral(" - [OK] File tagged successfully."),
                           link + QStringLiteral(" - [ERROR] A symbolic link in a shared folder made by another user: "
                                                 "not followed")}));
    EXPECT_EQ(Mp3Builder::ReadFile(victim), song("Kept"));
    EXPECT_NE(Mp3Builder::ReadFile(ownTarget), song("Mine"));
    EXPECT_TRUE(QFileInfo(ownLink).isSymLink());
}

TEST_P(PlantedFiles, AnOutputNamedByAnotherUsersLinkIsRefused)
{
    const QString music = runnersFile(m_own, QStringLiteral("song.mp3"), song("Song"));
    const QByteArray precious = "the runner's notes\n";
    struct Output {
        const char* name;
        QStringList arguments;
    };
    const QString log = m_shared + QStringLiteral("/run.log");
    const QString list = m_shared + QStringLiteral("/list.txt");
    const Output outputs[] = {
        {"a tag run's log", {QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("T"),
                             QStringLiteral("--log"), log, music}},
        {"an export", {QStringLiteral("export"), QStringLiteral("--pattern"), QStringLiteral("%ti"),
                       QStringLiteral("-o"), list, music}},
    };
    for (const Output& output : outputs) {
        SCOPED_TRACE(output.name);
        const QString victim = runnersFile(m_own, QStringLiteral("notes.txt"), precious);
        const QString linkPath = output.arguments[output.arguments.size() - 2];
        ASSERT_TRUE(plant(linkPath, GetParam().planter, {}, victim));
        const ChildEnd end = run(output.arguments);
        EXPECT_NE(end.exitCode, 0);
        EXPECT_TRUE(errors().contains(QStringLiteral("A symbolic link in a shared folder made by another user")))
            << errors().toStdString();
        EXPECT_EQ(Mp3Builder::ReadFile(victim), precious);
        EXPECT_TRUE(QFileInfo(linkPath).isSymLink());
        QFile::remove(linkPath);
    }
}

INSTANTIATE_TEST_SUITE_P(Users, PlantedFiles, ::testing::ValuesIn(kRoles),
                         [](const ::testing::TestParamInfo<Roles>& info) {
                             return info.param.planter == kRoot ? std::string("RootPlants") : std::string("UserPlants");
                         });

TEST(SharedFolderLinks, TheFolderOwnersLinkIsFollowedAsTheKernelWould)
{
    // Root's link in root's shared folder leads user 65534 to a file of theirs.
    ASSERT_EQ(::geteuid(), 0u) << "two users take part: the tests run as root and as user 65534";
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_EQ(::chmod(native(root.path()).constData(), 0755), 0);
    const QString shared = root.filePath(QStringLiteral("shared"));
    const QString own = root.filePath(QStringLiteral("own"));
    ChildOptions options;
    options.configHome = root.filePath(QStringLiteral("config"));
    options.outputPath = root.filePath(QStringLiteral("run.out"));
    options.asNobody = true;
    for (const QString& folder : {shared, own, options.configHome})
        ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(native(shared).constData(), 01777), 0);
    ASSERT_TRUE(ChownTree(own, kNobody) && ChownTree(options.configHome, kNobody));
    const QString target = own + QStringLiteral("/song.mp3");
    ASSERT_TRUE(plant(target, kNobody, song("Old")));
    ASSERT_TRUE(plant(shared + QStringLiteral("/song.mp3"), kRoot, {}, target));

    const ChildEnd end = RunCli({QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("New"), shared},
                                options);
    EXPECT_EQ(end.exitCode, 0) << end.out.toStdString();
    EXPECT_NE(Mp3Builder::ReadFile(target), song("Old"));
    EXPECT_EQ(factsOf(target).st_uid, kNobody);
}

} // namespace
