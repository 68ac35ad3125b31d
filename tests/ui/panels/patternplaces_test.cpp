// The three places where a stored pattern is chosen, the tag panel, the
// rename panel and the export dialog, each with its own control names and
// chosen-pattern setting: their "+" and description line behave alike.
#include "ui/export/frmexporttxt.h"
#include "ui/panels/renamepanel.h"
#include "ui/panels/tagpanel.h"

#include "core/patternstore/patternsfile.h"
#include "core/settings/readsetting.h"
#include "ui/runs/panelsfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using panels_test::ProgramFixture;

namespace {

// Selects which of the three widgets open() builds. The export dialog is the only one set up
// through the patterns file and a stored setting instead of setPatterns, and the only one left at
// its own size.
enum class Place { TagPanel, RenamePanel, ExportDialog };

// One row per place. trace labels the SCOPED_TRACE output; combo, add and description are the
// object names looked up with findChild; section and key name the stored setting that holds the
// place's chosen pattern.
struct PlaceNames {
    Place place;
    const char* trace;
    const char* combo;
    const char* add;
    const char* description;
    const char* section;
    const char* key;
};

// The export dialog differs in every object name and stores under EXPORT with
// txt_selected_pattern, while both panels use selected_pattern under their own section; each test
// loops over all three rows, so every check runs once per place.
const PlaceNames kPlaces[] = {
    {Place::TagPanel, "tag panel", "cboTaggingPattern", "cmdTaggingPatternAdd", "lblTagPatternPrev", "TAGGING",
     "selected_pattern"},
    {Place::RenamePanel, "rename panel", "cboRenamePattern", "cmdRenamePatternAdd", "lblRenamePatternPrev", "RENAME",
     "selected_pattern"},
    {Place::ExportDialog, "export dialog", "cboPattern", "cmdPatternAdd", "lblPatternTranslator", "EXPORT",
     "txt_selected_pattern"},
};

// kStored[0] is the chosen pattern in open(), so "+" starts disabled and the description starts as
// "Artist - Title"; kStored[1] is the entry the pick tests activate.
const QStringList kStored{QStringLiteral("%ar - %ti"), QStringLiteral("%tn %ti")};

// Twice every field: a description far wider than a panel of 330 pixels.
const QString kLongPattern = QStringLiteral("%ar - %al - %tn - %ti - %c - %g - %d / %ar - %al - %tn - %ti - %c - %g - %d");

// The fixture lives for the whole test, so settings and the patterns file written while one place
// is open remain when the loop opens the next place.
class PatternPlacesTest : public ::testing::Test {
protected:
    /// The place, shown with the stored list and "%ar - %ti" chosen. "+" of
    /// the export dialog records the text it offers and adds nothing.
    std::unique_ptr<QWidget> open(Place place)
    {
        std::unique_ptr<QWidget> widget;
        switch (place) {
        case Place::TagPanel: {
            // The combo is enabled by "Get Tags From File Names/Path".
            WriteFlag(fx.ini, Settings::Tagging::GetTagsFromPath, true);
            auto panel = std::make_unique<TagPanel>(fx.ini, fx.collection, fx.prompter);
            panel->setPatterns(kStored, kStored[0]);
            widget = std::move(panel);
            break;
        }
        case Place::RenamePanel: {
            auto panel = std::make_unique<RenamePanel>(fx.ini, fx.collection, fx.prompter, fx.programFolder());
            panel->setPatterns(kStored, kStored[0]);
            widget = std::move(panel);
            break;
        }
        case Place::ExportDialog: {
            // The dialog reads its list from the patterns file in the program folder, so the file
            // is written before construction; EXPECT is used because gtest's ASSERT cannot appear
            // in a function returning a value.
            EXPECT_TRUE(WritePatternList(PatternsFilePath(fx.programFolder()), kStored).ok());
            WriteSetting(fx.ini, Settings::Export::TxtSelectedPattern, kStored[0]);
            auto dialog = std::make_unique<frmExportTXT>(fx.collection, QStringList(), QStringList(), fx.ini,
                                                         fx.programFolder(), fx.prompter);
            // The stub records each offered text and returns an empty string, so the dialog's "+"
            // adds no pattern; exportOffered is then checked in the "+" test.
            dialog->setPatternEditor([this](const QString& pattern) {
                exportOffered.append(pattern);
                return QString();
            });
            widget = std::move(dialog);
            break;
        }
        }
        // Only the panels get the 330 by 430 size that the layout and long-description checks rely
        // on; the dialog keeps its own size.
        if (place != Place::ExportDialog)
            widget->resize(330, 430);
        widget->show();
        return widget;
    }

