// Undo as a run: tag and rename runs over real folders are undone file by
// file, byte for byte and path for path, and the undo itself can be undone.

#include "core/batch/runoperations.h"
#include "core/batch/undorun.h"
#include "core/filelist/clscollection.h"
#include "core/journal/journalstore.h"
#include "core/journal/runjournal.h"
#include "core/patterns/folders.h"
#include "support/journaltesting.h"
#include "support/linessink.h"
#include "support/mp3builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace Mp3Builder;

constexpr std::size_t kTitle = 1;
constexpr std::size_t kComments = 5;

struct CorpusFile {
    const char* path;
    QByteArray bytes;
};

/// Files of every shape the writer meets, in nested folders: tags that grow,
/// tags that fit, an ID3v1 tag alone, no tag at all, frames of no field.
QList<CorpusFile> TagCorpus()
{
    const QByteArray audio = SilentMpegFrames(6);
    return {
        {"one.mp3", Id3v2Tag({TextFrame("TIT2", u"Tight")}) + audio + Id3v1Tag({.title = "Tight"})},
        {"a/two.mp3", audio},
        {"a/b/three.mp3", audio + Id3v1Tag({.title = "Only v1", .track = 3})},
        {"a/b/c/four.mp3",
         Id3v2Tag({TextFrame("TIT2", u"Roomy"), {"PRIV", QByteArray("owner\0data", 10)}}, {.major = 4, .padding = 6000})
             + audio},
        {"a/five.mp3", Id3v2Tag({TextFrame("TPE1", u"Artist")}, {.padding = 40}) + audio + Id3v1Tag({})},
    };
}

void LayOut(const QString& root, const QList<CorpusFile>& files)
{
    for (const CorpusFile& file : files) {
        const QString path = root + u'/' + QString::fromUtf8(file.path);
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(WriteFile(path, file.bytes));
    }
}

QStringList AddAll(clsCollection& collection, const QString& root, const QList<CorpusFile>& files)
{
    for (const CorpusFile& file : files)
        collection.Add(root + u'/' + QString::fromUtf8(file.path));
    return collection.Keys();
}

QList<FileOutcome> RunWhole(const QStringList& keys, const BatchRun::Operation& operation,
                            const clsCollection& collection)
{
    QList<FileOutcome> outcomes;
    LinesSink sink;
    BatchRun run(keys, operation, sink, CollectionPathOf(collection));
    run.onFileFinished([&](qsizetype, qsizetype, const FileOutcome& outcome) { outcomes.append(outcome); });
    run.runAll();
    return outcomes;
}

/// A tag run that changes the title and writes a comment long enough to
/// make every tight tag grow.
void TagAll(const QString& root, const QList<CorpusFile>& files)
{
    clsCollection collection;
    const QStringList keys = AddAll(collection, root, files);
    ManualValues manual = DefaultManualValues();
    manual[kTitle] = QStringLiteral("New title");
    manual[kComments] = QString(1500, u'c');
    TaggingSettings settings;
    const QList<FileOutcome> outcomes =
        RunWhole(keys, TagRunOperation(collection, {settings, QString(), [manual] { return manual; }}), collection);
    for (const FileOutcome& outcome : outcomes)
        EXPECT_TRUE(outcome.succeeded) << outcome.line().toStdString();
}

qint64 NewestRun()
{
    return NewestUndoableRun(JournalFolder());
}

} // namespace

TEST(UndoRun, TagRunIsUndoneByteForByteAndRedone)
{
    TemporaryJournal journal;
    QTemporaryDir folder;
    const QList<CorpusFile> files = TagCorpus();
    LayOut(folder.path(), files);
    const FileTree before = TreeOf(folder.path());
    TagAll(folder.path(), files);
    const FileTree tagged = TreeOf(folder.path());
    ASSERT_NE(tagged, before);

    const int tagRun = NewestRun();
    ASSERT_GT(tagRun, 0);
    const QList<FileOutcome> undone = UndoWholeRun(tagRun, {});
    ASSERT_EQ(undone.size(), files.size());
    for (const FileOutcome& outcome : undone)
        EXPECT_EQ(outcome.message, kTagsRestoredMessage) << outcome.line().toStdString();
    EXPECT_EQ(TreeOf(folder.path()), before);

    // The undo is a run of its own: undoing it gives the tag run's result again.
    const int undoRun = NewestRun();
    ASSERT_NE(undoRun, tagRun);
    for (const FileOutcome& outcome : UndoWholeRun(undoRun, {}))
        EXPECT_TRUE(outcome.succeeded) << outcome.line().toStdString();
    EXPECT_EQ(TreeOf(folder.path()), tagged);
}

