// Each menu entry, toolbar button and pop-up entry of the main window opens
// its dialog, modal over the window.
#include "ui/filelist/clslistviewfrontend.h"
#include "ui/info/frmmpeginfo.h"
#include "ui/settings/frmsettings.h"
#include "ui/substitutions/frmsubstitutions.h"
#include "ui/window/windowfixture.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace window_test;

// Parameterized cases pair a menu action's object name with the name of the dialog it should open,
// and MenuDialogTest runs each pair against a window started with music and every row selected.
// Each test starts the window, arms a ModalWatcher for one dialog name, and triggers an entry or
// clicks a button. The watcher's callback reads state out of the dialog while it is open and
// stores it in locals captured by reference. After the trigger, the test checks the watcher's
// handled count and the captured values.
struct MenuDialogCase {
    // Object name that find<QAction> looks up in the window.
    const char* action;
    // Name given to ModalWatcher to pick out the dialog this entry is expected to open.
    const char* dialogClass;
};

class MenuDialogTest : public WindowTest, public ::testing::WithParamInterface<MenuDialogCase> {};

TEST_P(MenuDialogTest, EntryOpensItsDialogOverTheWindow)
{
    frmMain& w = startWithMusic();
    // Selects every row first, so entries that need a selection are enabled before the check
    // below.
    selectAll();
    QAction* entry = find<QAction>(GetParam().action);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    QWidget* parent = nullptr;
    // The parent is read inside the callback because the dialog is only known to the test while it
    // is open.
    ModalWatcher watcher(GetParam().dialogClass, [&](QDialog& dialog) { parent = dialog.parentWidget(); });
    entry->trigger();
    // On failure, prints every dialog name the watcher saw, which shows what opened instead.
    EXPECT_EQ(watcher.handled, 1) << watcher.seen.join(u',').toStdString();
    // Modal over the window means the dialog's parent is the main window itself, not a panel and
    // not null.
    EXPECT_EQ(parent, &w);
}

// One test instance per pair; both names must match what the window and its dialogs use.
INSTANTIATE_TEST_SUITE_P(Window, MenuDialogTest,
                         ::testing::Values(MenuDialogCase{"mnuSettings", "frmSettings"},
                                           MenuDialogCase{"mnuTagSubstitutions", "frmSubstitutionsTagging"},
                                           MenuDialogCase{"mnuRenameSubstitutions", "frmSubstitutionsRename"},
                                           MenuDialogCase{"mnuExportTXT", "frmExportTXT"}));

using WindowDialogsTest = WindowTest;

TEST_F(WindowDialogsTest, SettingsFromTheMenuAndTheToolbarShowEveryPage)
{
    // Starts with no files, so the settings button must be reachable without music loaded.
    start();
    int pages = 0;
    ModalWatcher watcher("frmSettings", [&](QDialog& dialog) {
        // Reads the number of entries in the page list while the dialog is still open.
        pages = static_cast<frmSettings&>(dialog).lbrMenu->count();
    });
    auto* button = find<QToolButton>("SETTINGS");
    // A disabled button would swallow the click, so the assert stops the test there rather than
    // failing on handled.
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(watcher.handled, 1);
    // Four pages are expected, so adding or removing a settings page changes this number.
    EXPECT_EQ(pages, 4);
}

TEST_F(WindowDialogsTest, SubstitutionEntriesOpenTheirOwnList)
{
    start();
    QList<SubstitutionMode> modes;
    // One watcher catches both substitution dialogs, and each callback appends the dialog's mode,
    // so the list's order follows the order of the triggers.
    ModalWatcher watcher("frmSubstitutions",
                         [&](QDialog& dialog) { modes.append(static_cast<frmSubstitutions&>(dialog).mode()); });
    find<QAction>("mnuTagSubstitutions")->trigger();
    find<QAction>("mnuRenameSubstitutions")->trigger();
    EXPECT_EQ(modes, QList<SubstitutionMode>({SubstitutionMode::Tagging, SubstitutionMode::Rename}));
}

// "View MPEG Info..." of the rows' pop-up menu.
TEST_F(WindowDialogsTest, MpegInfoShowsTheCurrentRowsFile)
{
    frmMain& w = startWithMusic();
    QTableView* view = w.fileList().view();
    // Row 1 is the second file in display order, which the check below expects to be "02 Two.mp3".
    view->setCurrentIndex(view->model()->index(1, 0));
    QString shown;
    ModalWatcher watcher("frmMPEGInfo",
                         [&](QDialog& dialog) { shown = static_cast<frmMPEGInfo&>(dialog).lblFileName->text(); });
    // Looks the entry up by object name among the file list's item menu actions and triggers any
    // match; if nothing matches, handled stays 0 and the check below fails.
    for (QAction* action : w.fileList().itemMenu()->actions()) {
        if (action->objectName() == u"mnuViewMpegInfo")
            action->trigger();
    }
    EXPECT_EQ(watcher.handled, 1);
    // Only a containment check, so the label may show more than the bare file name.
    EXPECT_TRUE(shown.contains(u"02 Two.mp3"_s)) << shown.toStdString();
}

TEST_F(WindowDialogsTest, ExportSubmenuFollowsTheRows)
{
    frmMain& w = start();
    QAction* submenu = find<QMenu>("mnuExport")->menuAction();
    // With no files loaded the export submenu is disabled, while its text export entry stays
    // enabled.
    EXPECT_FALSE(submenu->isEnabled());
    EXPECT_TRUE(find<QAction>("mnuExportTXT")->isEnabled());
    writeThreeFiles();
    // Queues the music folder as the prompter's next folder answer, which OpenFolder(false) then
    // receives instead of a real folder dialog.
    m_prompter.folderAnswers.append(musicFolder());
    w.OpenFolder(false);
    // Once rows exist, the submenu becomes enabled.
    EXPECT_TRUE(submenu->isEnabled());
}
