/*
 * Checks the reading of a run's summary record. Each result line is split into path, status and
 * message, and the closing elapsed-time text is parsed with either decimal separator. The checks
 * also cover counting successes and failures and building the report text shown after a run.
 * Lines() builds a record of ok lines, failed lines and a closing "Time elapsed" line, and
 * Record() parses it with the C locale. Further tests read records from files with different line
 * ends, from a missing file, and check the file column's short name.
 */
#include "core/batch/summaryrecord.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QLocale kC = QLocale::c();

SummaryRecord Record(const QStringList& lines)
{
    return ParseSummaryLines(lines, kC);
}

// Ok lines come before failures, and the closing line always comes last.
QStringList Lines(int ok, int failed, const char* duration)
{
    QStringList lines;
    for (int i = 0; i < ok; ++i)
        lines << QStringLiteral("/m/ok%1.mp3 - [OK] File tagged successfully.").arg(i);
    for (int i = 0; i < failed; ++i)
        lines << QStringLiteral("/m/bad%1.mp3 - [ERROR] DLLError (Permission denied)").arg(i);
    lines << QStringLiteral("Time elapsed: ") + QString::fromLatin1(duration);
    return lines;
}

} // namespace

TEST(SummaryRecord, SplitsResultLines)
{
    struct Case { const char* line; const char* path; const char* status; const char* message; bool success; };
    // The split is at the last " - [" whose status is closed by "]", and the message keeps its
    // leading space. Only an upper-case OK counts as success, so [ok] is a failure. Without a
    // bracketed status the path is still cut at the last " - " and the rest becomes the message.
    const Case cases[] = {
        {"/Music/a - b.mp3 - [OK] File tagged successfully.", "/Music/a - b.mp3", "OK", " File tagged successfully.", true},
        {"/m/x.mp3 - [ERROR] DLLError (No such file or directory)", "/m/x.mp3", "ERROR", " DLLError (No such file or directory)", false},
        // A message that holds " - " or "]" does not move the split.
        {"/m/x.mp3 - [ERROR] Error (a - b])", "/m/x.mp3", "ERROR", " Error (a - b])", false},
        // A file name that holds " - [" is still split at the last one.
        {"/m/a - [live].mp3 - [OK] done", "/m/a - [live].mp3", "OK", " done", true},
        {"/m/x.mp3 - [ok] lower case", "/m/x.mp3", "ok", " lower case", false},
        {"no separator at all", "no separator at all", "", "", false},
        {"/m/x.mp3 - no status", "/m/x.mp3", "", "no status", false},
        {"/m/x.mp3 - [OK no bracket", "/m/x.mp3", "", "[OK no bracket", false},
    };
    for (const Case& c : cases) {
        const SummaryEntry entry = ParseResultLine(QString::fromUtf8(c.line));
        EXPECT_EQ(entry.path, QString::fromUtf8(c.path)) << c.line;
        EXPECT_EQ(entry.status, QString::fromUtf8(c.status)) << c.line;
        EXPECT_EQ(entry.message, QString::fromUtf8(c.message)) << c.line;
        EXPECT_EQ(entry.success, c.success) << c.line;
    }
}

TEST(SummaryRecord, ReadsDurationTexts)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case { const char* text; std::optional<qint64> ms; };
    // Both locales must read every text, with point or comma as the separator. 0:00.1234 gives 123
    // ms, and seconds with no fraction are accepted. A bare number, a non-digit or negative field,
    // a separator with no digits after it, and four fields are all rejected.
    const Case cases[] = {
        {"0:01.250", 1250},          {"2:05.500", 125500},   {"1:02:03.250", 3723250},
        {"2:00:03.000", 7203000},    {"0:05,123", 5123},     {"0:07", 7000},
        {"0:00.1234", 123},          {"", std::nullopt},     {"5.5", std::nullopt},
        {"x:05.000", std::nullopt},  {"1:-5.000", std::nullopt}, {"1:05.", std::nullopt},
        {"1:2:3:4.000", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseDurationText(QString::fromLatin1(c.text), kC), c.ms) << c.text;
        EXPECT_EQ(ParseDurationText(QString::fromLatin1(c.text), german), c.ms) << c.text;
    }
}

