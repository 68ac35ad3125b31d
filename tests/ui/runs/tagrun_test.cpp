/*
 * Drives TagRunController over three small MP3 files and checks what lands on disk, in the result
 * record and in a RecordingView. The fixture builds a TagPanel whose FillDefaultTagsArray gives
 * the controller its values, wraps the view in a ProgressViewPresenter, and swaps the row
 * refresher and the summary shower for counters. Each test edits the panel's artist box, sets
 * dialog settings and calls Go with keys and a path pattern. It then reads the tags back with
 * clsID3 and the record with LinesOf. Pause and abort come from the view's callbacks and
 * zero-delay timers, which only fire while the run lets the event loop turn.
 */
#include "ui/panels/tagpanel.h"
#include "ui/runs/busydialogpresenter.h"
#include "ui/runs/frmsummary.h"
#include "ui/runs/runcontroller.h"

#include "core/settings/readsetting.h"
#include "ui/runs/runsfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace panels_test;

namespace {

struct TagRunTest : ::testing::Test {
    ProgramFixture fx;
    TagPanel panel{fx.ini, fx.collection, fx.prompter};
    RecordingView view;
    ProgressViewPresenter presenter{view, 0};
    // Members are built in declaration order, so fx exists before the panel, presenter and
    // controller take references to its ini, collection and prompter. The lambda calls the panel
    // only when the controller asks for values, so edits made to the panel before Go count.
    TagRunController controller{RunEnvironment{fx.ini, fx.collection, fx.prompter, presenter, fx.programFolder(), nullptr},
                                [this] { return panel.FillDefaultTagsArray(); }};
    QStringList keys;
    QStringList paths;
    QStringList refreshed;
    int summaries = 0;

    TagRunTest()
    {
        // The names carry a track number and a title, which GetTagsFromPath reads back under the
        // pattern "%tn - %ti".
        for (const char* name : {"01 - One.mp3", "02 - Two.mp3", "03 - Three.mp3"}) {
            const QString path = fx.music(QString::fromLatin1(name));
            EXPECT_TRUE(WriteTaggedMp3(path, QStringLiteral("Old Artist"), QStringLiteral("Old Title")));
            fx.collection.Add(path);
            keys.append(fx.collection.lastIssuedKey());
            paths.append(path);
        }
        // Refreshed rows and summaries are only recorded, so no list view is touched and no dialog
        // opens.
        controller.setRowRefresher([this](const QString& key) { refreshed.append(key); });
        controller.setSummaryShower([this](RunKind, const QString&, const QString&) { ++summaries; });
        panel.RefreshSelection(keys);
    }

