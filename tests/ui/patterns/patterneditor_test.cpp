/*
 * Tests PatternEditorDialog, the dialog that adds or edits one tagging or rename pattern. prepare
 * sets Add or OK mode and the starting text, while showAdd and showEdit run the dialog modally and
 * return the confirmed text or an empty string. Given a file key from the fixture, the dialog
 * updates its preview on each change of txtFS: a tagging pattern shows the tags it would give, and
 * a rename pattern shows the new path. The tests check that previewing leaves both the files on
 * disk and the collection's tag objects unchanged.
 */
#include "patterntestsupport.h"

#include "ui/patterns/frmpatternseditor.h"
#include "ui/patterns/patternwidgets.h"

#include "core/settings/settingkeys.h"
#include "core/tags/clsid3.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace PatternTests;

namespace {

// FixtureTags fields run artist, title, album, year, track, comment, genre. ValuesOf copies them
// in that order, which is also the order of the preview's seven rows.
const FixtureTags kSongTags{u"Artist"_qs, u"Old Title"_qs, u"Album"_qs, u"1999"_qs, u"1"_qs,
                            u"Note"_qs, u"Rock"_qs};

ManualValues ValuesOf(const FixtureTags& t)
{
    return {t.artist, t.title, t.album, t.year, t.track, t.comment, t.genre};
}

// A label counts as highlighted when the colour of its foreground role equals
// PatternHighlightColour.
bool IsBlue(const QLabel* label)
{
    return label->palette().color(label->foregroundRole()) == PatternHighlightColour();
}

} // namespace

TEST(PatternEditor, ConfirmButtonEnabledOnlyWithText)
{
    PatternFixture f;
    for (const PatternKind kind : {PatternKind::Tagging, PatternKind::Rename}) {
        PatternEditorDialog editor(kind, f.context());
        // Add mode with no key and no text: OK stays disabled until txtFS holds a character, and
        // without a file there is no preview group.
        editor.prepare(false, QString(), QString());
        EXPECT_EQ(editor.cmdOK->text(), u"Add");
        EXPECT_FALSE(editor.cmdOK->isEnabled());
        QTest::keyClick(editor.txtFS, Qt::Key_X);
        EXPECT_TRUE(editor.cmdOK->isEnabled());
        QTest::keyClick(editor.txtFS, Qt::Key_Backspace);
        EXPECT_FALSE(editor.cmdOK->isEnabled());
        EXPECT_TRUE(editor.fraPreview->isHidden()) << "no preview file, no preview group";
    }
}

TEST(PatternEditor, EditModeSelectsTheWholePattern)
{
    PatternFixture f;
    PatternEditorDialog editor(PatternKind::Tagging, f.context());
    // Edit mode starts with the whole text selected, so typing replaces it, as
    // ConfirmReturnsTheTypedText relies on.
    editor.prepare(true, QString(), u"%ar - %ti"_qs);
    EXPECT_EQ(editor.cmdOK->text(), u"OK");
    EXPECT_EQ(editor.txtFS->selectedText(), u"%ar - %ti");
    EXPECT_TRUE(editor.cmdOK->isEnabled());
}

TEST(PatternEditor, IgnoreTokenOnlyInTheTaggingLegend)
{
    PatternFixture f;
    const struct {
        PatternKind kind;
        bool ignoreShown;
    } cases[] = {{PatternKind::Tagging, true}, {PatternKind::Rename, false}};
    for (const auto& c : cases) {
        PatternEditorDialog editor(c.kind, f.context());
        QStringList shown;
        // Only tokens visible to the dialog are counted, since lblHelpS also holds hidden labels.
        // The tagging legend shows nine tokens and the rename legend eight; the difference is %ig.
        for (QLabel* token : editor.lblHelpS) {
            if (token->isVisibleTo(&editor))
                shown.append(token->text());
        }
        EXPECT_EQ(shown.contains(u"%ig"_qs), c.ignoreShown);
        EXPECT_EQ(shown.size(), c.ignoreShown ? 9 : 8);
        EXPECT_TRUE(shown.contains(u"/"_qs));
    }
}

