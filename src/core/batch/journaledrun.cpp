#include "core/batch/journaledrun.h"

#include "core/batch/editjournal.h"
#include "core/batch/unfinishedruns.h"
#include "core/journal/journalstore.h"

SharedJournal StartRunJournal(const QString& kind, const QString& pattern, FileError& error,
                              const JournalSettings* settings)
{
    // The cell edits before this run are a run of their own, ended here.
    if (kind != QLatin1String("edit"))
        EndEditRun();
    const JournalSettings own = settings ? *settings : JournalSettings::readProgramSettings();
    // A run cut short may have left its last change half made.
    SettleUnfinishedRuns(JournalFolder());
    return RunJournal::start(JournalFolder(), own, kind, pattern, error);
}

BatchRun::Operation Journaled(BatchRun::Operation operation, SharedJournal journal)
{
    if (!journal)
        return operation;
    return [operation = std::move(operation), journal](const QString& item) {
        RunJournal::Scope noted(*journal);
        FileOutcome outcome = operation(item);
        journal->noteOutcome(outcome.succeeded);
        return outcome;
    };
}

BatchRun::Operation RefusedForJournal(const FileError& error)
{
    const QString message = JournalErrorText(error);
    return [message](const QString&) { return FileOutcome::failure({}, message); };
}
