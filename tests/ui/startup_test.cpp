/*
 * Starts the main window through the shared fixture and checks what a start produces: a new
 * settings file on first start, the title, a centred window of the design size in tag mode, and
 * both mode tabs with their keys. Stored window bounds and the splitter share are applied. A table
 * of unusable stored values checks that each falls back to its default without a prompt, without
 * ending the program and without rewriting the settings file.
 */
#include "ui/filelist/clslistviewfrontend.h"
#include "ui/mainwindow/clssplitter.h"
#include "ui/support/mainwindowfixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

using StartupTest = MainWindowTest;

TEST_F(StartupTest, FirstStartCreatesSettingsAndOpensCentredInTagMode)
{
    // Precondition: the fixture starts without a settings file, so the file seen afterwards was
    // created by start.
    ASSERT_FALSE(QFile::exists(settingsPath()));
    frmMain& w = start();
    EXPECT_TRUE(QFile::exists(settingsPath()));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Lorvane"));
    EXPECT_EQ(w.size(), frmMain::kDesignSize);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred on the primary screen by halving the spare room with integer division, offset by the
    // screen's top-left corner for a screen not placed at the origin.
    EXPECT_EQ(w.pos(), screen.topLeft() + QPoint((screen.width() - frmMain::kDesignSize.width()) / 2,
                                                 (screen.height() - frmMain::kDesignSize.height()) / 2));
    // Mode 0 and tab index 0 both mean tag mode, the first tab.
    EXPECT_EQ(w.mode(), 0);
    EXPECT_EQ(find<QTabWidget>("tabModes")->currentIndex(), 0);
    EXPECT_EQ(w.fileList().count(), 0);
    EXPECT_GE(w.minimumWidth(), 400);
    EXPECT_GE(w.minimumHeight(), 200);
    // A first start with nothing stored shows no prompt at all.
    EXPECT_TRUE(m_prompter.asked.isEmpty());
}

TEST_F(StartupTest, StoredBoundsAreApplied)
{
    writeSettings({u"[SYSTEM]"_s, u"frmMain.X=20"_s, u"frmMain.Y=30"_s, u"frmMain.Width=500"_s,
                   u"frmMain.Height=300"_s});
    frmMain& w = start();
    EXPECT_EQ(w.pos(), QPoint(20, 30));
    EXPECT_EQ(w.size(), QSize(500, 300));
}

TEST_F(StartupTest, ModeTabsCarryTheirKeysAndCaptions)
{
    start();
    auto* tabs = find<QTabWidget>("tabModes");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Tag Mode"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("File-Rename Mode"));
    // Besides its visible caption, each tab carries a key string in its tab data.
    EXPECT_EQ(tabs->tabBar()->tabData(0).toString(), QStringLiteral("TAB_TAG"));
    EXPECT_EQ(tabs->tabBar()->tabData(1).toString(), QStringLiteral("TAB_RENAME"));
    EXPECT_NE(find<QWidget>("pcbTag"), nullptr);
    EXPECT_NE(find<QWidget>("pcbRename"), nullptr);
}

// Values a user or an older version may have left: each falls back to its
// default and the window still opens, without the error report.
struct UnusableValue {
    const char* line;
    const char* what;
};

// Combines the main-window fixture with a parameter so each table row runs as its own test.
class UnusableValueTest : public MainWindowTest, public ::testing::WithParamInterface<UnusableValue> {};

TEST_P(UnusableValueTest, FallsBackToItsDefault)
{
    // Only the one bad line is written under SYSTEM, so every other value is at its default.
    writeSettings({u"[SYSTEM]"_s, QString::fromUtf8(GetParam().line)});
    // The file's bytes are taken before start so any write during start-up shows as a difference.
    const QByteArray before = settingsBytes();
    frmMain& w = start();
    w.show();
    EXPECT_TRUE(m_prompter.asked.isEmpty()) << GetParam().what;
    EXPECT_EQ(m_programEnds, 0);
    // Every row expects the default share of 100 and the design size, including the rows that
    // spoil X or the maximized flag, so a bad value must not disturb the others.
    EXPECT_EQ(w.splitter().proportionPercent(), 100.0) << GetParam().what;
    EXPECT_EQ(w.size(), frmMain::kDesignSize) << GetParam().what;
    EXPECT_EQ(settingsBytes(), before) << "start-up writes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    StoredValues, UnusableValueTest,
    ::testing::Values(UnusableValue{"panel_proportion=150", "proportion above 100"},
                      UnusableValue{"panel_proportion=-1", "negative proportion"},
                      UnusableValue{"panel_proportion=abc", "proportion not a number"},
                      UnusableValue{"panel_proportion=nan", "proportion not finite"},
                      UnusableValue{"frmMain.Width=wide", "width not a number"},
                      UnusableValue{"frmMain.Height=-20", "negative height"},
                      UnusableValue{"frmMain.X=left", "X not a number"},
                      UnusableValue{"frmMain.Maximized=yes", "maximized not a number"}));

TEST_F(StartupTest, StoredProportionIsRestored)
{
    // 60 lies inside 0 to 100 and is expected back exactly.
    writeSettings({u"[SYSTEM]"_s, u"panel_proportion=60"_s});
    frmMain& w = start();
    EXPECT_DOUBLE_EQ(w.splitter().proportionPercent(), 60.0);
}
