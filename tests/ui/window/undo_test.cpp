// Undo through the real main window: a tag or rename run made with "Go" is
// undone from the Edit menu, from the summary's "Undo" and from the run
// history, and every file comes back byte for byte and path for path.
#include "core/journal/journalstore.h"
#include "support/journaltesting.h"
#include "ui/window/windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace window_test;

namespace {

// UndoWindowTest adds helpers that type an artist into the tag panel, press Go and drive the Edit
// menu's undo entry, plus readers for the file names and artists of the collection items in row
// order. A TemporaryJournal member gives each test its own journal folder, which ListRuns and
// ReadRun read back directly. Tests take a TreeOf snapshot of the music folder before a run and
// make one or more runs with summaries watched. They undo through the menu, the summary, the run
// history or Ctrl+Z, then compare the tree and the rows with the snapshot. Yes/no questions are
// answered from the prompter's queued answers, and their texts are checked afterwards.
class UndoWindowTest : public WindowTest {
protected:
    void typeArtist(const QString& artist)
    {
        // Replaces the artist combo's edit text with real key clicks, as in the tag mode tests.
        auto* combo = find<QComboBox>("cboTags_0");
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), artist);
    }

    void tagGo() { QTest::mouseClick(find<QPushButton>("cmdSApply"), Qt::LeftButton); }

    /// Triggers "Undo Last Run" as the Edit menu shows it, answering its question Yes.
    void undoFromMenu()
    {
        // Emitting aboutToShow by hand runs whatever the menu does on opening, so the entry's
        // enabled state and text are current before it is triggered.
        window().findChild<QMenu*>(u"mnuEdit"_s)->aboutToShow();
        // Appends rather than replaces, so answers queued earlier by the test stay ahead of this
        // Yes.
        m_prompter.yesNoAnswers.append(true);
        find<QAction>("mnuUndoLastRun")->trigger();
    }

    QString undoCaption()
    {
        // Same refresh as in undoFromMenu, so the caption reflects the latest run.
        window().findChild<QMenu*>(u"mnuEdit"_s)->aboutToShow();
        return find<QAction>("mnuUndoLastRun")->text();
    }

    QStringList listedNames()
    {
        QStringList names;
        // Reads the file names through the collection items, so the result follows both the row
        // order and each item's current path.
        for (const QString& key : window().fileList().keysInDisplayOrder())
            names.append(QFileInfo(window().collection().item(key)->Filename()).fileName());
        return names;
    }

    QStringList listedArtists()
    {
        QStringList artists;
        for (const QString& key : window().fileList().keysInDisplayOrder())
            artists.append(window().collection().item(key)->Artist);
        return artists;
    }

    // Each test gets its own journal folder for the whole of the test.
    TemporaryJournal m_journal;
};

// Clicks the summary's "Undo" on the first summary, closes every later one.
struct SummaryClicks {
    // Whether the first summary's Undo button was visible when that summary was shown.
    bool undoOffered = false;
    // Window titles of all summaries, in the order they appeared.
    QStringList titles;
};

} // namespace

// The two routes by which the same tag run is undone.
enum class UndoWay { Menu, Summary };

class TagRunUndoTest : public UndoWindowTest, public ::testing::WithParamInterface<UndoWay> {};

TEST_P(TagRunUndoTest, GivesBackEveryByteAndTheRowsFollow)
{
    const UndoWay way = GetParam();
    writeSettings({u"[DIALOGS]"_s, u"tagging_summary=1"_s});
    startWithMusic();
    // Snapshot taken before any run, which the undo must restore exactly.
    const FileTree before = TreeOf(musicFolder());
    selectAll();
    typeArtist(u"New Artist"_s);

    SummaryClicks clicks;
    ModalWatcher summaries("frmSummary", [&](QDialog& dialog) {
        clicks.titles.append(dialog.windowTitle());
        auto* undo = dialog.findChild<QPushButton*>(u"cmdUndo"_s);
        // Only the first summary, the tagging one, is inspected; the Undo Summary that follows is
        // only recorded.
        if (clicks.titles.size() == 1) {
            clicks.undoOffered = undo->isVisible();
            if (way == UndoWay::Summary)
                undo->click();
        }
    });
    tagGo();
    EXPECT_TRUE(clicks.undoOffered);
    if (way == UndoWay::Menu) {
        // In the Menu way the run's result is still on disk, so the tree differs from the snapshot
        // and the rows show the new artist.
        ASSERT_NE(TreeOf(musicFolder()), before);
        EXPECT_EQ(listedArtists(), QStringList(3, u"New Artist"_s));
        // The caption counts the three files of the tagging run.
        EXPECT_EQ(undoCaption(), u"Undo Tagging of 3 Files"_s);
        undoFromMenu();
        EXPECT_EQ(m_prompter.questionTexts().last(), u"Undo the tagging of 3 files?"_s);
    }
    // Both ways end with the same two summaries: the tagging one, then the one the undo shows.
    EXPECT_EQ(clicks.titles, QStringList({u"Tagging Summary"_s, u"Undo Summary"_s}));
    EXPECT_EQ(TreeOf(musicFolder()), before);
    // The rows and the panel show the restored tags.
    EXPECT_EQ(listedArtists(), QStringList(3, u"Old Artist"_s));
    EXPECT_EQ(find<QComboBox>("cboTags_0")->currentText(), u"Old Artist"_s);
    // The undo is itself kept as the last run, so the entry now offers to undo it.
    EXPECT_EQ(undoCaption(), u"Undo the Undo of 3 Files"_s);
}