    // Records a failure naming the child when it is missing but still returns null, so the test
    // goes on with later places.
    template <typename T> static T* child(QWidget& top, const char* name)
    {
        T* found = top.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    ProgramFixture fx;
    // Filled only by the export dialog's editor stub set in open().
    QStringList exportOffered;
};

TEST_F(PatternPlacesTest, PlusIsASquareRightOfTheComboAndTheDescriptionLiesUnderIt)
{
    for (const PlaceNames& p : kPlaces) {
        SCOPED_TRACE(p.trace);
        auto top = open(p.place);
        auto* combo = child<QComboBox>(*top, p.combo);
        auto* add = child<QAbstractButton>(*top, p.add);
        auto* description = child<QLabel>(*top, p.description);
        EXPECT_TRUE(combo->isEditable());
        EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);
        EXPECT_EQ(add->text(), QStringLiteral("+"));
        EXPECT_EQ(add->toolTip(), QStringLiteral("Add Current Pattern To List"));

        // mapTo(top, QPoint()) gives each widget's top-left corner in the top widget's
        // coordinates, so the three rectangles can be compared even when they sit in different
        // nested layouts.
        const QRect comboBox(combo->mapTo(top.get(), QPoint()), combo->size());
        const QRect addBox(add->mapTo(top.get(), QPoint()), add->size());
        const QRect descriptionBox(description->mapTo(top.get(), QPoint()), description->size());
        EXPECT_EQ(addBox.height(), comboBox.height());
        EXPECT_EQ(addBox.width(), addBox.height());
        EXPECT_EQ(addBox.top(), comboBox.top());
        // QRect::right() is left plus width minus one, so "greater than" means "+" starts after
        // the combo's last pixel column.
        EXPECT_GT(addBox.left(), comboBox.right());
        EXPECT_GT(descriptionBox.top(), comboBox.bottom());
        EXPECT_EQ(descriptionBox.left(), comboBox.left());
        // Together with the left check, the description spans the whole row, from the combo's left
        // edge to the button's right edge.
        EXPECT_EQ(descriptionBox.right(), addBox.right());
    }
}

TEST_F(PatternPlacesTest, PlusAndTheDescriptionFollowTheTextAlike)
{
    struct Case {
        QString text;
        bool plusEnabled;
        QString description;
    };
    // The cases run in order on one combo: "+" is enabled only when the text equals no stored
    // entry ignoring letter case, and the empty text counts as not listed. The trailing space of
    // "%tn %ti " carries through to "Track# Title ".
    const Case cases[] = {
        {QStringLiteral("%ar - %ti"), false, QStringLiteral("Artist - Title")},
        {QStringLiteral("%AR - %TI"), false, {}},  // an entry in other letter case
        {QStringLiteral("%tn %ti "), true, QStringLiteral("Track# Title ")},
        {QStringLiteral("%al"), true, QStringLiteral("Album")},
        {QString(), true, QString()},
    };
    for (const PlaceNames& p : kPlaces) {
        SCOPED_TRACE(p.trace);
        auto top = open(p.place);
        auto* combo = child<QComboBox>(*top, p.combo);
        auto* add = child<QAbstractButton>(*top, p.add);
        auto* description = child<QLabel>(*top, p.description);
        EXPECT_FALSE(add->isEnabled()) << "the chosen pattern is an entry";
        EXPECT_EQ(description->text(), QStringLiteral("Artist - Title"));
        for (const Case& c : cases) {
            combo->setEditText(c.text);
            EXPECT_EQ(add->isEnabled(), c.plusEnabled) << c.text.toStdString();
            // Descriptions are checked only for texts already in lower case, so "%AR - %TI" is
            // checked for "+" but not for its description.
            if (c.text == c.text.toLower()) {
                EXPECT_EQ(description->text(), c.description) << c.text.toStdString();
                EXPECT_EQ(description->toolTip(), c.description) << c.text.toStdString();
            }
        }
        // Typed keys count as well as a set text.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("%ti/%al"));
        // Confirms the keys reached the edit line before "+" and the description are checked.
        EXPECT_EQ(combo->currentText(), QStringLiteral("%ti/%al"));
        EXPECT_TRUE(add->isEnabled());
        EXPECT_EQ(description->text(), QStringLiteral("Title/Album"));
    }
}

TEST_F(PatternPlacesTest, ALongDescriptionIsCutToTheLineWithTheWholeInItsTip)
{
    for (const PlaceNames& p : kPlaces) {
        SCOPED_TRACE(p.trace);
        auto top = open(p.place);
        auto* combo = child<QComboBox>(*top, p.combo);
        auto* description = child<QLabel>(*top, p.description);
        combo->setEditText(kLongPattern);
        // The tooltip holds the whole description; the label shows a shortened form of it.
        const QString whole = description->toolTip();
        EXPECT_TRUE(whole.startsWith(QStringLiteral("Artist - Album - Track# - Title - Comment - Genre - Date")));
        EXPECT_TRUE(description->text().endsWith(QStringLiteral(".."))) << description->text().toStdString();
        // chopped(2) drops the two dots, and what remains must be a prefix of the whole
        // description.
        EXPECT_TRUE(whole.startsWith(description->text().chopped(2)));
        // The shortened text has to fit the label's content width in the label's own font.
        EXPECT_LE(description->fontMetrics().horizontalAdvance(description->text()),
                  description->contentsRect().width());
        if (p.place == Place::ExportDialog)
            continue;  // a dialog of fixed size
        // A wider panel gives the line room for the whole description.
        top->resize(1600, 430);
        // Resizing to 1600 pixels re-fits the line, so it now shows the whole description without
        // dots.
        EXPECT_EQ(description->text(), whole);
    }
}

TEST_F(PatternPlacesTest, PlusOffersTheTextAndAPickIsStoredInThePanelsOnly)
{
    for (const PlaceNames& p : kPlaces) {
        SCOPED_TRACE(p.trace);
        auto top = open(p.place);
        auto* combo = child<QComboBox>(*top, p.combo);
        auto* add = child<QAbstractButton>(*top, p.add);

        // setCurrentIndex alone does not emit activated, the signal for a user pick, so the test
        // emits it by hand with the same index.
        combo->setCurrentIndex(1);
        Q_EMIT combo->activated(1);
        const bool panel = p.place != Place::ExportDialog;
        // The panels store kStored[1] at once; the dialog still holds the kStored[0] written in
        // open().
        EXPECT_EQ(fx.stored(QString::fromLatin1(p.section), QString::fromLatin1(p.key)),
                  panel ? kStored[1] : kStored[0]);

        combo->setEditText(QStringLiteral("%g"));
        // The panels ask the main window, which owns the editor.
        std::unique_ptr<QSignalSpy> requests;
        if (panel)
            requests = std::make_unique<QSignalSpy>(top.get(), SIGNAL(addPatternRequested(QString)));
        QTest::mouseClick(add, Qt::LeftButton);
        if (panel) {
            ASSERT_EQ(requests->count(), 1);
            EXPECT_EQ(requests->at(0).at(0).toString(), QStringLiteral("%g"));
        } else {
            EXPECT_EQ(exportOffered, QStringList{QStringLiteral("%g")});
            // Pressing "+" makes the dialog store the offered text as its chosen pattern, even
            // though the stub returned nothing to add.
            EXPECT_EQ(fx.stored(QString::fromLatin1(p.section), QString::fromLatin1(p.key)), QStringLiteral("%g"));
        }
    }
}

TEST_F(PatternPlacesTest, ClosingWithTheFocusInTheComboReportsNoPickToTheClosedPlace)
{
    for (const PlaceNames& p : kPlaces) {
        SCOPED_TRACE(p.trace);
        const QString section = QString::fromLatin1(p.section);
        const QString key = QString::fromLatin1(p.key);
        // The panel settings are seeded before open() and the export setting after it, because
        // open() of the dialog writes its own chosen pattern; every place then starts from "kept".
        WriteSetting(fx.ini, Settings::Tagging::SelectedPattern, QStringLiteral("kept"));
        WriteSetting(fx.ini, Settings::Rename::SelectedPattern, QStringLiteral("kept"));
        auto top = open(p.place);
        WriteSetting(fx.ini, Settings::Export::TxtSelectedPattern, QStringLiteral("kept"));
        auto* combo = child<QComboBox>(*top, p.combo);
        // The window has to be active for setFocus to give the combo's edit line keyboard focus,
        // which the ASSERT confirms.
        QApplication::setActiveWindow(top.get());
        combo->setFocus();
        ASSERT_TRUE(combo->lineEdit()->hasFocus());
        // The text is an entry, but not the current one: losing the focus
        // makes the combo pick that entry.
        combo->setEditText(kStored[1]);
        // Destroying the widget takes the focus from the combo; the setting must still read
        // "kept", so the pick made as the focus leaves is not written for the place being closed.
        top.reset();
        EXPECT_EQ(fx.stored(section, key), QStringLiteral("kept"));
    }
}

} // namespace
