/*
 * Drives the two substitution managers, for tag mode and file-rename mode, and the editor they
 * open, through real clicks and keys, then checks both the rows shown and the text stored in the
 * settings file. Helpers read the list back as cells and selection, click rows the way a user
 * would, and answer the modal editor through whenModalShows before the button that opens it is
 * pressed. Changes, and also a cancelled add or edit, are expected to save the whole list, and
 * each manager keeps to its own settings key. The editor tests cover its add and edit modes,
 * whole-text selection on focus and acceptance of empty texts.
 */
#include "ui/substitutions/frmsubstitutions.h"
#include "ui/substitutions/frmsubstitutionsadd.h"

#include "core/settings/readsetting.h"
#include "ui/substitutions/modalhelper.h"
#include "ui/substitutions/substitutionsfixture.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// The group separator character, which the stored form places between the texts of a pair and
// which the managers strip from typed input.
const QChar GS{char16_t(29)};

QString stored(clsINI& ini, const SettingKey& key)
{
    // Returns the raw stored text of a key, so the tests can compare the exact format written.
    return ReadSetting(ini, key);
}

/// The rows as the list shows them, cell texts with their quotes.
QStringList shownCells(const frmSubstitutions& manager)
{
    // Flattens the rows into one list, from cell then to cell for each row, so two rows give four
    // entries.
    QStringList cells;
    for (int row = 0; row < manager.lstSubs->topLevelItemCount(); ++row) {
        cells << manager.lstSubs->topLevelItem(row)->text(0) << manager.lstSubs->topLevelItem(row)->text(1);
    }
    return cells;
}

int selectedRow(const frmSubstitutions& manager)
{
    const auto selected = manager.lstSubs->selectedItems();
    // Returns -1 when nothing is selected, otherwise the index of the first selected row.
    return selected.isEmpty() ? -1 : manager.lstSubs->indexOfTopLevelItem(selected.first());
}

void clickRow(frmSubstitutions& manager, int row)
{
    QTreeWidgetItem* item = manager.lstSubs->topLevelItem(row);
    const QRect cell = manager.lstSubs->visualItemRect(item);
    // A mouse click on the row's centre rather than setting the current item, so the manager sees
    // the same selection change a user's click causes.
    QTest::mouseClick(manager.lstSubs->viewport(), Qt::LeftButton, {}, cell.center());
}

/// Presses Add in the manager and types `from` and `to` into the editor
/// that opens; `confirm` false cancels the editor instead.
void addThroughEditor(frmSubstitutions& manager, const QString& from, const QString& to, bool confirm = true)
{
    // The handler is set up before Add is pressed, because the editor it acts on only appears as a
    // result of that press.
    whenModalShows<frmSubstitutionsAdd>([from, to, confirm](frmSubstitutionsAdd* editor) {
        editor->txtFrom->setText(from);
        editor->txtTo->setText(to);
        QTest::mouseClick(confirm ? editor->cmdAdd : editor->cmdCancel, Qt::LeftButton);
    });
    QTest::mouseClick(manager.cmdAdd, Qt::LeftButton);
}

SubstitutionList threePairs()
{
    // Each from letter maps to its place in the alphabet, so a later check can tell whether a to
    // text still belongs to its from after a move.
    return {{QStringLiteral("a"), QStringLiteral("1")},
            {QStringLiteral("b"), QStringLiteral("2")},
            {QStringLiteral("c"), QStringLiteral("3")}};
}

} // namespace

class SubstitutionManagers : public SettingsFileTest {};

