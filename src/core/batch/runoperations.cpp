/*
 * Builds the per-file closures of tag and rename runs. Each closure looks its key up in the
 * collection at its turn, so a file gone from the list fails with kNotInListMessage. Snapshots are
 * held through shared pointers, so every copy of an operation shares one. The overloads without a
 * journal start one and refuse every file when it cannot be written.
 */
#include "core/batch/runoperations.h"

#include "core/filelist/clscollection.h"
#include "core/patterns/folders.h"
#include "core/patterns/renameonefile.h"
#include "core/tags/clsid3.h"

#include <memory>

namespace {

FileOutcome NotInList(const QString& key)
{
    return FileOutcome::failure(key, kNotInListMessage);
}

} // namespace

QString PathInCollection(const clsCollection& collection, const QString& key)
{
    const clsID3* tag = collection.item(key);
    return tag ? tag->Filename() : key;
}

BatchRun::PathOf CollectionPathOf(const clsCollection& collection)
{
    return [&collection](const QString& key) { return PathInCollection(collection, key); };
}

FileOutcome TagItem(clsCollection& collection, const QString& key, const ManualValues& manual,
                    const QString& pattern, const TaggingSettings& settings, const CoverChange& cover,
                    bool readTagsAtWrite)
{
    clsID3* tag = collection.item(key);
    if (!tag)
        return NotInList(key);
    // Starts from the tag run's switches and overrides only whether tags are read at the write.
    TagOneFileSwitches switches = TagOneFileSwitches::tagRun();
    switches.readTagsAtWrite = readTagsAtWrite;
    return TagOneFile(*tag, manual, pattern, switches, settings, cover);
}

FileOutcome RenameItem(clsCollection& collection, const QString& key, const QString& pattern,
                       const RenameSettings& settings, KnownFolders& knownFolders)
{
    clsID3* tag = collection.item(key);
    if (!tag)
        return NotInList(key);
    // The old path is kept before renaming, so a change can be detected and passed to the
    // collection with the key.
    const QString oldPath = tag->Filename();
    const FileOutcome outcome = RenameOneFile(*tag, pattern, false, settings, &knownFolders);
    if (tag->Filename() != oldPath)
        collection.pathChanged(key, oldPath);
    return outcome;
}

BatchRun::Operation TagRunOperation(clsCollection& collection, TagRunSnapshot snapshot, SharedJournal journal)
{
    // Shared so copies of the operation share one snapshot; manualValues is called per file, so
    // each file gets the values current at its turn.
    auto run = std::make_shared<const TagRunSnapshot>(std::move(snapshot));
    return Journaled([&collection, run](const QString& key) {
        const ManualValues manual = run->manualValues ? run->manualValues() : DefaultManualValues();
        return TagItem(collection, key, manual, run->pattern, run->settings, run->cover, run->tagsReadAtWrite);
    }, std::move(journal));
}

BatchRun::Operation TagRunOperation(clsCollection& collection, TagRunSnapshot snapshot)
{
    FileError error;
    // The pattern is read for the journal before the snapshot is moved into the operation below.
    SharedJournal journal = StartRunJournal(QStringLiteral("tag"), snapshot.pattern, error);
    if (error)
        return RefusedForJournal(error);
    return TagRunOperation(collection, std::move(snapshot), std::move(journal));
}

BatchRun::Operation RenameRunOperation(clsCollection& collection, RenameRunSnapshot snapshot,
                                       SharedJournal journal)
{
    auto run = std::make_shared<const RenameRunSnapshot>(std::move(snapshot));
    // One KnownFolders per run, shared by all copies of the operation, so a folder checked or made
    // for one file is remembered for the next.
    auto knownFolders = std::make_shared<KnownFolders>();
    return Journaled([&collection, run, knownFolders](const QString& key) {
        return RenameItem(collection, key, run->pattern, run->settings, *knownFolders);
    }, std::move(journal));
}

BatchRun::Operation RenameRunOperation(clsCollection& collection, RenameRunSnapshot snapshot)
{
    FileError error;
    SharedJournal journal = StartRunJournal(QStringLiteral("rename"), snapshot.pattern, error);
    if (error)
        return RefusedForJournal(error);
    return RenameRunOperation(collection, std::move(snapshot), std::move(journal));
}
