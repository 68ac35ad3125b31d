/*
 * Reads the journal's run list, front entry newest, to give the newest kept run and whether one
 * begun later can be undone.
 */
#include "ui/runs/journalruns.h"

#include "core/batch/undorun.h"
#include "core/journal/journalsettings.h"
#include "core/journal/journalstore.h"

qint64 NewestKeptRun()
{
    const std::vector<KeptRun> runs = ListRuns(JournalFolder());
    return runs.empty() ? 0 : runs.front().id;
}

qint64 UndoableRunAfter(qint64 before)
{
    const std::vector<KeptRun> runs = ListRuns(JournalFolder());
    if (runs.empty() || runs.front().id <= before)
        return 0;
    return CanBeUndone(runs.front()) ? runs.front().id : 0;
}
