/*
 * Formats a span by rounding it once to whole milliseconds and splitting that integer into hours,
 * minutes, seconds and milliseconds, so no floating remainder can show as a 60th second.
 */
#include "core/batch/durationtext.h"

#include <cmath>

namespace {

QString TwoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString DurationText(double seconds, const QLocale& locale)
{
    // Whole milliseconds keep the minute and second split exact.
    const qint64 millis = std::isfinite(seconds) && seconds > 0 ? qint64(std::llround(seconds * 1000.0)) : 0;
    // Example: 3723.25 seconds gives 3723250 ms, 3723 s, 62 minutes and 1 hour, so "1:02:03.250".
    const qint64 totalSeconds = millis / 1000;
    const qint64 minutes = totalSeconds / 60;
    const qint64 hours = minutes / 60;
    const QString secondsPart = TwoDigits(totalSeconds % 60) + locale.decimalPoint()
        + QStringLiteral("%1").arg(millis % 1000, 3, 10, QLatin1Char('0'));
    if (hours == 0)
        return QString::number(minutes) + QLatin1Char(':') + secondsPart;
    return QString::number(hours) + QLatin1Char(':') + TwoDigits(minutes % 60) + QLatin1Char(':') + secondsPart;
}
