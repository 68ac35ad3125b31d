#pragma once

#include "core/batch/summaryrecord.h"
#include "core/errors/fileerror.h"

#include <QDateTime>
#include <QString>

/// The suggested name of a saved log, without extension:
/// "summary_tagging_" or "summary_rename_", the date as "dd_mm_yy", "_at_",
/// and the time of day as "hh_mm_ss" on the 24-hour clock
/// (summary_tagging_31_01_24_at_13_45_10).
QString SummaryLogName(RunKind kind, const QDateTime& when);

/// The chosen log name with ".log" appended unless it already ends in it in
/// any letter case (run1 gives run1.log, run1.LOG stays).
QString WithLogExtension(const QString& fileName);

/// Copies the record file to the log file byte for byte, replacing an
/// existing one whole or not at all.
FileError SaveSummaryLog(const QString& recordPath, const QString& logPath);