TEST(UndoRun, HistoryMarksTheUndoneRunAndItsRedo)
{
    TemporaryJournal journal;
    QTemporaryDir folder;
    const QList<CorpusFile> files = TagCorpus();
    LayOut(folder.path(), files);
    TagAll(folder.path(), files);
    const int tagRun = NewestRun();
    UndoWholeRun(tagRun, {});

    std::vector<KeptRun> runs = ListRuns(JournalFolder());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].header.kind, QStringLiteral("undo"));
    EXPECT_EQ(runs[0].header.undoes, tagRun);
    EXPECT_EQ(runs[0].header.files, files.size());
    EXPECT_TRUE(runs[1].header.undone);
    EXPECT_EQ(runs[1].header.undoneBy, runs[0].id);
    EXPECT_EQ(runs[1].header.succeeded, files.size());

    QString error;
    EXPECT_TRUE(UndoWholeRun(tagRun, {}, &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("undone already"))) << error.toStdString();

    UndoWholeRun(runs[0].id, {});
    runs = ListRuns(JournalFolder());
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_FALSE(runs[2].header.undone) << "the redone tag run counts as done again";
    EXPECT_TRUE(runs[1].header.undone);
}

TEST(UndoRun, LaterRunsOnTheSameFilesAreNamed)
{
    TemporaryJournal journal;
    QTemporaryDir folder;
    const QList<CorpusFile> files = TagCorpus();
    LayOut(folder.path(), files);
    TagAll(folder.path(), files);
    const int first = NewestRun();
    TagAll(folder.path(), {files[0]});
    const int second = NewestRun();
    QTemporaryDir elsewhere;
    LayOut(elsewhere.path(), {files[1]});
    TagAll(elsewhere.path(), {files[1]});
    const int unrelated = NewestRun();
    ASSERT_LT(second, unrelated);

    EXPECT_EQ(LaterRunsOnTheSameFiles(JournalFolder(), first), std::vector<qint64>{second});
    EXPECT_TRUE(LaterRunsOnTheSameFiles(JournalFolder(), second).empty());

    // Once the later run is undone, it no longer stands in the way.
    UndoWholeRun(second, {});
    const std::vector<qint64> afterUndo = LaterRunsOnTheSameFiles(JournalFolder(), first);
    ASSERT_EQ(afterUndo.size(), 1u) << "the undo run itself touched the file";
    EXPECT_GT(afterUndo[0], unrelated);
}

