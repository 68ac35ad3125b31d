#include "core/batch/batchrun.h"

#include "core/errors/errortext.h"
#include "core/text/resultline.h"
#include "core/textfiles/textfile.h"
#include "support/mp3builder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

QStringList Paths(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral("/music/song %1.mp3").arg(i);
    return paths;
}

FileOutcome Tagged(const QString& path)
{
    return FileOutcome::success(path, kTaggedMessage);
}

QStringList RecordLines(const QString& path)
{
    QStringList lines;
    EXPECT_TRUE(ReadTextLines(path, lines).ok());
    return lines;
}

const QRegularExpression kClosingLine(QStringLiteral("^Time elapsed: \\d+:\\d\\d\\.\\d\\d\\d$"));

/// A run writing to tempsummary.bak in a fresh program folder.
struct RecordedRun : ::testing::Test {
    QTemporaryDir folder;
    RecordFile record;
    void SetUp() override { ASSERT_TRUE(record.createInProgramFolder(folder.path()).ok()); }
    QStringList lines()
    {
        record.close();
        return RecordLines(record.path());
    }
};

} // namespace

TEST_F(RecordedRun, RecordsEveryFileThenTheTimeLine)
{
    EXPECT_EQ(record.path(), QDir(folder.path()).filePath(QStringLiteral("tempsummary.bak")));
    const QStringList items = Paths(3);
    QStringList seen;
    BatchRun run(items, Tagged, record, {}, QLocale::c());
    run.onFileStarted([&](qsizetype index, qsizetype count, const QString& path) {
        EXPECT_EQ(count, 3);
        EXPECT_EQ(path, items[index]);
        seen << path;
    });
    run.runAll();

    EXPECT_EQ(seen, items);
    EXPECT_TRUE(run.isDone());
    EXPECT_EQ(run.processed(), 3);
    const QStringList recorded = lines();
    ASSERT_EQ(recorded.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(recorded[i], items[i] + QStringLiteral(" - [OK] File tagged successfully."));
    EXPECT_TRUE(kClosingLine.match(recorded[3]).hasMatch()) << recorded[3].toStdString();
}

TEST_F(RecordedRun, ReplacesAnEarlierRecord)
{
    ASSERT_TRUE(record.writeLine(u"left over from the last run"));
    RecordFile next;
    ASSERT_TRUE(next.createInProgramFolder(folder.path()).ok());
    BatchRun run(Paths(1), Tagged, next, {}, QLocale::c());
    run.runAll();
    next.close();
    EXPECT_EQ(RecordLines(next.path()).size(), 2);
}

TEST_F(RecordedRun, StopsBetweenFilesAfterTheFileInHand)
{
    for (int stopAfter : {1, 2, 4}) {
        RecordFile file;
        ASSERT_TRUE(file.create(folder.filePath(QStringLiteral("stop.bak"))).ok());
        int operations = 0;
        BatchRun run(Paths(5), [&](const QString& path) { ++operations; return Tagged(path); }, file, {},
                     QLocale::c());
        run.onFileFinished([&](qsizetype index, qsizetype, const FileOutcome&) {
            if (index + 1 == stopAfter)
                run.requestStop();
        });
        run.runAll();
        file.close();
        EXPECT_EQ(operations, stopAfter);
        const QStringList recorded = RecordLines(file.path());
        ASSERT_EQ(recorded.size(), stopAfter + 1);
        EXPECT_TRUE(recorded.last().startsWith(QStringLiteral("Time elapsed: ")));
    }
}

TEST_F(RecordedRun, PauseHoldsTheLoopUntilResumed)
{
    BatchRun run(Paths(4), Tagged, record, {}, QLocale::c());
    int pausedYields = 0;
    run.onFileStarted([&](qsizetype, qsizetype, const QString&) { EXPECT_FALSE(run.isPaused()); });
    run.onFileFinished([&](qsizetype index, qsizetype, const FileOutcome&) {
        if (index == 1)
            run.setPaused(true);
    });
    run.setYield([&] {
        if (!run.isPaused())
            return;
        EXPECT_EQ(run.processed(), 2);
        if (++pausedYields == 3)
            run.setPaused(false);
    });
    run.runAll();
    EXPECT_EQ(pausedYields, 3);
    EXPECT_EQ(lines().size(), 5);
}

TEST_F(RecordedRun, AbortWhilePausedEndsThePauseAndTheRun)
{
    BatchRun run(Paths(4), Tagged, record, {}, QLocale::c());
    run.onFileFinished([&](qsizetype index, qsizetype, const FileOutcome&) {
        if (index == 1)
            run.setPaused(true);
    });
    run.setYield([&] {
        if (run.isPaused())
            run.requestStop();
    });
    run.runAll();
    EXPECT_FALSE(run.isPaused());
    EXPECT_TRUE(run.stopRequested());
    const QStringList recorded = lines();
    ASSERT_EQ(recorded.size(), 3);
    EXPECT_TRUE(recorded[2].startsWith(QStringLiteral("Time elapsed: ")));
}

TEST_F(RecordedRun, OutcomeWithoutAPathNamesTheItemsPath)
{
    // Items are keys; the path is looked up at the file's turn.
    const QStringList keys = {QStringLiteral("K0000001"), QStringLiteral("K0000002")};
    auto pathOf = [](const QString& key) { return QStringLiteral("/music/") + key + QStringLiteral(".mp3"); };
    auto operation = [&](const QString& key) {
        if (key == keys[0])
            return FileOutcome::failure({}, ErrorText(FileError::system(ENOENT)));
        return Tagged(pathOf(key));
    };
    BatchRun run(keys, operation, record, pathOf, QLocale::c());
    run.runAll();
    const QStringList recorded = lines();
    ASSERT_EQ(recorded.size(), 3);
    EXPECT_EQ(recorded[0], QStringLiteral("/music/K0000001.mp3 - [ERROR] DLLError (No such file or directory)"));
    EXPECT_EQ(recorded[1], QStringLiteral("/music/K0000002.mp3 - [OK] File tagged successfully."));
}

TEST_F(RecordedRun, EachLineIsOnDiskBeforeTheNextFileStarts)
{
    BatchRun run(Paths(4), Tagged, record, {}, QLocale::c());
    run.onFileStarted([&](qsizetype index, qsizetype, const QString&) {
        QFile onDisk(record.path());
        ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly));
        EXPECT_EQ(SplitTextLines(QString::fromUtf8(onDisk.readAll())).size(), index);
    });
    run.runAll();
}

