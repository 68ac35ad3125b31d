#include "core/batch/summarylog.h"

#include <QFile>
#include <QSaveFile>

QString SummaryLogName(RunKind kind, const QDateTime& when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    const QChar zero(u'0');
    // Built from numbers: a date format would follow the locale's digits.
    return (kind == RunKind::Tag ? QStringLiteral("summary_tagging_") : QStringLiteral("summary_rename_"))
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
    if (fileName.right(4).toLower() == u".log")
        return fileName;
    return fileName + QStringLiteral(".log");
}

FileError SaveSummaryLog(const QString& recordPath, const QString& logPath)
{
    QFile record(recordPath);
    if (!record.open(QIODevice::ReadOnly))
        return FileError::system();
    const QByteArray bytes = record.readAll();
    if (record.error() != QFileDevice::NoError)
        return FileError::system();

    QSaveFile log(logPath);
    if (!log.open(QIODevice::WriteOnly))
        return FileError::system();
    if (log.write(bytes) != bytes.size()) {
        const FileError error = FileError::system();
        log.cancelWriting();
        return error;
    }
    if (!log.commit())
        return FileError::system();
    return FileError::none();
}