TEST(PatternEditor, ChangedFieldsAreDrawnInBlue)
{
    // The pattern sets the title only; what the manual values give alone is
    // drawn in the normal colour.
    const struct {
        const char* name;
        std::function<ManualValues()> manual;
        QList<int> blueRows;
        QString comment;
    } cases[] = {
        {"panel values equal the tags", [] { return ValuesOf(kSongTags); }, {1}, u"Note"_qs},
        {"all < default >", [] { return DefaultManualValues(); }, {1}, u"Note"_qs},
        {"comment < clear > counts as empty",
         [] {
             ManualValues m = ValuesOf(kSongTags);
             // kManualClear in the comment row empties the previewed comment, yet that row is not
             // drawn as a change.
             m[5] = kManualClear;
             return m;
         },
         {1}, QString()},
        {"a typed artist differs from the pattern's result",
         [] {
             ManualValues m = DefaultManualValues();
             m[0] = u"Typed"_qs;
             return m;
         },
         {1}, u"Note"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PatternFixture f;
        f.set(Settings::Tagging::GetTagsFromPath, u"1"_qs);
        const QString key = f.addFile(u"Artist/New Title.mp3"_qs, kSongTags);
        f.manual = c.manual;
        PatternEditorDialog editor(PatternKind::Tagging, f.context());
        editor.prepare(false, key, QString());
        editor.txtFS->setText(u"%ti"_qs);
        // The file name gives New Title for row 1, while the tag holds Old Title. Row 5 shows
        // whatever comment the manual values leave, which is Note unless cleared.
        EXPECT_EQ(editor.lblTagsValues[1]->text(), u"New Title");
        EXPECT_EQ(editor.lblTagsValues[5]->text(), c.comment);
        // For each of the seven rows, both the value label and its caption label are checked.
        for (int row = 0; row < 7; ++row) {
            EXPECT_EQ(IsBlue(editor.lblTagsValues[row]), c.blueRows.contains(row)) << "row " << row;
            EXPECT_EQ(IsBlue(editor.lblTags[row]), c.blueRows.contains(row)) << "row " << row;
        }
    }
}

TEST(PatternEditor, TypingPreviewsFromTheTagsOnDiskEachTime)
{
    PatternFixture f;
    f.set(Settings::Tagging::GetTagsFromPath, u"1"_qs);
    // The file has no tags, so %ar/%ti takes artist and title from the path Band/Song.mp3 alone.
    const QString key = f.addFile(u"Band/Song.mp3"_qs, {});  // no tag at all
    PatternEditorDialog editor(PatternKind::Tagging, f.context());
    editor.prepare(false, key, u"%ar/%ti"_qs);
    EXPECT_EQ(editor.lblTagsValues[0]->text(), u"Band");
    EXPECT_EQ(editor.lblTagsValues[1]->text(), u"Song");
    // The preview must not write into the collection's tag objects; tagObjectsMatchDisk checks
    // that they still match the file on disk.
    EXPECT_TRUE(f.tagObjectsMatchDisk()) << "the list's tag object changed while previewing";
    editor.txtFS->setText(u"%ti"_qs);
    // After switching to %ti, the artist row reads empty and is not highlighted.
    EXPECT_EQ(editor.lblTagsValues[0]->text(), QString()) << "the artist of the last keystroke stays";
    EXPECT_FALSE(IsBlue(editor.lblTagsValues[0]));
}

TEST(PatternEditor, CancelAfterAPreviewLeavesFileAndTagObjectAsOnDisk)
{
    PatternFixture f;
    f.set(Settings::Tagging::GetTagsFromPath, u"1"_qs);
    const QString tagged = f.addFile(u"A/x/Some Title.mp3"_qs, kSongTags);
    const QString bare = f.addFile(u"B/y/Other.mp3"_qs, {});
    const QByteArray before = f.hashFiles();
    // Runs once with a tagged file and once with an untagged one. Each time a three-level pattern
    // is typed and Escape cancels the dialog.
    for (const QString& key : {tagged, bare}) {
        PatternEditorDialog editor(PatternKind::Tagging, f.context());
        WhenModal<PatternEditorDialog>([](PatternEditorDialog* dialog) {
            QTest::keyClicks(dialog->txtFS, u"%ar/%al/%ti"_qs);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(editor.showAdd(nullptr, key, QString()), QString());
        // The collection keeps the title from disk: Old Title for the tagged file, empty for the
        // bare one.
        EXPECT_EQ(f.collection.item(key)->Title, key == tagged ? u"Old Title"_qs : QString());
    }
    // The file hashes taken before the loop must be unchanged, so cancelling after a preview
    // writes nothing.
    EXPECT_EQ(f.hashFiles(), before);
    EXPECT_TRUE(f.tagObjectsMatchDisk());
}

TEST(PatternEditor, ConfirmReturnsTheTypedText)
{
    PatternFixture f;
    PatternEditorDialog editor(PatternKind::Tagging, f.context());
    WhenModal<PatternEditorDialog>([](PatternEditorDialog* dialog) {
        QTest::keyClicks(dialog->txtFS, u"%tn. %ti"_qs);  // replaces the selected text
        QTest::keyClick(dialog->txtFS, Qt::Key_Return);
    });
    EXPECT_EQ(editor.showEdit(nullptr, QString(), u"old"_qs), u"%tn. %ti");
}

TEST(PatternEditor, RenamePreviewShowsTheNewPathAndMovesNothing)
{
    PatternFixture f;
    const QString key = f.addFile(u"in/track.mp3"_qs, kSongTags);
    const QString path = f.collection.item(key)->Filename();
    const QByteArray before = f.hashFiles();
    PatternEditorDialog editor(PatternKind::Rename, f.context());
    // The rename preview puts the current path in txtFile and the target in txtNewFile, in the
    // same in/ folder. With %ar - %ti the target is Artist - Old Title.mp3, and after switching to
    // %al it is Album.mp3.
    editor.prepare(false, key, u"%ar - %ti"_qs);
    EXPECT_EQ(editor.txtFile->text(), path);
    EXPECT_EQ(editor.lblTagsValues[0]->text(), u"Artist");
    EXPECT_TRUE(editor.txtNewFile->text().endsWith(u"/in/Artist - Old Title.mp3"))
        << editor.txtNewFile->text().toStdString();
    editor.txtFS->setText(u"%al"_qs);
    EXPECT_TRUE(editor.txtNewFile->text().endsWith(u"/in/Album.mp3"));
    EXPECT_EQ(editor.lblTagsValues[1]->text(), u"Old Title") << "the rename editor shows current tags";
    EXPECT_EQ(f.hashFiles(), before);
    EXPECT_EQ(f.collection.item(key)->Filename(), path);
    SaveScreen(editor, u"frmPatternsRenameAdd"_qs);
}

TEST(PatternEditor, Screens)
{
    PatternFixture f;
    f.set(Settings::Tagging::GetTagsFromPath, u"1"_qs);
    const QString key = f.addFile(u"Artist/Album/01 - New Title.mp3"_qs, kSongTags);
    PatternEditorDialog editor(PatternKind::Tagging, f.context());
    // The screenshot is taken with a four-token pattern previewed against a file; the second
    // dialog has no file and no text.
    editor.prepare(false, key, u"%ar/%al/%tn - %ti"_qs);
    editor.show();
    SaveScreen(editor, u"frmPatternsTaggingAdd"_qs);
    PatternEditorDialog bare(PatternKind::Tagging, f.context());
    bare.prepare(false, QString(), QString());
    bare.show();
    SaveScreen(bare, u"frmPatternsTaggingAdd-nopreview"_qs);
}
