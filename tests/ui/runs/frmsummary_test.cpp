#include "ui/runs/frmsummary.h"

#include "ui/runs/runsfixture.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace panels_test;

namespace {

struct SummaryTest : ::testing::Test {
    ProgramFixture fx;
    QString record;
    const QString logName = QStringLiteral("summary_tagging_31_01_24_at_13_45_10");

    SummaryTest()
    {
        QLocale::setDefault(QLocale::c());
        record = fx.programFolder() + QStringLiteral("tempsummary.bak");
        writeRecord({QStringLiteral("/music/a - b.mp3 - [OK] File tagged successfully."),
                     QStringLiteral("/music/c.mp3 - [ERROR] DLLError (No such file or directory)"),
                     QStringLiteral("/music/d.mp3 - [OK] File tagged successfully."),
                     QStringLiteral("Time elapsed: 2:05.500")});
    }
    ~SummaryTest() override { QLocale::setDefault(QLocale::system()); }

    void writeRecord(const QStringList& lines)
    {
        EXPECT_TRUE(Mp3Builder::WriteFile(record, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()));
    }
    template <typename T> static T* child(QWidget& w, const char* name) { return w.findChild<T*>(QString::fromLatin1(name)); }
};

TEST_F(SummaryTest, ReportsCountsTimeAndEveryFile)
{
    frmSummary summary(fx.ini, fx.collection, fx.prompter);
    summary.prepare(RunKind::Tag, record, logName, nullptr);
    EXPECT_EQ(summary.windowTitle(), QStringLiteral("Tagging Summary"));
    EXPECT_EQ(child<QLabel>(summary, "lblReport")->text(),
              QStringLiteral("2 files successfully tagged in 2 minutes and 5.5 seconds.\r\n1 files couldn't be tagged."));

    auto* list = child<QTreeWidget>(summary, "lvwSummary");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // The file column stands first, the icon and message second.
    EXPECT_EQ(list->header()->visualIndex(1), 0);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("../a - b.mp3"));
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral(" File tagged successfully."));
    EXPECT_EQ(list->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("KEY_YES"));
    EXPECT_EQ(list->topLevelItem(1)->data(0, Qt::UserRole).toString(), QStringLiteral("KEY_NO"));
    EXPECT_FALSE(list->topLevelItem(1)->icon(0).isNull());

    frmSummary rename(fx.ini, fx.collection, fx.prompter);
    writeRecord({QStringLiteral("/m/x.mp3 - [OK] File moved/renamed successfully."), QStringLiteral("Time elapsed: 0:01.250")});
    rename.prepare(RunKind::Rename, record, logName, nullptr);
    EXPECT_EQ(rename.windowTitle(), QStringLiteral("Rename Summary"));
    EXPECT_EQ(child<QLabel>(rename, "lblReport")->text(), QStringLiteral("1 files successfully renamed in 1.25 seconds."));

    frmSummary undo(fx.ini, fx.collection, fx.prompter);
    writeRecord({QStringLiteral("/m/x.mp3 - [OK] Tags restored successfully."), QStringLiteral("Time elapsed: 0:01.250")});
    undo.prepare(RunKind::Undo, record, logName, nullptr);
    EXPECT_EQ(undo.windowTitle(), QStringLiteral("Undo Summary"));
    EXPECT_EQ(child<QLabel>(undo, "lblReport")->text(), QStringLiteral("1 files successfully restored in 1.25 seconds."));
}

TEST_F(SummaryTest, UndoButtonOnlyWhenOfferedAndItClosesTheDialog)
{
    for (const bool offered : {false, true}) {
        frmSummary summary(fx.ini, fx.collection, fx.prompter);
        summary.offerUndo(offered);
        summary.prepare(RunKind::Tag, record, logName, nullptr);
        summary.show();
        auto* undo = child<QPushButton>(summary, "cmdUndo");
        EXPECT_EQ(undo->isVisible(), offered);
        EXPECT_FALSE(summary.undoChosen());
        if (offered) {
            undo->click();
            EXPECT_TRUE(summary.undoChosen());
            EXPECT_FALSE(summary.isVisible());
        }
    }
}

TEST_F(SummaryTest, DetailsToggleIsStored)
{
    frmSummary summary(fx.ini, fx.collection, fx.prompter);
    summary.prepare(RunKind::Tag, record, logName, nullptr);
    summary.show();
    auto* details = child<QPushButton>(summary, "cmdDetails");
    auto* list = child<QTreeWidget>(summary, "lvwSummary");
    EXPECT_EQ(details->text(), QStringLiteral("Details »"));
    EXPECT_FALSE(list->isVisible());
    const int shortHeight = summary.height();

    QTest::mouseClick(details, Qt::LeftButton);
    EXPECT_EQ(details->text(), QStringLiteral("Details «"));
    EXPECT_TRUE(list->isVisible());
    EXPECT_GE(summary.height(), shortHeight + list->height());
    EXPECT_EQ(fx.stored(QStringLiteral("SYSTEM"), QStringLiteral("summary_details")), QStringLiteral("1"));

    frmSummary again(fx.ini, fx.collection, fx.prompter);
    again.prepare(RunKind::Tag, record, logName, nullptr);
    EXPECT_EQ(child<QPushButton>(again, "cmdDetails")->text(), QStringLiteral("Details «"));

    QTest::mouseClick(details, Qt::LeftButton);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(summary.height(), shortHeight);
    EXPECT_EQ(fx.stored(QStringLiteral("SYSTEM"), QStringLiteral("summary_details")), QStringLiteral("2"));
}

