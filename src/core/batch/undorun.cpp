#include "core/batch/undorun.h"

#include "core/batch/editjournal.h"
#include "core/batch/journaledrun.h"
#include "core/batch/unfinishedruns.h"
#include "core/errors/errortext.h"
#include "core/journal/journalstore.h"
#include "core/journal/runjournal.h"
#include "core/patterns/filemove.h"
#include "core/patterns/fileoutcome.h"
#include "core/patterns/folders.h"
#include "core/tags/filewriting.h"
#include "core/tags/id3v1writer.h"
#include "core/tags/id3v2extent.h"
#include "core/tags/id3v2size.h"

#include <QFile>
#include <QSet>

#include <memory>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kId3v1Length = 128;

struct UndoState {
    std::vector<UndoStep> steps;
    UndoOptions options;
    SharedJournal journal;
};

QString FolderOf(const QString& path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}

// ---- tags ----

/// Reads `count` bytes at `position` into `bytes`.
FileError ReadRegion(WritableFile& file, qint64 position, qint64 count, QByteArray& bytes)
{
    bytes = QByteArray(count, '\0');
    return count > 0 ? file.readAt(position, bytes.data(), count) : FileError();
}

/// True when the file still holds what the run left: its size and the hash
/// of its tag regions. Gives those regions.
bool LeftAsRunLeftIt(WritableFile& file, const JournalEntry& entry, QByteArray& tag, QByteArray& id3v1)
{
    if (file.size() != entry.newSize || entry.newTagLength + entry.newId3v1Length > entry.newSize)
        return false;
    if (ReadRegion(file, 0, entry.newTagLength, tag)
        || ReadRegion(file, entry.newSize - entry.newId3v1Length, entry.newId3v1Length, id3v1))
        return false;
    return TagsHash(tag, id3v1) == entry.newTagsHash;
}

/// True when the file holds the run's new ID3v2 region with its old ID3v1
/// region: the run was cut short between the two writes of a tag that fit.
/// Gives the regions the file holds.
bool TornAsRunLeftIt(WritableFile& file, const JournalEntry& entry, QByteArray& tag, QByteArray& id3v1)
{
    if (entry.newTagHash.isEmpty() || file.size() != entry.oldSize || entry.newTagLength > entry.oldSize)
        return false;
    if (ReadRegion(file, 0, entry.newTagLength, tag)
        || ReadRegion(file, entry.oldSize - entry.oldId3v1.size(), entry.oldId3v1.size(), id3v1))
        return false;
    return id3v1 == entry.oldId3v1 && TagsHash(tag, {}) == entry.newTagHash;
}

/// True when the file is as it was before the run (a run cut short before it).
bool StillAsBefore(WritableFile& file, const JournalEntry& entry)
{
    QByteArray tag;
    QByteArray id3v1;
    return file.size() == entry.oldSize && !ReadRegion(file, 0, entry.oldTag.size(), tag) && tag == entry.oldTag
           && !ReadRegion(file, entry.oldSize - entry.oldId3v1.size(), entry.oldId3v1.size(), id3v1)
           && id3v1 == entry.oldId3v1;
}

/// The file's own tag regions, as the writer finds them.
FileError CurrentRegions(WritableFile& file, QByteArray& tag, QByteArray& id3v1)
{
    const qint64 size = file.size();
    if (FileError error = ReadRegion(file, 0, std::min<qint64>(10, size), tag))
        return error;
    const qint64 extent = tag.size() < 10 ? 0 : std::min(TagExtent(tag), size);
    if (FileError error = ReadRegion(file, 0, extent, tag))
        return error;
    tag.truncate(ID3v2TagEnd(tag));
    id3v1.clear();
    if (size - kId3v1Length >= tag.size()) {
        QByteArray last;
        if (FileError error = ReadRegion(file, size - kId3v1Length, kId3v1Length, last))
            return error;
        if (HasID3v1Tag(last, size))
            id3v1 = last;
    }
    return {};
}

FileOutcome UndoTagWrite(const JournalEntry& entry, const UndoState& state)
{
    const QString& path = entry.path;
    WritableFile file;
    if (FileError error = file.open(path))
        return FileOutcome::failure(path, ErrorText(error));
    QByteArray tag;
    QByteArray id3v1;
    if (!LeftAsRunLeftIt(file, entry, tag, id3v1) && !TornAsRunLeftIt(file, entry, tag, id3v1)) {
        if (StillAsBefore(file, entry))
            return FileOutcome::success(path, kUntouchedMessage);
        if (!state.options.force)
            return FileOutcome::failure(path, kChangedSinceMessage);
        if (FileError error = CurrentRegions(file, tag, id3v1))
            return FileOutcome::failure(path, ErrorText(error));
    }
    if (state.options.dryRun)
        return FileOutcome::success(path, QStringLiteral("The tags would be restored."));

    const qint64 size = file.size();
    const qint64 audioEnd = size - id3v1.size();
    if (state.journal)
        if (FileError error = state.journal->noteTagWrite(path, size, tag, id3v1, entry.oldTag,
                                                         audioEnd - tag.size(), entry.oldId3v1))
            return FileOutcome::failure(path, ErrorText(error));
    FileError error;
    if (entry.oldTag.size() == tag.size() && entry.oldId3v1.size() == id3v1.size())
        error = file.writeTwoRegions(entry.oldTag, audioEnd, entry.oldId3v1);
    else
        error = file.replaceContent(entry.oldTag, tag.size(), audioEnd, entry.oldId3v1);
    if (error)
        return FileOutcome::failure(path, ErrorText(error));
    return FileOutcome::success(path, kTagsRestoredMessage);
}