TEST(SummaryRecord, ReportTexts)
{
    struct Case { RunKind kind; int ok; int failed; const char* duration; const char* report; };
    // Trailing zeros of the seconds are dropped (1.250 reads 1.25 and 0.000 reads 0). Minutes
    // appear from one minute on and hours from one hour on. The failure sentence follows a CRLF
    // only when there are failures, and counts stay plural, so one file reads "1 files".
    const Case cases[] = {
        {RunKind::Tag, 3, 0, "0:01.250", "3 files successfully tagged in 1.25 seconds."},
        {RunKind::Rename, 10, 2, "2:05.500",
         "10 files successfully renamed in 2 minutes and 5.5 seconds.\r\n2 files couldn't be renamed."},
        {RunKind::Tag, 1, 0, "0:00.400", "1 files successfully tagged in 0.4 seconds."},
        {RunKind::Tag, 2, 0, "0:05.123", "2 files successfully tagged in 5.123 seconds."},
        {RunKind::Tag, 2, 0, "2:00.000", "2 files successfully tagged in 2 minutes and 0 seconds."},
        {RunKind::Tag, 0, 4, "0:00.000",
         "0 files successfully tagged in 0 seconds.\r\n4 files couldn't be tagged."},
        {RunKind::Rename, 0, 0, "0:00.002", "0 files successfully renamed in 0.002 seconds."},
        {RunKind::Tag, 5, 1, "1:02:03.250",
         "5 files successfully tagged in 1 hours, 2 minutes and 3.25 seconds.\r\n1 files couldn't be tagged."},
        {RunKind::Rename, 7, 0, "2:00:03.000", "7 files successfully renamed in 2 hours, 0 minutes and 3 seconds."},
        {RunKind::Tag, 1, 0, "59:59.999", "1 files successfully tagged in 59 minutes and 59.999 seconds."},
        {RunKind::CoverExport, 4, 1, "0:00.300", "4 covers successfully saved in 0.3 seconds.\r\n1 covers couldn't be saved."},
        {RunKind::Undo, 3, 2, "0:01.500",
         "3 files successfully restored in 1.5 seconds.\r\n2 files couldn't be restored."},
    };
    for (const Case& c : cases) {
        const SummaryRecord record = Record(Lines(c.ok, c.failed, c.duration));
        EXPECT_EQ(record.successes, c.ok);
        EXPECT_EQ(record.failures, c.failed);
        EXPECT_EQ(SummaryReportText(record, c.kind, kC), QString::fromLatin1(c.report)) << c.report;
    }
}

TEST(SummaryRecord, ReportUsesTheLocaleSeparator)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // The record is parsed in German too, so the comma in the closing line is read and the report
    // writes 1,25.
    const SummaryRecord record = ParseSummaryLines(Lines(3, 0, "0:01,250"), german);
    EXPECT_EQ(SummaryReportText(record, RunKind::Tag, german), QStringLiteral("3 files successfully tagged in 1,25 seconds."));
}

