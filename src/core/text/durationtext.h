#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

/// The duration text of a run or a track: minutes, ":", seconds as "00.000"
/// (0:05.123, 2:05.500); from one hour on, hours, ":", two-digit minutes, ":",
/// seconds (1:02:03.250). The seconds are rounded to the millisecond and carry
/// into the minutes and hours (59.9996 s gives 1:00.000). The decimal separator
/// is the locale's. A negative duration counts as zero.
QString DurationText(double seconds, const QLocale& locale = QLocale());

/// The same for a whole number of milliseconds (a clock's reading).
QString DurationTextFromMilliseconds(qint64 milliseconds, const QLocale& locale = QLocale());
