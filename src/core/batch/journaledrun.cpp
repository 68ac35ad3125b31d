#include "core/batch/journaledrun.h"

#include "core/journal/journalstore.h"

SharedJournal StartRunJournal(const QString& kind, const QString& pattern, FileError& error,
                              const JournalSettings* settings)
{
    const JournalSettings own = settings ? *settings : JournalSettings::readProgramSettings();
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
