// Files that are not what a tag run expects: gone or unreadable by their
// turn, empty, plain text, a tag that claims 256 MB, a 2 GB sparse file, a
// FIFO. Every run ends with the right result lines and little memory, and
// a file that holds no MPEG audio is left as it is.
#include "reliability/faultkit.h"
#include "support/linessink.h"
#include "support/mp3builder.h"

#include "core/batch/batchrun.h"
#include "core/batch/recordsink.h"
#include "core/batch/runoperations.h"
#include "core/filelist/clscollection.h"
#include "core/filelist/fileloader.h"
#include "core/patterns/tagonefile.h"
#include "core/patterns/taggingsettings.h"
#include "core/tags/clsid3.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace FaultKit;

namespace {

// A CLI child's memory must stay far below the files it handles.
constexpr long kMemoryCeilingKb = 100 * 1024;

QByteArray smallMp3(const QString& title)
{
    using namespace Mp3Builder;
    return Id3v2Tag({TextFrame("TIT2", title)}) + SilentMpegFrames(4);
}

// A tag header declaring a body of 2^28 - 1 bytes (the most its size holds).
QByteArray hugeTagHeader()
{
    return QByteArray("ID3\x03\x00\x00\x7F\x7F\x7F\x7F", 10);
}

bool makeSparse(const QString& path, const QByteArray& head, qint64 size)
{
    if (!Mp3Builder::WriteFile(path, head))
        return false;
    return ::truncate(QFile::encodeName(path).constData(), size) == 0;
}

QString statusOf(const QString& line)
{
    const qsizetype at = line.lastIndexOf(QStringLiteral(" - ["));
    return at < 0 ? QString() : line.mid(at + 3);
}

TEST(HostileFiles, FilesThatVanishOrBecomeUnreadableDuringTheRun)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("music"));
    QDir().mkpath(folder);
    const QStringList names = {QStringLiteral("1 stays.mp3"), QStringLiteral("2 vanishes.mp3"),
                               QStringLiteral("3 unreadable.mp3"), QStringLiteral("4 becomes a folder.mp3"),
                               QStringLiteral("5 stays.mp3")};
    for (const QString& name : names)
        ASSERT_TRUE(Mp3Builder::WriteFile(folder + u'/' + name, smallMp3(name)));
    ASSERT_TRUE(ChownTree(root.path(), kNobody));
    ::chmod(QFile::encodeName(root.path()).constData(), 0755);

    // Loaded first, as a run's list is; changed when the first file starts.
    const QByteArray report = RunAsNobody([&](int resultFd) {
        clsCollection collection;
        FileLoader loader(collection);
        loader.load({folder});
        TaggingSettings settings;
        ManualValues manual = DefaultManualValues();
        manual[5] = QString(3000, u'x');
        LinesSink sink;
        BatchRun run(collection.Keys(),
                     TagRunOperation(collection, {settings, QString(), [manual] { return manual; }}), sink,
                     CollectionPathOf(collection));
        run.onFileStarted([&](qsizetype index, qsizetype, const QString&) {
            if (index != 0)
                return;
            QFile::remove(folder + u'/' + names[1]);
            ::chmod(QFile::encodeName(folder + u'/' + names[2]).constData(), 0);
            QFile::remove(folder + u'/' + names[3]);
            QDir().mkdir(folder + u'/' + names[3]);
        });
        run.runAll();
        WriteAll(resultFd, sink.lines.join(u'\n').toUtf8());
    });
    const QStringList lines = QString::fromUtf8(report).split(u'\n');
    ASSERT_EQ(lines.size(), 6) << report.toStdString();
    EXPECT_EQ(lines[0], folder + QStringLiteral("/1 stays.mp3 - [OK] File tagged successfully."));
    EXPECT_EQ(statusOf(lines[1]), QStringLiteral("[ERROR] DLLError (No such file or directory)"));
    EXPECT_EQ(statusOf(lines[2]), QStringLiteral("[ERROR] DLLError (Permission denied)"));
    EXPECT_TRUE(statusOf(lines[3]).startsWith(QStringLiteral("[ERROR] "))) << lines[3].toStdString();
    EXPECT_EQ(lines[4], folder + QStringLiteral("/5 stays.mp3 - [OK] File tagged successfully."));
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("Time elapsed: ")));
    // The unreadable file is untouched.
    ::chmod(QFile::encodeName(folder + u'/' + names[2]).constData(), 0644);
    EXPECT_EQ(Mp3Builder::ReadFile(folder + u'/' + names[2]), smallMp3(names[2]));
}

class HostileFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_folder = m_root.filePath(QStringLiteral("music"));
        QDir().mkpath(m_folder);
        m_options.configHome = m_root.filePath(QStringLiteral("config"));
        m_options.outputPath = m_root.filePath(QStringLiteral("run.out"));
    }

    QString file(const QString& name) const { return m_folder + u'/' + name; }

    ChildEnd runWithWatchdog(const QStringList& arguments)
    {
        const pid_t pid = StartCli(arguments, m_options);
        // A hang (a FIFO opened for reading, a endless scan) ends the child,
        // and the test fails on its signal instead of waiting for ever.
        const pid_t watchdog = ::fork();
        if (watchdog == 0) {
            ::sleep(60);
            ::kill(pid, SIGKILL);
            ::_exit(0);
        }
        ChildEnd end = WaitForChild(pid, m_options);
        ::kill(watchdog, SIGKILL);
        ::waitpid(watchdog, nullptr, 0);
        return end;
    }

    QTemporaryDir m_root;
    QString m_folder;
    ChildOptions m_options;
};

TEST_F(HostileFolder, ATagRunOverOddFilesEndsWithALineForEachAndLittleMemory)
{
    const QByteArray text = QByteArrayLiteral("Not music at all.\nJust text.\n");
    ASSERT_TRUE(Mp3Builder::WriteFile(file(QStringLiteral("a zero bytes.mp3")), {}));
    ASSERT_TRUE(Mp3Builder::WriteFile(file(QStringLiteral("b text.mp3")), text));
    ASSERT_TRUE(Mp3Builder::WriteFile(file(QStringLiteral("c claims 256 MB.mp3")),
                                      hugeTagHeader() + QByteArray(1000, 'j')));
    using namespace Mp3Builder;
    const QByteArray sparseHead = Id3v2Tag({TextFrame("TIT2", u"Sparse")}, {.padding = 2000}) + SilentMpegFrames(20);
    ASSERT_TRUE(makeSparse(file(QStringLiteral("d sparse 2 GB.mp3")), sparseHead, qint64(2) << 30));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file(QStringLiteral("e fifo.mp3"))).constData(), 0644), 0);
    ASSERT_TRUE(WriteFile(file(QStringLiteral("f plain.mp3")), smallMp3(QStringLiteral("Plain"))));

    const ChildEnd end = runWithWatchdog({QStringLiteral("tag"), QStringLiteral("--title"), QStringLiteral("T"), m_folder});
    EXPECT_EQ(end.signal, 0);
    EXPECT_LT(end.maxRssKb, kMemoryCeilingKb);
    const QStringList lines = ResultLines(end.out);
    ASSERT_EQ(lines.size(), 5) << end.out.toStdString();
    // Files without MPEG audio are no MP3s: tags would only damage them.
    const QString noAudio = QStringLiteral(" - [ERROR] The file holds no MPEG audio; it is left as it is");
    const QString tagged = QStringLiteral(" - [OK] File tagged successfully.");
    const QList<std::pair<QString, QString>> expected = {
        {QStringLiteral("a zero bytes.mp3"), noAudio}, {QStringLiteral("b text.mp3"), noAudio},
        {QStringLiteral("c claims 256 MB.mp3"), noAudio}, {QStringLiteral("d sparse 2 GB.mp3"), tagged},
        {QStringLiteral("f plain.mp3"), tagged}};
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], file(expected[i].first) + expected[i].second);
    EXPECT_EQ(end.exitCode, 1);

    EXPECT_EQ(ReadFile(file(QStringLiteral("a zero bytes.mp3"))), QByteArray());
    EXPECT_EQ(ReadFile(file(QStringLiteral("b text.mp3"))), text);
    EXPECT_EQ(ReadFile(file(QStringLiteral("c claims 256 MB.mp3"))), hugeTagHeader() + QByteArray(1000, 'j'));
    // The sparse file keeps its size.
    EXPECT_EQ(QFileInfo(file(QStringLiteral("d sparse 2 GB.mp3"))).size(), (qint64(2) << 30) + 128);
    clsID3 tag;
    tag.setFilename(file(QStringLiteral("d sparse 2 GB.mp3")));
    EXPECT_EQ(tag.Title, QStringLiteral("T"));
}

TEST_F(HostileFolder, ShowAndInfoOverLargeAndEmptyFilesStaySmall)
{
    ASSERT_TRUE(Mp3Builder::WriteFile(file(QStringLiteral("a zero bytes.mp3")), {}));
    ASSERT_TRUE(Mp3Builder::WriteFile(file(QStringLiteral("b claims 256 MB.mp3")), hugeTagHeader() + "x"));
    // 2 GB with no audio frame anywhere: the frame search reads it all.
    const QByteArray tagOnly = Mp3Builder::Id3v2Tag({Mp3Builder::TextFrame("TIT2", u"Sparse")});
    ASSERT_TRUE(makeSparse(file(QStringLiteral("c sparse 2 GB.mp3")), tagOnly, qint64(2) << 30));
    for (const char* command : {"show", "info"}) {
        SCOPED_TRACE(command);
        const ChildEnd end = runWithWatchdog({QString::fromLatin1(command), m_folder});
        EXPECT_EQ(end.signal, 0);
        EXPECT_EQ(end.exitCode, 0);
        EXPECT_LT(end.maxRssKb, kMemoryCeilingKb);
        EXPECT_EQ(end.out.count(QStringLiteral(".mp3")), 3) << end.out.toStdString();
    }
}

} // namespace
