/*
 * Tests RenamePanel's preview, its move-folder and delete-folder boxes and its pattern line
 * against one tagged file. The fixture writes "old name.mp3", tagged Artist and Song, adds it to
 * the collection, and gives the panel lambdas that read the fields selected and current each time
 * they are called. A test sets those fields, then calls UpdateRenamePreview or edits the pattern
 * and reads the caption, the preview text and the stored settings. The only pattern, "%ar - %ti",
 * makes the file's preview "Artist - Song.mp3" in its own folder.
 */
#include "ui/panels/renamepanel.h"

#include "core/settings/readsetting.h"
#include "ui/runs/runsfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace panels_test;

namespace {

struct RenamePanelTest : ::testing::Test {
    ProgramFixture fx;
    // fx is declared before panel, so the fixture is fully built before the panel's constructor
    // uses its members.
    RenamePanel panel{fx.ini, fx.collection, fx.prompter, fx.programFolder()};
    QStringList selected;
    QString current;
    QString key;

    RenamePanelTest()
    {
        const QString path = fx.music(QStringLiteral("old name.mp3"));
        EXPECT_TRUE(WriteTaggedMp3(path, QStringLiteral("Artist"), QStringLiteral("Song")));
        fx.collection.Add(path);
        // Read right after Add, lastIssuedKey is the key of the file just added.
        key = fx.collection.lastIssuedKey();
        panel.setSelectionSource([this] { return selected; }, [this] { return current; });
        panel.setPatterns({QStringLiteral("%ar - %ti")}, QStringLiteral("%ar - %ti"));
        panel.resize(320, 430);
        panel.show();
    }
    template <typename T> T* child(const char* name) { return panel.findChild<T*>(QString::fromLatin1(name)); }
    QString previewText() { return child<QPlainTextEdit>("txtPreview")->toPlainText(); }
    // Clicks 8 pixels from the left edge at half height, a point inside the check box itself.
    void click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
};

TEST_F(RenamePanelTest, NoSelectionShowsThePromptAndDisablesGo)
{
    panel.UpdateRenamePreview();
    EXPECT_FALSE(child<QPushButton>("cmdRApply")->isEnabled());
    EXPECT_EQ(child<QLabel>("lblPreview")->text(), QStringLiteral("Preview: none"));
    EXPECT_EQ(previewText(), QStringLiteral("<select a file for preview>"));

    // Typing a pattern with nothing selected and no current row changes nothing.
    child<QComboBox>("cboRenamePattern")->setEditText(QStringLiteral("%ti"));
    EXPECT_EQ(previewText(), QStringLiteral("<select a file for preview>"));
    EXPECT_EQ(child<QLabel>("lblRenamePatternPrev")->text(), QStringLiteral("Title"));
}

TEST_F(RenamePanelTest, PreviewsTheNewPathOfTheSelectedFile)
{
    selected = {key};
    panel.UpdateRenamePreview();
    EXPECT_TRUE(child<QPushButton>("cmdRApply")->isEnabled());
    EXPECT_EQ(child<QLabel>("lblPreview")->text(), QStringLiteral("Preview: old name.mp3"));
    EXPECT_EQ(previewText(), fx.music(QStringLiteral("Artist - Song.mp3")));
    // The preview renames nothing: the old file still exists.
    EXPECT_TRUE(QFile::exists(fx.music(QStringLiteral("old name.mp3"))));

    child<QComboBox>("cboRenamePattern")->setEditText(QStringLiteral("%ti"));
    EXPECT_EQ(previewText(), fx.music(QStringLiteral("Song.mp3")));
}

TEST_F(RenamePanelTest, MoveFolderChoiceIsStoredAndChangesThePreview)
{
    selected = {key};
    auto* move = child<QCheckBox>("chkMoveFolder");
    EXPECT_FALSE(move->isChecked());
    EXPECT_FALSE(child<QLineEdit>("txtMoveFolder")->isEnabled());

    click(move);
    EXPECT_EQ(fx.stored(QStringLiteral("RENAME"), QStringLiteral("move_folders")), QStringLiteral("1"));
    EXPECT_TRUE(child<QLineEdit>("txtMoveFolder")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("cmdRBrowse")->isEnabled());

    const QString target = fx.programDir.filePath(QStringLiteral("target"));
    // The prompter answers the first browse with an empty string, which the panel treats as a
    // cancel, and the second browse with target.
    fx.prompter.folderAnswers = {QString(), target};
    QTest::mouseClick(child<QPushButton>("cmdRBrowse"), Qt::LeftButton);  // cancelled
    // After the cancel, move_folder still reads "<missing>", so an empty answer writes no folder.
    EXPECT_EQ(fx.stored(QStringLiteral("RENAME"), QStringLiteral("move_folder")), QStringLiteral("<missing>"));
    QTest::mouseClick(child<QPushButton>("cmdRBrowse"), Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>("txtMoveFolder")->text(), target);
    EXPECT_EQ(fx.stored(QStringLiteral("RENAME"), QStringLiteral("move_folder")), target);
    EXPECT_EQ(previewText(), target + QStringLiteral("/Artist - Song.mp3"));
    // With no folder set yet, the first browse starts in the home folder, with a trailing slash.
    EXPECT_EQ(fx.prompter.folderStarts.value(0), QDir::homePath() + u'/');

    click(move);
    EXPECT_EQ(fx.stored(QStringLiteral("RENAME"), QStringLiteral("move_folders")), QStringLiteral("0"));
    EXPECT_FALSE(child<QLineEdit>("txtMoveFolder")->isEnabled());
    // Unchecking the box brings the preview back to the file's own folder.
    EXPECT_EQ(previewText(), fx.music(QStringLiteral("Artist - Song.mp3")));
}

TEST_F(RenamePanelTest, DeleteEmptyFoldersStartsCheckedAndIsStored)
{
    auto* box = child<QCheckBox>("chkDeleteFolders");
    EXPECT_TRUE(box->isChecked());
    click(box);
    EXPECT_EQ(fx.stored(QStringLiteral("RENAME"), QStringLiteral("delete_empty_folders")), QStringLiteral("0"));
}

TEST_F(RenamePanelTest, LongFileNameIsCutInTheCaption)
{
    // A 120-character name is too wide for the caption of a 320-pixel panel, so the caption is cut
    // and ends with two dots.
    const QString path = fx.music(QString(120, u'x') + QStringLiteral(".mp3"));
    ASSERT_TRUE(WriteTaggedMp3(path, QStringLiteral("A"), QStringLiteral("B")));
    fx.collection.Add(path);
    selected = {fx.collection.lastIssuedKey()};
    panel.UpdateRenamePreview();
    const QString caption = child<QLabel>("lblPreview")->text();
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Preview: xxx")));
    EXPECT_TRUE(caption.endsWith(QStringLiteral("..")));
}

TEST_F(RenamePanelTest, CurrentRowIsPreviewedBeforeTheFirstSelected)
{
    const QString other = fx.music(QStringLiteral("other.mp3"));
    ASSERT_TRUE(WriteTaggedMp3(other, QStringLiteral("Other"), QStringLiteral("Tune")));
    fx.collection.Add(other);
    selected = {key, fx.collection.lastIssuedKey()};
    current = fx.collection.lastIssuedKey();
    // The current key comes before the order of the selection; once it is cleared, the preview
    // falls back to the first selected key.
    panel.UpdateRenamePreview();
    EXPECT_EQ(previewText(), fx.music(QStringLiteral("Other - Tune.mp3")));
    current.clear();
    panel.UpdateRenamePreview();
    EXPECT_EQ(previewText(), fx.music(QStringLiteral("Artist - Song.mp3")));
}

} // namespace
