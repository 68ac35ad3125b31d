/*
 * Tests TagPanel's seven value combos, loading overlay, check boxes, pattern row and Go button,
 * and the FitTextToWidth helper that shortens text to a width. The fixture adds tag objects for
 * files that are never written, sets their fields by hand and passes their keys to
 * RefreshSelection, which refills the combos. combo(i) and entries(i) read the combo named
 * cboTags_i, and FillDefaultTagsArray returns the seven values the combos hold, in combo order.
 * Settings checks read the TAGGING section through the fixture's stored().
 */
#include "ui/panels/fittext.h"
#include "ui/panels/tagpanel.h"

#include "ui/runs/panelsfixture.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using panels_test::ProgramFixture;

namespace {

struct TagPanelTest : ::testing::Test {
    ProgramFixture fx;
    TagPanel panel{fx.ini, fx.collection, fx.prompter};

    TagPanelTest() { panel.resize(320, 430); }

    // A tag object whose file does not exist: its fields are set by hand.
    QString addFile(const QString& artist, const QString& comment = {})
    {
        // The name uses the collection's count, so successive calls give distinct paths: f0.mp3,
        // f1.mp3 and so on.
        const QString path = fx.music(QStringLiteral("f%1.mp3").arg(fx.collection.Count()));
        // Add returns a reference to the new tag object, whose fields are then set directly.
        clsID3& tag = fx.collection.Add(path);
        tag.Artist = artist;
        tag.Comments = comment;
        return fx.collection.lastIssuedKey();
    }
    // The seven value combos are named cboTags_0 to cboTags_6; index 0 holds the artists.
    QComboBox* combo(int index) { return panel.findChild<QComboBox*>(QStringLiteral("cboTags_%1").arg(index)); }
    QStringList entries(int index)
    {
        QStringList list;
        for (int i = 0; i < combo(index)->count(); ++i)
            list.append(combo(index)->itemText(i));
        return list;
    }
    template <typename T> T* child(const char* name) { return panel.findChild<T*>(QString::fromLatin1(name)); }
};

struct ComboCase {
    const char* name;
    QStringList artists;
    QStringList expectedEntries;  // after the two special entries
    QString shown;
};

TEST_F(TagPanelTest, FillsTheArtistComboFromTheSelection)
{
    const QString def = QStringLiteral("< default >");
    const QString clr = QStringLiteral("< clear >");
    // Values are compared ignoring letter case, and the first spelling met keeps its place in the
    // list; empty values, and a value equal to a special entry in another case, are left out. The
    // shown text is the single listed value, "< default >" when two listed values differ, or "<
    // clear >" when none is left.
    const QList<ComboCase> cases{
        {"value, empty, value", {"A", "", "B"}, {"A", "B"}, def},
        {"same value in another case", {"Abba", "ABBA"}, {"Abba"}, "Abba"},
        {"no value at all", {"", ""}, {}, clr},
        {"one file with a value", {"Solo"}, {"Solo"}, "Solo"},
        {"one file without a value", {""}, {}, clr},
        {"a value that reads as the special entry", {"< CLEAR >", "X"}, {"X"}, "X"},
        {"repeated values keep list order", {"b", "a", "B", "c"}, {"b", "a", "c"}, def},
        {"a value met again after its other case", {"a", "A", "a", "b", "A"}, {"a", "b"}, def},
    };
    for (const ComboCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds new files, so the collection keeps growing, but RefreshSelection sees
        // only the keys of that case.
        QStringList keys;
        for (const QString& artist : c.artists)
            keys.append(addFile(artist));
        panel.RefreshSelection(keys);
        EXPECT_EQ(entries(0), QStringList({def, clr}) + c.expectedEntries);
        EXPECT_EQ(combo(0)->currentText(), c.shown);
    }
}

TEST_F(TagPanelTest, TheDropDownListIsAsWideAsItsWidestEntryWhenItOpens)
{
    // Measured when the list opens, for the entries it then holds: nine or
    // more entries get room for a scroll bar.
    panel.show();
    // Widest entry plus 10 pixels, plus 15 when the list has nine or more entries: "many" gives
    // eight artists plus the two special entries, ten in all, while "few" gives four.
    const auto widthWanted = [&] {
        const QFontMetrics metrics(combo(0)->font());
        int widest = 0;
        for (const QString& entry : entries(0))
            widest = std::max(widest, metrics.horizontalAdvance(entry));
        return widest + 10 + (combo(0)->count() >= 9 ? 15 : 0);
    };
    const QStringList many = {"A", "Bb", "Ccc", "A rather longer artist name", "E", "F", "G", "H"};
    const QStringList few = {"Xy", "Z"};
    // Opening with many, few, then many again shows the width is measured afresh each time the
    // list opens, shrinking and growing with its entries.
    for (const QStringList& artists : {many, few, many}) {
        QStringList keys;
        for (const QString& artist : artists)
            keys.append(addFile(artist));
        panel.RefreshSelection(keys);
        combo(0)->showPopup();
        EXPECT_EQ(combo(0)->view()->minimumWidth(), widthWanted()) << artists.size() << " artists";
        combo(0)->hidePopup();
    }
}

TEST_F(TagPanelTest, EveryFieldOfOneFileShowsItsValueOrClear)
{
    const QString key = addFile(QStringLiteral("Artist"));
    // item(key) gives back the tag object so more fields can be set after addFile returned.
    clsID3& tag = *fx.collection.item(key);
    tag.Title = QStringLiteral("Title");
    tag.Genre = QStringLiteral("Rock");
    panel.RefreshSelection({key});
    const ManualValues values = panel.FillDefaultTagsArray();
    // For one file, each field shows its own value, and the four fields without one show "< clear
    // >"; the genre comes last, seventh.
    EXPECT_EQ(values, (ManualValues{"Artist", "Title", "< clear >", "< clear >", "< clear >", "< clear >", "Rock"}));
    EXPECT_TRUE(child<QPushButton>("cmdSApply")->isEnabled());
}

TEST_F(TagPanelTest, NoSelectionEmptiesTheCombosAndDisablesGo)
{
    panel.RefreshSelection({addFile(QStringLiteral("A"))});
    panel.RefreshSelection({});
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(combo(i)->count(), 0);
        EXPECT_EQ(combo(i)->currentText(), QString());
    }
    EXPECT_FALSE(child<QPushButton>("cmdSApply")->isEnabled());
}