// ---- moves ----

bool StatOf(const QString& path, struct stat& facts)
{
    return ::lstat(QFile::encodeName(path).constData(), &facts) == 0;
}

/// The inode alone is not enough: a file deleted since leaves its number to
/// the next file made.
bool SameFile(const struct stat& facts, const JournalEntry& entry)
{
    return quint64(facts.st_dev) == entry.device && quint64(facts.st_ino) == entry.inode
           && facts.st_size == entry.size;
}

/// The file the run moved, as it is now at its new path: the same inode, or
/// after a move to another file system (a copy) the same size there.
bool IsTheMovedFile(const struct stat& facts, const JournalEntry& entry)
{
    if (entry.device == 0 && entry.inode == 0)
        return true;  // the run could not look at it: trust the path
    return SameFile(facts, entry) || (quint64(facts.st_dev) != entry.device && facts.st_size == entry.size);
}

/// Makes again the empty folders the run deleted, the top one first. A
/// folder above them that the run deleted as well, killed before it could
/// note that, is made too.
FileError RemakeDeletedFolders(const QStringList& deleted, RunJournal* journal)
{
    for (qsizetype i = deleted.size() - 1; i >= 0; --i) {
        if (FileError error = CreateFolders(deleted[i], nullptr, nullptr, journal))
            return error;
    }
    return {};
}

/// Removes the folders the run made while they are empty, the deepest first.
void RemoveMadeFolders(const QStringList& made, RunJournal* journal)
{
    for (qsizetype i = made.size() - 1; i >= 0; --i) {
        // A folder noted but never made (cut short in between) is passed over.
        if (::rmdir(QFile::encodeName(made[i]).constData()) != 0) {
            if (errno == ENOENT)
                continue;
            return;
        }
        if (journal)
            journal->noteFolderDeleted(made[i]);
    }
}

FileOutcome UndoMove(const UndoStep& step, const UndoState& state)
{
    const JournalEntry& entry = step.change;
    const QString& runPath = entry.newPath;
    const QString& oldPath = entry.path;
    struct stat atOld {};
    struct stat atNew {};
    const bool hasOld = StatOf(oldPath, atOld);
    const bool hasNew = StatOf(runPath, atNew);
    // Never moved: the run was cut short before it, or the move failed (the
    // target was taken, the file had gone already and could not be known).
    const bool unknown = entry.device == 0 && entry.inode == 0;
    if ((hasOld && SameFile(atOld, entry)) || (unknown && !hasNew)) {
        // Cut short between making its folders and the move: they go again.
        if (!state.options.dryRun)
            RemoveMadeFolders(step.foldersMade, state.journal.get());
        return FileOutcome::success(oldPath, kUntouchedMessage, oldPath);
    }
    if (!hasNew || !IsTheMovedFile(atNew, entry))
        return FileOutcome::failure(runPath, QStringLiteral("The file is no longer where the run left it."));
    if (hasOld)
        return FileOutcome::failure(runPath, QStringLiteral("Another file now has its old path: %1").arg(oldPath));
    if (state.options.dryRun)
        return FileOutcome::success(runPath, QStringLiteral("The file would be moved back to %1").arg(oldPath),
                                    oldPath);

    RunJournal* journal = state.journal.get();
    FileError error = RemakeDeletedFolders(step.foldersDeleted, journal);
    QStringList made;
    if (!error)
        error = CreateFolders(FolderOf(oldPath), nullptr, &made, journal);
    if (!error && journal)
        error = journal->noteMove(runPath, oldPath);
    if (!error)
        error = MoveFileNoReplace(runPath, oldPath);
    if (error) {
        RemoveFoldersMade(made);
        return FileOutcome::failure(runPath, ErrorText(error));
    }
    RemoveMadeFolders(step.foldersMade, journal);
    return FileOutcome::success(oldPath, kMovedBackMessage, oldPath);
}

FileOutcome UndoOneStep(const UndoStep& step, const UndoState& state)
{
    if (step.change.type == JournalEntryType::Move)
        return UndoMove(step, state);
    return UndoTagWrite(step.change, state);
}

