/*
 * Checks the free functions behind the pattern combo boxes. RefreshPatterns loads the pattern file
 * from the fixture's folder into a tagging combo and a rename combo and selects each stored
 * pattern. ConnectPatternAddButton ties a plus button's enabled state to the combo's edit text.
 * StoreAddedPattern appends a pattern to the file and stores the chosen text, and
 * AddPatternFromCombo runs the editor dialog and then calls a reload callback. Each test builds
 * its own PatternFixture, whose ini and folder are the settings and pattern file these functions
 * read and write.
 */
#include "patterntestsupport.h"

#include "ui/patterns/patterncombo.h"

#include "core/settings/settingkeys.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace PatternTests;

namespace {

// Both combos must be editable because the tests set and read edit text that need not match any
// entry.
std::unique_ptr<QComboBox> EditableCombo()
{
    auto combo = std::make_unique<QComboBox>();
    combo->setEditable(true);
    return combo;
}

} // namespace

TEST(PatternCombo, RefreshFillsBothCombosAndSetsTheChosenPatterns)
{
    PatternFixture f;
    f.writePatterns({u"%ar"_qs, u"%ti"_qs, u"%al"_qs});
    f.set(Settings::Tagging::SelectedPattern, u"%ti"_qs);
    f.set(Settings::Rename::SelectedPattern, u"not listed"_qs);
    auto tagging = EditableCombo();
    auto rename = EditableCombo();
    RefreshPatterns(*tagging, *rename, f.ini, f.folder());
    for (QComboBox* combo : {tagging.get(), rename.get()})
        EXPECT_EQ(ComboEntries(*combo), QStringList({u"%ar"_qs, u"%ti"_qs, u"%al"_qs}));
    // SelectedPatternPosition counts from one: %ti is entry 1 but position 2. The rename setting
    // is not in the list, so that combo gets index -1 and position 0.
    EXPECT_EQ(tagging->currentIndex(), 1);
    EXPECT_EQ(SelectedPatternPosition(*tagging), 2);
    EXPECT_EQ(rename->currentIndex(), -1);
    EXPECT_EQ(SelectedPatternPosition(*rename), 0);
    // Typed text that differs from every entry gives position 0 again, even when it starts with a
    // listed pattern.
    tagging->setEditText(u"%ti typed on"_qs);
    EXPECT_EQ(SelectedPatternPosition(*tagging), 0);
    // The unlisted rename setting is still shown as that combo's edit text.
    EXPECT_EQ(rename->currentText(), u"not listed");
}

TEST(PatternCombo, MissingFileIsCreatedAndGivesOneEmptyEntry)
{
    PatternFixture f;
    auto tagging = EditableCombo();
    auto rename = EditableCombo();
    RefreshPatterns(*tagging, *rename, f.ini, f.folder());
    // When the pattern file does not exist, RefreshPatterns creates it, and each combo holds one
    // empty entry rather than none.
    EXPECT_TRUE(QFile::exists(f.patternsPath()));
    EXPECT_EQ(ComboEntries(*tagging), QStringList{QString()});
    EXPECT_EQ(ComboEntries(*rename), QStringList{QString()});
}

TEST(PatternCombo, PlusIsEnabledOnlyForTextsNotInTheList)
{
    auto combo = EditableCombo();
    combo->addItems({u"%ar"_qs, u"%ti"_qs});
    QPushButton plus;
    ConnectPatternAddButton(*combo, plus);
    // Matching ignores case, so %AR and %Ti count as listed. It does not ignore a leading space,
    // and an empty text counts as new.
    const struct {
        QString text;
        bool enabled;
    } cases[] = {{u"%ar"_qs, false}, {u"%AR"_qs, false}, {u"%Ti"_qs, false},
                 {u"%ar - %ti"_qs, true}, {QString(), true}, {u" %ar"_qs, true}};
    for (const auto& c : cases) {
        combo->setEditText(c.text);
        EXPECT_EQ(plus.isEnabled(), c.enabled) << c.text.toStdString();
    }
    combo->setEditText(u"%al"_qs);
    EXPECT_TRUE(plus.isEnabled());
    // Adding an entry to the list re-evaluates the button as well, so it follows list changes and
    // not only edits. %AL matches the typed %al when case is ignored.
    combo->addItem(u"%AL"_qs);
    EXPECT_FALSE(plus.isEnabled()) << "the list grew";
}

