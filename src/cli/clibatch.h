#pragma once

#include "core/batch/batchrun.h"

#include <QString>
#include <QStringList>

/// Runs a tag or rename batch over `items` for the command line: each
/// recorded line and the closing "Time elapsed: " line go to standard output
/// (LF line ends) and, when `logPath` is not empty, to that log as well
/// (UTF-8, CR LF, replacing an existing file: callers first make sure it is
/// no file the user could lose, see `OutputRefusal`). A progress line goes to
/// stderr when it is a terminal.
///
/// Gives the exit status: ExitOk when every file succeeded, the record was
/// written whole and `loadedAll` holds;
/// ExitSomeFailed otherwise, and also, with nothing done, when the log
/// cannot be created (the message goes to stderr).
/// A run that `writesTags` has its files opened ahead (see `FilesOpenedAhead`).
int RunCliBatch(const QStringList& items, const BatchRun::Operation& operation, const BatchRun::PathOf& pathOf,
                const QString& logPath, bool loadedAll, bool writesTags = false);

class RunJournal;

/// Says on standard error when the run's journal (null: none) takes more
/// than the journal may keep of all runs: it is kept whole all the same.
void NoteJournalBeyondLimit(const RunJournal* journal);
