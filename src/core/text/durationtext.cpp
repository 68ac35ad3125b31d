#include "core/text/durationtext.h"

#include <cmath>

QString DurationText(double seconds, const QLocale& locale)
{
    if (!(seconds > 0.0))  // also catches NaN
        return DurationTextFromMilliseconds(0, locale);
    // Beyond any real run or track; keeps the conversion to an integer defined.
    constexpr double kLongest = 1e12;
    if (seconds > kLongest)
        seconds = kLongest;
    return DurationTextFromMilliseconds(std::llround(seconds * 1000.0), locale);
}

QString DurationTextFromMilliseconds(qint64 milliseconds, const QLocale& locale)
{
    if (milliseconds < 0)
        milliseconds = 0;
    const qint64 totalMinutes = milliseconds / 60000;
    const qint64 secondsPart = milliseconds % 60000;
    const qint64 hours = totalMinutes / 60;
    const qint64 minutes = totalMinutes % 60;
    const QChar zero(u'0');

    // Digits stay ASCII in every locale; only the decimal separator follows it.
    QString seconds = QStringLiteral("%1").arg(secondsPart / 1000, 2, 10, zero) + locale.decimalPoint()
        + QStringLiteral("%1").arg(secondsPart % 1000, 3, 10, zero);
    if (hours == 0)
        return QString::number(minutes) + u':' + seconds;
    return QString::number(hours) + u':' + QStringLiteral("%1").arg(minutes, 2, 10, zero) + u':' + seconds;
}
