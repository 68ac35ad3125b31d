// The stored pattern list in the main window: start-up, the "+" commands,
// the pattern managers, the export's "+", and the chosen patterns at exit.
#include "core/patternstore/patternsfile.h"
#include "ui/export/frmexporttxt.h"
#include "ui/panels/renamepanel.h"
#include "ui/panels/tagpanel.h"
#include "ui/patterns/frmpatternseditor.h"
#include "ui/patterns/frmpatternsmanager.h"
#include "ui/window/windowfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace window_test;

namespace {

// Helpers type into editable combos as a user would and read back every item, while the fixture
// writes and reads the pattern list file under the program folder. Each test seeds the pattern
// file and settings before start(), because the window reads both when it starts. It then drives a
// "+" button, a manager button or the export dialog. Dialogs opened along the way are answered
// from ModalWatcher callbacks, which click OK or reject while the dialog is modal. Checks compare
// the file on disk, the items of both combos and the stored selected_pattern values.
void typeInto(QComboBox* combo, const QString& text)
{
    // Selects the current edit text first so the key clicks replace it instead of appending to it.
    combo->lineEdit()->selectAll();
    // Real key events, so the handlers that react to edits run as they would for typing.
    QTest::keyClicks(combo->lineEdit(), text);
}

// Collects the item texts in index order; edit text that is not an item is left out, which is why
// typed text is checked through currentText instead.
QStringList ComboEntries(const QComboBox& combo)
{
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i)
        entries.append(combo.itemText(i));
    return entries;
}

} // namespace

class WindowPatternsTest : public WindowTest {
protected:
    void writePatterns(const QStringList& patterns)
    {
        // A failed ASSERT here returns only from this helper, not from the calling test.
        ASSERT_TRUE(WritePatternList(PatternsFilePath(programFolder()), patterns).ok());
    }
    // Reads the list back from disk, so tests can compare the combos with what was actually
    // stored.
    QStringList storedPatterns() const { return ReadPatternList(PatternsFilePath(programFolder())); }
};

TEST_F(WindowPatternsTest, StartUpFillsBothCombosWithTheListAndTheChosenPatterns)
{
    writePatterns({u"%ar - %ti"_s, u"%tn %ti"_s, u"%al/%ti"_s});
    // The rename choice is not among the stored patterns, which shows that a chosen pattern is
    // kept as edit text even when the list lacks it.
    writeSettings({u"[TAGGING]"_s, u"selected_pattern=%tn %ti"_s, u"[RENAME]"_s,
                   u"selected_pattern=not in the list"_s});
    start();
    auto* tagging = find<QComboBox>("cboTaggingPattern");
    auto* rename = find<QComboBox>("cboRenamePattern");
    EXPECT_EQ(ComboEntries(*tagging), QStringList({u"%ar - %ti"_s, u"%tn %ti"_s, u"%al/%ti"_s}));
    EXPECT_EQ(ComboEntries(*rename), ComboEntries(*tagging));
    EXPECT_EQ(tagging->currentText(), u"%tn %ti"_s);
    EXPECT_EQ(rename->currentText(), u"not in the list"_s);
    // Rename "+" is expected enabled because its text is not in the list, and tagging "+" disabled
    // because "%tn %ti" already is.
    EXPECT_TRUE(find<QPushButton>("cmdRenamePatternAdd")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("cmdTaggingPatternAdd")->isEnabled());
}

TEST_F(WindowPatternsTest, FirstStartCreatesAnEmptyPatternList)
{
    start();
    // With no pattern file at start, the file is created, and each combo then holds a single empty
    // item.
    EXPECT_TRUE(QFileInfo::exists(PatternsFilePath(programFolder())));
    EXPECT_EQ(ComboEntries(*find<QComboBox>("cboTaggingPattern")), QStringList({QString()}));
}