TEST_F(SubstitutionManagers, CaptionsAndLayoutOfBothManagers)
{
    frmSubstitutionsTagging tagging(m_ini, m_prompter);
    frmSubstitutionsRename rename(m_ini, m_prompter);
    EXPECT_EQ(tagging.windowTitle(), QStringLiteral("Tag Mode - Manage Substitutions"));
    EXPECT_EQ(rename.windowTitle(), QStringLiteral("File-Rename Mode - Manage Substitutions"));
    EXPECT_TRUE(tagging.lblDesc->text().contains(QStringLiteral("substituting \"_\" with \" \"")));
    EXPECT_TRUE(rename.lblDesc->text().contains(QStringLiteral("substituting \"?\" with \"-\"")));
    const QStringList captions{tagging.cmdAdd->text(), tagging.cmdEdit->text(), tagging.cmdRemove->text(),
                               tagging.cmdUp->text(), tagging.cmdDown->text(), tagging.cmdClose->text()};
    // The & in each caption marks its keyboard mnemonic.
    EXPECT_EQ(captions, (QStringList{"&Add", "&Edit", "&Remove", "&Up", "&Down", "&Close"}));
    EXPECT_TRUE(tagging.cmdClose->isDefault());
    EXPECT_EQ(tagging.lstSubs->headerItem()->text(0), QStringLiteral("From"));
    EXPECT_EQ(tagging.lstSubs->headerItem()->text(1), QStringLiteral("To"));
    // Header clicks are off, so the list is not resorted from its header.
    EXPECT_FALSE(tagging.lstSubs->header()->sectionsClickable());
}

TEST_F(SubstitutionManagers, AddShowsQuotedCellsAndStoresTheList)
{
    frmSubstitutionsTagging manager(m_ini, m_prompter);
    manager.show();
    addThroughEditor(manager, QStringLiteral("_"), QStringLiteral(" "));

    // Each cell wraps its text in double quotes, so a single space stays visible.
    EXPECT_EQ(shownCells(manager), (QStringList{"\"_\"", "\" \""}));
    // One pair is stored as the from text and the to text joined by GS, between semicolons.
    EXPECT_EQ(stored(m_ini, Settings::Tagging::SubstitutionsContainer), QStringLiteral(";_") + GS + QStringLiteral(" ;"));
    // Reads the file on disk as well, so the save is shown to have reached the file and not only
    // what ReadSetting returns.
    EXPECT_TRUE(fileText().contains(QStringLiteral("substitutions_container=;_") + GS + QStringLiteral(" ;")));
}

TEST_F(SubstitutionManagers, CancelledAddStillSavesTheUnchangedList)
{
    // An empty pair in the stored text is skipped on loading, so only a save
    // removes it: its absence afterwards shows that the list was written.
    writeFileText("[TAGGING]\r\nsubstitutions_container=;x\x1dy\x1d\x1d\x1d\x1d\x1dz\x1dw;\r\n");
    frmSubstitutionsTagging manager(m_ini, m_prompter);
    manager.show();
    // Loading skips the empty pair, leaving two rows.
    ASSERT_EQ(manager.rows(), (SubstitutionList{{"x", "y"}, {"z", "w"}}));

    // The editor is cancelled, so the typed texts never become a row.
    addThroughEditor(manager, QStringLiteral("ignored"), QStringLiteral("ignored"), false);

    EXPECT_EQ(manager.rows(), (SubstitutionList{{"x", "y"}, {"z", "w"}}));
    // Two pairs are written with a doubled GS between them, and the empty pair from the file is
    // gone.
    EXPECT_EQ(stored(m_ini, Settings::Tagging::SubstitutionsContainer),
              QStringLiteral(";x") + GS + "y" + GS + GS + "z" + GS + "w;");
}