/// Once the undo run has done every file: the run it undid is undone, and
/// a run that run had undone is done again.
void MarkUndone(const QString& journalFolder, const RunHeader& undone, qint64 files, const RunHeader& undoRun)
{
    if (undoRun.files < files)
        return;
    UpdateRunHeader(journalFolder, undone.id, [&](RunHeader& header) {
        header.undone = true;
        header.undoneBy = undoRun.id;
    });
    if (undone.kind == u"undo" && undone.undoes > 0)
        UpdateRunHeader(journalFolder, undone.undoes, [](RunHeader& header) {
            header.undone = false;
            header.undoneBy = 0;
        });
}

/// The paths a run's files had when it began and when it ended.
QSet<QString> PathsOf(const std::vector<JournalEntry>& entries)
{
    QSet<QString> paths;
    for (const JournalEntry& entry : entries) {
        if (entry.type == JournalEntryType::TagWrite || entry.type == JournalEntryType::Move)
            paths.insert(entry.path);
        if (entry.type == JournalEntryType::Move)
            paths.insert(entry.newPath);
    }
    return paths;
}

} // namespace

bool CanBeUndone(const KeptRun& run)
{
    return !run.error && !run.problem && !run.header.undone;
}

std::vector<qint64> LaterRunsOnTheSameFiles(const QString& journalFolder, qint64 runId)
{
    std::vector<qint64> later;
    RunHeader header;
    std::vector<JournalEntry> entries;
    if (ReadRun(journalFolder, runId, header, entries))
        return later;
    const QSet<QString> paths = PathsOf(entries);
    for (const KeptRun& run : ListRuns(journalFolder)) {
        if (run.id <= runId || !CanBeUndone(run))
            continue;
        RunHeader laterHeader;
        std::vector<JournalEntry> laterEntries;
        if (!ReadRun(journalFolder, run.id, laterHeader, laterEntries) && PathsOf(laterEntries).intersects(paths))
            later.push_back(run.id);
    }
    return later;
}

std::vector<UndoStep> UndoStepsOf(const std::vector<JournalEntry>& entries)
{
    std::vector<UndoStep> steps;
    QStringList madeBefore;
    for (const JournalEntry& entry : entries) {
        switch (entry.type) {
        case JournalEntryType::FolderMade:
            madeBefore.append(entry.path);
            break;
        case JournalEntryType::FolderDeleted:
            if (!steps.empty() && steps.back().change.type == JournalEntryType::Move)
                steps.back().foldersDeleted.append(entry.path);
            break;
        case JournalEntryType::Move:
            steps.push_back({entry, madeBefore, {}});
            madeBefore.clear();
            break;
        case JournalEntryType::TagWrite:
            steps.push_back({entry, {}, {}});
            break;
        }
    }
    return steps;
}

QStringList FoldersMadeAfterTheLastMove(const std::vector<JournalEntry>& entries)
{
    QStringList made;
    for (const JournalEntry& entry : entries) {
        if (entry.type == JournalEntryType::Move)
            made.clear();
        else if (entry.type == JournalEntryType::FolderMade)
            made.append(entry.path);
    }
    return made;
}

FileError PrepareUndoRun(const QString& journalFolder, qint64 runId, const UndoOptions& options,
                         const JournalSettings& settings, UndoRunSetup& setup)
{
    // The cell edits so far are a run that may be the one to undo: it ends
    // before it is read.
    EndEditRun();
    SettleUnfinishedRuns(journalFolder);
    std::vector<JournalEntry> entries;
    RunHeader header;
    if (FileError error = ReadRun(journalFolder, runId, header, entries))
        return error;
    // Undoing it again would find every file changed since; its undo run is
    // what can be undone now.
    if (header.undone && !options.dryRun)
        return FileError::other(
            QStringLiteral("Run %1 was undone already, by run %2.").arg(runId).arg(header.undoneBy));
    auto state = std::make_shared<UndoState>();
    state->steps = UndoStepsOf(entries);
    state->options = options;
    if (!options.dryRun) {
        FileError error;
        std::unique_ptr<RunJournal> journal =
            RunJournal::start(journalFolder, settings, QStringLiteral("undo"), header.pattern, error, runId);
        if (error)
            return error;
        state->journal = std::move(journal);
        // A run cut short between making a move's folders and noting the
        // move left them with no file in them.
        RemoveMadeFolders(FoldersMadeAfterTheLastMove(entries), state->journal.get());
        if (state->journal) {
            const qint64 files = qint64(state->steps.size());
            state->journal->onFinished([journalFolder, header, files](const RunHeader& undoRun) {
                MarkUndone(journalFolder, header, files, undoRun);
            });
        }
    }

    setup = {};
    setup.run = header;
    for (qsizetype i = qsizetype(state->steps.size()) - 1; i >= 0; --i)
        setup.items.append(QString::number(i));
    setup.pathOf = [state](const QString& item) {
        const JournalEntry& change = state->steps.at(size_t(item.toLongLong())).change;
        return change.type == JournalEntryType::Move ? change.newPath : change.path;
    };
    // The operation owns the state, and with it the undo run's journal,
    // which ends with the run.
    setup.operation = Journaled(
        [state](const QString& item) { return UndoOneStep(state->steps.at(size_t(item.toLongLong())), *state); },
        state->journal);
    return {};
}
