#include "ui/support/mainwindowfixture.h"

#include <QAction>
#include <QTest>

using namespace Qt::StringLiterals;

class ExitTest : public MainWindowTest {
protected:
    frmMain& shown(bool ask)
    {
        writeSettings({u"[DIALOGS]"_s, ask ? u"exit=1"_s : u"exit=0"_s});
        frmMain& w = start();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }
};

TEST_F(ExitTest, WithoutTheSettingClosingAsksNothingAndSaves)
{
    frmMain& w = shown(false);
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(m_prompter.asked.isEmpty());
    EXPECT_EQ(stored(u"SYSTEM"_s, u"panel_proportion"_s), u"100"_s);
}

TEST_F(ExitTest, WithoutTheSettingEscapeDoesNothing)
{
    frmMain& w = shown(false);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(m_prompter.asked.isEmpty());
}

TEST_F(ExitTest, EscapeAsksAndNoKeepsTheWindow)
{
    frmMain& w = shown(true);
    m_prompter.yesNoAnswers = {false};
    QTest::keyClick(&w, Qt::Key_Escape);
    ASSERT_EQ(m_prompter.questionTexts(), QStringList({u"Do you want to exit?"_s}));
    EXPECT_EQ(m_prompter.asked.first().title, u"Exit"_s);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(stored(u"SYSTEM"_s, u"panel_proportion"_s).isEmpty()) << "a cancelled close saves nothing";
}

TEST_F(ExitTest, ExitMenuAsksAndYesCloses)
{
    frmMain& w = shown(true);
    m_prompter.yesNoAnswers = {true};
    find<QAction>("mnuExit")->trigger();
    EXPECT_EQ(m_prompter.questionTexts().size(), 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(stored(u"SYSTEM"_s, u"panel_proportion"_s), u"100"_s);
}
