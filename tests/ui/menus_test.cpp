/*
 * Checks the main window's menus, toolbar and pop-up menus: captions with their access keys,
 * separators and submenus, shortcuts, which entries are enabled, the mode switch shared by the
 * View menu and the tabs, and the status-bar timer. entriesOf and topMenu turn menus into text
 * that can be compared, and find<> from MainWindowTest looks up widgets by object name after
 * start(). A parameterised suite triggers each stored pop-up entry and checks which chooser the
 * prompter was asked for and with what title.
 */
#include "ui/filelist/clslistviewfrontend.h"
#include "ui/mainwindow/clspopmenu.h"
#include "ui/support/mainwindowfixture.h"
#include "support/journaltesting.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A menu's entries as text: captions, "-" for a separator, ">" before a submenu.
QStringList entriesOf(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            entries.append(u"-"_s);
        else
            entries.append(action->menu() ? u">"_s + action->text() : action->text());
    }
    return entries;
}

// Matches the caption exactly, ampersand included, and returns nullptr when no top-level entry has
// it.
QMenu* topMenu(QMainWindow& window, const QString& caption)
{
    for (QAction* action : window.menuBar()->actions()) {
        if (action->text() == caption)
            return action->menu();
    }
    return nullptr;
}

} // namespace

using MenusTest = MainWindowTest;

TEST_F(MenusTest, MainMenuCaptionsAccessKeysAndSeparators)
{
    // An empty journal leaves nothing to undo, which the check on the Edit menu relies on.
    const TemporaryJournal emptyJournal;
    frmMain& w = start();
    QStringList bar;
    for (const QAction* action : w.menuBar()->actions())
        bar.append(action->text());
    // Captions keep their ampersands, so these comparisons also fix each menu's access key.
    EXPECT_EQ(bar, QStringList({u"&File"_s, u"Ed&it"_s, u"&Options"_s, u"&View"_s, u"&Help"_s}));

    EXPECT_EQ(entriesOf(topMenu(w, u"&File"_s)),
              QStringList({u"&Open MP3 File(s)..."_s, u"&Add MP3 File(s)..."_s, u"-"_s,
                           u"O&pen MP3 Files From Folder..."_s, u"A&dd MP3 Files From Folder..."_s, u"-"_s,
                           u">&Export MP3 List To"_s, u"Export &Covers..."_s, u"-"_s, u"E&xit"_s}));
    EXPECT_EQ(entriesOf(topMenu(w, u"Ed&it"_s)),
              QStringList({u"&Undo Last Run"_s, u"-"_s, u"Run &History..."_s}));
    // Nothing kept yet: nothing to undo.
    EXPECT_FALSE(find<QAction>("mnuUndoLastRun")->isEnabled());
    EXPECT_EQ(entriesOf(topMenu(w, u"&Options"_s)),
              QStringList({u"T&ag Substitutions..."_s, u"File-R&ename Substitutions..."_s, u"-"_s, u"&Settings..."_s}));
    EXPECT_EQ(entriesOf(topMenu(w, u"&View"_s)),
              QStringList({u"&Tag Mode"_s, u"File-&Rename Mode"_s, u"-"_s, u">&Columns"_s}));
    EXPECT_EQ(entriesOf(topMenu(w, u"&Help"_s)), QStringList({u"&About..."_s}));
    EXPECT_EQ(entriesOf(find<QMenu>("mnuExport")), QStringList({u"&TXT..."_s}));
    // The View menu's last entry is the file list's own columns menu, not a copy of it.
    EXPECT_EQ(find<QMenu>("mnuView")->actions().last()->menu(), w.fileList().columnsMenu());
}