TEST_F(WindowPatternsTest, PlusInTheTagPanelAddsToBothCombosAndTheFile)
{
    writePatterns({u"%ar - %ti"_s});
    writeSettings({u"[TAGGING]"_s, u"get_tags_from_path=1"_s});
    startWithMusic();
    typeInto(find<QComboBox>("cboTaggingPattern"), u"%tn - %ti"_s);
    QString initial;
    // Starts as Rename, the opposite of the expected kind, so a Tagging result can only come from
    // the dialog.
    PatternKind kind = PatternKind::Rename;
    ModalWatcher editor("PatternEditorDialog", [&](QDialog& dialog) {
        auto& add = static_cast<PatternEditorDialog&>(dialog);
        // The editor should open prefilled with the typed text; the callback records that text and
        // the kind, then accepts unchanged.
        initial = add.txtFS->text();
        kind = add.kind();
        QTest::mouseClick(add.cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(find<QPushButton>("cmdTaggingPatternAdd"), Qt::LeftButton);

    EXPECT_EQ(editor.handled, 1);
    EXPECT_EQ(initial, u"%tn - %ti"_s);
    EXPECT_EQ(kind, PatternKind::Tagging);
    // The new pattern is appended after the existing one in the file.
    EXPECT_EQ(storedPatterns(), QStringList({u"%ar - %ti"_s, u"%tn - %ti"_s}));
    // The rename combo is refilled from the same file, although the "+" was pressed in the tag
    // panel.
    EXPECT_EQ(ComboEntries(*find<QComboBox>("cboRenamePattern")), storedPatterns());
    EXPECT_EQ(find<QComboBox>("cboTaggingPattern")->currentText(), u"%tn - %ti"_s);
    // Adding through "+" stores the choice at once, unlike plain typing, which is stored only at
    // exit.
    EXPECT_EQ(stored(u"TAGGING"_s, u"selected_pattern"_s), u"%tn - %ti"_s);
    // The text is now in the list, so "+" turns disabled again.
    EXPECT_FALSE(find<QPushButton>("cmdTaggingPatternAdd")->isEnabled());
}

TEST_F(WindowPatternsTest, PlusInTheRenamePanelOpensTheRenameEditor)
{
    start();
    typeInto(find<QComboBox>("cboRenamePattern"), u"%ar/%ti"_s);
    // Starts as Tagging, the opposite of the expected kind.
    PatternKind kind = PatternKind::Tagging;
    ModalWatcher editor("PatternEditorDialog", [&](QDialog& dialog) {
        auto& add = static_cast<PatternEditorDialog&>(dialog);
        kind = add.kind();
        QTest::mouseClick(add.cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(find<QPushButton>("cmdRenamePatternAdd"), Qt::LeftButton);
    EXPECT_EQ(editor.handled, 1);
    EXPECT_EQ(kind, PatternKind::Rename);
    EXPECT_EQ(storedPatterns(), QStringList({u"%ar/%ti"_s}));
    // The rename "+" also refills the tagging combo, since both combos read the one list file.
    EXPECT_EQ(ComboEntries(*find<QComboBox>("cboTaggingPattern")), QStringList({u"%ar/%ti"_s}));
}

TEST_F(WindowPatternsTest, TaggingManagerOkChoosesThePatternForTheTagPanel)
{
    writePatterns({u"%ar - %ti"_s, u"%tn %ti"_s});
    writeSettings({u"[TAGGING]"_s, u"get_tags_from_path=1"_s, u"selected_pattern=%ar - %ti"_s});
    start();
    // -1 stays if the callback never runs, which no row index can be.
    int openedOnRow = -1;
    ModalWatcher manager("frmPatternsTagging", [&](QDialog& dialog) {
        auto& patterns = static_cast<PatternManagerDialog&>(dialog);
        // Row 0 is expected, because the current choice "%ar - %ti" is the first stored pattern.
        openedOnRow = patterns.selectedRow();
        // Picks the second pattern, "%tn %ti", before clicking OK, so OK must pass that row's text
        // back to the panel.
        patterns.lvwFStrings->setCurrentItem(patterns.lvwFStrings->topLevelItem(1));
        QTest::mouseClick(patterns.cmdOK, Qt::LeftButton);
    });
    auto* options = find<QPushButton>("cmdTPOptions");
    // A click on a disabled button does nothing, so the assert stops the test before a misleading
    // handled count.
    ASSERT_TRUE(options->isEnabled());
    QTest::mouseClick(options, Qt::LeftButton);
    EXPECT_EQ(manager.handled, 1);
    EXPECT_EQ(openedOnRow, 0);
    EXPECT_EQ(find<QComboBox>("cboTaggingPattern")->currentText(), u"%tn %ti"_s);
    EXPECT_EQ(stored(u"TAGGING"_s, u"selected_pattern"_s), u"%tn %ti"_s);
}

TEST_F(WindowPatternsTest, RenameManagerCancelKeepsTheTypedPatternAndTheListChanges)
{
    writePatterns({u"%ar - %ti"_s});
    start();
    auto* rename = find<QComboBox>("cboRenamePattern");
    typeInto(rename, u"typed only"_s);
    ModalWatcher manager("frmPatternsRename", [this](QDialog& dialog) {
        // A list change written while the manager is open stays after Cancel.
        ASSERT_TRUE(WritePatternList(PatternsFilePath(programFolder()), {u"%ar - %ti"_s, u"%ti"_s}).ok());
        dialog.reject();
    });
    QTest::mouseClick(find<QPushButton>("cmdRenamePattern"), Qt::LeftButton);
    EXPECT_EQ(manager.handled, 1);
    // Cancel leaves the typed text, yet the combos are still reloaded with the list written while
    // the manager was open.
    EXPECT_EQ(rename->currentText(), u"typed only"_s);
    EXPECT_EQ(ComboEntries(*rename), QStringList({u"%ar - %ti"_s, u"%ti"_s}));
    EXPECT_EQ(ComboEntries(*find<QComboBox>("cboTaggingPattern")), ComboEntries(*rename));
}

TEST_F(WindowPatternsTest, ExportPlusUsesTheTaggingEditorAndRefreshesThePanels)
{
    writePatterns({u"%ar - %ti"_s});
    startWithMusic();
    // Both watchers are armed before the trigger, because the editor opens from inside the export
    // dialog's callback, nested in its modal run.
    ModalWatcher editor("frmPatternsTaggingAdd", [](QDialog& dialog) {
        auto& add = static_cast<PatternEditorDialog&>(dialog);
        // The editor's text replaces "%ti" from the export combo, so the stored "%ti (%ar)" shows
        // that the editor's text is what gets saved.
        add.txtFS->setText(u"%ti (%ar)"_s);
        QTest::mouseClick(add.cmdOK, Qt::LeftButton);
    });
    ModalWatcher exporter("frmExportTXT", [](QDialog& dialog) {
        auto& txt = static_cast<frmExportTXT&>(dialog);
        txt.cboPattern->setEditText(u"%ti"_s);
        QTest::mouseClick(txt.cmdPatternAdd, Qt::LeftButton);
    });
    find<QAction>("mnuExportTXT")->trigger();
    EXPECT_EQ(exporter.handled, 1);
    EXPECT_EQ(editor.handled, 1);
    // Only the editor's text is appended, not the export combo's "%ti".
    EXPECT_EQ(storedPatterns(), QStringList({u"%ar - %ti"_s, u"%ti (%ar)"_s}));
    EXPECT_EQ(ComboEntries(*find<QComboBox>("cboTaggingPattern")), storedPatterns());
}

TEST_F(WindowPatternsTest, BothChosenPatternsAreStoredAtExit)
{
    writePatterns({u"%ar - %ti"_s});
    writeSettings({u"[TAGGING]"_s, u"get_tags_from_path=1"_s});
    frmMain& w = start();
    typeInto(find<QComboBox>("cboTaggingPattern"), u"%ar/%al/%tn %ti"_s);
    typeInto(find<QComboBox>("cboRenamePattern"), u"%tn. %ti"_s);
    // Typing alone has not written the setting yet; it stays empty until the window closes.
    EXPECT_EQ(stored(u"TAGGING"_s, u"selected_pattern"_s), QString());
    // close() returns true only when the close is accepted, so a refused close fails here, before
    // the stored values are read.
    ASSERT_TRUE(w.close());
    EXPECT_EQ(stored(u"TAGGING"_s, u"selected_pattern"_s), u"%ar/%al/%tn %ti"_s);
    EXPECT_EQ(stored(u"RENAME"_s, u"selected_pattern"_s), u"%tn. %ti"_s);
}
