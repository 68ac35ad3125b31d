/*
 * Tests PatternRow, built in turn for each of the three places in kPlaces with a PatternFixture's
 * settings. Each test loads a list with setPatterns or choosePattern, drives the combo or calls
 * addPattern, and reads back the list, the text, the "+" state, the signals, the chosen-pattern
 * setting and the lines of the patterns file. addPattern offers the current text to an editor
 * callback and appends a non-empty result to both the file and the list. Whether or not anything
 * is added, it stores the current text as the chosen pattern.
 */
#include "ui/panels/patternrow.h"

#include "ui/patterns/frmpatternseditor.h"
#include "ui/patterns/patterntestsupport.h"

#include "core/settings/readsetting.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace PatternTests;

namespace {

// Pairs each place with the setting that rememberPattern and addPattern write; the key is held by
// pointer so the table can refer to the Settings constants.
struct PlaceCase {
    PatternPlace place;
    const char* trace;
    const SettingKey* chosenKey;
};

const PlaceCase kPlaces[] = {
    {PatternPlace::TagPanel, "tag panel", &Settings::Tagging::SelectedPattern},
    {PatternPlace::RenamePanel, "rename panel", &Settings::Rename::SelectedPattern},
    {PatternPlace::ExportDialog, "export dialog", &Settings::Export::TxtSelectedPattern},
};

} // namespace

TEST(PatternRow, EachPlaceKeepsItsLook)
{
    PatternFixture f;
    for (const PlaceCase& p : kPlaces) {
        SCOPED_TRACE(p.trace);
        PatternRow row(p.place, f.ini);
        const bool inDialog = p.place == PatternPlace::ExportDialog;
        // Panels: a push button and inline completion; the dialog: a tool
        // button and the text exactly as typed.
        EXPECT_EQ(qobject_cast<QPushButton*>(row.addButton()) != nullptr, !inDialog);
        EXPECT_EQ(qobject_cast<QToolButton*>(row.addButton()) != nullptr, inDialog);
        // Only the panels' combos have a completer; the dialog's combo keeps the text exactly as
        // typed.
        EXPECT_EQ(row.combo()->completer() != nullptr, !inDialog);
        if (inDialog) {
            EXPECT_EQ(row.descriptionLabel()->textFormat(), Qt::PlainText);
        }
        // "+" is a square whose side is the combo's preferred height, and it has this size even
        // before the row is shown.
        EXPECT_EQ(row.addButton()->size(), QSize(row.combo()->sizeHint().height(), row.combo()->sizeHint().height()));
    }
}

TEST(PatternRow, SetPatternsShowsTheTextAndChoosePatternPicksItsEntry)
{
    PatternFixture f;
    const QStringList stored{u"%ar"_qs, u"%ti"_qs, u"%al"_qs};
    struct Case {
        QString chosen;
        int chosenIndex;  // after choosePattern
        int position;     // patternPosition, ignoring letter case
    };
    // For "%ti", choosePattern picks index 1 and patternPosition reports 2, so positions count
    // from one. An unlisted text gives index -1 and position 0. An empty text makes choosePattern
    // take entry 0, which gives position 1.
    const Case cases[] = {
        {u"%ti"_qs, 1, 2},
        {u"not listed"_qs, -1, 0},
        {QString(), 0, 1},  // choosePattern takes the first entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        PatternRow panel(PatternPlace::RenamePanel, f.ini);
        QSignalSpy edited(&panel, &PatternRow::patternEdited);
        // setPatterns shows the chosen text and emits patternEdited exactly once with it, even
        // when the text is empty or not in the list.
        panel.setPatterns(stored, c.chosen);
        EXPECT_EQ(panel.patterns(), stored);
        EXPECT_EQ(panel.pattern(), c.chosen);
        ASSERT_EQ(edited.count(), 1);
        EXPECT_EQ(edited.at(0).at(0).toString(), c.chosen);

        PatternRow dialog(PatternPlace::ExportDialog, f.ini);
        dialog.choosePattern(stored, c.chosen);
        EXPECT_EQ(dialog.patterns(), stored);
        EXPECT_EQ(dialog.combo()->currentIndex(), c.chosenIndex);
        // When choosePattern falls back to the first entry, pattern() returns that entry's text
        // rather than the empty chosen text.
        EXPECT_EQ(dialog.pattern(), c.chosen.isEmpty() ? stored[0] : c.chosen);
        EXPECT_EQ(dialog.patternPosition(), c.position);
    }
    PatternRow row(PatternPlace::TagPanel, f.ini);
    // "%AL" matches "%al" ignoring case, so the third entry gives position 3.
    row.setPatterns(stored, u"%AL"_qs);
    EXPECT_EQ(row.patternPosition(), 3);
}

