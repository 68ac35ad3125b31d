#pragma once

#include <QLocale>
#include <QString>

/// A span of seconds as the program shows elapsed times and track lengths,
/// rounded to the millisecond: "M:SS.mmm" under an hour ("0:05.123",
/// "2:05.500"), "H:MM:SS.mmm" from an hour on ("1:02:03.250"), with the
/// decimal separator of `locale`. Negative or non-finite spans read as 0.
QString DurationText(double seconds, const QLocale& locale);
