#include "core/text/durationtext.h"

#include <gtest/gtest.h>

namespace {

struct DurationCase {
    double seconds;
    const char* point;  // with "." as the decimal separator
};

const DurationCase kDurations[] = {
    {0.0, "0:00.000"},
    {5.1234, "0:05.123"},
    {5.1236, "0:05.124"},
    {65.5, "1:05.500"},
    {125.5, "2:05.500"},
    {59.9996, "1:00.000"},         // rounding carries into the minutes
    {3599.999, "59:59.999"},       // the last text without hours
    {3599.9996, "1:00:00.000"},    // rounding carries into the hours
    {3600.0, "1:00:00.000"},
    {3723.25, "1:02:03.250"},
    {7203.0, "2:00:03.000"},
    {36000.0, "10:00:00.000"},
    {-3.0, "0:00.000"},
};

} // namespace

TEST(DurationText, TableWithPointAndComma)
{
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    for (const DurationCase& d : kDurations) {
        const QString point = QString::fromLatin1(d.point);
        EXPECT_EQ(DurationText(d.seconds, c), point) << d.seconds;
        EXPECT_EQ(DurationText(d.seconds, german), QString(point).replace(u'.', u',')) << d.seconds;
    }
}

TEST(DurationText, MillisecondsGiveTheSameTexts)
{
    const QLocale c = QLocale::c();
    const std::pair<qint64, const char*> cases[] = {
        {0, "0:00.000"},       {65500, "1:05.500"},      {3599999, "59:59.999"},
        {3600000, "1:00:00.000"}, {7203000, "2:00:03.000"}, {-1, "0:00.000"},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(DurationTextFromMilliseconds(ms, c), QString::fromLatin1(text)) << ms;
}

TEST(DurationText, FollowsTheDefaultLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(DurationText(125.5), QStringLiteral("2:05,500"));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(DurationText(125.5), QStringLiteral("2:05.500"));
    QLocale::setDefault(before);
}