TEST_F(MenusTest, DesktopShortcutsOnTop)
{
    start();
    // Open, Quit and Undo use the platform's standard keys, while Open Folder has the fixed
    // Ctrl+Shift+O.
    EXPECT_EQ(find<QAction>("mnuOpenFiles")->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(find<QAction>("mnuOpenFolder")->shortcut(), QKeySequence(u"Ctrl+Shift+O"_s));
    EXPECT_EQ(find<QAction>("mnuExit")->shortcut(), QKeySequence(QKeySequence::Quit));
    EXPECT_EQ(find<QAction>("mnuUndoLastRun")->shortcut(), QKeySequence(QKeySequence::Undo));
}

TEST_F(MenusTest, ExportSubmenuNeedsRows)
{
    frmMain& w = start();
    QAction* exportEntry = find<QMenu>("mnuExport")->menuAction();
    // The Export submenu stays disabled while the list has no rows.
    EXPECT_FALSE(exportEntry->isEnabled());
    w.fileList().addFile(makeFile(u"a.mp3"_s));
    // Adding a row enables the entry only after a delay, hence the wait; clearing the list
    // disables it at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return exportEntry->isEnabled(); }));
    w.fileList().clear();
    EXPECT_FALSE(exportEntry->isEnabled());
}

TEST_F(MenusTest, ViewMenuAndTabsFollowTheMode)
{
    frmMain& w = start();
    auto* tagMode = find<QAction>("mnuTagMode");
    auto* renameMode = find<QAction>("mnuRenameMode");
    auto* tabs = find<QTabWidget>("tabModes");
    QList<int> refreshed;
    QObject::connect(&w, &frmMain::selectionPanelsRefreshed, [&](int mode) { refreshed.append(mode); });

    EXPECT_TRUE(tagMode->isChecked());
    EXPECT_FALSE(renameMode->isChecked());

    // Switching from the View menu sets mode 1, shows tab 1 and moves the check from one mode
    // entry to the other.
    renameMode->trigger();
    EXPECT_EQ(w.mode(), 1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_FALSE(tagMode->isChecked());
    EXPECT_TRUE(renameMode->isChecked());

    tabs->setCurrentIndex(0);  // as a click on the tab does
    EXPECT_EQ(w.mode(), 0);
    EXPECT_TRUE(tagMode->isChecked());
    // Each switch, by menu or by tab, refreshes the panels once with the new mode.
    EXPECT_EQ(refreshed, QList<int>({1, 0}));
}

TEST_F(MenusTest, ToolbarButtonsAndTheirMenus)
{
    start();
    auto* bar = find<QToolBar>("tlbMainToolbar");
    ASSERT_NE(bar, nullptr);
    // 24-pixel icons only, with no text; the tooltips carry the names.
    EXPECT_EQ(bar->iconSize(), QSize(24, 24));
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);

    QStringList order;
    for (QAction* action : bar->actions()) {
        if (action->isSeparator()) {
            order.append(u"-"_s);
        } else if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
            order.append(button->objectName() + u":"_s + button->toolTip());
        }
    }
    EXPECT_EQ(order, QStringList({u"ADDFILES:Add File(s)"_s, u"ADDFOLDER:Add Folder"_s, u"-"_s,
                                  u"SETTINGS:Settings"_s, u"-"_s, u"ABOUT:About"_s}));

    auto* addFiles = find<QToolButton>("ADDFILES");
    auto* addFolder = find<QToolButton>("ADDFOLDER");
    // Add File(s) opens its menu on any click instead of running a default action.
    EXPECT_EQ(addFiles->popupMode(), QToolButton::InstantPopup);
    // The toolbar buttons use the same menu objects that the pop-up store hands out.
    EXPECT_EQ(addFiles->menu(), window().popMenus().menu(u"addmenu_files"_s));
    EXPECT_EQ(addFolder->menu(), window().popMenus().menu(u"addmenu_folders"_s));
}