INSTANTIATE_TEST_SUITE_P(Ways, TagRunUndoTest, ::testing::Values(UndoWay::Menu, UndoWay::Summary));

TEST_F(UndoWindowTest, UndoingTheUndoGivesTheRunsResultAgain)
{
    startWithMusic();
    selectAll();
    typeArtist(u"New Artist"_s);
    ModalWatcher summaries("frmSummary");
    tagGo();
    const FileTree tagged = TreeOf(musicFolder());
    undoFromMenu();
    // After one undo the tree differs from the tagged snapshot; a second undo reverses the first,
    // so the tree matches that tagged snapshot again, not the original.
    ASSERT_NE(TreeOf(musicFolder()), tagged);
    undoFromMenu();
    EXPECT_EQ(m_prompter.questionTexts().last(), u"Undo the undo of 3 files?"_s);
    EXPECT_EQ(TreeOf(musicFolder()), tagged);
    EXPECT_EQ(listedArtists(), QStringList(3, u"New Artist"_s));
}

TEST_F(UndoWindowTest, RenameRunUndonePutsTheRowsBackOnTheirOldPaths)
{
    frmMain& w = startWithMusic();
    const FileTree before = TreeOf(musicFolder());
    const QStringList namesBefore = listedNames();
    find<QAction>("mnuRenameMode")->trigger();
    auto* pattern = find<QComboBox>("cboRenamePattern");
    pattern->lineEdit()->selectAll();
    // Into a new folder, which the undo removes again.
    QTest::keyClicks(pattern->lineEdit(), u"moved\\%ti by %ar"_s);
    selectAll();
    ModalWatcher summaries("frmSummary");
    QTest::mouseClick(find<QPushButton>("cmdRApply"), Qt::LeftButton);
    // The checks below only mean something if the run actually changed the names.
    ASSERT_NE(listedNames(), namesBefore);
    EXPECT_EQ(undoCaption(), u"Undo Renaming of 3 Files"_s);

    undoFromMenu();
    EXPECT_EQ(TreeOf(musicFolder()), before);
    EXPECT_EQ(listedNames(), namesBefore);
    // Each item's Filename must point at an existing file after the undo.
    for (const QString& key : w.fileList().keysInDisplayOrder())
        EXPECT_TRUE(QFileInfo::exists(w.collection().item(key)->Filename()));
    // The collection files them under their old paths again.
    EXPECT_FALSE(w.collection().keyOfPath(pathOf(u"music/01 One.mp3"_s)).isEmpty());
}