TEST(SummaryRecord, MalformedRecordsAreCountedSensibly)
{
    // Blank lines are no files; a line without a status is a failure; the
    // reading stops at the closing line; no closing line reports no time.
    struct Case { QStringList lines; qsizetype ok; qsizetype failed; const char* report; };
    // The third case stops at the first closing line, so the later file and time are ignored. An
    // unreadable time or a missing closing line drops the "in ... seconds" part, while a readable
    // time with zero files still reports it.
    const Case cases[] = {
        {{"/m/a.mp3 - [OK] x", "", "   ", "/m/b.mp3 - [OK] y", "Time elapsed: 0:01.000"}, 2, 0,
         "2 files successfully tagged in 1 seconds."},
        {{"/m/a.mp3 - [OK] x", "garbage"}, 1, 1,
         "1 files successfully tagged.\r\n1 files couldn't be tagged."},
        {{"/m/a.mp3 - [OK] x", "Time elapsed: 0:02.000", "/m/b.mp3 - [OK] y", "Time elapsed: 0:09.000"}, 1, 0,
         "1 files successfully tagged in 2 seconds."},
        {{"/m/a.mp3 - [OK] x", "Time elapsed: soon"}, 1, 0, "1 files successfully tagged."},
        {{"Time elapsed: 0:00.500"}, 0, 0, "0 files successfully tagged in 0.5 seconds."},
        {{}, 0, 0, "0 files successfully tagged."},
    };
    for (const Case& c : cases) {
        const SummaryRecord record = Record(c.lines);
        EXPECT_EQ(record.successes, c.ok) << c.report;
        EXPECT_EQ(record.failures, c.failed) << c.report;
        // entries holds exactly the counted lines, so blank lines and anything after the closing
        // line leave no entry.
        EXPECT_EQ(record.entries.size(), c.ok + c.failed) << c.report;
        EXPECT_EQ(SummaryReportText(record, RunKind::Tag, kC), QString::fromLatin1(c.report));
    }
}

TEST(SummaryRecord, ReadsTheFileWithAnyLineEnd)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tempsummary.bak"));
    // One body uses CRLF line ends with a final one; the other has three extra leading bytes, LF
    // line ends and no final newline. Both must give the same two entries and 1250 ms.
    const QByteArray bodies[] = {
        "/m/\xC3\xA4 - b.mp3 - [OK] File tagged successfully.\r\n/m/c.mp3 - [ERROR] boom\r\nTime elapsed: 0:01.250\r\n",
        "\xEF\xBB\xBF/m/\xC3\xA4 - b.mp3 - [OK] File tagged successfully.\n/m/c.mp3 - [ERROR] boom\nTime elapsed: 0:01.250",
    };
    for (const QByteArray& body : bodies) {
        QFile file(path);
        // Truncate makes each body fully replace the previous one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(body);
        file.close();

        SummaryRecord record;
        ASSERT_TRUE(ReadSummaryRecord(path, record, kC).ok());
        ASSERT_EQ(record.entries.size(), 2);
        EXPECT_EQ(record.entries[0].path, QStringLiteral("/m/\u00E4 - b.mp3"));
        EXPECT_TRUE(record.entries[0].success);
        EXPECT_EQ(record.entries[1].message, QStringLiteral(" boom"));
        EXPECT_FALSE(record.entries[1].success);
        EXPECT_EQ(record.elapsedMs, 1250);
    }
}

TEST(SummaryRecord, MissingFileGivesItsErrorAndAnEmptyRecord)
{
    // successes is preset to 9 to show that a failed read resets the record rather than keeping
    // earlier counts.
    SummaryRecord record;
    record.successes = 9;
    // Without a locale argument the call uses its default; a missing path gives a System error.
    EXPECT_EQ(ReadSummaryRecord(QStringLiteral("/nonexistent/tempsummary.bak"), record).kind, FileError::Kind::System);
    EXPECT_EQ(record.successes, 0);
    EXPECT_TRUE(record.entries.isEmpty());
}

TEST(SummaryRecord, FileColumnShowsTheFileName)
{
    // The column shows ../ followed by the last path part, and a bare name gets the same prefix.
    EXPECT_EQ(SummaryFileColumnText(QStringLiteral("/Music/a - b.mp3")), QStringLiteral("../a - b.mp3"));
    EXPECT_EQ(SummaryFileColumnText(QStringLiteral("plain.mp3")), QStringLiteral("../plain.mp3"));
}