TEST_F(MenusTest, StoredPopupMenusWithTheirKeys)
{
    start();
    clsPopMenu& pop = window().popMenus();
    // Each entry as caption=object name, the key by which clsPopMenu::entry finds it.
    auto keysOf = [&](const QString& name) {
        QStringList keys;
        for (const QAction* action : pop.menu(name)->actions())
            keys.append(action->isSeparator() ? u"-"_s : action->text() + u"="_s + action->objectName());
        return keys;
    };
    // The rows' menu is the list's own, stored with the others.
    EXPECT_EQ(pop.menu(u"mp3Menu"_s), window().fileList().itemMenu());
    QStringList rowEntries;
    for (const QAction* action : pop.menu(u"mp3Menu"_s)->actions())
        rowEntries.append(action->isSeparator() ? u"-"_s : action->text());
    EXPECT_EQ(rowEntries, QStringList({u"Edit Entry"_s, u"Select All"_s, u"-"_s, u"Open In External Player"_s, u"-"_s,
                                       u"View MPEG Info..."_s}));
    // mp3Menu-f, shown over an empty list, offers the add entries keyed LVW(0) for files and
    // LVW(1) for a folder.
    EXPECT_EQ(keysOf(u"mp3Menu-f"_s), QStringList({u"Add MP3 Files...=mnuAddMenu_LVW(0)"_s,
                                                   u"Add MP3 Files From Folder...=mnuAddMenu_LVW(1)"_s}));
    EXPECT_EQ(keysOf(u"addmenu_files"_s),
              QStringList({u"Open MP3 Files...=mnuAddMenu_Files(0)"_s, u"Add MP3 Files...=mnuAddMenu_Files(1)"_s}));
    EXPECT_EQ(keysOf(u"addmenu_folders"_s),
              QStringList({u"Open MP3 Files From Folder...=mnuAddMenu_Folders(0)"_s,
                           u"Add MP3 Files From Folder...=mnuAddMenu_Folders(1)"_s}));
}

// Each pop-up entry opens the right chooser, and "open" empties the list
// while "add" keeps it (the chooser is cancelled, so nothing is loaded).
struct PopupRoute {
    const char* key;
    const char* chooser;
    const char* title;
};

// Each parameter is a pop-up key paired with the chooser kind and title it must lead to.
class PopupRouteTest : public MainWindowTest, public ::testing::WithParamInterface<PopupRoute> {};

TEST_P(PopupRouteTest, OpensItsChooser)
{
    start();
    window().popMenus().entry(QString::fromLatin1(GetParam().key))->trigger();
    // No answer is queued, so the chooser is cancelled after one prompt and nothing loads.
    ASSERT_EQ(m_prompter.asked.size(), 1);
    // The prompter records each chooser's kind, "open" or "folder", and its title.
    EXPECT_EQ(m_prompter.asked.first().kind, QString::fromLatin1(GetParam().chooser));
    EXPECT_EQ(m_prompter.asked.first().title, QString::fromLatin1(GetParam().title));
}

// Both pop-up entries for the list add, so LVW(0) has the same title as mnuAddMenu_Files(1).
INSTANTIATE_TEST_SUITE_P(
    Keys, PopupRouteTest,
    ::testing::Values(PopupRoute{"mnuAddMenu_Files(0)", "open", "Open MP3 File(s)"},
                      PopupRoute{"mnuAddMenu_Files(1)", "open", "Add MP3 File(s)"},
                      PopupRoute{"mnuAddMenu_Folders(0)", "folder", "Open MP3 Files From Folder"},
                      PopupRoute{"mnuAddMenu_Folders(1)", "folder", "Add MP3 Files From Folder"},
                      PopupRoute{"mnuAddMenu_LVW(0)", "open", "Add MP3 File(s)"},
                      PopupRoute{"mnuAddMenu_LVW(1)", "folder", "Add MP3 Files From Folder"}));

TEST_F(MenusTest, StatusMessageClearsWhenItsTimerFires)
{
    frmMain& w = start();
    auto* timer = find<QTimer>("tmrStatusBar");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    // showStatus shows the text and starts the timer.
    w.showStatus(u"Tags successfully written to the file."_s);
    EXPECT_EQ(w.statusBar()->currentMessage(), u"Tags successfully written to the file."_s);
    EXPECT_TRUE(timer->isActive());
    // A single shot of 5000 ms clears the message once.
    EXPECT_EQ(timer->interval(), 5000);
    EXPECT_TRUE(timer->isSingleShot());
    // Its tick, without waiting five seconds for it.
    timer->setInterval(1);
    timer->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.statusBar()->currentMessage().isEmpty(); }));
    // After it fires, the message is gone and the single-shot timer has stopped.
    EXPECT_FALSE(timer->isActive());
}

TEST_F(MenusTest, MenuIconsComeFromTheContextImages)
{
    start();
    for (const char* name : {"mnuOpenFiles", "mnuAddFiles", "mnuOpenFolder", "mnuAddFolder", "mnuExit", "mnuAbout"})
        EXPECT_FALSE(find<QAction>(name)->icon().isNull()) << name;
}