TEST_F(UndoWindowTest, HistoryUndoesAnOlderRunAfterTheWarning)
{
    frmMain& w = startWithMusic();
    const FileTree before = TreeOf(musicFolder());
    ModalWatcher summaries("frmSummary");
    selectAll();
    typeArtist(u"First"_s);
    tagGo();
    // A later run changes one of the same files.
    w.fileList().view()->selectRow(0);
    typeArtist(u"Second"_s);
    tagGo();
    const std::vector<KeptRun> runs = ListRuns(m_journal.folder());
    // The test treats runs.back() as the older, first run and runs.front() as the later one.
    ASSERT_EQ(runs.size(), 2u);
    const int older = runs.back().id;

    // One Yes, for the warning about the later run.
    m_prompter.yesNoAnswers = {true};
    QStringList listedKinds;
    ModalWatcher history("frmRunHistory", [&](QDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>(u"lvwRuns"_s);
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            listedKinds.append(list->topLevelItem(row)->text(2));
        // Row 1 is the older run, in the same order as ListRuns.
        list->setCurrentItem(list->topLevelItem(1));
        // Ticked before Undo, so the force option applies to this undo.
        dialog.findChild<QCheckBox*>(u"chkForce"_s)->setChecked(true);
        dialog.findChild<QPushButton*>(u"cmdUndo"_s)->click();
    });
    find<QAction>("mnuRunHistory")->trigger();

    EXPECT_EQ(history.handled, 1);
    EXPECT_EQ(listedKinds, QStringList({u"Tagging"_s, u"Tagging"_s}));
    ASSERT_FALSE(m_prompter.questionTexts().isEmpty());
    // The warning is expected to name the later run's id, the run that touched the same file.
    EXPECT_TRUE(m_prompter.questionTexts().last().contains(QString::number(runs.front().id)))
        << m_prompter.questionTexts().last().toStdString();
    // With "also restore files changed since", the file the later run
    // changed is back as it was before the older run too.
    EXPECT_EQ(TreeOf(musicFolder()), before);
    EXPECT_EQ(listedArtists(), QStringList(3, u"Old Artist"_s));
    RunHeader header;
    std::vector<JournalEntry> entries;
    // Reads the older run straight from the journal folder; the test treats a false return as a
    // successful read.
    ASSERT_FALSE(ReadRun(m_journal.folder(), older, header, entries));
    // The older run is marked undone in its header.
    EXPECT_TRUE(header.undone);
}

TEST_F(UndoWindowTest, DeclinedHistoryWarningUndoesNothing)
{
    frmMain& w = startWithMusic();
    ModalWatcher summaries("frmSummary");
    selectAll();
    typeArtist(u"First"_s);
    tagGo();
    w.fileList().view()->selectRow(0);
    typeArtist(u"Second"_s);
    tagGo();
    const FileTree tagged = TreeOf(musicFolder());

    // One No, for the warning this undo raises.
    m_prompter.yesNoAnswers = {false};
    ModalWatcher history("frmRunHistory", [&](QDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>(u"lvwRuns"_s);
        // Row 1 is the older run, chosen without ticking force.
        list->setCurrentItem(list->topLevelItem(1));
        dialog.findChild<QPushButton*>(u"cmdUndo"_s)->click();
    });
    find<QAction>("mnuRunHistory")->trigger();
    EXPECT_EQ(history.handled, 1);
    // After the No, the tree still matches the state after both runs.
    EXPECT_EQ(TreeOf(musicFolder()), tagged);
}

TEST_F(UndoWindowTest, CtrlZUndoesFromTheListButATextFieldKeepsItsOwn)
{
    frmMain& w = startWithMusic();
    // Key presses sent through the window need it active, so the test waits until it is.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const FileTree before = TreeOf(musicFolder());
    selectAll();
    typeArtist(u"New Artist"_s);
    ModalWatcher summaries("frmSummary");
    tagGo();
    const FileTree tagged = TreeOf(musicFolder());
    ASSERT_NE(tagged, before);
    // The progress dialog took the activation; the window gets it back.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    // In the artist box Ctrl+Z takes back typing, nothing else.
    auto* artist = find<QComboBox>("cboTags_0")->lineEdit();
    artist->setFocus();
    // The test expects the combo itself to be the focus widget while its line edit has focus.
    ASSERT_EQ(QApplication::focusWidget(), find<QComboBox>("cboTags_0"));
    // Through the window, as a real key press comes: shortcuts are looked up first.
    QTest::keyClick(w.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    // No question and no file change, so Ctrl+Z stayed with the text field.
    EXPECT_TRUE(m_prompter.questionTexts().isEmpty());
    EXPECT_EQ(TreeOf(musicFolder()), tagged);

    QTableView* list = w.fileList().view();
    list->setFocus();
    // Queues Yes before the key press that raises the question.
    m_prompter.yesNoAnswers = {true};
    ASSERT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(w.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    // Exactly one question, so the shortcut reached the undo entry once.
    EXPECT_EQ(m_prompter.questionTexts(), QStringList({u"Undo the tagging of 3 files?"_s}));
    EXPECT_EQ(TreeOf(musicFolder()), before);
}

TEST_F(UndoWindowTest, NothingToUndoWhenTheJournalIsOff)
{
    // Turns the journal off, so the tag run leaves nothing to undo.
    writeSettings({u"[JOURNAL]"_s, u"journal_enabled=0"_s});
    startWithMusic();
    selectAll();
    typeArtist(u"New Artist"_s);
    ModalWatcher summaries("frmSummary");
    tagGo();
    // The entry shows its default caption, mnemonic included, and is disabled, since no run was
    // kept.
    EXPECT_EQ(undoCaption(), u"&Undo Last Run"_s);
    EXPECT_FALSE(find<QAction>("mnuUndoLastRun")->isEnabled());
}