TEST(PatternCombo, StoringAnAddedPatternSkipsEmptyEntriesAndKeepsTheText)
{
    PatternFixture f;
    auto combo = EditableCombo();
    combo->addItems({QString(), u"%ar"_qs});
    combo->setEditText(u"%ar - %ti"_qs);
    // The second argument is what gets written to the file and the third is what gets stored as
    // the selection. The combo's empty first entry is not written, and the edit text stays as
    // typed.
    EXPECT_TRUE(StoreAddedPattern(*combo, u"%ar - %ti (edited)"_qs, combo->currentText(), f.ini, f.folder(),
                                  Settings::Export::TxtSelectedPattern));
    EXPECT_EQ(f.patternLines(), QStringList({u"%ar"_qs, u"%ar - %ti (edited)"_qs}));
    EXPECT_EQ(combo->currentText(), u"%ar - %ti");
    EXPECT_EQ(f.setting(Settings::Export::TxtSelectedPattern), u"%ar - %ti");

    // Nothing added: the file stays, the chosen pattern is stored all the same.
    f.writePatterns({u"kept"_qs});
    combo->setEditText(u"typed"_qs);
    StoreAddedPattern(*combo, QString(), combo->currentText(), f.ini, f.folder(),
                      Settings::Export::TxtSelectedPattern);
    EXPECT_EQ(f.patternLines(), QStringList{u"kept"_qs});
    EXPECT_EQ(f.setting(Settings::Export::TxtSelectedPattern), u"typed");
}

TEST(PatternCombo, PlusCommandAddsThroughTheEditorAndReloads)
{
    PatternFixture f;
    f.writePatterns({u"%ti"_qs});
    auto tagging = EditableCombo();
    auto rename = EditableCombo();
    RefreshPatterns(*tagging, *rename, f.ini, f.folder());
    tagging->setEditText(u"%ar - %ti"_qs);

    const PatternDialogContext context = f.context();
    // The handler is set up before AddPatternFromCombo opens the editor. It checks that the editor
    // starts in Add mode with the combo text, then confirms with Return.
    WhenModal<PatternEditorDialog>([](PatternEditorDialog* editor) {
        EXPECT_EQ(editor->txtFS->text(), u"%ar - %ti");
        EXPECT_EQ(editor->cmdOK->text(), u"Add");
        QTest::keyClick(editor->txtFS, Qt::Key_Return);
    });
    // The callback reloads both combos after the file is written. That is why the rename combo
    // also lists the new pattern and the tagging combo shows it.
    const QString added = AddPatternFromCombo(nullptr, *tagging, PatternKind::Tagging, QString(),
                                              Settings::Tagging::SelectedPattern, context, [&] {
                                                  RefreshPatterns(*tagging, *rename, f.ini, f.folder());
                                              });
    EXPECT_EQ(added, u"%ar - %ti");
    EXPECT_EQ(f.patternLines(), QStringList({u"%ti"_qs, u"%ar - %ti"_qs}));
    EXPECT_EQ(tagging->currentText(), u"%ar - %ti");
    EXPECT_EQ(ComboEntries(*rename), QStringList({u"%ti"_qs, u"%ar - %ti"_qs}));
    EXPECT_EQ(f.setting(Settings::Tagging::SelectedPattern), u"%ar - %ti");

    // Cancelled: nothing added, the chosen pattern stored anyway.
    rename->setEditText(u"%al"_qs);
    WhenModal<PatternEditorDialog>([](PatternEditorDialog* editor) { editor->cmdCancel->click(); });
    // An empty reload callback is passed here, and the cancelled call returns an empty string.
    EXPECT_EQ(AddPatternFromCombo(nullptr, *rename, PatternKind::Rename, QString(),
                                  Settings::Rename::SelectedPattern, context, {}),
              QString());
    EXPECT_EQ(f.patternLines(), QStringList({u"%ti"_qs, u"%ar - %ti"_qs}));
    EXPECT_EQ(f.setting(Settings::Rename::SelectedPattern), u"%al");
}
