/*
 * These tests check how stored window bounds become a placement, and how closing the main window
 * writes the bounds back. PlaceWindow gets the five stored strings, the design size, the virtual
 * screen and one screen rect. The table compares its top-left, size and maximize flag with what
 * each case expects. SaveWindowPosTest shows a real window, closes it, and reads the five SYSTEM
 * keys from the settings.
 */
#include "ui/mainwindow/windowposition.h"
#include "ui/support/mainwindowfixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QRect kOneScreen(0, 0, 1920, 1080);
// When nothing usable is stored, the window is centred on kOneScreen: (1920 − 759) / 2 = 580 after
// truncation, and (1080 − 534) / 2 = 273.
const QSize kDesign(759, 534);

} // namespace

// In `stored`, the strings are X, Y, Width, Height and the maximized flag, in that order. `why` is
// printed when a case fails.
struct PlacementCase {
    const char* why;
    StoredWindowPos stored;
    QRect virtualScreen;
    QPoint topLeft;
    QSize size;
    bool maximize;
};

class PlaceWindowTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceWindowTest, ClampsToTheScreens)
{
    const PlacementCase& c = GetParam();
    const WindowPlacement placement = PlaceWindow(c.stored, kDesign, c.virtualScreen, kOneScreen);
    EXPECT_EQ(placement.topLeft, c.topLeft) << c.why;
    EXPECT_EQ(placement.size, c.size) << c.why;
    EXPECT_EQ(placement.maximize, c.maximize) << c.why;
}

// The worked numbers in this table are as follows. Past the right edge gives x = 1920 − 800 =
// 1120. Past the bottom gives y = 1080 − 600 − 66 = 414. Bottom edge exactly on the screen's: 480
// + 600 = 1080, which still moves the window to 414. On a virtual screen from −1280, an x of −1000
// is kept.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaceWindowTest,
    ::testing::Values(
        PlacementCase{"nothing stored: design size, centred", {}, kOneScreen, {580, 273}, kDesign, false},
        PlacementCase{"stored bounds inside", {u"100"_s, u"50"_s, u"800"_s, u"600"_s, u"0"_s}, kOneScreen,
                      {100, 50}, {800, 600}, false},
        PlacementCase{"beyond the right edge: right edge on the screen's",
                      {u"5000"_s, u"50"_s, u"800"_s, u"600"_s, {}}, kOneScreen, {1120, 50}, {800, 600}, false},
        PlacementCase{"left of the screens", {u"-50"_s, u"50"_s, u"800"_s, u"600"_s, {}}, kOneScreen, {0, 50},
                      {800, 600}, false},
        PlacementCase{"below the bottom: 66 pixels above it", {u"10"_s, u"2000"_s, u"800"_s, u"600"_s, {}},
                      kOneScreen, {10, 414}, {800, 600}, false},
        PlacementCase{"bottom edge exactly on the screen's counts as below",
                      {u"10"_s, u"480"_s, u"800"_s, u"600"_s, {}}, kOneScreen, {10, 414}, {800, 600}, false},
        PlacementCase{"above the top", {u"10"_s, u"-10"_s, u"800"_s, u"600"_s, {}}, kOneScreen, {10, 0},
                      {800, 600}, false},
        PlacementCase{"only X stored: centred, maximized flag ignored", {u"100"_s, {}, {}, {}, u"1"_s},
                      kOneScreen, {580, 273}, kDesign, false},
        PlacementCase{"maximized when the flag is 1", {u"100"_s, u"50"_s, u"800"_s, u"600"_s, u"1"_s},
                      kOneScreen, {100, 50}, {800, 600}, true},
        PlacementCase{"unusable sizes keep the design size", {u"100"_s, u"50"_s, u"wide"_s, u"-3"_s, {}},
                      kOneScreen, {100, 50}, kDesign, false},
        PlacementCase{"X read as the number it starts with", {u"120px"_s, u"50"_s, {}, {}, {}}, kOneScreen,
                      {120, 50}, kDesign, false},
        PlacementCase{"X without a number: centred", {u"left"_s, u"50"_s, {}, {}, {}}, kOneScreen, {580, 273},
                      kDesign, false},
        PlacementCase{"a monitor left of the primary one", {u"-1000"_s, u"50"_s, u"800"_s, u"600"_s, {}},
                      QRect(-1280, 0, 3200, 1080), {-1000, 50}, {800, 600}, false}));