TEST_F(RecordedRun, FinishedCallbackGetsTheOutcomeWithItsNewPath)
{
    // The second file fails before it moves: its new path is its old one.
    auto rename = [](const QString& path) {
        if (path.endsWith(u"1.mp3"))
            return FileOutcome::failure(path, QStringLiteral("DLLError (File exists)"));
        const QString moved = QString(path).replace(QStringLiteral("/music/"), QStringLiteral("/sorted/"));
        return FileOutcome::success(moved, kRenamedMessage, moved);
    };
    QList<FileOutcome> outcomes;
    BatchRun run(Paths(2), rename, record, {}, QLocale::c());
    run.onFileFinished([&](qsizetype, qsizetype, const FileOutcome& outcome) { outcomes << outcome; });
    run.runAll();
    ASSERT_EQ(outcomes.size(), 2);
    EXPECT_TRUE(outcomes[0].succeeded);
    EXPECT_EQ(outcomes[0].newPath, QStringLiteral("/sorted/song 0.mp3"));
    EXPECT_FALSE(outcomes[1].succeeded);
    EXPECT_EQ(outcomes[1].newPath, QStringLiteral("/music/song 1.mp3"));
    const QStringList recorded = lines();
    EXPECT_EQ(recorded[0], QStringLiteral("/sorted/song 0.mp3 - [OK] File moved/renamed successfully."));
    EXPECT_EQ(recorded[1], QStringLiteral("/music/song 1.mp3 - [ERROR] DLLError (File exists)"));
    EXPECT_EQ(recorded[0], outcomes[0].line());
    EXPECT_EQ(recorded[1], outcomes[1].line());
}

TEST_F(RecordedRun, StepByStepThenFinishOnce)
{
    BatchRun run(Paths(2), Tagged, record, {}, QLocale::c());
    EXPECT_FALSE(run.isDone());
    EXPECT_TRUE(run.step());
    EXPECT_FALSE(run.step());
    EXPECT_FALSE(run.step());
    EXPECT_EQ(run.processed(), 2);
    run.finish();
    run.finish();
    run.runAll();
    EXPECT_TRUE(run.isDone());
    EXPECT_EQ(lines().size(), 3);
}

TEST_F(RecordedRun, EmptyRunRecordsOnlyTheTimeLine)
{
    BatchRun run({}, Tagged, record, {}, QLocale::c());
    run.runAll();
    const QStringList recorded = lines();
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded[0], QStringLiteral("Time elapsed: 0:00.000"));
}

TEST_F(RecordedRun, TimeLineUsesTheLocaleSeparator)
{
    BatchRun run(Paths(1), Tagged, record, {}, QLocale(QLocale::German, QLocale::Germany));
    run.runAll();
    EXPECT_TRUE(lines().last().contains(QRegularExpression(QStringLiteral("^Time elapsed: 0:\\d\\d,\\d\\d\\d$"))));
}

