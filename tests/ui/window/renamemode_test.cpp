// Rename mode through the real main window: the preview shows the current
// file's new path and "Go" moves the files.
#include "ui/panels/renamepanel.h"
#include "ui/window/windowfixture.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace window_test;

using RenameModeTest = WindowTest;

namespace {

// Each test starts with the music folder loaded, switches to rename mode through its menu action,
// types a pattern by selecting and replacing the combo's text, and selects every row. The first
// test checks the preview before and after a pattern and selection exist. The second presses Go,
// then checks the files on disk, the tag objects in the collection and the refreshed preview.
void typePattern(QComboBox* combo, const QString& pattern)
{
    // Selects the old text so the key clicks replace it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), pattern);
}

} // namespace

TEST_F(RenameModeTest, PreviewShowsTheNewPathOfTheFirstSelectedFile)
{
    frmMain& w = startWithMusic();
    find<QAction>("mnuRenameMode")->trigger();
    // The rest of the test relies on the trigger having switched the window's mode, so it stops
    // here if not.
    ASSERT_EQ(w.mode(), 1);
    auto* preview = find<QPlainTextEdit>("txtPreview");
    // With no pattern and nothing selected, the preview shows the fixed no-preview text.
    EXPECT_EQ(preview->toPlainText(), NoPreviewText());

    typePattern(find<QComboBox>("cboRenamePattern"), u"%ar - %ti"_s);
    selectAll();
    EXPECT_TRUE(find<QPushButton>("cmdRApply")->isEnabled());
    // The first file is "01 One.mp3", with artist Old Artist and title One, so "%ar - %ti" gives
    // "Old Artist - One.mp3" in the same folder.
    EXPECT_EQ(preview->toPlainText(), QDir(musicFolder()).filePath(u"Old Artist - One.mp3"_s));
}

TEST_F(RenameModeTest, GoRenamesEveryFileAndTheRowsFollow)
{
    frmMain& w = startWithMusic();
    find<QAction>("mnuRenameMode")->trigger();
    typePattern(find<QComboBox>("cboRenamePattern"), u"%ti by %ar"_s);
    selectAll();

    QTest::mouseClick(find<QPushButton>("cmdRApply"), Qt::LeftButton);

    const QDir music(musicFolder());
    for (const QString& title : {u"One"_s, u"Two"_s, u"Three"_s})
        EXPECT_TRUE(QFileInfo::exists(music.filePath(title + u" by Old Artist.mp3"_s))) << title.toStdString();
    // The old name is gone, so the files were moved, not copied.
    EXPECT_FALSE(QFileInfo::exists(music.filePath(u"01 One.mp3"_s)));
    // The tag objects follow their files.
    QStringList names;
    // Names come from the collection's items in display order, so the check covers both the row
    // order and each item's updated Filename.
    for (const QString& key : w.fileList().keysInDisplayOrder())
        names.append(QFileInfo(w.collection().item(key)->Filename()).fileName());
    EXPECT_EQ(names, QStringList({u"One by Old Artist.mp3"_s, u"Two by Old Artist.mp3"_s,
                                  u"Three by Old Artist.mp3"_s}));
    // After the run, the preview is recomputed from the first file's new name.
    EXPECT_EQ(find<QPlainTextEdit>("txtPreview")->toPlainText(), music.filePath(u"One by Old Artist.mp3"_s));
}