// A rect equal to the screen counts as within. One pixel over any edge does not: 1121 + 800 =
// 1921, and 481 + 600 = 1081.
TEST(WindowPosition, LiesWithinTheScreens)
{
    EXPECT_TRUE(LiesWithin(QRect(0, 0, 1920, 1080), kOneScreen));
    EXPECT_TRUE(LiesWithin(QRect(100, 100, 800, 600), kOneScreen));
    EXPECT_FALSE(LiesWithin(QRect(-1, 100, 800, 600), kOneScreen));
    EXPECT_FALSE(LiesWithin(QRect(1121, 100, 800, 600), kOneScreen));
    EXPECT_FALSE(LiesWithin(QRect(100, 481, 800, 600), kOneScreen));
    EXPECT_TRUE(LiesWithin(QRect(-1280, 0, 800, 600), QRect(-1280, 0, 3200, 1080)));
}

class SaveWindowPosTest : public MainWindowTest {
protected:
    frmMain& shownAt(const QRect& bounds)
    {
        frmMain& w = start();
        w.setGeometry(bounds);
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }
    // The values come in the order X, Y, Width, Height, Maximized. The last test expects an empty
    // string for each key that was never written.
    QStringList positionKeys()
    {
        QStringList values;
        for (const char* key : {"frmMain.X", "frmMain.Y", "frmMain.Width", "frmMain.Height", "frmMain.Maximized"})
            values.append(stored(u"SYSTEM"_s, QString::fromLatin1(key)));
        return values;
    }
};

TEST_F(SaveWindowPosTest, NormalWindowWritesItsBounds)
{
    frmMain& w = shownAt(QRect(20, 30, 500, 300));
    // The expected X and Y are read back from the shown window rather than taken as 20 and 30,
    // because the platform may place the frame elsewhere. Width and height are expected exactly.
    const QPoint pos = w.pos();
    w.close();
    EXPECT_EQ(positionKeys(), QStringList({QString::number(pos.x()), QString::number(pos.y()), u"500"_s, u"300"_s,
                                           u"0"_s}));
}

TEST_F(SaveWindowPosTest, MaximizedWindowWritesOnlyTheFlag)
{
    // The bounds stored beforehand must survive: a maximized window writes only its flag as "1".
    writeSettings({u"[SYSTEM]"_s, u"frmMain.X=7"_s, u"frmMain.Y=8"_s, u"frmMain.Width=450"_s,
                   u"frmMain.Height=250"_s});
    frmMain& w = shownAt(QRect(20, 30, 500, 300));
    w.showMaximized();
    // Maximizing may take effect only later. qWaitFor allows for that, and the ASSERT stops the
    // test if the window never maximized.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isMaximized(); }));
    ASSERT_TRUE(w.isMaximized());
    w.close();
    EXPECT_EQ(positionKeys(), QStringList({u"7"_s, u"8"_s, u"450"_s, u"250"_s, u"1"_s}));
}

TEST_F(SaveWindowPosTest, WindowPartlyOffTheScreensWritesNothing)
{
    frmMain& w = shownAt(QRect(20, 30, 500, 300));
    const QRect screens = VirtualScreenRect();
    // Moving the window to 100 pixels left of the virtual screen's right edge leaves most of its
    // 500-pixel width off the screens. Closing it then writes none of the five keys.
    w.move(screens.right() - 100, 30);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.x() == screens.right() - 100; }));
    w.close();
    EXPECT_EQ(positionKeys(), QStringList(5, QString()));
}