TEST(BatchRun, YieldsBetweenFilesOrOnATimeSlice)
{
    QBuffer sinkBuffer;
    sinkBuffer.open(QIODevice::WriteOnly);
    DeviceRecordSink sink(sinkBuffer);
    for (auto [interval, expected] : {std::pair{0, 4}, std::pair{3600000, 0}}) {
        int yields = 0;
        BatchRun run(Paths(5), Tagged, sink);
        run.setYield([&] { ++yields; }, interval);
        run.runAll();
        EXPECT_EQ(yields, expected) << interval;
    }
}

TEST(BatchRun, RecordGoesToAStreamAndALogAtOnce)
{
    // The command line's record: LF lines on standard output, CR LF in --log.
    QTemporaryDir folder;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    DeviceRecordSink stdoutSink(out, "\n");
    RecordFile log;
    ASSERT_TRUE(log.create(folder.filePath(QStringLiteral("run.log"))).ok());
    TeeRecordSink both;
    both.add(stdoutSink);
    both.add(log);

    BatchRun run(Paths(2), Tagged, both, {}, QLocale::c());
    run.runAll();
    log.close();

    const QStringList outLines = QString::fromUtf8(out.data()).split(u'\n');
    ASSERT_EQ(outLines.size(), 4);  // three lines and the empty text after the last line end
    EXPECT_EQ(outLines[0], QStringLiteral("/music/song 0.mp3 - [OK] File tagged successfully."));
    QFile logFile(log.path());
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QByteArray logBytes = logFile.readAll();
    EXPECT_TRUE(logBytes.startsWith(out.data().left(outLines[0].size()) + "\r\n"));
    EXPECT_EQ(logBytes.count("\r\n"), 3);
    EXPECT_TRUE(run.recordComplete());
}

TEST(DeviceRecordSink, ABurstSinkHandsLinesOnOnlyWhenFlushed)
{
    // Lines for a pipe wait in the buffer until the burst ends; nothing is
    // lost, and the file never holds half a line.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    constexpr int kHour = 3600000;
    DeviceRecordSink sink(file, "\n", kHour);
    ASSERT_TRUE(sink.writeLine(u"first"));
    ASSERT_TRUE(sink.writeLine(u"second"));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    ASSERT_TRUE(sink.flush());
    EXPECT_EQ(Mp3Builder::ReadFile(path), QByteArray("first\nsecond\n"));
}

TEST(BatchRun, RecordThatCannotBeWrittenDoesNotStopTheRun)
{
    RecordFile full;
    ASSERT_TRUE(full.create(QStringLiteral("/dev/full")).ok());
    int operations = 0;
    BatchRun run(Paths(3), [&](const QString& path) { ++operations; return Tagged(path); }, full);
    run.runAll();
    EXPECT_EQ(operations, 3);
    EXPECT_FALSE(run.recordComplete());
}

TEST(RecordFile, GoesToTheTemporaryFolderWhenTheProgramFolderRefuses)
{
    // A "folder" that is a plain file cannot hold the record, for root as well.
    QTemporaryDir folder;
    const QString notAFolder = folder.filePath(QStringLiteral("program"));
    QFile plain(notAFolder);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    RecordFile record;
    ASSERT_TRUE(record.createInProgramFolder(notAFolder).ok());
    const QFileInfo where(record.path());
    EXPECT_EQ(where.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_TRUE(where.fileName().startsWith(QStringLiteral("tempsummary")));
    EXPECT_TRUE(where.fileName().endsWith(QStringLiteral(".bak")));
    EXPECT_TRUE(record.writeLine(u"a line"));
    record.close();
    EXPECT_EQ(RecordLines(record.path()), QStringList{QStringLiteral("a line")});
    QFile::remove(record.path());
}

TEST(RecordFile, BothPlacesRefusingGivesTheProgramFolderError)
{
    QTemporaryDir folder;
    const QString notAFolder = folder.filePath(QStringLiteral("program"));
    QFile plain(notAFolder);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    const QByteArray oldTmp = qgetenv("TMPDIR");
    const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", notAFolder.toUtf8());
    RecordFile record;
    const FileError error = record.createInProgramFolder(notAFolder);
    if (hadTmp)
        qputenv("TMPDIR", oldTmp);
    else
        qunsetenv("TMPDIR");
    EXPECT_EQ(error.kind, FileError::Kind::System);
    EXPECT_EQ(error.systemCode, ENOTDIR);
    EXPECT_FALSE(record.isOpen());
}
