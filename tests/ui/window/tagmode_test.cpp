// Tag mode through the real main window: the panel follows the list's
// selection and its "Go" tags the files on disk.
#include "ui/panels/tagpanel.h"
#include "ui/window/windowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace window_test;

using TagModeTest = WindowTest;

// Each test starts the window with the three-file music folder and drives the tag panel by
// selecting rows, typing into its combos and clicking Go. As the expected values show, cboTags_0
// holds the artist and cboTags_1 the title. Settings written before start() turn on the summary or
// the confirmation question. Scripted prompter answers stand in for the yes/no box, and results
// are read back from the files on disk with onDisk.
TEST_F(TagModeTest, LoadedFolderFillsTheComboboxesOnSelectAll)
{
    frmMain& w = startWithMusic();
    ASSERT_EQ(w.fileList().count(), 3);
    auto* go = find<QPushButton>("cmdSApply");
    auto* artist = find<QComboBox>("cboTags_0");
    auto* title = find<QComboBox>("cboTags_1");
    // Before any selection, Go is disabled and the artist combo has no items.
    EXPECT_FALSE(go->isEnabled());
    EXPECT_EQ(artist->count(), 0);

    selectAll();
    EXPECT_TRUE(go->isEnabled());
    // All three files share one artist, so it becomes the current text; the titles differ, so each
    // must appear among the title combo's items.
    EXPECT_EQ(artist->currentText(), u"Old Artist"_s);
    for (const QString& name : {u"One"_s, u"Two"_s, u"Three"_s})
        EXPECT_GE(title->findText(name), 0) << name.toStdString();
}

TEST_F(TagModeTest, GoWritesTheTypedArtistAndShowsTheSummary)
{
    writeSettings({u"[DIALOGS]"_s, u"tagging_summary=1"_s});
    frmMain& w = startWithMusic();
    selectAll();
    auto* artist = find<QComboBox>("cboTags_0");
    artist->lineEdit()->selectAll();
    QTest::keyClicks(artist->lineEdit(), u"New Artist"_s);
    // The assert confirms that the typed artist reached the panel's tag array at index 0 before Go
    // is pressed.
    ASSERT_EQ(w.tagPanel().FillDefaultTagsArray()[0], u"New Artist"_s);

    QString report;
    ModalWatcher summary("frmSummary", [&](QDialog& dialog) {
        // Guards against a missing label; the report then stays empty and the check below fails.
        if (auto* label = dialog.findChild<QLabel*>(u"lblReport"_s))
            report = label->text();
    });
    QTest::mouseClick(find<QPushButton>("cmdSApply"), Qt::LeftButton);

    EXPECT_EQ(summary.handled, 1);
    EXPECT_FALSE(report.isEmpty());
    const QStringList names = {u"01 One.mp3"_s, u"02 Two.mp3"_s, u"03 Three.mp3"_s};
    const QStringList titles = {u"One"_s, u"Two"_s, u"Three"_s};
    // The artist changes on every file while each title keeps its old value, so only the edited
    // field is written.
    for (int i = 0; i < 3; ++i) {
        const clsID3 tags = onDisk(pathOf(u"music/"_s + names[i]));
        EXPECT_EQ(tags.Artist, u"New Artist"_s) << names[i].toStdString();
        EXPECT_EQ(tags.Title, titles[i]) << names[i].toStdString();
    }
    // The panel was refreshed from the tagged files.
    EXPECT_EQ(artist->currentText(), u"New Artist"_s);
}

TEST_F(TagModeTest, NoSummaryWhenItIsSwitchedOff)
{
    frmMain& w = startWithMusic();
    selectAll();
    // A watcher with no callback, used only to see whether a summary appears.
    ModalWatcher summary("frmSummary");
    QTest::mouseClick(find<QPushButton>("cmdSApply"), Qt::LeftButton);
    EXPECT_EQ(summary.handled, 0);
    // Checks seen as well as handled, with no tagging_summary setting written.
    EXPECT_FALSE(summary.seen.contains(u"frmSummary"_s));
    EXPECT_EQ(w.fileList().count(), 3);
}

TEST_F(TagModeTest, DeclinedConfirmationLeavesTheFiles)
{
    writeSettings({u"[DIALOGS]"_s, u"tagging_process=1"_s});
    startWithMusic();
    selectAll();
    auto* artist = find<QComboBox>("cboTags_0");
    artist->setEditText(u"Nobody"_s);
    // Answers the single confirmation question No.
    m_prompter.yesNoAnswers = {false};
    QTest::mouseClick(find<QPushButton>("cmdSApply"), Qt::LeftButton);
    // Exactly one question is asked, with this text.
    EXPECT_EQ(m_prompter.questionTexts(), QStringList({u"Do you want to tag selected files?"_s}));
    // The file keeps its old artist, so a No writes nothing.
    EXPECT_EQ(onDisk(pathOf(u"music/01 One.mp3"_s)).Artist, u"Old Artist"_s);
}
