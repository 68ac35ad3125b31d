#pragma once

#include "core/batch/batchrun.h"
#include "core/batch/journaledrun.h"
#include "core/patterns/fileoutcome.h"
#include "core/patterns/renamesettings.h"
#include "core/patterns/taggingsettings.h"
#include "core/patterns/tagonefile.h"

#include <QString>

#include <functional>

class clsCollection;
class KnownFolders;

// The per-file operations of the tag and rename runs over the file list, the
// same for the window and the command line: each item is a key of the
// collection, and each file's outcome is a value.

/// The message of a key the collection no longer holds.
inline const QString kNotInListMessage = QStringLiteral("The file is no longer in the list.");

/// The path of the item with `key` at its turn; a key the collection no
/// longer holds stands for itself.
QString PathInCollection(const clsCollection& collection, const QString& key);

/// `PathInCollection` as a run's `PathOf`. The collection must outlive it.
BatchRun::PathOf CollectionPathOf(const clsCollection& collection);

/// What a tag run needs besides the list: the settings read once for the
/// whole run, the tagging pattern, and the manual values, read afresh for
/// every file (none: every field keeps its value unless the settings empty
/// them), and what the run does with each file's front cover.
struct TagRunSnapshot {
    TaggingSettings settings;
    QString pattern;
    std::function<ManualValues()> manualValues;
    CoverChange cover = {};
    /// The list was loaded without the files' tags: each file's tags are
    /// read at its write, through the same open (see `TagOneFileSwitches`).
    bool tagsReadAtWrite = false;
};

/// What a rename run needs besides the list: the settings read once for the
/// whole run and the rename pattern.
struct RenameRunSnapshot {
    RenameSettings settings;
    QString pattern;
};

/// Tags the file of `key` (see `TagOneFile`, with the switches of a tag run
/// and `readTagsAtWrite`); a key the collection no longer holds fails with
/// `kNotInListMessage` and the key as its path.
FileOutcome TagItem(clsCollection& collection, const QString& key, const ManualValues& manual,
                    const QString& pattern, const TaggingSettings& settings, const CoverChange& cover = {},
                    bool readTagsAtWrite = false);

/// Renames the file of `key` (see `RenameOneFile`) and tells the collection
/// when its path changed, so that later loads see the file under its new
/// name; a key the collection no longer holds fails as in `TagItem`.
/// `knownFolders` is the run's own (see `RenameOneFile`).
FileOutcome RenameItem(clsCollection& collection, const QString& key, const QString& pattern,
                       const RenameSettings& settings, KnownFolders& knownFolders);

/// The per-file operation of a tag run over `collection`, which must outlive it.
/// The run keeps a journal (see `StartRunJournal`) so that it can be undone;
/// when the journal cannot be written, every file fails with that message
/// and none is changed.
BatchRun::Operation TagRunOperation(clsCollection& collection, TagRunSnapshot snapshot);
/// The same with the run's `journal` given (null: none).
BatchRun::Operation TagRunOperation(clsCollection& collection, TagRunSnapshot snapshot, SharedJournal journal);

/// The per-file operation of a rename run over `collection`, which must
/// outlive it; the folders it makes or checks are known for the rest of the
/// run, not once per file. Journaled as a tag run is.
BatchRun::Operation RenameRunOperation(clsCollection& collection, RenameRunSnapshot snapshot);
BatchRun::Operation RenameRunOperation(clsCollection& collection, RenameRunSnapshot snapshot,
                                       SharedJournal journal);
