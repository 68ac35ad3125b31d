#pragma once

#include "core/errors/fileerror.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

/// The kind of a batch run: it picks the summary's sentences and log name.
enum class RunKind { Tag, Rename, CoverExport, Undo };

/// One file's outcome as read back from a record line.
struct SummaryEntry {
    QString path;     ///< the text before the " - " that starts the status
    QString status;   ///< "OK", "ERROR", or empty for a line that has none
    QString message;  ///< the text after the status's "]", with its leading space
    bool success = false;  ///< the status is exactly "OK"
};

/// A run's record read back: the file outcomes in order, the counts, and the
/// duration of its closing "Time elapsed: " line.
struct SummaryRecord {
    QList<SummaryEntry> entries;
    qsizetype successes = 0;
    qsizetype failures = 0;
    /// None when the record has no closing line or its duration cannot be read.
    std::optional<qint64> elapsedMs;
};

/// Splits a result line. The path reaches up to the last " - [" (so file
/// names holding " - " stay whole, and so does a message holding " - "); a
/// line without " - [" is split at its last " - ". The status is the text
/// between the "[" and the first "]" after it, the message what follows. A
/// line without " - " is all path, with no status: a failure.
SummaryEntry ParseResultLine(QStringView line);

/// Reads a duration text: "M:SS.fff" or "H:MM:SS.fff", with the locale's
/// decimal separator, "." or "," before the fraction. None when it is not one.
std::optional<qint64> ParseDurationText(QStringView text, const QLocale& locale = QLocale());

/// Reads the record's lines up to the first that begins "Time elapsed: ",
/// which gives the duration; later lines are ignored. Blank lines are
/// skipped; any other line is one file's outcome (see `ParseResultLine`).
SummaryRecord ParseSummaryLines(const QStringList& lines, const QLocale& locale = QLocale());

/// `ParseSummaryLines` of a record file; an unreadable file gives its error
/// and an empty record.
FileError ReadSummaryRecord(const QString& path, SummaryRecord& record, const QLocale& locale = QLocale());

/// The report, in the window's language (context "SummaryReport"; these are
/// the English sentences): "3 files successfully tagged in 1.25 seconds.", with
/// "M minutes and " before the seconds from one minute on, and from one hour
/// on "H hours, M minutes and S seconds."; the seconds in their shortest form
/// with the locale's decimal separator. With failures a second line follows
/// after CR LF: "2 files couldn't be tagged." An undo run's files are
/// "restored". A record without a readable
/// duration reports "3 files successfully tagged." (no time is made up).
QString SummaryReportText(const SummaryRecord& record, RunKind kind, const QLocale& locale = QLocale());

/// The file column of the details list: "../" and the path's file name.
QString SummaryFileColumnText(const QString& path);
