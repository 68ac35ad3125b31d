#include "core/batch/batchrun.h"
#include "core/batch/recordsink.h"
#include "ui/dialogs/frmbusydialog.h"
#include "ui/dialogs/shortenpath.h"
#include "ui/dialogs/prompter.h"
#include "ui/support/scriptedwindowprompter.h"
#include "ui/widgets/monospacefont.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class MemorySink : public RecordSink {
public:
    bool writeLine(QStringView line) override
    {
        lines.append(line.toString());
        return true;
    }
    QStringList lines;
};

template <typename T>
T* child(QWidget& dialog, const char* name)
{
    return dialog.findChild<T*>(QString::fromLatin1(name));
}

QStringList items(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(u"/music/file%1.mp3"_s.arg(i));
    return list;
}

FileOutcome ok(const QString& item)
{
    return FileOutcome::success(item, u"Done."_s);
}

} // namespace

class BusyDialogTest : public ::testing::Test {
protected:
    ScriptedWindowPrompter prompter;
    QWidget owner;
    MemorySink sink;
};

struct ModeLook {
    int mode;
    const char* caption;
    const char* action;
    bool toBlock;
    bool progressBlock;
};

class BusyDialogModeTest : public BusyDialogTest, public ::testing::WithParamInterface<ModeLook> {};

TEST_P(BusyDialogModeTest, ShowsItsCaptionLinesAndBlocks)
{
    const ModeLook look = GetParam();
    frmBusyDialog dialog(prompter, &owner);
    QString seenCaption, seenAction;
    bool seenTo = false, seenBar = false;
    auto capture = [&] {
        seenCaption = dialog.windowTitle();
        seenAction = child<QLabel>(dialog, "lblAction")->text();
        seenTo = child<QWidget>(dialog, "pctAddon")->isVisible();
        seenBar = child<QWidget>(dialog, "pctBar")->isVisible();
    };
    if (look.mode == frmBusyDialog::Opening) {
        dialog.setDone(false);
        dialog.showExOpen();
        capture();
        EXPECT_TRUE(dialog.isModal() || dialog.windowModality() != Qt::NonModal);
        dialog.finishOpening();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(dialog.Done());
    } else {
        BatchRun run(items(1), [&](const QString& item) { capture(); return ok(item); }, sink);
        dialog.showEx(run, look.mode);
    }
    EXPECT_EQ(seenCaption, QString::fromLatin1(look.caption));
    EXPECT_EQ(seenAction, QString::fromLatin1(look.action));
    EXPECT_EQ(seenTo, look.toBlock);
    EXPECT_EQ(seenBar, look.progressBlock);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BusyDialogModeTest,
    ::testing::Values(ModeLook{frmBusyDialog::TagRun, "Tagging Files...", "Tagging File:", false, true},
                      ModeLook{frmBusyDialog::RenameRun, "Renaming Files...", "Moving/Renaming File:", true, true},
                      ModeLook{frmBusyDialog::CoverExportRun, "Saving Covers...", "Cover Of File:", true, true},
                      ModeLook{frmBusyDialog::UndoRun, "Undoing Run...", "Restoring File:", true, true},
                      ModeLook{frmBusyDialog::Opening, "Opening Files...", "Opening File:", false, false}));

TEST_F(BusyDialogTest, HiddenBlocksMakeTheDialogShorter)
{
    frmBusyDialog dialog(prompter, &owner);
    QList<int> heights;
    for (int mode : {frmBusyDialog::RenameRun, frmBusyDialog::TagRun}) {
        BatchRun run(items(1), [&](const QString& item) {
            heights.append(dialog.height());
            return ok(item);
        }, sink);
        dialog.showEx(run, mode);
    }
    dialog.setDone(false);
    dialog.showExOpen();
    heights.append(dialog.height());
    dialog.finishOpening();
    ASSERT_EQ(heights.size(), 3);
    EXPECT_GT(heights[0], heights[1]);
    EXPECT_GT(heights[1], heights[2]);
}

