/*
 * Checks the summary-log helpers: the suggested file name from run kind and time, adding a .log
 * extension, copying a run's record file over a log, and the errors when the copy cannot happen.
 */
#include "core/batch/summarylog.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SummaryLog, SuggestedNames)
{
    const QDateTime afternoon(QDate(2024, 1, 31), QTime(13, 45, 10));
    const QDateTime morning(QDate(2005, 3, 4), QTime(7, 8, 9));
    // The fields are day, month, two-digit year, hour, minute and second, each two digits; the
    // morning case shows single-digit fields padded with a zero. The kind picks the word after
    // summary_.
    EXPECT_EQ(SummaryLogName(RunKind::Tag, afternoon), QStringLiteral("summary_tagging_31_01_24_at_13_45_10"));
    EXPECT_EQ(SummaryLogName(RunKind::Rename, afternoon), QStringLiteral("summary_rename_31_01_24_at_13_45_10"));
    EXPECT_EQ(SummaryLogName(RunKind::CoverExport, afternoon), QStringLiteral("summary_covers_31_01_24_at_13_45_10"));
    EXPECT_EQ(SummaryLogName(RunKind::Undo, afternoon), QStringLiteral("summary_undo_31_01_24_at_13_45_10"));
    EXPECT_EQ(SummaryLogName(RunKind::Tag, morning), QStringLiteral("summary_tagging_04_03_05_at_07_08_09"));
}

TEST(SummaryLog, LogExtension)
{
    // .log is matched regardless of case and only as the final suffix: run1.txt gains .log, and
    // the bare name log becomes log.log.
    const std::pair<const char*, const char*> cases[] = {
        {"run1", "run1.log"}, {"run1.LOG", "run1.LOG"}, {"run1.Log", "run1.Log"},
        {"run1.txt", "run1.txt.log"}, {"/tmp/a.log", "/tmp/a.log"}, {"log", "log.log"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(WithLogExtension(QString::fromLatin1(name)), QString::fromLatin1(expected)) << name;
}

TEST(SummaryLog, CopiesTheRecordByteForByteOverAnOldLog)
{
    QTemporaryDir folder;
    const QString recordPath = folder.filePath(QStringLiteral("tempsummary.bak"));
    const QString logPath = folder.filePath(QStringLiteral("run1.log"));
    const QByteArray record = "/m/\xC3\xA4.mp3 - [OK] File tagged successfully.\r\nTime elapsed: 0:00.010\r\n";
    // The old log is longer than the record, so a leftover tail would show that the log was not
    // truncated.
    for (const auto& [path, bytes] : {std::pair{recordPath, record}, std::pair{logPath, QByteArray("old log, longer than the new one")}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ASSERT_TRUE(SaveSummaryLog(recordPath, logPath).ok());
    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), record);
}

TEST(SummaryLog, FailuresGiveTheirError)
{
    QTemporaryDir folder;
    const QString recordPath = folder.filePath(QStringLiteral("tempsummary.bak"));
    // First the record file does not exist; then it exists but the log's folder is missing. Both
    // must fail.
    EXPECT_FALSE(SaveSummaryLog(recordPath, folder.filePath(QStringLiteral("a.log"))).ok());
    QFile record(recordPath);
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.close();
    EXPECT_FALSE(SaveSummaryLog(recordPath, folder.filePath(QStringLiteral("missing/a.log"))).ok());
}
