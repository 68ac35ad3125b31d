// The run history dialog over a real journal: a run whose entries cannot be
// read is listed as one that cannot be undone, with the reason, and Undo
// stays off for it.

#include "ui/runs/frmrunhistory.h"

#include "core/journal/runjournal.h"
#include "support/journaltesting.h"
#include "ui/runs/panelsfixture.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace panels_test;

namespace {

/// A finished tag run that noted one file; gives its number.
qint64 MakeRun(const QString& folder)
{
    FileError error;
    std::unique_ptr<RunJournal> journal = RunJournal::start(folder, {}, QStringLiteral("tag"), {}, error);
    EXPECT_TRUE(journal) << error.description.toStdString();
    if (!journal)
        return 0;
    EXPECT_FALSE(journal->noteTagWrite(QStringLiteral("/music/x.mp3"), 100, QByteArray(10, 'o'), {},
                                       QByteArray(10, 'n'), 90, {}));
    journal->noteOutcome(true);
    const qint64 id = journal->id();
    journal->finish();
    return id;
}

// The dialog's columns of the run's number and of its notes ("Undone").
constexpr int kNumberColumn = 0;
constexpr int kUndoneColumn = 7;

} // namespace

TEST(RunHistory, ARunWhoseEntriesCannotBeReadCannotBeUndoneAndSaysWhy)
{
    ProgramFixture fx;
    QTemporaryDir journal;
    const qint64 good = MakeRun(journal.path());
    const qint64 damaged = MakeRun(journal.path());
    DamageFirstRecord(journal.path(), damaged);

    frmRunHistory dialog(journal.path(), fx.prompter);
    dialog.show();
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("lvwRuns"));
    auto* undo = dialog.findChild<QPushButton*>(QStringLiteral("cmdUndo"));
    ASSERT_EQ(list->topLevelItemCount(), 2);

    const QString reason = QStringLiteral("cannot be undone: The journal is damaged: entry 1 cannot be read.");
    const struct {
        int row;
        qint64 run;
        bool undoable;
        QString note;  // the Undone column and the row's tooltip
    } rows[] = {
        {0, damaged, false, reason},
        {1, good, true, QString()},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        QTreeWidgetItem* item = list->topLevelItem(r.row);
        EXPECT_EQ(item->text(kNumberColumn), QString::number(r.run));
        EXPECT_EQ(item->text(kUndoneColumn), r.note);
        EXPECT_EQ(item->toolTip(kNumberColumn), r.note);
        list->setCurrentItem(item);
        EXPECT_EQ(undo->isEnabled(), r.undoable);
    }

    // Undo takes the run that can be undone, never the damaged one.
    list->setCurrentItem(list->topLevelItem(0));
    undo->click();
    EXPECT_EQ(dialog.chosenRun(), 0);
    list->setCurrentItem(list->topLevelItem(1));
    undo->click();
    EXPECT_EQ(dialog.chosenRun(), good);
}