    void set(const SettingKey& key, const char* value) { WriteSetting(fx.ini, key, QString::fromLatin1(value)); }
    QString recordPath() const { return fx.programFolder() + QStringLiteral("tempsummary.bak"); }
    // A fresh clsID3 is loaded from the file on disk, so the checks see what the run wrote and not
    // the collection's copy.
    static clsID3 readBack(const QString& path)
    {
        clsID3 tag;
        tag.setFilename(path);
        return tag;
    }
    // cboTags_0 is the box whose text ends up as the Artist tag, as the read-back checks show.
    void typeArtist(const QString& text) { panel.findChild<QComboBox*>(QStringLiteral("cboTags_0"))->setEditText(text); }
};

TEST_F(TagRunTest, TagsThreeFilesOnDiskAndRecordsEachLine)
{
    typeArtist(QStringLiteral("New Artist"));
    set(Settings::Tagging::GetTagsFromPath, "1");
    // With GetTagsFromPath on, "01 - One.mp3" under "%tn - %ti" gives track 1 and title One, while
    // the artist comes from the panel.
    ASSERT_EQ(controller.Go(keys, QStringLiteral("%tn - %ti")), GoOutcome::Ran);

    const QStringList titles{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
    for (int i = 0; i < 3; ++i) {
        const clsID3 tag = readBack(paths[i]);
        EXPECT_EQ(tag.Artist, QStringLiteral("New Artist"));
        EXPECT_EQ(tag.Title, titles[i]);
        EXPECT_EQ(tag.TrackNumber.toInt(), i + 1);
    }
    // Four lines: an OK line for each file in selection order, then the elapsed time, which for
    // three tiny files starts with "0:0".
    const QStringList lines = LinesOf(recordPath());
    ASSERT_EQ(lines.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines[i], paths[i] + QStringLiteral(" - [OK] File tagged successfully."));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Time elapsed: 0:0")));
    EXPECT_EQ(controller.lastRecordPath(), recordPath());

    // Each tagged row is refreshed once and in order, and the view shows each path and progress
    // counts of 1, 2 and 3.
    EXPECT_EQ(refreshed, keys);
    EXPECT_EQ(view.files, paths);
    EXPECT_EQ(view.progress, (QList<qsizetype>{1, 2, 3}));
    EXPECT_EQ(view.begun, 1);
    EXPECT_EQ(view.ended, 1);
    EXPECT_TRUE(fx.prompter.questions.isEmpty());
    // No question is asked and no summary is shown while the dialog settings are left unset.
    EXPECT_EQ(summaries, 0);
}

TEST_F(TagRunTest, CaseVariantsOfOneValueWriteTheFirstSpelling)
{
    // The two artists differ only in case, and both files get "Abba", the spelling of the first
    // file.
    fx.collection.item(keys[0])->Artist = QStringLiteral("Abba");
    fx.collection.item(keys[1])->Artist = QStringLiteral("ABBA");
    panel.RefreshSelection(keys.mid(0, 2));
    ASSERT_EQ(controller.Go(keys.mid(0, 2), QString()), GoOutcome::Ran);
    EXPECT_EQ(readBack(paths[0]).Artist, QStringLiteral("Abba"));
    EXPECT_EQ(readBack(paths[1]).Artist, QStringLiteral("Abba"));
}

TEST_F(TagRunTest, ConfirmationFollowsTheDialogSettings)
{
    struct Case {
        const char* process;
        const char* onlyWhenMore;
        int files;
        bool asks;
    };
    // With process on and "only when more" on, only two or more files ask. With "only when more"
    // off, even one file asks. With process off, nothing asks.
    const QList<Case> cases{{"1", "1", 1, false}, {"1", "1", 2, true}, {"1", "0", 1, true}, {"0", "0", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("process %1, only when more %2, %3 files")
                         .arg(QLatin1String(c.process), QLatin1String(c.onlyWhenMore)).arg(c.files).toStdString());
        set(Settings::Dialogs::TaggingProcess, c.process);
        set(Settings::Dialogs::PromptWhenMoreThanOne, c.onlyWhenMore);
        // The record and the prompter's log are reset for each case, and the only answer queued is
        // No, so a case that asks is always declined.
        QFile::remove(recordPath());
        fx.prompter.questions.clear();
        fx.prompter.yesNoAnswers = {false};
        // The first file's bytes from before the run let a declined case show that nothing was
        // written.
        const QByteArray before = Mp3Builder::ReadFile(paths[0]);
        typeArtist(QStringLiteral("Changed"));

        const GoOutcome outcome = controller.Go(keys.mid(0, c.files), QString());
        if (c.asks) {
            ASSERT_EQ(fx.prompter.questions.size(), 1);
            EXPECT_EQ(fx.prompter.questions[0].title, QStringLiteral("Confirm tagging process"));
            EXPECT_EQ(fx.prompter.questions[0].text, QStringLiteral("Do you want to tag selected files?"));
            EXPECT_EQ(outcome, GoOutcome::Declined);
            EXPECT_FALSE(QFile::exists(recordPath()));
            EXPECT_EQ(Mp3Builder::ReadFile(paths[0]), before);
        } else {
            EXPECT_TRUE(fx.prompter.questions.isEmpty());
            EXPECT_EQ(outcome, GoOutcome::Ran);
        }
    }
    // This runs after the loop, with the last case's settings still in place.
    EXPECT_EQ(controller.Go({}, QString()), GoOutcome::NothingSelected);
}

TEST_F(TagRunTest, SummaryFollowsTheDialogSettings)
{
    set(Settings::Dialogs::TaggingSummary, "1");
    set(Settings::Dialogs::SummaryWhenMoreThanOne, "1");
    // With SummaryWhenMoreThanOne on, one file shows no summary and two files show one. With
    // TaggingSummary off, none is shown even for three files.
    controller.Go(keys.mid(0, 1), QString());
    EXPECT_EQ(summaries, 0);
    controller.Go(keys.mid(0, 2), QString());
    EXPECT_EQ(summaries, 1);
    set(Settings::Dialogs::TaggingSummary, "0");
    controller.Go(keys, QString());
    EXPECT_EQ(summaries, 1);
}

TEST_F(TagRunTest, PauseHoldsTheRunBetweenFilesUntilResumed)
{
    // Paused while the second file is in hand: it and the file before it are
    // finished and reported, and the third waits for the resume.
    qsizetype doneWhenResumed = -1;
    qsizetype shownWhenResumed = -1;
    // When the second file is shown, the view pauses and a zero-delay timer resumes it. The timer
    // can only fire while the controller turns the event loop as it waits, so the counts taken
    // there show where the run held.
    view.afterFileShown = [this, &doneWhenResumed, &shownWhenResumed](qsizetype shown) {
        if (shown != 2)
            return;
        view.paused = true;
        QTimer::singleShot(0, [this, &doneWhenResumed, &shownWhenResumed] {
            doneWhenResumed = view.progress.size();
            shownWhenResumed = view.files.size();
            view.paused = false;
        });
    };
    ASSERT_EQ(controller.Go(keys, QString()), GoOutcome::Ran);
    // At resume, two files had been shown and two progress steps reported. The second file was
    // finished before the run waited, and the third had not started.
    EXPECT_EQ(doneWhenResumed, 2);
    EXPECT_EQ(shownWhenResumed, 2);
    EXPECT_EQ(LinesOf(recordPath()).size(), 4);
}

TEST_F(TagRunTest, AbortWhilePausedEndsTheRunAfterTheFileInHand)
{
    typeArtist(QStringLiteral("New Artist"));
    const QByteArray thirdBefore = Mp3Builder::ReadFile(paths[2]);
    // Paused while the second file is in hand; once the files before the
    // pause are reported, the abort comes.
    view.afterFileShown = [this](qsizetype shown) {
        if (shown == 2)
            view.paused = true;
    };
    // The abort is set from a timer once progress reaches 2, so it arrives while the run is held
    // by the pause.
    view.afterProgress = [this](qsizetype done) {
        if (done == 2)
            QTimer::singleShot(0, [this] { view.aborting = true; });
    };
    ASSERT_EQ(controller.Go(keys, QString()), GoOutcome::Ran);

    const QStringList lines = LinesOf(recordPath());
    // Two OK lines and then the time: an aborted run still writes its elapsed line, and it still
    // calls end once.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], paths[0] + QStringLiteral(" - [OK] File tagged successfully."));
    EXPECT_EQ(lines[1], paths[1] + QStringLiteral(" - [OK] File tagged successfully."));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Time elapsed: ")));
    EXPECT_EQ(readBack(paths[1]).Artist, QStringLiteral("New Artist"));
    EXPECT_EQ(Mp3Builder::ReadFile(paths[2]), thirdBefore);
    EXPECT_EQ(refreshed, keys.mid(0, 2));
    EXPECT_EQ(view.ended, 1);
}

TEST_F(TagRunTest, RealSummaryReportsTheRunAndDeletesTheRecord)
{
    set(Settings::Dialogs::TaggingSummary, "1");
    // With an empty summary shower the controller opens a real frmSummary, which WhenDialogShows
    // reads and then closes with OK.
    controller.setSummaryShower({});
    QString report;
    QString title;
    WhenDialogShows<frmSummary>([&](frmSummary* summary) {
        title = summary->windowTitle();
        report = summary->findChild<QLabel*>(QStringLiteral("lblReport"))->text();
        QTest::mouseClick(summary->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    ASSERT_EQ(controller.Go(keys, QString()), GoOutcome::Ran);
    EXPECT_EQ(title, QStringLiteral("Tagging Summary"));
    EXPECT_TRUE(report.startsWith(QStringLiteral("3 files successfully tagged in ")));
    EXPECT_TRUE(report.endsWith(QStringLiteral(" seconds.")));
    // The record file is gone once the summary has been shown.
    EXPECT_FALSE(QFile::exists(recordPath()));
}

TEST_F(TagRunTest, RunsBehindTheProgressDialog)
{
    typeArtist(QStringLiteral("Behind The Dialog"));
    // BusyDialogPresenter takes the recording view's place, so the same controller setup runs
    // behind the real progress dialog.
    BusyDialogPresenter busy(fx.prompter, nullptr);
    TagRunController real(RunEnvironment{fx.ini, fx.collection, fx.prompter, busy, fx.programFolder(), nullptr},
                          [this] { return panel.FillDefaultTagsArray(); });
    ASSERT_EQ(real.Go(keys, QString()), GoOutcome::Ran);
    EXPECT_EQ(LinesOf(recordPath()).size(), 4);
    for (const QString& path : paths)
        EXPECT_EQ(readBack(path).Artist, QStringLiteral("Behind The Dialog"));
}

} // namespace
