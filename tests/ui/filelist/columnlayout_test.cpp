#include "ui/filelist/columnlayout.h"

#include <gtest/gtest.h>

#include <optional>

TEST(ColumnLayoutValue, ParsesStoredValues)
{
    struct Case {
        const char* value;
        std::optional<double> width;
        std::optional<bool> shown;
        std::optional<int> position;
    };
    const Case cases[] = {
        {"1440;1;3;", 1440.0, true, 3},
        {"1440;0;9;", 1440.0, false, 9},
        {"1440;1;3", 1440.0, true, 3},
        {"1440;1;", 1440.0, true, std::nullopt},
        {"1440", 1440.0, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"1234.5;1;2;", 1234.5, true, 2},
        {"wide;1;2;", std::nullopt, true, 2},
        {"-15;1;2;", std::nullopt, true, 2},
        {"1e300;1;2;", std::nullopt, true, 2},
        {"nan;1;2;", std::nullopt, true, 2},
        {"900;yes;2;", 900.0, true, 2},
        {"900;1;0;", 900.0, true, std::nullopt},
        {"900;1;10;", 900.0, true, std::nullopt},
        {"900;1;two;", 900.0, true, std::nullopt},
        {";;4;", std::nullopt, std::nullopt, 4},
    };
    for (const Case& c : cases) {
        const ColumnLayoutValue layout = ParseColumnLayout(QString::fromLatin1(c.value), 9, QLocale::c());
        EXPECT_EQ(layout.widthTwips, c.width) << c.value;
        EXPECT_EQ(layout.shown, c.shown) << c.value;
        EXPECT_EQ(layout.position, c.position) << c.value;
    }
}

TEST(ColumnLayoutValue, WidthFollowsTheNumberFormat)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(FormatColumnLayout(1440, true, 3, QLocale::c()), u"1440;1;3;"_qs);
    EXPECT_EQ(FormatColumnLayout(15000, false, 9, german), u"15000;0;9;"_qs) << "no group separator";
    EXPECT_EQ(FormatColumnLayout(1234.5, true, 1, german), u"1234,5;1;1;"_qs);
    EXPECT_EQ(ParseColumnLayout(u"1234,5;1;1;"_qs, 9, german).widthTwips, 1234.5);
    EXPECT_EQ(ParseColumnLayout(u"1234.5;1;1;"_qs, 9, german).widthTwips, 1234.5)
        << "a file written under another number format still reads";
}

TEST(ColumnLayoutValue, TwipsArePixelsTimesFifteen)
{
    EXPECT_EQ(PixelsToTwips(96), 1440.0);
    EXPECT_EQ(TwipsToPixels(1440), 96);
    EXPECT_EQ(TwipsToPixels(1447), 96);
}
