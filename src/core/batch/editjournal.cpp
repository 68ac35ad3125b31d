/*
 * Holds the open edit run in a function-local static: JournaledEdit starts it on demand and reuses
 * it for every later edit, and EndEditRun finishes and clears it, so the next edit starts a new
 * run.
 */
#include "core/batch/editjournal.h"

#include "core/batch/journaledrun.h"
#include "core/journal/journalstore.h"

namespace {

SharedJournal& OpenEditRun()
{
    static SharedJournal open;
    return open;
}

} // namespace

FileOutcome JournaledEdit(const QString& path, const std::function<FileOutcome()>& edit)
{
    SharedJournal& journal = OpenEditRun();
    if (!journal) {
        FileError error;
        journal = StartRunJournal(QStringLiteral("edit"), QString(), error);
        if (error)
            return FileOutcome::failure(path, JournalErrorText(error));
        // No error and no journal means the journal is off, so the edit runs unrecorded.
        if (!journal)
            return edit();
    }
    FileOutcome outcome;
    {
        RunJournal::Scope noted(*journal);
        outcome = edit();
    }
    journal->noteOutcome(outcome.succeeded);
    // The run stays open for the next edit: the history shows it as it is.
    journal->writeHeader();
    return outcome;
}

void EndEditRun()
{
    SharedJournal& journal = OpenEditRun();
    if (journal)
        journal->finish();
    journal.reset();
}