TEST(PatternRow, PlusIsEnabledOnlyForTextsNotInTheList)
{
    PatternFixture f;
    const struct {
        QString text;
        bool enabled;
    } cases[] = {{u"%ar"_qs, false}, {u"%AR"_qs, false}, {u"%Ti"_qs, false},
                 {u"%ar - %ti"_qs, true}, {QString(), true}, {u" %ar"_qs, true}};
    for (const PlaceCase& p : kPlaces) {
        SCOPED_TRACE(p.trace);
        PatternRow row(p.place, f.ini);
        row.setPatterns({u"%ar"_qs, u"%ti"_qs}, u"%al"_qs);
        EXPECT_TRUE(row.addButton()->isEnabled());
        for (const auto& c : cases) {
            row.combo()->setEditText(c.text);
            EXPECT_EQ(row.addButton()->isEnabled(), c.enabled) << c.text.toStdString();
        }
        row.combo()->setEditText(u"%al"_qs);
        // setPatterns re-checks "+" against the new list even though the text did not change:
        // "%al" now matches "%AL".
        row.setPatterns({u"%ar"_qs, u"%AL"_qs}, u"%al"_qs);
        EXPECT_FALSE(row.addButton()->isEnabled()) << "the list grew";
        // Disabling the combo leaves "+" alone.
        row.setComboEnabled(false);
        EXPECT_FALSE(row.combo()->isEnabled());
        row.setPatterns({u"%ar"_qs}, u"%al"_qs);
        EXPECT_TRUE(row.addButton()->isEnabled());
    }
}

TEST(PatternRow, APickIsSignalledAndRememberedOnlyWhenAsked)
{
    PatternFixture f;
    for (const PlaceCase& p : kPlaces) {
        SCOPED_TRACE(p.trace);
        PatternRow row(p.place, f.ini);
        row.setPatterns({u"%ar"_qs, u"%ti"_qs}, u"%al"_qs);
        QSignalSpy chosen(&row, &PatternRow::patternChosen);
        row.combo()->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so it is emitted by hand to stand for a user
        // pick.
        Q_EMIT row.combo()->activated(1);
        ASSERT_EQ(chosen.count(), 1);
        EXPECT_EQ(chosen.at(0).at(0).toString(), u"%ti");
        EXPECT_FALSE(row.addButton()->isEnabled());
        // A pick alone writes nothing; the setting changes only when rememberPattern is called.
        EXPECT_EQ(f.setting(*p.chosenKey), QString());
        row.rememberPattern();
        EXPECT_EQ(f.setting(*p.chosenKey), u"%ti");
        f.set(*p.chosenKey, QString());
    }
}

TEST(PatternRow, PlusStoresTheAddedPatternWithoutEmptyEntriesAndKeepsTheText)
{
    for (const PlaceCase& p : kPlaces) {
        SCOPED_TRACE(p.trace);
        // Each place gets a fresh fixture, so it starts with its own patterns file and settings.
        PatternFixture f;
        PatternRow row(p.place, f.ini);
        // A list read from an empty patterns.dat is one empty entry.
        row.setPatterns({QString(), u"%ar"_qs}, u"%ar - %ti"_qs);
        row.show();
        QSignalSpy requested(&row, &PatternRow::addRequested);
        QTest::mouseClick(row.addButton(), Qt::LeftButton);
        EXPECT_EQ(requested.count(), 1);

        QStringList offered;
        // The stub records what it is offered and returns the text with a suffix, so the stored
        // line can be told apart from the combo text.
        const auto edited = [&offered](const QString& pattern) {
            offered.append(pattern);
            return pattern + u" (edited)"_qs;
        };
        EXPECT_TRUE(row.addPattern(edited, f.folder()).ok());
        EXPECT_EQ(offered, QStringList{u"%ar - %ti"_qs});
        // The file holds the non-empty entries plus the edited one; the empty entry is dropped.
        EXPECT_EQ(f.patternLines(), QStringList({u"%ar"_qs, u"%ar - %ti (edited)"_qs}));
        EXPECT_EQ(row.patterns(), QStringList({QString(), u"%ar"_qs, u"%ar - %ti (edited)"_qs}));
        // The combo keeps the text as typed, not the edited version, and that typed text is the
        // one stored as chosen.
        EXPECT_EQ(row.pattern(), u"%ar - %ti");
        EXPECT_EQ(f.setting(*p.chosenKey), u"%ar - %ti");

        // Cancelled, or no editor at all: the file stays, the text is stored all the same.
        f.writePatterns({u"kept"_qs});
        // An editor returning an empty string and a default-constructed, empty editor both leave
        // the file as it is, still report success and still store the typed text.
        for (const PatternRow::PatternEditor& editor :
             {PatternRow::PatternEditor([](const QString&) { return QString(); }), PatternRow::PatternEditor()}) {
            row.combo()->setEditText(u"typed"_qs);
            EXPECT_TRUE(row.addPattern(editor, f.folder()).ok());
            EXPECT_EQ(f.patternLines(), QStringList{u"kept"_qs});
            EXPECT_EQ(f.setting(*p.chosenKey), u"typed");
            f.set(*p.chosenKey, QString());
        }
    }
}

