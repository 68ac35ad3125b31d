#pragma once

#include "ui/runs/runcontroller.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

/// Undoes a kept run behind the run presenter, as a run of its own with its
/// record and summary. The list follows: a file moved back is filed under
/// its old path again, and every restored file's tags are read again.
/// Files of the run that are not in the list are simply restored.
class UndoController {
    Q_DECLARE_TR_FUNCTIONS(UndoController)

public:
    explicit UndoController(RunEnvironment environment);

    /// Redraws the row of an item key after its file was restored.
    void setRowRefresher(std::function<void(const QString& key)> refresh) { m_refreshRow = std::move(refresh); }
    void setSummaryShower(RunController::SummaryShower shower) { m_showSummary = std::move(shower); }
    /// Offers "Undo" in the default summary of the undo run (a redo); `undo`
    /// gets the undo run's journal number once the summary closed that way.
    void setUndoer(std::function<void(qint64 runId)> undo) { m_undo = std::move(undo); }

    /// Undoes run `runId` of the program's journal; `force` restores the
    /// tags of files changed since the run too. A run that cannot be undone
    /// is told through the prompter and gives `NoRecord`.
    GoOutcome Undo(qint64 runId, bool force);

    /// Where the last undo's record went ("" before the first).
    const QString& lastRecordPath() const { return m_lastRecordPath; }
    /// The journal number of the last undo run when it can be undone (0: not).
    qint64 lastJournalRun() const { return m_lastJournalRun; }

private:
    /// The undo run's summary; its "Undo" undoes the undo run.
    void showSummary();

    RunEnvironment m_env;
    std::function<void(const QString&)> m_refreshRow;
    RunController::SummaryShower m_showSummary;
    std::function<void(qint64)> m_undo;
    QString m_lastRecordPath;
    qint64 m_lastJournalRun = 0;
};
