#pragma once

#include "core/errors/fileerror.h"
#include "core/journal/journalformat.h"

#include <QString>

#include <functional>
#include <limits>
#include <vector>

// The runs kept in a journal folder (see `JournalFolder`): one folder per
// run, named by the run's number, holding run.json and entries.bin.

/// The plain text of a journal error: the system's message or the description.
QString JournalErrorText(const FileError& error);

/// The largest run number: no run comes after it.
inline constexpr qint64 kLargestRunId = std::numeric_limits<qint64>::max();

/// The folder of run `id`, ending with "/".
QString RunFolderPath(const QString& journalFolder, qint64 id);

/// A kept run as a listing finds it.
struct KeptRun {
    qint64 id = 0;
    RunHeader header;
    /// Set when the header cannot be read: the run is listed, not usable.
    FileError error;
    /// Set when its entries were read (see `ListRunsCheckingEntries`) and
    /// cannot be: the run is listed as its header tells it, but cannot be undone.
    FileError problem;
    /// The bytes its files take.
    qint64 bytes = 0;
};

/// Every kept run, newest first.
std::vector<KeptRun> ListRuns(const QString& journalFolder);
/// The same, with the entries of each run whose header reads read as well,
/// to find the runs that cannot be undone. Reads every kept byte: for a
/// listing shown to the user, not for every run's start.
std::vector<KeptRun> ListRunsCheckingEntries(const QString& journalFolder);

/// The runs newer than the newest finished one, newest first: the runs that
/// may have been cut short since the last run started and ended. Reads no
/// header past that finished run.
std::vector<KeptRun> RunsSinceTheLastFinished(const QString& journalFolder);

/// The newest run not yet undone and readable; 0 when there is none.
qint64 NewestUndoableRun(const QString& journalFolder);
/// The number of the newest kept run by the folders' names alone; 0 when none.
qint64 NewestRunId(const QString& journalFolder);
/// The name of a folder that leaves no number for a run after it: digits
/// naming `kLargestRunId` or a number beyond it; "" when there is none.
QString RunFolderAtTheEndOfNumbers(const QString& journalFolder);

/// Reads run `id` whole. A run that is missing, damaged or of another
/// program gives an error naming the run.
FileError ReadRun(const QString& journalFolder, qint64 id, RunHeader& header, std::vector<JournalEntry>& entries);

/// Writes a run's header in one step (a new file renamed over the old one);
/// `durable` flushes it to the disk first.
FileError WriteRunHeader(const QString& journalFolder, const RunHeader& header, bool durable);

/// Reads run `id`'s header, lets `change` change it and writes it back.
FileError UpdateRunHeader(const QString& journalFolder, qint64 id, const std::function<void(RunHeader&)>& change);

/// Drops the oldest runs until at most `keepRuns` are left and they take at
/// most `keepBytes` together; run `spare` (0: none) is never dropped.
/// `running` (0: none), the run going on, is never dropped either.
void DropOldRuns(const QString& journalFolder, int keepRuns, qint64 keepBytes, qint64 spare = 0, qint64 running = 0);

/// The bytes the files of run `id` take.
qint64 RunBytes(const QString& journalFolder, qint64 id);