TEST_F(SubstitutionManagers, EditChangesTheRowAndCancelledEditSavesItUnchanged)
{
    WriteSetting(m_ini, Settings::Tagging::SubstitutionsContainer, FormatSubstitutions({{"_", " "}}));
    frmSubstitutionsTagging manager(m_ini, m_prompter);
    manager.show();
    // Edit acts on the selected row, so the row is clicked first.
    clickRow(manager, 0);

    QString shownFrom;
    QString buttonCaption;
    // The handler records what the editor showed before overwriting the texts, which shows that it
    // opened prefilled from the selected row.
    whenModalShows<frmSubstitutionsAdd>([&](frmSubstitutionsAdd* editor) {
        shownFrom = editor->txtFrom->text();
        buttonCaption = editor->cmdAdd->text();
        editor->txtFrom->setText(QStringLiteral("-"));
        editor->txtTo->setText(QStringLiteral("+"));
        QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
    });
    QTest::mouseClick(manager.cmdEdit, Qt::LeftButton);
    EXPECT_EQ(shownFrom, QStringLiteral("_"));
    // In edit mode the confirm button reads OK instead of Add.
    EXPECT_EQ(buttonCaption, QStringLiteral("OK"));
    EXPECT_EQ(shownCells(manager), (QStringList{"\"-\"", "\"+\""}));
    EXPECT_EQ(stored(m_ini, Settings::Tagging::SubstitutionsContainer), QStringLiteral(";-") + GS + "+;");

    whenModalShows<frmSubstitutionsAdd>([](frmSubstitutionsAdd* editor) {
        editor->txtFrom->setText(QStringLiteral("changed"));
        // Escape cancels the editor, so the "changed" text is discarded.
        QTest::keyClick(editor, Qt::Key_Escape);
    });
    QTest::mouseClick(manager.cmdEdit, Qt::LeftButton);
    EXPECT_EQ(shownCells(manager), (QStringList{"\"-\"", "\"+\""}));
    // The stored text is the same as before the cancelled edit.
    EXPECT_EQ(stored(m_ini, Settings::Tagging::SubstitutionsContainer), QStringLiteral(";-") + GS + "+;");
}

struct OrderCase {
    const char* name;
    int selected;          // row clicked before the command
    const char* command;   // object name of the button
    QStringList order;     // from texts after the command
    // Row expected to be selected after the command, including after a removal.
    int selectedAfter;
    // Up is expected enabled only when the selection is not on the first row, and Down below only
    // when it is not on the last.
    bool upEnabled;
    bool downEnabled;
};

class SubstitutionOrder : public SettingsFileTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SubstitutionOrder, CommandMovesRowsKeepsSelectionAndSaves)
{
    const OrderCase& c = GetParam();
    // The rename key, so this table covers the rename manager while most other tests use the
    // tagging one.
    WriteSetting(m_ini, Settings::Rename::SubstitutionsContainer, FormatSubstitutions(threePairs()));
    frmSubstitutionsRename manager(m_ini, m_prompter);
    manager.show();
    clickRow(manager, c.selected);
    // ASSERT stops the case if the click did not select the row, since every later check depends
    // on that selection.
    ASSERT_EQ(selectedRow(manager), c.selected);

    // The button is found by the object name given in the table.
    QTest::mouseClick(manager.findChild<QPushButton*>(QLatin1String(c.command)), Qt::LeftButton);

    QStringList order;
    for (const Substitution& pair : manager.rows())
        order << pair.from;
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(selectedRow(manager), c.selectedAfter);
    EXPECT_EQ(manager.cmdUp->isEnabled(), c.upEnabled);
    EXPECT_EQ(manager.cmdDown->isEnabled(), c.downEnabled);
    // The list read back from the settings equals the rows shown, so every command in the table
    // saves.
    EXPECT_EQ(ReadSubstitutions(m_ini, Settings::Rename::SubstitutionsContainer), manager.rows());
    // The pairs travel whole: each from keeps its own to.
    for (const Substitution& pair : manager.rows())
        EXPECT_EQ(pair.to, QString::number(pair.from.at(0).unicode() - u'a' + 1));
}

