// Tag runs whose growing writes are flushed and renamed a group at a time:
// each file's line is recorded only once its new file has replaced the old
// one, a stop leaves every file old or new and records only the new ones,
// and a file met twice in one group is written from its first new content.

#include "core/batch/runoperations.h"

#include "core/batch/recordsink.h"
#include "core/filelist/clscollection.h"
#include "core/safety/leftovers.h"
#include "core/safety/writegroup.h"
#include "core/tags/clsid3.h"
#include "support/linessink.h"
#include "support/mp3builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Long enough that no file's tag can take it in its padding.
const QString kLongComment = QString(2000, QLatin1Char('c'));

QByteArray SmallTaggedFile(const QString& title, int padding = 0)
{
    Mp3Builder::TagOptions options;
    options.padding = padding;
    return Mp3Builder::Id3v2Tag({Mp3Builder::TextFrame("TIT2", title)}, options)
           + Mp3Builder::SilentMpegFrames(4) + Mp3Builder::Id3v1Tag({.title = title.toLatin1()});
}

ManualValues CommentOnly(const QString& comment)
{
    ManualValues values = DefaultManualValues();
    values[5] = comment;  // Artist, Title, Album, Year, TrackNumber, Comments, Genre
    return values;
}

QStringList Leftovers(const QString& folder)
{
    QStringList found;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (IsLeftoverName(QFile::encodeName(name).constData()))
            found.append(name);
    return found;
}

struct Folder {
    QTemporaryDir dir;
    clsCollection collection;
    QStringList keys;
    QList<QByteArray> before;

    explicit Folder(int count)
    {
        for (int i = 0; i < count; ++i) {
            const QString path = dir.filePath(QStringLiteral("%1.mp3").arg(i));
            const QByteArray bytes = SmallTaggedFile(QStringLiteral("Old %1").arg(i));
            Mp3Builder::WriteFile(path, bytes);
            before.append(bytes);
            add(path);
        }
    }
    void add(const QString& path)
    {
        collection.Add(path);
        keys.append(collection.lastIssuedKey());
    }
    QString path(int i) const { return collection.item(keys.at(i))->Filename(); }
};

} // namespace

TEST(GroupedWrites, EachLineIsRecordedOnlyAfterItsFileWasReplaced)
{
    Folder folder(6);
    LinesSink sink;
    BatchRun run(folder.keys, TagRunOperation(folder.collection, {{}, {}, [] { return CommentOnly(kLongComment); }}),
                 sink, CollectionPathOf(folder.collection));
    int finished = 0;
    run.onFileFinished([&](qsizetype index, qsizetype, const FileOutcome& outcome) {
        EXPECT_TRUE(outcome.succeeded) << outcome.line().toStdString();
        EXPECT_EQ(sink.lines.size(), index + 1) << "the line is recorded before the file is reported";
        EXPECT_TRUE(Mp3Builder::ReadFile(folder.path(int(index))).contains(kLongComment.toLatin1()))
            << "file " << index << " is reported before its new content replaced it";
        ++finished;
    });
    run.runAll();

    EXPECT_EQ(finished, 6);
    EXPECT_EQ(sink.lines.size(), 7);
    EXPECT_TRUE(Leftovers(folder.dir.path()).isEmpty()) << Leftovers(folder.dir.path()).join(' ').toStdString();
}

TEST(GroupedWrites, StopLeavesEachFileOldOrNewAndRecordsOnlyTheNew)
{
    Folder folder(6);
    LinesSink sink;
    BatchRun run(folder.keys, TagRunOperation(folder.collection, {{}, {}, [] { return CommentOnly(kLongComment); }}),
                 sink, CollectionPathOf(folder.collection));
    run.onFileStarted([&](qsizetype index, qsizetype, const QString&) {
        if (index == 3)
            run.requestStop();
    });
    QList<qsizetype> reported;
    run.onFileFinished([&](qsizetype index, qsizetype, const FileOutcome&) { reported.append(index); });
    run.runAll();

    // Files whose new content had not replaced the old one when the stop
    // came are not done: old bytes, no line, and the list shows their old
    // tags again. Whatever was replaced is recorded.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const QByteArray now = Mp3Builder::ReadFile(folder.path(i));
        const bool recorded = reported.contains(i);
        if (recorded) {
            EXPECT_TRUE(now.contains(kLongComment.toLatin1()));
        } else {
            EXPECT_EQ(now, folder.before.at(i));
            EXPECT_EQ(folder.collection.item(folder.keys.at(i))->Comments, QString());
            EXPECT_EQ(folder.collection.item(folder.keys.at(i))->Title, QStringLiteral("Old %1").arg(i));
        }
        EXPECT_EQ(recorded, i < reported.size()) << "the recorded files come first, in order";
    }
    EXPECT_LE(reported.size(), 4);
    EXPECT_FALSE(reported.contains(4)) << "no file starts after the stop";
    EXPECT_EQ(run.processed(), reported.size());
    EXPECT_EQ(sink.lines.size(), reported.size() + 1);
    EXPECT_TRUE(Leftovers(folder.dir.path()).isEmpty()) << Leftovers(folder.dir.path()).join(' ').toStdString();
}