TEST_F(TagPanelTest, TypedValuesAreTheManualValues)
{
    panel.RefreshSelection({addFile(QStringLiteral("A")), addFile(QStringLiteral("B"))});
    // Focus and selectAll make the typed keys replace the shown value, which FillDefaultTagsArray
    // then returns as typed.
    combo(0)->setFocus();
    combo(0)->lineEdit()->selectAll();
    QTest::keyClicks(combo(0)->lineEdit(), QStringLiteral("Typed"));
    EXPECT_EQ(panel.FillDefaultTagsArray()[0], QStringLiteral("Typed"));
    // A field nobody typed in keeps the value its combo shows.
    EXPECT_EQ(panel.FillDefaultTagsArray()[5], QStringLiteral("< clear >"));
}

TEST_F(TagPanelTest, OverlayOnlyAboveSeventyFiveRows)
{
    QStringList keys;
    for (int i = 0; i < 76; ++i)
        keys.append(addFile(QStringLiteral("Artist %1").arg(i % 3)));
    QSignalSpy overlay(&panel, &TagPanel::loadingOverlayChanged);

    // 75 rows raise no overlay; the 76 rows below do.
    panel.RefreshSelection(keys.mid(0, 75));
    EXPECT_EQ(overlay.count(), 0);

    panel.RefreshSelection(keys);
    // The overlay is signalled on and then off within the one RefreshSelection call; afterwards
    // the panel is enabled and the loading picture is hidden.
    ASSERT_EQ(overlay.count(), 2);
    EXPECT_TRUE(overlay.at(0).at(0).toBool());
    EXPECT_FALSE(overlay.at(1).at(0).toBool());
    EXPECT_TRUE(panel.isEnabled());
    EXPECT_FALSE(child<QWidget>("pctLoading")->isVisible());
    EXPECT_EQ(child<QLabel>("lblLoading")->text(), QStringLiteral("...Loading..."));
    EXPECT_EQ(entries(0).size(), 5);
}

// Counts the paint events a widget gets.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST_F(TagPanelTest, TheOverlayIsPaintedWithoutRunningOtherEventsMidFill)
{
    QStringList keys;
    for (int i = 0; i < 76; ++i)
        keys.append(addFile(QStringLiteral("Artist %1").arg(i)));
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    PaintCounter counter;
    child<QWidget>("pctLoading")->installEventFilter(&counter);
    // A pending event stands for a click or a timer that would find the
    // combos half filled if it ran inside the fill.
    bool pendingEventRan = false;
    // A zero-time timer queued before the fill must not run during RefreshSelection.
    QTimer::singleShot(0, &panel, [&pendingEventRan] { pendingEventRan = true; });

    panel.RefreshSelection(keys);

    // At least one paint reaches the loading picture during the fill while the queued timer still
    // waits.
    EXPECT_GE(counter.paints, 1);
    EXPECT_FALSE(pendingEventRan);
    // Only the next processEvents runs the queued timer.
    QCoreApplication::processEvents();
    EXPECT_TRUE(pendingEventRan);
}

