#pragma once

#include "core/batch/batchrun.h"
#include "core/errors/fileerror.h"
#include "core/journal/journalformat.h"
#include "core/journal/journalsettings.h"
#include "core/journal/journalstore.h"

#include <QString>
#include <QStringList>

#include <vector>

/// One file's part of a run, as its journal tells it: a tag write, or a move
/// with the folders made for it and the empty folders deleted after it.
struct UndoStep {
    JournalEntry change;
    QStringList foldersMade;     ///< from the top down
    QStringList foldersDeleted;  ///< from the deepest up
};

/// The steps of a run's entries, in the run's order.
std::vector<UndoStep> UndoStepsOf(const std::vector<JournalEntry>& entries);

/// The folders a run noted as made after its last move, from the top down:
/// made for a move the run, cut short, never noted.
QStringList FoldersMadeAfterTheLastMove(const std::vector<JournalEntry>& entries);

struct UndoOptions {
    /// Restores the old tags of a file changed since the run (tags only).
    bool force = false;
    /// Tells what would be restored and changes nothing (no journal either).
    bool dryRun = false;
};

/// An undo run ready to go: hand `items`, `operation` and `pathOf` to a
/// `BatchRun`. The items are the run's files, the last one changed first.
/// Each file comes back as it was before the run: its old ID3v2 and ID3v1
/// regions byte for byte (the audio untouched, through the same crash-safe
/// writer), or its old path (with the same no-replace moves; folders the run
/// made are removed when empty, empty folders it deleted are made again). A
/// file changed since the run (size, tag bytes, or another file in its
/// place) is left as it is and its line says why. The undo run keeps a
/// journal of its own (kind "undo"), so it can be undone in turn; once it has
/// done every file, the run it undid is marked undone (and a run it redid,
/// undoing an undo, no longer is).
struct UndoRunSetup {
    RunHeader run;
    QStringList items;
    BatchRun::Operation operation;
    BatchRun::PathOf pathOf;
};

/// Reads run `runId` of `journalFolder` and prepares its undo. Fails with a
/// message naming the run when the run is missing or cannot be read, when it
/// was undone already (unless only a dry run is asked for), or when
/// the undo run's own journal cannot be written (nothing is changed then).
FileError PrepareUndoRun(const QString& journalFolder, qint64 runId, const UndoOptions& options,
                         const JournalSettings& settings, UndoRunSetup& setup);

/// True when run `run` of a listing can be undone: its journal reads (its
/// entries too, when the listing checked them) and it was not undone yet.
bool CanBeUndone(const KeptRun& run);

/// The later runs, not undone, that changed a file run `runId` changed
/// (newest first): undoing `runId` before them would find those files
/// changed since, so a window warns first.
std::vector<qint64> LaterRunsOnTheSameFiles(const QString& journalFolder, qint64 runId);

/// The message of a file changed since the run.
inline const QString kChangedSinceMessage =
    QStringLiteral("The file was changed since the run; it was left as it is.");
inline const QString kTagsRestoredMessage = QStringLiteral("Tags restored successfully.");
inline const QString kMovedBackMessage = QStringLiteral("File moved back successfully.");
inline const QString kUntouchedMessage = QStringLiteral("The run left this file as it was.");