// After a removal the selection stays at the same index when a row follows, as RemoveMiddle and
// RemoveFirst show, and moves to the new last row when the last was removed (2 becomes 1). The
// lambda names each case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Rows, SubstitutionOrder,
    ::testing::Values(OrderCase{"SecondUp", 1, "cmdUp", {"b", "a", "c"}, 0, false, true},
                      OrderCase{"SecondDown", 1, "cmdDown", {"a", "c", "b"}, 2, true, false},
                      OrderCase{"FirstDown", 0, "cmdDown", {"b", "a", "c"}, 1, true, true},
                      OrderCase{"RemoveMiddle", 1, "cmdRemove", {"a", "c"}, 1, true, false},
                      OrderCase{"RemoveLast", 2, "cmdRemove", {"a", "b"}, 1, true, false},
                      OrderCase{"RemoveFirst", 0, "cmdRemove", {"b", "c"}, 0, false, true}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_F(SubstitutionManagers, ButtonsFollowTheSelection)
{
    WriteSetting(m_ini, Settings::Tagging::SubstitutionsContainer, FormatSubstitutions({{"a", "1"}}));
    frmSubstitutionsTagging manager(m_ini, m_prompter);
    manager.show();
    // With nothing selected only Add is enabled.
    EXPECT_FALSE(manager.cmdEdit->isEnabled());
    EXPECT_FALSE(manager.cmdRemove->isEnabled());
    EXPECT_FALSE(manager.cmdUp->isEnabled());
    EXPECT_FALSE(manager.cmdDown->isEnabled());
    EXPECT_TRUE(manager.cmdAdd->isEnabled());

    clickRow(manager, 0);
    EXPECT_TRUE(manager.cmdEdit->isEnabled());
    EXPECT_TRUE(manager.cmdRemove->isEnabled());
    // The only row is both first and last, so neither Up nor Down is enabled.
    EXPECT_FALSE(manager.cmdUp->isEnabled());
    EXPECT_FALSE(manager.cmdDown->isEnabled());

    QTest::mouseClick(manager.cmdRemove, Qt::LeftButton);
    EXPECT_EQ(manager.lstSubs->topLevelItemCount(), 0);
    EXPECT_FALSE(manager.cmdEdit->isEnabled());
    EXPECT_FALSE(manager.cmdRemove->isEnabled());
    EXPECT_FALSE(manager.cmdUp->isEnabled());
    EXPECT_FALSE(manager.cmdDown->isEnabled());
    // An empty list is still written, as two semicolons with nothing between them.
    EXPECT_TRUE(fileText().contains(QStringLiteral("substitutions_container=;;")));
}

TEST_F(SubstitutionManagers, GroupSeparatorsAreRemovedFromTypedTexts)
{
    frmSubstitutionsTagging manager(m_ini, m_prompter);
    manager.show();
    // GS inside and around typed texts is dropped: "a" GS "b" becomes "ab" and GS "c" GS becomes
    // "c".
    addThroughEditor(manager, QStringLiteral("a") + GS + "b", GS + QStringLiteral("c") + GS);

    EXPECT_EQ(manager.rows(), (SubstitutionList{{"ab", "c"}}));
    EXPECT_EQ(stored(m_ini, Settings::Tagging::SubstitutionsContainer), QStringLiteral(";ab") + GS + "c;");
}

TEST_F(SubstitutionManagers, EdgeBlanksSurviveSavingAndLoading)
{
    // Leading and trailing spaces, an empty from or to, and quote characters inside a text must
    // all come back exactly.
    const SubstitutionList pairs{{" ", "_"}, {" lead", "trail "}, {"x", ""}, {"", "y"}, {"\"q\"", " \" "}};
    {
        // Scoped so this manager is destroyed before the list is read again.
        frmSubstitutionsTagging manager(m_ini, m_prompter);
        manager.show();
        for (const Substitution& pair : pairs)
            addThroughEditor(manager, pair.from, pair.to);
        EXPECT_EQ(manager.rows(), pairs);
        EXPECT_EQ(shownCells(manager).first(), QStringLiteral("\" \""));
    }
    // A separate clsINI on the same file, so the reopened manager reads what was written rather
    // than going through m_ini.
    clsINI fresh;
    fresh.Filename = m_ini.Filename;
    frmSubstitutionsTagging reopened(fresh, m_prompter);
    EXPECT_EQ(reopened.rows(), pairs);
}

TEST_F(SubstitutionManagers, EachManagerKeepsToItsOwnSection)
{
    WriteSetting(m_ini, Settings::Tagging::SubstitutionsContainer, FormatSubstitutions({{"t", "T"}}));
    frmSubstitutionsRename manager(m_ini, m_prompter);
    manager.show();
    // The tagging pair written above does not appear in the rename manager.
    EXPECT_TRUE(manager.rows().isEmpty());
    addThroughEditor(manager, QStringLiteral("?"), QStringLiteral("-"));

    EXPECT_EQ(ReadSubstitutions(m_ini, Settings::Rename::SubstitutionsContainer), (SubstitutionList{{"?", "-"}}));
    // The add in the rename manager leaves the tagging list as it was.
    EXPECT_EQ(ReadSubstitutions(m_ini, Settings::Tagging::SubstitutionsContainer), (SubstitutionList{{"t", "T"}}));
}

TEST_F(SubstitutionManagers, FailedSaveIsReported)
{
    frmSubstitutionsTagging manager(m_ini, m_prompter);
    manager.show();
    // Pointing the settings at a path after the manager is built makes the next save fail; the
    // folder is created so the path exists but is not a file.
    m_ini.Filename = m_folder.path() + QStringLiteral("/blocked");
    ASSERT_TRUE(QDir().mkdir(m_ini.Filename));
    addThroughEditor(manager, QStringLiteral("a"), QStringLiteral("b"));
    // The row is still added in memory although saving failed.
    EXPECT_EQ(manager.rows(), (SubstitutionList{{"a", "b"}}));
    // Exactly one message, carrying the manager's window title and a warning icon.
    ASSERT_EQ(m_prompter.messages.size(), 1);
    EXPECT_EQ(m_prompter.asked.first(), QStringLiteral("Tag Mode - Manage Substitutions"));
    EXPECT_EQ(m_prompter.icons.first(), QMessageBox::Warning);
}

TEST_F(SubstitutionManagers, EscapeClosesTheManager)
{
    frmSubstitutionsTagging manager(m_ini, m_prompter);
    manager.show();
    QTest::keyClick(&manager, Qt::Key_Escape);
    // Escape hides the manager.
    EXPECT_FALSE(manager.isVisible());
}

TEST(frmSubstitutionsAdd, ModesSetCaptionAndBoxes)
{
    frmSubstitutionsAdd editor;
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Add Substitution"));
    EXPECT_EQ(editor.DummyLabels[0]->text(), QStringLiteral("Convert:"));
    EXPECT_EQ(editor.DummyLabels[1]->text(), QStringLiteral("To:"));
    EXPECT_EQ(editor.cmdCancel->text(), QStringLiteral("&Cancel"));
    EXPECT_TRUE(editor.cmdAdd->isDefault());

    // Switching modes changes the confirm button's caption and the texts in both boxes; prepareAdd
    // after prepareEdit clears them again.
    editor.prepareEdit({QStringLiteral("old"), QStringLiteral("new")});
    EXPECT_EQ(editor.cmdAdd->text(), QStringLiteral("OK"));
    EXPECT_EQ(editor.txtFrom->text(), QStringLiteral("old"));
    EXPECT_EQ(editor.txtTo->text(), QStringLiteral("new"));

    editor.prepareAdd();
    EXPECT_EQ(editor.cmdAdd->text(), QStringLiteral("Add"));
    EXPECT_TRUE(editor.txtFrom->text().isEmpty());
    EXPECT_TRUE(editor.txtTo->text().isEmpty());
}

TEST(frmSubstitutionsAdd, FocusSelectsTheWholeText)
{
    frmSubstitutionsAdd editor;
    editor.prepareEdit({QStringLiteral("from text"), QStringLiteral("to text")});
    editor.show();
    // The editor is made the active window so the focus calls below take effect.
    QApplication::setActiveWindow(&editor);
    editor.txtTo->setFocus(Qt::TabFocusReason);
    // The short waits let events queued by the focus change run before the selection is read.
    QTest::qWait(20);
    EXPECT_EQ(editor.txtTo->selectedText(), QStringLiteral("to text"));
    // A mouse click into the other box selects its whole text too, not only tab focus.
    QTest::mouseClick(editor.txtFrom, Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_EQ(editor.txtFrom->selectedText(), QStringLiteral("from text"));
}

TEST(frmSubstitutionsAdd, EmptyTextsAreTakenAsTyped)
{
    frmSubstitutionsAdd editor;
    editor.prepareAdd();
    editor.show();
    QTest::mouseClick(editor.cmdAdd, Qt::LeftButton);
    // Confirming with both boxes empty still gives a result, the empty pair, rather than none.
    ASSERT_TRUE(editor.result().has_value());
    EXPECT_EQ(*editor.result(), (Substitution{QString(), QString()}));
}
