#pragma once

#include "core/batch/batchrun.h"
#include "core/journal/journalsettings.h"
#include "core/journal/runjournal.h"

#include <QString>

#include <memory>

/// A run's journal, shared by the copies of its operation: it ends (see
/// `RunJournal::finish`) when the last copy goes, that is with the run.
using SharedJournal = std::shared_ptr<RunJournal>;

/// Starts the journal of a new run of `kind` ("tag", "rename", ...) in the
/// running program's journal folder, with the program's journal settings
/// unless `settings` are given. Null when the journal is off; null with
/// `error` set when it cannot be written.
SharedJournal StartRunJournal(const QString& kind, const QString& pattern, FileError& error,
                              const JournalSettings* settings = nullptr);

/// `operation` with `journal` active around each file, each outcome counted
/// in it. Without a journal, `operation` itself.
BatchRun::Operation Journaled(BatchRun::Operation operation, SharedJournal journal);

/// An operation that changes nothing and fails every file with `error`: the
/// run of a journal that could not be written.
BatchRun::Operation RefusedForJournal(const FileError& error);