TEST_F(BusyDialogTest, RunsEveryFileAndWritesTheClosingLine)
{
    frmBusyDialog dialog(prompter, &owner);
    QStringList newPaths;
    BatchRun run(items(3), [](const QString& item) {
        FileOutcome outcome = ok(item);
        outcome.newPath = item + u".moved"_s;
        return outcome;
    }, sink);
    dialog.showEx(run, frmBusyDialog::RenameRun,
                  [&](qsizetype, qsizetype, const FileOutcome& outcome) { newPaths.append(outcome.newPath); });
    EXPECT_TRUE(dialog.Done());
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(sink.lines.size(), 4);
    EXPECT_TRUE(sink.lines.last().startsWith(u"Time elapsed: "_s));
    EXPECT_EQ(newPaths.size(), 3);
    EXPECT_EQ(child<QLabel>(dialog, "lblFile2")->text(), u"/music/file2.mp3.moved"_s);
    EXPECT_EQ(child<QProgressBar>(dialog, "prgBar")->value(), 3);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(BusyDialogTest, PauseHoldsTheRunAndResumeGoesOn)
{
    frmBusyDialog dialog(prompter, &owner);
    QPushButton* pause = nullptr;
    QStringList captions;
    int filesWhilePaused = -1;
    BatchRun run(items(3), [&](const QString& item) {
        if (item.endsWith(u"file0.mp3")) {
            pause = child<QPushButton>(dialog, "cmdPause");
            captions.append(pause->text());
            pause->click();
            captions.append(pause->text());
            // Once this file is done, no file starts while the run is paused.
            QTimer::singleShot(50, &dialog, [&] {
                filesWhilePaused = int(run.processed());
                captions.append(dialog.isPaused() ? u"paused"_s : u"running"_s);
                pause->click();
                captions.append(pause->text());
            });
        }
        return ok(item);
    }, sink);
    dialog.showEx(run, frmBusyDialog::TagRun);
    EXPECT_EQ(captions, QStringList({u"&Pause"_s, u"Resume"_s, u"paused"_s, u"Pause"_s}));
    EXPECT_EQ(filesWhilePaused, 1);
    EXPECT_EQ(run.processed(), 3);
    EXPECT_FALSE(dialog.isPaused());
}

TEST_F(BusyDialogTest, WhilePausedTheLinesShowWhereTheRunHolds)
{
    frmBusyDialog dialog(prompter, &owner);
    QString fileLine, newPathLine;
    int progress = -1;
    BatchRun run(items(4), [&](const QString& item) {
        if (item.endsWith(u"file1.mp3")) {
            child<QPushButton>(dialog, "cmdPause")->click();
            // What the user sees while the run holds after this file.
            QTimer::singleShot(50, &dialog, [&] {
                fileLine = child<QLabel>(dialog, "lblFile")->text();
                newPathLine = child<QLabel>(dialog, "lblFile2")->text();
                progress = child<QProgressBar>(dialog, "prgBar")->value();
                child<QPushButton>(dialog, "cmdPause")->click();
            });
        }
        FileOutcome outcome = ok(item);
        outcome.newPath = item + u".moved"_s;
        return outcome;
    }, sink);
    dialog.showEx(run, frmBusyDialog::RenameRun);
    EXPECT_EQ(fileLine, u"/music/file1.mp3"_s);
    EXPECT_EQ(newPathLine, u"/music/file1.mp3.moved"_s);
    EXPECT_EQ(progress, 2);
    EXPECT_EQ(child<QLabel>(dialog, "lblFile")->text(), u"/music/file3.mp3"_s);
    EXPECT_EQ(child<QProgressBar>(dialog, "prgBar")->value(), 4);
}

// Abort, Esc and the close box all ask before stopping a run.
struct AbortWay {
    const char* name;
    std::function<void(frmBusyDialog&)> ask;
};

class BusyDialogAbortTest : public BusyDialogTest, public ::testing::WithParamInterface<AbortWay> {};

TEST_P(BusyDialogAbortTest, YesStopsBeforeTheNextFile)
{
    frmBusyDialog dialog(prompter, &owner);
    prompter.yesNoAnswers = {true};
    BatchRun run(items(5), [&](const QString& item) {
        // The user's answer arrives while this file is in hand.
        if (item.endsWith(u"file1.mp3"))
            GetParam().ask(dialog);
        return ok(item);
    }, sink);
    dialog.showEx(run, frmBusyDialog::TagRun);
    ASSERT_EQ(prompter.questionTexts(), QStringList({u"Do you want to abort the process?"_s}));
    EXPECT_EQ(prompter.asked.first().title, u"Abort process"_s);
    EXPECT_TRUE(dialog.Done());
    EXPECT_EQ(run.processed(), 2) << "the file in hand is finished, no other starts";
    EXPECT_TRUE(sink.lines.last().startsWith(u"Time elapsed: "_s)) << "an aborted run still closes its record";
}

TEST_P(BusyDialogAbortTest, NoLetsTheRunGoOn)
{
    frmBusyDialog dialog(prompter, &owner);
    prompter.yesNoAnswers = {false};
    bool asked = false;
    BatchRun run(items(4), [&](const QString& item) {
        if (!asked) {
            asked = true;
            GetParam().ask(dialog);
        }
        return ok(item);
    }, sink);
    dialog.showEx(run, frmBusyDialog::TagRun);
    EXPECT_EQ(prompter.questionTexts().size(), 1);
    EXPECT_EQ(run.processed(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, BusyDialogAbortTest,
    ::testing::Values(
        AbortWay{"Abort", [](frmBusyDialog& d) { d.findChild<QPushButton*>(u"cmdAbort"_s)->click(); }},
        AbortWay{"Esc", [](frmBusyDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        AbortWay{"CloseBox", [](frmBusyDialog& d) { d.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BusyDialogTest, AbortWhilePausedEndsThePauseAndTheRun)
{
    frmBusyDialog dialog(prompter, &owner);
    prompter.yesNoAnswers = {true};
    BatchRun run(items(4), [&](const QString& item) {
        if (item.endsWith(u"file0.mp3")) {
            child<QPushButton>(dialog, "cmdPause")->click();
            QTimer::singleShot(0, &dialog, [&] {
                EXPECT_TRUE(dialog.isPaused());
                child<QPushButton>(dialog, "cmdAbort")->click();
            });
        }
        return ok(item);
    }, sink);
    dialog.showEx(run, frmBusyDialog::TagRun);
    EXPECT_FALSE(dialog.isPaused());
    EXPECT_EQ(run.processed(), 1);
}

TEST_F(BusyDialogTest, OnceDoneItClosesWithoutAQuestion)
{
    frmBusyDialog dialog(prompter, &owner);
    dialog.setDone(true);
    dialog.showExOpen();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(BusyDialogTest, OpeningModeEscAsksAndYesSetsDone)
{
    frmBusyDialog dialog(prompter, &owner);
    prompter.yesNoAnswers = {false, true};
    dialog.setDone(false);
    dialog.showExOpen();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.Done());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.Done());
    EXPECT_EQ(prompter.questionTexts().size(), 2);
}

TEST(BusyDialogRealQuestion, MessageBoxAnsweredYesByATimer)
{
    DialogPrompter prompter;
    QWidget owner;
    frmBusyDialog dialog(prompter, &owner);
    dialog.setDone(false);
    dialog.showExOpen();

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Yes)->click();
    });
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(title, u"Abort process"_s);
    EXPECT_EQ(text, u"Do you want to abort the process?"_s);
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_TRUE(dialog.Done());
    EXPECT_FALSE(dialog.isVisible());
}

// Paths too wide for the file line keep their first three characters and
// as much of their end as fits.
struct Shortening {
    const char* text;
    int widthInChars;  // the line's width in the width of "x"
    const char* expected;
};

class ShortenPathTest : public ::testing::TestWithParam<Shortening> {};

TEST_P(ShortenPathTest, KeepsTheHeadAndTheLongestTailThatFits)
{
    // A fixed-pitch font makes widths countable.
    const QFontMetrics metrics(MonospaceFont(10));
    ASSERT_EQ(metrics.horizontalAdvance(u"i"_s), metrics.horizontalAdvance(u"W"_s)) << "no fixed-pitch font";
    const int width = metrics.horizontalAdvance(u"x"_s) * GetParam().widthInChars;
    EXPECT_EQ(ShortenPathToWidth(QString::fromUtf8(GetParam().text), metrics, width),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShortenPathTest,
    ::testing::Values(Shortening{"/music/a.mp3", 12, "/music/a.mp3"},
                      Shortening{"/music/artist/album/track.mp3", 16, "/mu..m/track.mp3"},
                      Shortening{"/home/user/some/long/path.mp3", 14, "/ho../path.mp3"},
                      Shortening{"/abcdef", 5, "/ab.."},
                      Shortening{"/abcdef", 3, "/ab.."},
                      Shortening{"ab", 1, "ab.."}));
