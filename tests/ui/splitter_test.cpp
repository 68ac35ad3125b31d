/*
 * Checks the main window's splitter, first through the pure functions that clamp a handle position
 * and read and write the stored share, then in a real window where drags, resizes and a restart
 * are observed. The clamp table fixes the order of the limits: the right pane's half-width
 * maximum, then the tab strip's minimum, then 8 pixels for the list. The window tests use a
 * fixture that starts the main window against a settings file; after closing, the share is found
 * under SYSTEM as panel_proportion, and the next start reads it back.
 */
#include "ui/mainwindow/clssplitter.h"
#include "ui/support/mainwindowfixture.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

struct ClampCase {
    int position;
    int width;
    int expected;
    const char* why;
};

class SplitterClampTest : public ::testing::TestWithParam<ClampCase> {};

// Each case's why text is printed on failure so the failing row can be told apart.
TEST_P(SplitterClampTest, AppliesTheLimitsInOrder)
{
    EXPECT_EQ(ClampSplitterPosition(GetParam().position, GetParam().width), GetParam().expected) << GetParam().why;
}

// Worked for width 1000 with the 4-pixel handle: the right pane may take at most half, so the
// position stays at or above 1000 - 4 - 500 = 496, and the tab strip keeps 250, so it stays at or
// below 1000 - 4 - 250 = 746. At width 400 these bounds cross (196 and 146) and 146 wins, so the
// 250 minimum is applied after the half-width limit; at width 200 both give less than 8, and the
// list's 8 pixels are applied last.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitterClampTest,
    ::testing::Values(ClampCase{1000, 1000, 746, "share 100: the tab strip keeps its 250 minimum"},
                      ClampCase{0, 1000, 496, "far left: the tab strip stops at half the width"},
                      ClampCase{600, 1000, 600, "inside the limits"},
                      ClampCase{746, 1000, 746, "right pane exactly at its minimum"},
                      ClampCase{0, 400, 146, "narrow: the 250 minimum wins over the half-width maximum"},
                      ClampCase{100, 200, 8, "too narrow for all: the list keeps 8 pixels"}));

struct ProportionCase {
    const char* stored;
    double expected;
};

class PanelProportionTest : public ::testing::TestWithParam<ProportionCase> {};

TEST_P(PanelProportionTest, UnusableValuesGiveTheDefault)
{
    // The German locale makes the comma the decimal mark, so "62,5" can be parsed; the table
    // expects the dot form to parse as well.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_DOUBLE_EQ(ParsePanelProportion(QString::fromUtf8(GetParam().stored)), GetParam().expected)
        << GetParam().stored;
    // EXPECT_DOUBLE_EQ does not leave the test on failure, so this reset always runs and later
    // tests see the C locale again.
    QLocale::setDefault(QLocale::c());
}

// Blank padding is trimmed, 0 and 100 are kept as the ends of the range, and anything above 100,
// negative, not a number or not finite gives the default of 100.
INSTANTIATE_TEST_SUITE_P(Table, PanelProportionTest,
                         ::testing::Values(ProportionCase{"", 100}, ProportionCase{"60", 60},
                                           ProportionCase{"62,5", 62.5}, ProportionCase{"62.5", 62.5},
                                           ProportionCase{" 40 ", 40}, ProportionCase{"0", 0},
                                           ProportionCase{"100", 100}, ProportionCase{"100.5", 100},
                                           ProportionCase{"-1", 100}, ProportionCase{"abc", 100},
                                           ProportionCase{"inf", 100}));

TEST(PanelProportion, WrittenInTheUsersFormatNeverAbove100)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Writing follows the default locale and caps the value at 100, as the 130 case shows.
    EXPECT_EQ(FormatPanelProportion(62.5), u"62,5"_s);
    EXPECT_EQ(FormatPanelProportion(100), u"100"_s);
    EXPECT_EQ(FormatPanelProportion(130), u"100"_s);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(FormatPanelProportion(62.5), u"62.5"_s);
}

class SplitterInWindowTest : public MainWindowTest {
protected:
    // Builds and shows the window at the given size and waits until it is on screen, so the
    // splitter has its real width before a test reads it.
    clsSplitter& shown(int width, int height)
    {
        frmMain& w = start();
        w.resize(width, height);
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w.splitter();
    }

    static void resizeTo(frmMain& w, int width)
    {
        w.resize(width, w.height());
        // Waits until the new width has taken effect, then processes pending events so the
        // splitter's own response to the resize has run before any assertion.
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.width() == width; }));
        QCoreApplication::processEvents();
    }
};

TEST_F(SplitterInWindowTest, OutlineBarOfFourPixels)
{
    clsSplitter& splitter = shown(700, 450);
    EXPECT_EQ(splitter.handleWidth(), 4);
    // With opaque resize off, a drag moves only an outline and the panes are resized when the drag
    // ends.
    EXPECT_FALSE(splitter.opaqueResize());
}

TEST_F(SplitterInWindowTest, FirstStartGivesTheTabStripItsMinimum)
{
    clsSplitter& splitter = shown(700, 450);
    // At least 250 pixels, more where the panels' texts need it.
    EXPECT_GE(splitter.rightMinimum(), 250);
    EXPECT_LE(splitter.rightMinimum(), 300);
    // With no stored share the default of 100 asks for a position past the upper limit, so the
    // clamp leaves the tab strip exactly its minimum.
    EXPECT_EQ(splitter.position(), splitter.width() - 4 - splitter.rightMinimum());
}

TEST_F(SplitterInWindowTest, DragsStopAtTheLimitsAndSetTheShare)
{
    clsSplitter& splitter = shown(700, 450);
    const int width = splitter.width();

    splitter.dragTo(0);
    // Dragging to 0 stops at the half-width limit; dragging past the right edge stops where the
    // tab strip keeps its minimum.
    EXPECT_EQ(splitter.position(), width - 4 - width / 2);
    splitter.dragTo(width);
    EXPECT_EQ(splitter.position(), width - 4 - splitter.rightMinimum());

    splitter.dragTo(200);
    EXPECT_EQ(splitter.position(), ClampSplitterPosition(200, width, 4, 8, splitter.rightMinimum()));
    // The share records the dragged position as a percentage of the full splitter width, not of
    // the width without the handle.
    EXPECT_NEAR(splitter.proportionPercent(), 100.0 * splitter.position() / width, 1e-9);
}

TEST_F(SplitterInWindowTest, ResizeKeepsTheShareAndRestartRestoresIt)
{
    clsSplitter& splitter = shown(700, 450);
    splitter.dragTo(splitter.width() * 45 / 100);
    const double share = splitter.proportionPercent();

    resizeTo(window(), 900);
    const int width = splitter.width();
    // After the resize the position is recomputed from the unchanged share: rounded to whole
    // pixels, then clamped for the new width.
    EXPECT_EQ(splitter.position(), ClampSplitterPosition(int(std::lround(width * share / 100.0)), width));
    EXPECT_DOUBLE_EQ(splitter.proportionPercent(), share) << "only a drag changes the share";

    window().close();
    // The share is stored as text, so it is compared with a tolerance rather than exactly.
    EXPECT_NEAR(ParsePanelProportion(stored(u"SYSTEM"_s, u"panel_proportion"_s)), share, 1e-3);
    // The first window is destroyed before start builds a second one from the same settings file.
    m_window.reset();

    frmMain& again = start();
    EXPECT_NEAR(again.splitter().proportionPercent(), share, 1e-3);
}
