#include "ui/runs/undocontroller.h"

#include "core/batch/recordsink.h"
#include "core/batch/summarylog.h"
#include "core/batch/undorun.h"
#include "core/errors/errortext.h"
#include "core/filelist/clscollection.h"
#include "core/journal/journalsettings.h"
#include "core/journal/journalstore.h"
#include "ui/dialogs/prompter.h"
#include "ui/runs/frmsummary.h"
#include "ui/runs/journalruns.h"
#include "ui/runs/runpresenter.h"

#include <QCoreApplication>
#include <QDateTime>

#include <memory>

namespace {


// Brings the list's tag object of a restored file up to date: a file moved
// back is filed under its old path (which reads its tags), a file whose tags
// came back has them read again.
void FollowRestoredFile(clsCollection& collection, const QString& key, const QString& pathBefore,
                        const FileOutcome& outcome)
{
    clsID3* tag = collection.item(key);
    if (!tag)
        return;
    if (!outcome.newPath.isEmpty() && outcome.newPath != pathBefore) {
        tag->setFilename(outcome.newPath);
        collection.pathChanged(key, pathBefore);
        return;
    }
    tag->ClearTagFields();
    tag->GetID3Tags();
}

} // namespace

UndoController::UndoController(RunEnvironment environment) : m_env(std::move(environment)) {}

GoOutcome UndoController::Undo(qint64 runId, bool force)
{
    const qint64 runBefore = NewestKeptRun();
    UndoRunSetup setup;
    const FileError prepared = PrepareUndoRun(JournalFolder(), runId, {force, false}, JournalSettings::read(m_env.ini),
                                              setup);
    if (prepared) {
        m_env.prompter.inform(m_env.owner, QStringLiteral("Lorvane"), JournalErrorText(prepared),
                              QMessageBox::Warning);
        return GoOutcome::NoRecord;
    }

    RecordFile record;
    if (const FileError error = record.createInProgramFolder(m_env.programFolder)) {
        m_env.prompter.inform(m_env.owner, QStringLiteral("Lorvane"),
                              tr("The run's record file could not be created: %1").arg(ErrorText(error)),
                              QMessageBox::Warning);
        return GoOutcome::NoRecord;
    }
    m_lastRecordPath = record.path();

    // The files restored, noted as they go: a tag write may wait in the
    // run's write group, so the list reads them again once the run is over.
    struct Restored {
        QString key;
        QString pathBefore;
        FileOutcome outcome;
    };
    auto restored = std::make_shared<std::vector<Restored>>();
    clsCollection& collection = m_env.collection;
    BatchRun::Operation restore = [&collection, restored, operation = setup.operation,
                                   pathOf = setup.pathOf](const QString& item) {
        const QString pathBefore = pathOf(item);
        const QString key = collection.keyOfPath(pathBefore);
        const FileOutcome outcome = operation(item);
        if (outcome.succeeded && !key.isEmpty())
            restored->push_back({key, pathBefore, outcome});
        return outcome;
    };
    {
        BatchRun run(setup.items, std::move(restore), record, setup.pathOf);
        m_env.presenter.present(run, RunKind::Undo, {});
        run.finish();
    }
    // The run (and with it the undo's journal) has ended: the run undone is
    // marked before anything asks the journal again.
    setup = {};
    record.close();
    m_lastJournalRun = UndoableRunAfter(runBefore);
    for (const Restored& file : *restored) {
        FollowRestoredFile(collection, file.key, file.pathBefore, file.outcome);
        if (m_refreshRow)
            m_refreshRow(file.key);
    }

    showSummary();
    return GoOutcome::Ran;
}

void UndoController::showSummary()
{
    const QString logName = SummaryLogName(RunKind::Undo, QDateTime::currentDateTime());
    if (m_showSummary) {
        m_showSummary(RunKind::Undo, m_lastRecordPath, logName);
        return;
    }
    frmSummary summary(m_env.ini, m_env.collection, m_env.prompter);
    summary.offerUndo(m_undo && m_lastJournalRun != 0);
    summary.showRun(RunKind::Undo, m_lastRecordPath, logName, m_env.owner);
    if (summary.undoChosen())
        m_undo(m_lastJournalRun);
}