TEST_F(TagPanelTest, CheckBoxesAreStoredAtOnce)
{
    panel.show();
    struct BoxCase {
        const char* box;
        const char* key;
        bool initially;
    };
    const QList<BoxCase> boxes{{"chkManualEdit", "manual_edit", true},
                               {"chkTaggingPattern", "get_tags_from_path", false},
                               {"chkClearTags", "erase_existing tags", false}};
    for (const BoxCase& b : boxes) {
        SCOPED_TRACE(b.box);
        auto* box = child<QCheckBox>(b.box);
        EXPECT_EQ(box->isChecked(), b.initially);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        EXPECT_EQ(fx.stored(QStringLiteral("TAGGING"), QString::fromLatin1(b.key)),
                  b.initially ? QStringLiteral("0") : QStringLiteral("1"));
    }
    // The manual-edit box greys the seven values, the pattern box its controls.
    EXPECT_FALSE(combo(3)->isEnabled());
    EXPECT_FALSE(child<QLabel>("lblTags_3")->isEnabled());
    EXPECT_TRUE(child<QComboBox>("cboTaggingPattern")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("cmdTPOptions")->isEnabled());

    // A new panel on the same ini reads the stored boxes back.
    TagPanel reopened(fx.ini, fx.collection, fx.prompter);
    EXPECT_FALSE(reopened.findChild<QCheckBox*>(QStringLiteral("chkManualEdit"))->isChecked());
    EXPECT_TRUE(reopened.findChild<QCheckBox*>(QStringLiteral("chkClearTags"))->isChecked());
}

TEST_F(TagPanelTest, PatternComboDescribesThePatternAndGuardsPlus)
{
    panel.show();
    panel.setPatterns({QStringLiteral("%ar - %ti"), QStringLiteral("%ar/%al/%tn - %ti")}, QStringLiteral("%ar - %ti"));
    auto* pattern = child<QComboBox>("cboTaggingPattern");
    auto* plus = child<QPushButton>("cmdTaggingPatternAdd");
    auto* description = child<QLabel>("lblTagPatternPrev");
    EXPECT_EQ(description->text(), QStringLiteral("Artist - Title"));
    EXPECT_EQ(description->toolTip(), QStringLiteral("Artist - Title"));
    EXPECT_FALSE(plus->isEnabled());

    pattern->setEditText(QStringLiteral("%AR - %TI"));  // an entry in other letter case
    EXPECT_FALSE(plus->isEnabled());
    pattern->setEditText(QStringLiteral("%ti"));
    EXPECT_TRUE(plus->isEnabled());
    EXPECT_EQ(description->text(), QStringLiteral("Title"));

    // Enabling the combo makes sure it accepts the pick whatever the pattern box holds.
    pattern->setEnabled(true);
    pattern->setCurrentIndex(1);
    // The emitted activated stands for a user pick, which the tag panel stores at once and which
    // turns "+" off.
    Q_EMIT pattern->activated(1);
    EXPECT_EQ(fx.stored(QStringLiteral("TAGGING"), QStringLiteral("selected_pattern")),
              QStringLiteral("%ar/%al/%tn - %ti"));
    EXPECT_FALSE(plus->isEnabled());

    QSignalSpy add(&panel, &TagPanel::addPatternRequested);
    pattern->setEditText(QStringLiteral("%g"));
    QTest::mouseClick(plus, Qt::LeftButton);
    ASSERT_EQ(add.count(), 1);
    EXPECT_EQ(add.at(0).at(0).toString(), QStringLiteral("%g"));
}

TEST_F(TagPanelTest, GoIsIgnoredWhileTheCellEditorIsOpen)
{
    panel.show();
    panel.RefreshSelection({addFile(QStringLiteral("A"))});
    bool editorOpen = true;
    // The query is asked on each click; while it reports an open editor, the click sends no
    // goRequested.
    panel.setCellEditorOpenQuery([&editorOpen] { return editorOpen; });
    QSignalSpy go(&panel, &TagPanel::goRequested);
    auto* button = child<QPushButton>("cmdSApply");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(go.count(), 0);
    editorOpen = false;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(go.count(), 1);
}

TEST(FitTextToWidth, CutsAtTheEndAndAddsTwoDots)
{
    const QFontMetrics metrics(QFont{});
    const QString text = QStringLiteral("Artist/Album/Track# - Title (a long description)");
    // A width equal to the text's own advance returns the text unchanged, with no dots.
    EXPECT_EQ(FitTextToWidth(text, metrics.horizontalAdvance(text), metrics), text);
    for (int width : {10, 60, 150}) {
        const QString fitted = FitTextToWidth(text, width, metrics);
        ASSERT_TRUE(fitted.endsWith(u".."));
        const QString kept = fitted.chopped(2);
        EXPECT_TRUE(text.startsWith(kept));
        const QString dots = QStringLiteral("..");
        // The result fits the width unless the width is narrower than the two dots alone, as 10
        // may be; the dots are kept even then.
        EXPECT_LE(metrics.horizontalAdvance(fitted), std::max(width, metrics.horizontalAdvance(dots)));
        // One more character would not have fitted.
        if (kept.size() < text.size()) {
            // The kept part is the longest prefix that fits along with the dots.
            EXPECT_GT(metrics.horizontalAdvance(text.left(kept.size() + 1) + dots), width);
        }
    }
}

} // namespace