TEST(PatternRow, AnAddedPatternToAnEmptyListLeavesTheTextAndUpdatesPlus)
{
    PatternFixture f;
    PatternRow row(PatternPlace::ExportDialog, f.ini);
    row.setPatterns({}, u"%ti"_qs);
    EXPECT_TRUE(row.addButton()->isEnabled());
    // The added "%TI" differs from the text "%ti" only in letter case, so once the list holds it
    // "+" turns off while the text stays as it was.
    row.addPattern([](const QString&) { return u"%TI"_qs; }, f.folder());
    EXPECT_EQ(row.patterns(), QStringList{u"%TI"_qs});
    EXPECT_EQ(row.pattern(), u"%ti");
    EXPECT_FALSE(row.addButton()->isEnabled());
}

TEST(PatternRow, AListThatCannotBeWrittenIsReportedAndTheTextStillStored)
{
    PatternFixture f;
    // A folder where patterns.dat belongs: no file can replace it, not even as root.
    ASSERT_TRUE(QDir().mkpath(f.patternsPath()));
    PatternRow row(PatternPlace::TagPanel, f.ini);
    row.setPatterns({u"%ar"_qs}, u"%ti"_qs);
    const FileError error = row.addPattern([](const QString& pattern) { return pattern; }, f.folder());
    // The write failure is returned as a FileError, yet the chosen pattern is stored all the same.
    EXPECT_FALSE(error.ok());
    EXPECT_EQ(f.setting(Settings::Tagging::SelectedPattern), u"%ti");
}

TEST(PatternRow, PlusRunsTheRealEditor)
{
    PatternFixture f;
    f.writePatterns({u"%ti"_qs});
    PatternRow row(PatternPlace::TagPanel, f.ini);
    row.setPatterns({u"%ti"_qs}, u"%ar - %ti"_qs);
    const PatternDialogContext context = f.context();
    // The editor opens the real add dialog with the fixture's context and offers it the row's
    // text.
    const auto editor = [&context](const QString& pattern) {
        frmPatternsTaggingAdd dialog(context);
        return dialog.showAdd(nullptr, QString(), pattern);
    };

    // The callback checks the offered text and the "Add" caption, then presses Return, which
    // accepts the dialog and adds the pattern.
    WhenModal<PatternEditorDialog>([](PatternEditorDialog* dialog) {
        EXPECT_EQ(dialog->txtFS->text(), u"%ar - %ti");
        EXPECT_EQ(dialog->cmdOK->text(), u"Add");
        QTest::keyClick(dialog->txtFS, Qt::Key_Return);
    });
    EXPECT_TRUE(row.addPattern(editor, f.folder()).ok());
    EXPECT_EQ(f.patternLines(), QStringList({u"%ti"_qs, u"%ar - %ti"_qs}));
    // "+" turns off because the combo text is now in the list.
    EXPECT_FALSE(row.addButton()->isEnabled());

    // Cancelled: nothing added, the chosen pattern stored anyway.
    row.combo()->setEditText(u"%al"_qs);
    // Cancel adds nothing, so the file keeps its two lines, but "%al" is still stored as the
    // chosen pattern.
    WhenModal<PatternEditorDialog>([](PatternEditorDialog* dialog) { dialog->cmdCancel->click(); });
    EXPECT_TRUE(row.addPattern(editor, f.folder()).ok());
    EXPECT_EQ(f.patternLines(), QStringList({u"%ti"_qs, u"%ar - %ti"_qs}));
    EXPECT_EQ(f.setting(Settings::Tagging::SelectedPattern), u"%al");
}
