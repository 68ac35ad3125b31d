#pragma once

#include "core/errors/fileerror.h"
#include "core/journal/journalformat.h"
#include "core/journal/journalsettings.h"

#include <QByteArrayView>
#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

/// The journal of one run while it goes on: a folder of its own in the
/// journal folder, its header and its entries. The writer and the rename code
/// call into the calling thread's active journal (see `Scope`): each entry is
/// handed to the kernel before its file is changed, so that even a run killed
/// half-way is known file by file. Entries reach the disk together with the
/// run's write group: the group flushes the journal before it renames its new
/// files (see `WriteGroup::alsoFlush`).
class RunJournal {
public:
    /// Makes `journal` the active journal of the calling thread while it
    /// lives; the one active before comes back afterwards.
    class Scope {
    public:
        explicit Scope(RunJournal& journal);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RunJournal* m_previous;
    };

    /// Starts the journal of a new run of `kind` in `journalFolder` (created
    /// when missing), after dropping the oldest runs beyond the limits (run
    /// `undoes`, which an undo run is about to undo, is never dropped).
    /// Null with no error when the journal is turned off; null with `error`
    /// set when it cannot be written, and then the run must change nothing.
    /// A journal whose run numbers are used up (see
    /// `RunFolderAtTheEndOfNumbers`) cannot be written, and no old run is
    /// dropped then.
    static std::unique_ptr<RunJournal> start(const QString& journalFolder, const JournalSettings& settings,
                                             const QString& kind, const QString& pattern, FileError& error,
                                             qint64 undoes = 0);

    /// Ends the run (see `finish`).
    ~RunJournal();
    RunJournal(const RunJournal&) = delete;
    RunJournal& operator=(const RunJournal&) = delete;

    /// The journal the calling thread's changes are noted in; null when none.
    static RunJournal* active();

    qint64 id() const { return m_header.id; }
    const QString& folder() const { return m_journalFolder; }

    /// Each note below is appended before its change is made; when the
    /// append fails (a full disk), what it wrote is cut off again, so the
    /// records before and after it stay readable, and the error ("The undo
    /// journal cannot be written (...)") is that change's: it is not made.
    ///
    /// Notes a rewrite of the tags of `path` before it is made: the file's
    /// size and the bytes of its old tags (as the writer read them), and what
    /// it will be: the new tag region, then the audio as it is, then the new
    /// ID3v1 region. The old regions are kept as given (shared, not copied).
    FileError noteTagWrite(const QString& path, qint64 oldSize, const QByteArray& oldTag, const QByteArray& oldId3v1,
                           QByteArrayView newTag, qint64 audioLength, QByteArrayView newId3v1);
    /// Notes a move before it is made, with what the file is (device, inode,
    /// size) so that it is known again.
    FileError noteMove(const QString& from, const QString& to);
    /// Notes a folder made for a move (before the move), or an empty folder
    /// deleted after one.
    FileError noteFolderMade(const QString& folder);
    FileError noteFolderDeleted(const QString& folder);

    /// Counts one file's outcome for the header.
    void noteOutcome(bool succeeded);
    /// Writes the header with the counts so far (it is also written every
    /// so many outcomes, at most once a second, and at the end).
    void writeHeader();

    /// True when this run's own entries take more than the journal may
    /// keep of all runs (`JournalSettings::keepBytes`): older runs were
    /// dropped for it, and it is kept whole all the same.
    bool beyondLimit() const { return m_entriesBytes > m_settings.keepBytes; }
    qint64 bytes() const { return m_entriesBytes; }
    const JournalSettings& settings() const { return m_settings; }

    /// Runs once the run has ended, with the header as written last.
    void onFinished(std::function<void(const RunHeader&)> callback) { m_onFinished = std::move(callback); }
    /// Writes the final header and closes the journal;
    /// a run without entries (it changed nothing) is removed instead. Later
    /// calls do nothing.
    void finish();

private:
    RunJournal() = default;
    FileError append(const JournalEntry& entry);
    /// Drops older runs while the kept runs, this one with them, take more
    /// than the settings allow; looked at each time the entries grew by
    /// `kLimitStep`.
    void keepWithinLimits();
    static constexpr qint64 kLimitStep = qint64(1) << 20;

    QString m_journalFolder;
    RunHeader m_header;
    int m_fd = -1;
    qint64 m_outcomesSinceHeader = 0;
    QElapsedTimer m_sinceHeader;  // since the header was last written while running
    qint64 m_entries = 0;
    qint64 m_entriesBytes = 0;  // the length of the entries file, whole records only
    qint64 m_entriesBytesChecked = 0;  // the length when the limits were last applied
    JournalSettings m_settings;
    FileError m_broken;         // set when a record cut short could not be cut off
    QByteArray m_record;  // the latest record written, its room kept for the next
    static constexpr qsizetype kKeptRecordRoom = 64 * 1024;
    std::function<void(const RunHeader&)> m_onFinished;
};