TEST_F(SummaryTest, SaveLogCopiesTheRecordAddingLog)
{
    frmSummary summary(fx.ini, fx.collection, fx.prompter);
    summary.prepare(RunKind::Tag, record, logName, nullptr);
    const QString folder = fx.musicDir.path() + u'/';
    fx.prompter.saveAnswers = {folder + QStringLiteral("run1"), folder + QStringLiteral("run2.LOG"), QString()};
    auto* save = child<QPushButton>(summary, "cmdSettings");
    EXPECT_EQ(save->text(), QStringLiteral("&Save Log"));
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(save, Qt::LeftButton);

    EXPECT_EQ(Mp3Builder::ReadFile(folder + QStringLiteral("run1.log")), Mp3Builder::ReadFile(record));
    EXPECT_EQ(Mp3Builder::ReadFile(folder + QStringLiteral("run2.LOG")), Mp3Builder::ReadFile(record));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("run2.LOG.log")));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(fx.prompter.saveStarts, QStringList(3, logName));
}

TEST_F(SummaryTest, SaveLogNeverWritesOverAFileOfTheListOrAnMp3File)
{
    // The chooser adds ".log", so these are the names that reach such a file.
    const QString listed = fx.music(QStringLiteral("a.mp3"));
    ASSERT_TRUE(Mp3Builder::WriteFile(listed, Mp3Builder::Id3v2Tag({Mp3Builder::TextFrame("TIT2", u"a")})
                                                  + Mp3Builder::SilentMpegFrames(2)));
    fx.collection.Add(listed);
    const QString link = fx.music(QStringLiteral("link.log"));
    ASSERT_EQ(::symlink("a.mp3", QFile::encodeName(link).constData()), 0);
    const QString tagged = fx.music(QStringLiteral("tagged.log"));
    ASSERT_TRUE(Mp3Builder::WriteFile(tagged, QByteArray(200, 'x') + Mp3Builder::Id3v1Tag({.title = "T"})));
    struct Case {
        QString target;
        QString refusal;  // follows the target's path
    };
    const Case cases[] = {
        {link, QStringLiteral(" is one of the files this run reads; it is not replaced")},
        {tagged, QStringLiteral(" holds MP3 audio or tags (or cannot be read to tell); it is not replaced")},
    };
    frmSummary summary(fx.ini, fx.collection, fx.prompter);
    summary.prepare(RunKind::Tag, record, logName, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        const QByteArray before = Mp3Builder::ReadFile(c.target);
        fx.prompter.informed.clear();
        fx.prompter.saveAnswers = {c.target};
        QTest::mouseClick(child<QPushButton>(summary, "cmdSettings"), Qt::LeftButton);
        ASSERT_EQ(fx.prompter.informed.size(), 1);
        EXPECT_EQ(fx.prompter.informed[0].title, QStringLiteral("Save Log"));
        EXPECT_EQ(fx.prompter.informed[0].text, QStringLiteral("The log was not saved: ") + c.target + c.refusal);
        EXPECT_EQ(Mp3Builder::ReadFile(c.target), before);
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(SummaryTest, ClosingDeletesTheRecord)
{
    frmSummary summary(fx.ini, fx.collection, fx.prompter);
    WhenDialogShows<frmSummary>([](frmSummary* shown) { QTest::keyClick(shown, Qt::Key_Escape); });
    summary.showTagging(record, logName, nullptr);
    EXPECT_FALSE(QFile::exists(record));
}

TEST_F(SummaryTest, SaveLogThroughTheRealSaveDialog)
{
    DialogPrompter real;
    frmSummary withRealDialog(fx.ini, fx.collection, real);
    withRealDialog.prepare(RunKind::Tag, record, logName, nullptr);
    const QString chosen = fx.musicDir.filePath(QStringLiteral("picked"));
    WhenDialogShows<QDialog>([&chosen](QDialog* dialog) {
        auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameBox, nullptr);
        nameBox->setText(chosen);
        QTest::keyClick(nameBox, Qt::Key_Return);
    });
    QTest::mouseClick(child<QPushButton>(withRealDialog, "cmdSettings"), Qt::LeftButton);
    EXPECT_EQ(Mp3Builder::ReadFile(chosen + QStringLiteral(".log")), Mp3Builder::ReadFile(record));
}

} // namespace
