/*
 * Tests PatternManagerDialog and its frmPatternsTagging and frmPatternsRename forms. These list
 * the stored patterns with a description column, let the user add, edit, delete and reorder them,
 * and preview the selected pattern against the fixture's selected files. prepareEx picks the
 * starting row from either a one-based position or a text. List changes are written to the pattern
 * file at once, the chosen pattern reaches the settings only on OK, and the fixture's refresh
 * callback runs once whether the dialog closes with OK or Cancel. Adding and editing go through a
 * modal PatternEditorDialog that AnswerEditor answers.
 */
#include "patterntestsupport.h"
#include "ui/widgets/linklabel.h"

#include "ui/patterns/frmpatternsmanager.h"
#include "ui/patterns/patternwidgets.h"

#include "core/settings/settingkeys.h"
#include "core/tags/clsid3.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace PatternTests;

namespace {

// Collects the text of one column from every top-level row, in row order.
QStringList ColumnTexts(const QTreeWidget* list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        texts.append(list->topLevelItem(row)->text(column));
    return texts;
}

/// Types `text` into the next editor that comes up and confirms it.
void AnswerEditor(const QString& text)
{
    // The handler must be set up before the action that opens the editor. It replaces the text
    // outright and clicks OK.
    WhenModal<PatternEditorDialog>([text](PatternEditorDialog* editor) {
        editor->txtFS->setText(text);
        QTest::mouseClick(editor->cmdOK, Qt::LeftButton);
    });
}

/// Waits until the queued menu command and its modal editor have run.
void SettleEvents()
{
    // Waits five times 20 ms, about 100 ms in all, letting the event loop run. The wait is a fixed
    // count, not a check for a condition.
    for (int i = 0; i < 5; ++i)
        QTest::qWait(20);
}

void RightClickRow(PatternManagerDialog& manager, int row)
{
    QWidget* viewport = manager.lvwFStrings->viewport();
    // A negative row clicks 5 px above the bottom of the viewport, below the rows, so the menu for
    // no row appears. Otherwise the click lands in the centre of that row's rectangle.
    const QPoint pos = row < 0 ? QPoint(10, viewport->height() - 5)
                               : manager.lvwFStrings->visualItemRect(manager.lvwFStrings->topLevelItem(row)).center();
    QTest::mouseClick(viewport, Qt::RightButton, {}, pos);
}

} // namespace

TEST(PatternManager, OpeningSelectsTheRightRow)
{
    PatternFixture f;
    f.writePatterns({u"%ar"_qs, u"%ti"_qs, u"%al"_qs, u"%ti"_qs});
    const struct {
        int position;
        int row;
    } byPosition[] = {{3, 2}, {0, 0}, {1, 0}, {9, 0}};
    for (const auto& c : byPosition) {
        frmPatternsTagging manager(f.context());
        manager.prepareEx(c.position);
        EXPECT_EQ(manager.selectedRow(), c.row) << "position " << c.position;
    }
    const struct {
        QString text;
        int row;
    } byText[] = {{u"%ti"_qs, 3}, {u"%al"_qs, 2}, {u"%AL"_qs, 0}, {u"other"_qs, 0}};
    for (const auto& c : byText) {
        frmPatternsRename manager(f.context());
        manager.prepareEx(c.text);
        EXPECT_EQ(manager.selectedRow(), c.row) << c.text.toStdString();
    }
    frmPatternsRename manager(f.context());
    manager.prepareEx(u"%al"_qs);
    // The label and column 1 of each row both hold the readable description of a pattern: %al
    // reads Album and %ar reads Artist.
    EXPECT_EQ(manager.lblFormattingString->text(), u"Album");
    EXPECT_EQ(manager.lvwFStrings->topLevelItem(0)->text(1), u"Artist");
}

TEST(PatternManager, EmptyListHasNoRowsAndOnlyAdd)
{
    PatternFixture f;
    frmPatternsTagging manager(f.context());
    manager.prepareEx(1);
    // On an empty list, prepareEx(1) selects nothing and the label reads [NONE].
    EXPECT_EQ(manager.lvwFStrings->topLevelItemCount(), 0);
    EXPECT_EQ(manager.lblFormattingString->text(), u"[NONE]");
    EXPECT_TRUE(manager.actAdd->isEnabled());
    for (QAction* action : {manager.actRemove, manager.actEdit, manager.actMoveUp, manager.actMoveDown})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
}

