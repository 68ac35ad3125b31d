/*
 * Checks DurationText: seconds become minutes:seconds.milliseconds below an hour and
 * hours:minutes:seconds.milliseconds from an hour on, rounded to the millisecond, with the
 * locale's decimal separator.
 */
#include "core/batch/durationtext.h"

#include <gtest/gtest.h>

#include <limits>

TEST(DurationText, MinutesUnderAnHourHoursFromThenOn)
{
    struct Case { double seconds; const char* expected; };
    // Rounding comes before the split into fields: 59.9996 rounds to 60.000 seconds, which carries
    // to 1:00.000. Negative and NaN inputs both give zero.
    const Case cases[] = {
        {0, "0:00.000"},
        {5.1234, "0:05.123"},
        {125.5, "2:05.500"},
        {261.2244, "4:21.224"},
        {59.9996, "1:00.000"},       // rounding carries into the minutes
        {3599.9994, "59:59.999"},
        {3599.9996, "1:00:00.000"},  // and into the hours
        {3723.25, "1:02:03.250"},
        {36000, "10:00:00.000"},
        {-3, "0:00.000"},
        {std::numeric_limits<double>::quiet_NaN(), "0:00.000"},
    };
    const QLocale c(QLocale::C);
    for (const Case& cs : cases)
        EXPECT_EQ(DurationText(cs.seconds, c), QString::fromLatin1(cs.expected)) << cs.seconds;
}

TEST(DurationText, UsesTheLocaleDecimalSeparator)
{
    EXPECT_EQ(DurationText(5.1234, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("0:05,123"));
    EXPECT_EQ(DurationText(3723.25, QLocale(QLocale::French, QLocale::France)), QStringLiteral("1:02:03,250"));
}