TEST(UndoRun, AFileChangedSinceTheRunIsLeftUnlessForced)
{
    struct Change {
        const char* name;
        std::function<void(const QString& path)> apply;
    };
    const QList<Change> changes = {
        {"tags rewritten", [](const QString& path) {
             QByteArray bytes = ReadFile(path);
             bytes[21] = bytes[21] ^ 0x20;  // a letter of the first frame's text
             WriteFile(path, bytes);
         }},
        {"ID3v1 tag cut off", [](const QString& path) {
             QFile file(path);
             file.resize(file.size() - 128);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        TemporaryJournal journal;
        QTemporaryDir folder;
        const QList<CorpusFile> files = {TagCorpus()[0]};
        LayOut(folder.path(), files);
        const QString path = folder.filePath(QStringLiteral("one.mp3"));
        const QByteArray before = ReadFile(path);
        TagAll(folder.path(), files);
        change.apply(path);
        const QByteArray changed = ReadFile(path);

        const QList<FileOutcome> left = UndoWholeRun(NewestRun(), {});
        ASSERT_EQ(left.size(), 1);
        EXPECT_FALSE(left[0].succeeded);
        EXPECT_EQ(left[0].message, kChangedSinceMessage);
        EXPECT_EQ(ReadFile(path), changed);

        // The dry run and the forced undo: the old tags come back around the
        // audio as the file has it now.
        TemporaryJournal again;
        QTemporaryDir fresh;
        LayOut(fresh.path(), files);
        const QString freshPath = fresh.filePath(QStringLiteral("one.mp3"));
        TagAll(fresh.path(), files);
        change.apply(freshPath);
        const QByteArray freshChanged = ReadFile(freshPath);
        const QList<FileOutcome> dry = UndoWholeRun(NewestRun(), {.force = true, .dryRun = true});
        ASSERT_EQ(dry.size(), 1);
        EXPECT_TRUE(dry[0].succeeded);
        EXPECT_EQ(ReadFile(freshPath), freshChanged);
        const QList<FileOutcome> forced = UndoWholeRun(NewestRun(), {.force = true});
        ASSERT_EQ(forced.size(), 1);
        EXPECT_TRUE(forced[0].succeeded) << forced[0].line().toStdString();
        EXPECT_EQ(ReadFile(freshPath), before);
    }
}

namespace {

/// A rename corpus: files in nested folders, one whose target is taken, and
/// folders the run leaves empty (deleted) and makes (new artist folders).
void RenameAll(const QString& root, const QStringList& paths, bool deleteEmptyFolders)
{
    clsCollection collection;
    for (const QString& path : paths)
        collection.Add(root + u'/' + path);
    RenameSettings settings;
    settings.deleteEmptyFolders = deleteEmptyFolders;
    settings.moveFolders = true;
    settings.moveFolder = root + QStringLiteral("/sorted");
    RunWhole(collection.Keys(), RenameRunOperation(collection, {settings, QStringLiteral("%ar/%al/%ti")}),
             collection);
}

QByteArray Song(const char* artist, const char* album, const char* title)
{
    return Id3v2Tag({TextFrame("TPE1", QString::fromUtf8(artist)), TextFrame("TALB", QString::fromUtf8(album)),
                     TextFrame("TIT2", QString::fromUtf8(title))})
           + SilentMpegFrames(3);
}

} // namespace

TEST(UndoRun, RenameRunIsUndonePathForPathWithItsFolders)
{
    for (const bool deleteEmpty : {false, true}) {
        SCOPED_TRACE(deleteEmpty ? "empty folders deleted" : "empty folders kept");
        TemporaryJournal journal;
        QTemporaryDir folder;
        const QList<CorpusFile> files = {
            {"in/x/one.mp3", Song("A", "First", "One")},
            {"in/x/y/two.mp3", Song("A", "First", "Two")},
            {"in/z/three.mp3", Song("B", "Second", "Three")},
            {"in/z/clash.mp3", Song("B", "Second", "Taken")},
            {"sorted/B/Second/Taken.mp3", QByteArray("someone else's file")},
        };
        LayOut(folder.path(), files);
        QDir().mkpath(folder.filePath(QStringLiteral("in/empty/below")));
        const FileTree before = TreeOf(folder.path());
        RenameAll(folder.path(),
                  {QStringLiteral("in/x/one.mp3"), QStringLiteral("in/x/y/two.mp3"), QStringLiteral("in/z/three.mp3"),
                   QStringLiteral("in/z/clash.mp3")},
                  deleteEmpty);
        const FileTree renamed = TreeOf(folder.path());
        ASSERT_TRUE(renamed.contains(QStringLiteral("sorted/A/First/Two.mp3")));
        ASSERT_TRUE(renamed.contains(QStringLiteral("in/z/clash.mp3"))) << "the clash stays where it was";
        ASSERT_EQ(renamed.contains(QStringLiteral("in/x/")), !deleteEmpty);

        const QList<FileOutcome> undone = UndoWholeRun(NewestRun(), {});
        ASSERT_EQ(undone.size(), 4);
        for (const FileOutcome& outcome : undone)
            EXPECT_TRUE(outcome.succeeded) << outcome.line().toStdString();
        EXPECT_EQ(TreeOf(folder.path()), before);

        UndoWholeRun(NewestRun(), {});
        EXPECT_EQ(TreeOf(folder.path()), renamed);
    }
}

TEST(UndoRun, AMovedFileThatIsNoLongerWhereTheRunLeftItStays)
{
    /// Puts `bytes` at `path` as a new file (a new inode: the old one, if
    /// any, still exists while the new one is written).
    const auto putNewFile = [](const QString& path, const QByteArray& bytes) {
        ASSERT_TRUE(WriteFile(path + QStringLiteral(".new"), bytes));
        ASSERT_EQ(::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                           QFile::encodeName(path).constData()),
                  0);
    };
    struct Case {
        const char* name;
        bool replaced;        // another file now has the run's new path
        bool oldPathTaken;    // another file now has the old path
    };
    const QList<Case> cases = {
        {"another file in its place", true, false},
        {"gone", false, false},
        {"gone, and another file at its old path", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryJournal journal;
        QTemporaryDir folder;
        LayOut(folder.path(), {{"in/one.mp3", Song("A", "First", "One")}});
        RenameAll(folder.path(), {QStringLiteral("in/one.mp3")}, false);
        const QString moved = folder.filePath(QStringLiteral("sorted/A/First/One.mp3"));
        const QString old = folder.filePath(QStringLiteral("in/one.mp3"));
        if (c.replaced)
            putNewFile(moved, "another file");
        else
            ASSERT_TRUE(QFile::remove(moved));
        if (c.oldPathTaken)
            putNewFile(old, "someone's new file");
        const FileTree changed = TreeOf(folder.path());

        const QList<FileOutcome> undone = UndoWholeRun(NewestRun(), {.force = true});
        ASSERT_EQ(undone.size(), 1);
        EXPECT_FALSE(undone[0].succeeded) << undone[0].line().toStdString();
        EXPECT_EQ(TreeOf(folder.path()), changed);
    }
}

TEST(UndoRun, ARenameCutShortLeavesNoFolderOfItsOwn)
{
    // Where a killed rename run can stop around one move into new folders.
    enum class CutAfter { NotingAFolder, MakingTheFolders, NotingTheMove };
    const struct {
        const char* name;
        CutAfter cut;
    } cases[] = {
        {"a folder noted, not yet made", CutAfter::NotingAFolder},
        {"the folders made, the move not noted", CutAfter::MakingTheFolders},
        {"the move noted, not made", CutAfter::NotingTheMove},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryJournal journal;
        QTemporaryDir folder;
        LayOut(folder.path(), {{"in/one.mp3", Song("A", "First", "One")}});
        QDir().mkpath(folder.filePath(QStringLiteral("sorted/kept")));  // the user's: it stays
        const FileTree before = TreeOf(folder.path());
        const QString target = folder.filePath(QStringLiteral("sorted/A/First/"));
        {
            FileError error;
            std::unique_ptr<RunJournal> run =
                RunJournal::start(JournalFolder(), JournalSettings{}, QStringLiteral("rename"), {}, error);
            ASSERT_TRUE(run && error.ok());
            if (c.cut == CutAfter::NotingAFolder) {
                ASSERT_TRUE(run->noteFolderMade(folder.filePath(QStringLiteral("sorted/A/"))).ok());
                ASSERT_TRUE(QDir().mkdir(folder.filePath(QStringLiteral("sorted/A"))));
                ASSERT_TRUE(run->noteFolderMade(target).ok());
            } else {
                ASSERT_TRUE(CreateFolders(target, nullptr, nullptr, run.get()).ok());
            }
            if (c.cut == CutAfter::NotingTheMove) {
                const QString from = folder.filePath(QStringLiteral("in/one.mp3"));
                ASSERT_TRUE(run->noteMove(from, target + QStringLiteral("One.mp3")).ok());
            }
        }
        ASSERT_NE(TreeOf(folder.path()), before);

        UndoWholeRun(NewestRun(), {});
        EXPECT_EQ(TreeOf(folder.path()), before);
    }
}