TEST(PatternManager, PatternsAddedAnyWayAreStoredAtOnce)
{
    const struct {
        const char* how;
        // Every way of adding must open the same modal editor. Afterwards the new pattern is in
        // the file at once, selected as row 1 and described.
        std::function<void(PatternManagerDialog&)> add;
    } ways[] = {
        {"context menu over no row",
         [](PatternManagerDialog& m) {
             RightClickRow(m, -1);
             EXPECT_TRUE(m.mnuAdd->isVisible());
             // Over no row, the add menu is shown, and its first action runs the add command.
             m.mnuAdd->actions().front()->trigger();
         }},
        {"toolbar", [](PatternManagerDialog& m) { m.actAdd->trigger(); }},
        {"Ctrl+A", [](PatternManagerDialog& m) { QTest::keyClick(m.lvwFStrings, Qt::Key_A, Qt::ControlModifier); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        PatternFixture f;
        f.writePatterns({u"%ar"_qs});
        frmPatternsRename manager(f.context());
        manager.prepareEx(QString());
        manager.show();
        // The answer is set up before the add is triggered, and SettleEvents lets the queued
        // command run the editor.
        AnswerEditor(u"%ar - %ti"_qs);
        way.add(manager);
        SettleEvents();
        EXPECT_EQ(f.patternLines(), QStringList({u"%ar"_qs, u"%ar - %ti"_qs}));
        EXPECT_EQ(manager.selectedRow(), 1);
        EXPECT_EQ(manager.lblFormattingString->text(), u"Artist - Title");
        // reject closes the dialog after the file has already been written, without any OK.
        manager.reject();
    }
}

TEST(PatternManager, EditThroughTheContextMenuRedescribesTheRow)
{
    PatternFixture f;
    f.writePatterns({u"%ar"_qs, u"%ti"_qs});
    frmPatternsTagging manager(f.context());
    manager.prepareEx(1);
    manager.show();
    RightClickRow(manager, 1);
    EXPECT_EQ(manager.selectedRow(), 1);
    ASSERT_TRUE(manager.mnuEdit->isVisible());
    AnswerEditor(u"%tn - %ti"_qs);
    // The edit action is looked up by object name inside the edit menu, which has the same name.
    manager.mnuEdit->findChild<QAction*>(u"mnuEdit"_qs)->trigger();
    SettleEvents();
    // Both the edited row's description and the label follow the new pattern, and the line is
    // replaced in place in the file.
    EXPECT_EQ(manager.lvwFStrings->topLevelItem(1)->text(1), u"Track# - Title");
    EXPECT_EQ(manager.lblFormattingString->text(), u"Track# - Title");
    EXPECT_EQ(f.patternLines(), QStringList({u"%ar"_qs, u"%tn - %ti"_qs}));
    manager.reject();
}

TEST(PatternManager, DeleteAsksOnlyWhenTheSettingSaysSo)
{
    const struct {
        QString delPreset;
        QList<bool> answers;
        bool asked;
        QStringList left;
    } cases[] = {
        {u"0"_qs, {}, false, {u"%ar"_qs, u"%al"_qs}},
        {u"1"_qs, {false}, true, {u"%ar"_qs, u"%ti"_qs, u"%al"_qs}},
        {u"1"_qs, {true}, true, {u"%ar"_qs, u"%al"_qs}},
    };
    for (const auto& c : cases) {
        PatternFixture f;
        f.writePatterns({u"%ar"_qs, u"%ti"_qs, u"%al"_qs});
        f.set(Settings::Dialogs::DelPreset, c.delPreset);
        f.prompter.answers = c.answers;
        frmPatternsTagging manager(f.context());
        manager.prepareEx(2);
        // prepareEx(2) selected %ti at row 1, so Delete targets that row.
        QTest::keyClick(manager.lvwFStrings, Qt::Key_Delete);
        EXPECT_EQ(manager.patterns(), c.left);
        EXPECT_EQ(f.patternLines(), c.left);
        // The prompter records each question as title|text.
        EXPECT_EQ(f.prompter.asked,
                  c.asked ? QStringList{u"Delete confirmation|Are you sure to remove this preset?"_qs} : QStringList{});
        // The row that took the removed one's place is selected.
        EXPECT_EQ(manager.selectedRow(), 1);
        EXPECT_EQ(manager.lblFormattingString->text(), manager.lvwFStrings->topLevelItem(1)->text(1));
    }
}

TEST(PatternManager, DeleteQuestionInARealMessageBox)
{
    PatternFixture f;
    f.writePatterns({u"%ar"_qs, u"%ti"_qs});
    f.set(Settings::Dialogs::DelPreset, u"1"_qs);
    PatternDialogContext context = f.context();
    // With no prompter, the question goes to a QMessageBox with the Information icon; answering No
    // keeps both rows.
    context.prompter = nullptr;
    frmPatternsTagging manager(context);
    manager.prepareEx(1);
    manager.show();
    QString seen;
    WhenModal<QMessageBox>([&seen](QMessageBox* box) {
        seen = box->windowTitle() + u'|' + box->text();
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        box->button(QMessageBox::No)->click();
    });
    manager.actRemove->trigger();
    EXPECT_EQ(seen, u"Delete confirmation|Are you sure to remove this preset?");
    EXPECT_EQ(manager.patterns(), QStringList({u"%ar"_qs, u"%ti"_qs}));
    manager.reject();
}

TEST(PatternManager, AltUpAndAltDownMoveTheSelectedPattern)
{
    PatternFixture f;
    f.writePatterns({u"a"_qs, u"b"_qs, u"c"_qs});
    frmPatternsTagging manager(f.context());
    manager.prepareEx(1);
    // With row 0 selected, Alt+Up is disabled and the list stays as it was.
    EXPECT_FALSE(manager.actMoveUp->isEnabled());
    EXPECT_TRUE(manager.actMoveDown->isEnabled());

    QTest::keyClick(manager.lvwFStrings, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(manager.patterns(), QStringList({u"a"_qs, u"b"_qs, u"c"_qs}));

    QTest::keyClick(manager.lvwFStrings, Qt::Key_Down, Qt::AltModifier);
    // A move swaps the pattern with its neighbour, keeps the moved pattern selected and rewrites
    // the file.
    EXPECT_EQ(manager.patterns(), QStringList({u"b"_qs, u"a"_qs, u"c"_qs}));
    EXPECT_EQ(manager.selectedRow(), 1);
    EXPECT_EQ(f.patternLines(), manager.patterns());

    QTest::keyClick(manager.lvwFStrings, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(manager.patterns(), QStringList({u"b"_qs, u"c"_qs, u"a"_qs}));
    EXPECT_EQ(manager.selectedRow(), 2);
    EXPECT_TRUE(manager.actMoveUp->isEnabled());
    EXPECT_FALSE(manager.actMoveDown->isEnabled());
    QTest::keyClick(manager.lvwFStrings, Qt::Key_Down, Qt::AltModifier);
    // At the last row, Alt+Down leaves the order unchanged.
    EXPECT_EQ(manager.patterns(), QStringList({u"b"_qs, u"c"_qs, u"a"_qs}));

    QTest::keyClick(manager.lvwFStrings, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(manager.patterns(), QStringList({u"b"_qs, u"a"_qs, u"c"_qs}));
    EXPECT_EQ(f.patternLines(), manager.patterns());
    // A plain pattern such as b is its own description in column 1.
    EXPECT_EQ(manager.lvwFStrings->topLevelItem(0)->text(1), u"b");
}

TEST(PatternManager, CancelKeepsListChangesButNotTheChosenPattern)
{
    const struct {
        bool ok;
        QString chosenAfter;
    } cases[] = {{false, u"%ar"_qs}, {true, u"%new"_qs}};
    for (const auto& c : cases) {
        PatternFixture f;
        f.writePatterns({u"%ar"_qs});
        f.set(Settings::Tagging::SelectedPattern, u"%ar"_qs);
        frmPatternsTagging manager(f.context());
        manager.prepareEx(1);
        manager.show();
        AnswerEditor(u"%new"_qs);
        manager.actAdd->trigger();
        QTest::mouseClick(c.ok ? manager.cmdOK : manager.cmdCancel, Qt::LeftButton);
        EXPECT_FALSE(manager.isVisible());
        EXPECT_EQ(f.patternLines(), QStringList({u"%ar"_qs, u"%new"_qs}));
        EXPECT_EQ(f.setting(Settings::Tagging::SelectedPattern), c.chosenAfter);
        EXPECT_EQ(f.setting(Settings::Rename::SelectedPattern), QString());
        EXPECT_EQ(f.refreshCalls, 1) << "the main combos are reloaded either way";
    }
}

TEST(PatternManager, TaggingPreviewChangesNoFileAndRestoresTheTagObjects)
{
    PatternFixture f;
    f.set(Settings::Tagging::GetTagsFromPath, u"1"_qs);
    f.writePatterns({u"%ar/%al/%tn - %ti"_qs, u"%ti"_qs});
    // Twenty files under Band/Disc named NN - Song i. Odd indexes have no tags; even ones carry
    // artist Old.
    for (int i = 0; i < 20; ++i) {
        const FixtureTags tags{u"Old"_qs, u"T%1"_qs.arg(i), {}, {}, {}, {}, {}};
        f.selected.append(f.addFile(u"Band/Disc/%1 - Song %2.mp3"_qs.arg(i + 1, 2, 10, QChar(u'0')).arg(i),
                                    i % 2 ? FixtureTags{} : tags));
    }
    const QByteArray before = f.hashFiles();
    frmPatternsTagging manager(f.context());
    manager.prepareEx(1);
    manager.show();
    ASSERT_FALSE(manager.lvwPreview->isHidden());
    // The preview shows 15 rows for the 20 selected files.
    EXPECT_EQ(manager.lvwPreview->topLevelItemCount(), 15);
    EXPECT_EQ(manager.lvwPreview->headerItem()->text(1), u"Artist");
    // With %ar/%al/%tn - %ti, every row gets Band as artist from the path, tagged or not. Row 14
    // gets the title Song 14, and row 0 gets track 1 from 01.
    EXPECT_EQ(ColumnTexts(manager.lvwPreview, 1), QStringList(15, u"Band"_qs));
    EXPECT_EQ(manager.lvwPreview->topLevelItem(14)->text(2), u"Song 14");
    EXPECT_EQ(manager.lvwPreview->topLevelItem(0)->text(5), u"1");

    // No pattern selected: each file's own tags again.
    manager.lvwFStrings->clearSelection();
    EXPECT_EQ(manager.lblFormattingString->text(), u"[NONE]");
    // With no pattern selected, each row shows its own tags: Old for tagged file 0 and empty for
    // untagged file 1.
    EXPECT_EQ(manager.lvwPreview->topLevelItem(0)->text(1), u"Old");
    EXPECT_EQ(manager.lvwPreview->topLevelItem(1)->text(1), QString());

    QTest::mouseClick(manager.lvwFStrings->viewport(), Qt::LeftButton, {},
                      manager.lvwFStrings->visualItemRect(manager.lvwFStrings->topLevelItem(1)).center());
    EXPECT_EQ(manager.selectedRow(), 1);
    // %ti alone takes the whole file name 02 - Song 1 as the title, and the artist column comes
    // back empty instead of keeping Band.
    EXPECT_EQ(manager.lvwPreview->topLevelItem(1)->text(2), u"02 - Song 1");
    EXPECT_EQ(manager.lvwPreview->topLevelItem(1)->text(1), QString()) << "no artist left from the last pattern";
    SaveScreen(manager, u"frmPatternsTagging"_qs);
    EXPECT_TRUE(f.tagObjectsMatchDisk()) << "the list's tag objects changed while previewing";

    manager.reject();
    EXPECT_EQ(f.hashFiles(), before);
    EXPECT_TRUE(f.tagObjectsMatchDisk());
    // Closing the dialog stores the visible preview as 1.
    EXPECT_EQ(f.setting(Settings::System::TaggingPatternsPreview), u"1");
}

TEST(PatternManager, RenamePreviewCutsPathsToThePatternDepth)
{
    PatternFixture f;
    // Rename patterns here use backslash as the separator, while the preview shows forward
    // slashes.
    f.writePatterns({u"%ar\\%al\\%tn - %ti"_qs, u"%ti"_qs});
    f.selected.append(f.addFile(u"Music/Artist/Album/01 Song.mp3"_qs,
                                {u"Band"_qs, u"Song"_qs, u"Record"_qs, {}, u"1"_qs, {}, {}}));
    const QByteArray before = f.hashFiles();
    frmPatternsRename manager(f.context());
    manager.prepareEx(u"%ar\\%al\\%tn - %ti"_qs);
    manager.show();
    EXPECT_EQ(manager.lvwPreview->headerItem()->text(0), u"Move/Rename");
    EXPECT_EQ(manager.lvwPreview->headerItem()->text(1), u"To");
    // The source column keeps as many trailing path parts as the pattern has levels: three for the
    // first pattern, one for %ti. The target joins Band, Record and 1 - Song.
    EXPECT_EQ(ColumnTexts(manager.lvwPreview, 0), QStringList{u"Artist/Album/01 Song.mp3"_qs});
    EXPECT_EQ(ColumnTexts(manager.lvwPreview, 1), QStringList{u"Band/Record/1 - Song.mp3"_qs});
    SaveScreen(manager, u"frmPatternsRename"_qs);

    QTest::keyClick(manager.lvwFStrings, Qt::Key_Down);
    EXPECT_EQ(manager.selectedRow(), 1);
    EXPECT_EQ(ColumnTexts(manager.lvwPreview, 0), QStringList{u"01 Song.mp3"_qs});
    EXPECT_EQ(ColumnTexts(manager.lvwPreview, 1), QStringList{u"Song.mp3"_qs});
    // accept stores the selected %ti as the rename pattern, and the files are unchanged.
    manager.accept();
    EXPECT_EQ(f.setting(Settings::Rename::SelectedPattern), u"%ti");
    EXPECT_EQ(f.hashFiles(), before);
}

TEST(PatternManager, PreviewLinkAndItsStoredChoice)
{
    PatternFixture f;
    f.writePatterns({u"%ti"_qs});
    {
        // Nothing selected: no link, and the choice is stored as hidden.
        frmPatternsTagging manager(f.context());
        manager.prepareEx(1);
        manager.show();
        EXPECT_TRUE(manager.lblShowPreview->isHidden());
        EXPECT_TRUE(manager.lvwPreview->isHidden());
        SaveScreen(manager, u"frmPatternsTagging-nofiles"_qs);
        manager.reject();
        EXPECT_EQ(f.setting(Settings::System::TaggingPatternsPreview), u"0");
    }
    f.selected.append(f.addFile(u"a.mp3"_qs, {}));
    frmPatternsRename manager(f.context());
    manager.prepareEx(QString());
    manager.show();
    // The second dialog reads the stored 0, so the preview starts hidden even though a file is
    // selected. Clicking the link shows it, flips the label and makes the dialog taller, and
    // closing stores 1.
    EXPECT_TRUE(manager.lvwPreview->isHidden()) << "the stored choice was to hide it";
    EXPECT_EQ(manager.lblShowPreview->text(), u"Show Preview \u00BB"_qs);
    const int shortHeight = manager.height();
    QTest::mouseClick(manager.lblShowPreview, Qt::LeftButton);
    EXPECT_FALSE(manager.lvwPreview->isHidden());
    EXPECT_EQ(manager.lblShowPreview->text(), u"Hide Preview \u00AB"_qs);
    EXPECT_GT(manager.height(), shortHeight);
    manager.reject();
    EXPECT_EQ(f.setting(Settings::System::TaggingPatternsPreview), u"1");
}

TEST(PatternManager, SettingsButtonOpensTheManagersPage)
{
    PatternFixture f;
    QList<int> pages;
    PatternDialogContext context = f.context();
    // openSettings is replaced so the test records which page each form asks for.
    context.openSettings = [&pages](QWidget*, int page) { pages.append(page); };
    frmPatternsTagging tagging(context);
    QTest::mouseClick(tagging.cmdSettings, Qt::LeftButton);
    frmPatternsRename rename(context);
    QTest::mouseClick(rename.cmdSettings, Qt::LeftButton);
    EXPECT_EQ(pages, QList<int>({SettingsPage::Tagging, SettingsPage::Rename}));
}

TEST(PatternManager, WithoutFilesOnlyTheTaggingManagerDropsTheLinkRow)
{
    PatternFixture f;
    f.set(Settings::System::TaggingPatternsPreview, u"0"_qs);
    // Each dialog is built with the preview stored as off and prepare(-1), then shown. Adding a
    // selected file makes the tagging dialog taller but leaves the rename dialog's height
    // unchanged.
    const auto heightOf = [&f](PatternKind kind) {
        PatternManagerDialog manager(kind, f.context());
        manager.prepare(-1);
        manager.show();
        return manager.height();
    };
    const int taggingBare = heightOf(PatternKind::Tagging);
    const int renameBare = heightOf(PatternKind::Rename);
    f.selected.append(f.addFile(u"a.mp3"_qs, {}));
    EXPECT_LT(taggingBare, heightOf(PatternKind::Tagging));
    EXPECT_EQ(renameBare, heightOf(PatternKind::Rename));
}
