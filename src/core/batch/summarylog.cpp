/*
 * Names and saves a finished run's log: the name comes from the run's kind and time, and saving
 * copies the record file's bytes whole to the log path.
 */
#include "core/batch/summarylog.h"

#include "core/textfiles/wholefile.h"

QString SummaryLogName(RunKind kind, const QDateTime& when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    const QChar zero(u'0');
    // Built from numbers: a date format would follow the locale's digits.
    const QString prefix = kind == RunKind::Tag      ? QStringLiteral("summary_tagging_")
                           : kind == RunKind::Rename ? QStringLiteral("summary_rename_")
                           : kind == RunKind::Undo   ? QStringLiteral("summary_undo_")
                                                     : QStringLiteral("summary_covers_");
    // Each field is zero-padded to two digits, day before month and the year cut to its last two
    // digits, so day 3 reads "03".
    return prefix
        + QStringLiteral("%1_%2_%3_at_%4_%5_%6")
              .arg(date.day(), 2, 10, zero)
              .arg(date.month(), 2, 10, zero)
              .arg(date.year() % 100, 2, 10, zero)
              .arg(time.hour(), 2, 10, zero)
              .arg(time.minute(), 2, 10, zero)
              .arg(time.second(), 2, 10, zero);
}

QString WithLogExtension(const QString& fileName)
{
    // The check ignores case: "run.LOG" is kept, "run" becomes "run.log".
    if (fileName.right(4).toLower() == u".log")
        return fileName;
    return fileName + QStringLiteral(".log");
}

FileError SaveSummaryLog(const QString& recordPath, const QString& logPath)
{
    QByteArray bytes;
    if (FileError error = ReadWholeFile(recordPath, bytes))
        return error;
    return ReplaceFileContent(logPath, bytes);
}
