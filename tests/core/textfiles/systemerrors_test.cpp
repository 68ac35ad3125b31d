// The files whose failures the user reads (an export, a saved run log, the
// settings and pattern files, a playlist): each failure of the system says
// what the system said for the call that failed, as "DLLError (...)", and a
// failed write leaves the old file and nothing beside it.
#include "core/batch/summarylog.h"
#include "core/errors/errortext.h"
#include "core/export/exportfile.h"
#include "core/filelist/m3ureader.h"
#include "core/patternstore/patternsfile.h"
#include "core/tags/clsid3.h"
#include "core/textfiles/textfile.h"
#include "core/patterns/renametestfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using RenameTest::Entries;
using RenameTest::kNobody;
using RenameTest::ReadBytes;
using RenameTest::RunAsNobody;
using RenameTest::WriteBytes;

const QByteArray kOldContent = "the old content\r\n";

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

/// Lowers the limit of the size of files this process writes for the life
/// of the object: a write past it fails with EFBIG, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit lowered{bytes, m_old.rlim_max};
        m_set = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool set() const { return m_set; }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};

/// A place a file is written to or read from, made in a fresh folder.
struct Place {
    const char* name;
    std::function<QString(const QString& folder)> make;  // gives the path
    bool asNobody;         // run by the unprivileged user, whom permissions bind
    rlim_t fileSizeLimit;  // 0: none
    QString text;          // what the failure says
};

// The folder is the unprivileged user's to enter; what it may write decides each case.
QString openFolder(const QString& root, const QString& name, mode_t mode)
{
    const QString folder = QDir(root).filePath(name);
    QDir().mkpath(folder);
    ::chmod(encoded(root).constData(), 0755);
    ::chmod(encoded(folder).constData(), mode);
    return folder;
}

QString oldFileIn(const QString& folder, mode_t mode)
{
    const QString path = QDir(folder).filePath(QStringLiteral("target.txt"));
    WriteBytes(path, kOldContent);
    ::chmod(encoded(path).constData(), mode);
    return path;
}

QList<Place> writePlaces()
{
    return {
        {"a folder", [](const QString& root) {
             const QString folder = openFolder(root, QStringLiteral("f"), 0777);
             QDir().mkpath(QDir(folder).filePath(QStringLiteral("target.txt")));
             return QDir(folder).filePath(QStringLiteral("target.txt"));
         }, false, 0, QStringLiteral("DLLError (Is a directory)")},
        {"a folder that does not exist", [](const QString& root) {
             return QDir(root).filePath(QStringLiteral("gone/target.txt"));
         }, false, 0, QStringLiteral("DLLError (No such file or directory)")},
        {"a folder the user may not write", [](const QString& root) {
             return oldFileIn(openFolder(root, QStringLiteral("f"), 0755), 0666);
         }, true, 0, QStringLiteral("DLLError (Permission denied)")},
        {"a file the user may not write", [](const QString& root) {
             return oldFileIn(openFolder(root, QStringLiteral("f"), 0777), 0644);
         }, true, 0, QStringLiteral("DLLError (Permission denied)")},
        {"a file past the size the system allows", [](const QString& root) {
             return oldFileIn(openFolder(root, QStringLiteral("f"), 0777), 0666);
         }, false, 8, QStringLiteral("DLLError (File too large)")},
    };
}

QList<Place> readPlaces()
{
    return {
        {"a folder", [](const QString& root) {
             return openFolder(root, QStringLiteral("f.m3u"), 0777);
         }, false, 0, QStringLiteral("DLLError (Is a directory)")},
        {"a file the user may not read", [](const QString& root) {
             return oldFileIn(openFolder(root, QStringLiteral("f"), 0777), 0600);
         }, true, 0, QStringLiteral("DLLError (Permission denied)")},
    };
}

/// Runs `work` where the place says: as the unprivileged user, under a file
/// size limit, or as it is.
QString runAt(const Place& place, const std::function<QString()>& work)
{
    if (place.asNobody)
        return RunAsNobody(work);
    if (place.fileSizeLimit > 0) {
        const FileSizeLimit limit(place.fileSizeLimit);
        if (!limit.set())
            return QStringLiteral("the file size limit could not be set");
        return work();
    }
    return work();
}

struct FileOperation {
    const char* name;
    std::function<FileError(const QString& path)> run;
};

} // namespace

TEST(SystemErrors, FailedWritesSayWhatTheSystemSaid)
{
    clsID3 tag;
    tag.setFilename(QStringLiteral("/nonexistent/Song title.mp3"));
    QTemporaryDir recordFolder;
    const QString recordPath = recordFolder.filePath(QStringLiteral("tempsummary.bak"));
    ASSERT_TRUE(WriteBytes(recordPath, "/m/a.mp3 - [OK] File tagged successfully.\r\n"));
    const QList<FileOperation> writes = {
        {"an export", [&](const QString& path) {
             return WriteExportFile(path, QStringLiteral("%fn"), {&tag, &tag});
         }},
        {"a saved run log", [&](const QString& path) { return SaveSummaryLog(recordPath, path); }},
        {"a text file", [](const QString& path) {
             return WriteTextLines(path, {QStringLiteral("[Settings]"), QStringLiteral("key=value")});
         }},
        {"the pattern list", [](const QString& path) {
             return WritePatternList(path, {QStringLiteral("%ar - %ti"), QStringLiteral("%tn. %ti")});
         }},
    };
    for (const Place& place : writePlaces()) {
        for (const FileOperation& write : writes) {
            QTemporaryDir root;
            const QString path = place.make(root.path());
            const QString folder = path.left(path.lastIndexOf(u'/'));
            const QStringList before = Entries(folder);
            const QByteArray oldBytes = ReadBytes(path);
            const QString text = runAt(place, [&] { return ErrorText(write.run(path)); });
            EXPECT_EQ(text, place.text) << write.name << " in " << place.name;
            EXPECT_EQ(ReadBytes(path), oldBytes) << write.name << " in " << place.name;
            EXPECT_EQ(Entries(folder), before) << write.name << " in " << place.name << ": nothing left beside it";
        }
    }
}

TEST(SystemErrors, FailedReadsSayWhatTheSystemSaid)
{
    QTemporaryDir logFolder;
    ::chmod(encoded(logFolder.path()).constData(), 0777);
    const QList<FileOperation> reads = {
        {"a text file", [](const QString& path) {
             QStringList lines;
             return ReadTextLines(path, lines);
         }},
        {"the record of a run, saved as a log", [&](const QString& path) {
             return SaveSummaryLog(path, logFolder.filePath(QStringLiteral("run.log")));
         }},
        {"a playlist", [](const QString& path) {
             FileError failure;
             ReadM3U(path, &failure);
             return failure;
         }},
        {"the pattern list", [](const QString& path) {
             FileError failure;
             ReadPatternList(path, &failure);
             return failure;
         }},
    };
    for (const Place& place : readPlaces()) {
        for (const FileOperation& read : reads) {
            QTemporaryDir root;
            const QString path = place.make(root.path());
            const QString text = runAt(place, [&] { return ErrorText(read.run(path)); });
            EXPECT_EQ(text, place.text) << read.name << " from " << place.name;
        }
    }
    EXPECT_FALSE(QFile::exists(logFolder.filePath(QStringLiteral("run.log"))));
}