TEST(GroupedWrites, ASecondWriteOfTheSameFileStartsFromTheFirstOnesNewContent)
{
    // The file grows first (its new file waits in the group); then the same
    // file, listed again through a link, takes a short title that fits its
    // old tag's padding. Written over the old file, that title would be lost
    // when the grown new file replaced it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("song.mp3"));
    Mp3Builder::WriteFile(path, SmallTaggedFile(QStringLiteral("Old"), 200));
    const QString link = dir.filePath(QStringLiteral("link.mp3"));
    ASSERT_TRUE(QFile::link(path, link));
    clsCollection collection;
    collection.Add(path);
    const QString first = collection.lastIssuedKey();
    collection.Add(link);
    const QString second = collection.lastIssuedKey();

    int call = 0;
    const auto manual = [&call] {
        ManualValues values = DefaultManualValues();
        if (call++ == 0)
            values[5] = kLongComment;
        else
            values[1] = QStringLiteral("New");
        return values;
    };
    LinesSink sink;
    BatchRun run({first, second}, TagRunOperation(collection, {{}, {}, manual}), sink,
                 CollectionPathOf(collection));
    run.runAll();

    ASSERT_EQ(sink.lines.size(), 3);
    clsID3 reread;
    reread.setFilename(path);
    EXPECT_EQ(reread.Title, QStringLiteral("New"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST(GroupedWrites, AFailedRenameBecomesTheFilesErrorLine)
{
    // The new file's place turned into a folder while it waited: its rename
    // fails, the new file is removed, and the line says why.
    QTemporaryDir dir;
    const QByteArray target = QFile::encodeName(dir.filePath(QStringLiteral("gone.mp3")));
    LinesSink sink;
    BatchRun run({QString::fromLatin1(target)}, [&](const QString& path) {
        QByteArray temporary = QFile::encodeName(dir.filePath(QStringLiteral(".gone.mp3.lorvane-tmp-XXXXXX")));
        const int fd = CreateLockedFile(temporary, true);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, "new", 3), 3);
        WriteGroup::active()->add({fd, temporary, target, 0, 0, 3});
        QDir().mkpath(QString::fromLatin1(target));
        return FileOutcome::success(path, QStringLiteral("File tagged successfully."));
    }, sink);
    QList<FileOutcome> outcomes;
    run.onFileFinished([&](qsizetype, qsizetype, const FileOutcome& outcome) { outcomes.append(outcome); });
    run.runAll();

    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_FALSE(outcomes[0].succeeded);
    EXPECT_EQ(sink.lines.value(0), outcomes[0].line());
    EXPECT_TRUE(sink.lines.value(0).contains(QStringLiteral("[ERROR]")));
    EXPECT_TRUE(Leftovers(dir.path()).isEmpty());
}

TEST(GroupedWrites, AFileAnotherProgramChangesWhileItsNewFileWaitsIsKept)
{
    // The run has read the file and built its new one; before the group
    // renames it, another program writes the file in place or puts a new one
    // in its place. That newer file stays, and the line says why.
    struct Change {
        const char* name;
        std::function<void(const QString& path)> make;
    };
    const QByteArray newer = SmallTaggedFile(QStringLiteral("Newer"));
    const Change changes[] = {
        {"written in place", [&](const QString& path) { Mp3Builder::WriteFile(path, newer); }},
        {"replaced by a rename",
         [&](const QString& path) {
             Mp3Builder::WriteFile(path + QStringLiteral(".new"), newer);
             ::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(), QFile::encodeName(path).constData());
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Folder folder(1);
        LinesSink sink;
        const auto tagAndChange = [&, operation = TagRunOperation(folder.collection, {{}, {}, [] {
                                           return CommentOnly(kLongComment);
                                       }})](const QString& key) {
            FileOutcome outcome = operation(key);
            EXPECT_TRUE(WriteGroup::active()->hasPending()) << "the new file should wait in the group";
            change.make(folder.path(0));
            return outcome;
        };
        BatchRun run(folder.keys, tagAndChange, sink, CollectionPathOf(folder.collection));
        run.runAll();

        ASSERT_EQ(sink.lines.size(), 2);
        EXPECT_EQ(sink.lines[0], folder.path(0) + QStringLiteral(" - [ERROR] ")
                                     + QString::fromLatin1(kChangedMeanwhileMessage));
        EXPECT_EQ(Mp3Builder::ReadFile(folder.path(0)), newer);
        EXPECT_TRUE(Leftovers(folder.dir.path()).isEmpty());
    }
}
