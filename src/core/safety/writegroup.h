#pragma once

#include "core/errors/fileerror.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <sys/types.h>
#include <time.h>

/// A rewrite that replaces a file builds the new content under a temporary
/// name beside it, flushes it to the disk and renames it over the file. The
/// flush is most of what such a write costs; a group pays for it once for many
/// files. While a group is active on a thread, the rewrites made there leave
/// their new files pending in it; `commit` flushes all of them together (in
/// parallel) and then renames them in the order they were made.
///
/// What a file is left as stays the same as with a flush per file: a kill at
/// any moment leaves every file old or new (a pending new file is a leftover
/// that the next tidy-up of its folder removes), and since nothing is renamed
/// before its content is on the disk, a power cut never leaves a short file.
///
/// Every pending file gets a ticket, numbered from 0 in the order added; once
/// committed or discarded, its settlement tells what became of it.
///
/// A file another program changed or replaced after the write read it (its
/// device, inode, size or modification time differ right before the rename)
/// is not replaced: the newer file stays, and its settlement fails with
/// `kChangedMeanwhileMessage`.
/// The reason a pending file's rename is refused: its old file changed.
inline const char kChangedMeanwhileMessage[] =
    "The file was changed by another program while it was written; the newer file was kept";

class WriteGroup {
public:
    /// A group commits once it holds this many files, this many bytes (new
    /// content waiting in the page cache), or its oldest file has waited this
    /// long, so that the files of a slow run are not held back for long. The
    /// bytes bound also bounds how long one commit takes on a slow drive (the
    /// window waits for it): large files gain little from a group anyway,
    /// their flush is mostly their own bytes.
    static constexpr qsizetype kMaxFiles = 64;
    static constexpr qint64 kMaxBytes = qint64(16) << 20;
    static constexpr qint64 kMaxWaitMs = 500;

    /// A new file waiting for its flush and rename.
    struct PendingFile {
        int fd = -1;           ///< the new file, open and locked; the group closes it
        QByteArray temporary;  ///< its name
        QByteArray target;     ///< the file it replaces
        dev_t device = 0;      ///< the file it replaces, as the write found it
        ino_t inode = 0;
        qint64 bytes = 0;
        /// The file it replaces, open and locked (flock) since it was read,
        /// so that another Lorvane waits for the rename; the group closes it.
        int targetFd = -1;
        qint64 targetSize = 0;       ///< the file it replaces as it was read
        struct timespec targetModified {};
    };

    /// What became of a ticket's file.
    struct Settlement {
        enum class State { Pending, Renamed, Failed, Discarded };
        State state = State::Pending;
        /// The error met, when `Failed`.
        FileError error;
    };

    /// Makes `group` the active group of the calling thread while it lives;
    /// the group active before comes back afterwards.
    class Scope {
    public:
        explicit Scope(WriteGroup& group);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        WriteGroup* m_previous;
    };

    WriteGroup() = default;
    /// Discards what is still pending.
    ~WriteGroup();
    WriteGroup(const WriteGroup&) = delete;
    WriteGroup& operator=(const WriteGroup&) = delete;

    /// The group the calling thread's rewrites join; null when there is none.
    static WriteGroup* active();

    /// Takes a new file (and its descriptor); gives its ticket.
    qsizetype add(PendingFile file);
    /// `whenDiscarded` runs for each file from ticket `firstTicket` on if it is
    /// discarded: its write is then undone as if it had never started, and
    /// what was read from the old file can be read again.
    void onDiscarded(qsizetype firstTicket, const std::function<void()>& whenDiscarded);

    /// Has every later commit flush `fd` too (a journal of the run that names
    /// the files), before any file is renamed: a flush failure there fails
    /// the whole group. The descriptor must stay open while the group may
    /// commit.
    void alsoFlush(int fd);

    /// True when a new file for the file `device`/`inode` is pending: a later
    /// write of that file must wait for the commit to see its new content.
    bool holds(dev_t device, ino_t inode) const;
    bool hasPending() const { return !m_pending.empty(); }
    /// True when the group should commit now (see the bounds above).
    bool full() const;

    /// True the first time a folder is named: a run's rewrites tidy each
    /// folder's leftovers once, not once per file (its own pending files
    /// would otherwise be looked at again and again).
    bool firstVisitOf(const QByteArray& folder);

    /// What the run knows of the recovery copies in `folder` (see
    /// `FinishInterruptedWrite`): nothing yet (empty), none there (false), or
    /// that there may be some (true). The group only keeps what it is told.
    std::optional<bool> recoveryCopiesIn(const QByteArray& folder) const;
    void noteRecoveryCopiesIn(const QByteArray& folder, bool mayHoldSome);

    /// Flushes the pending files in parallel, then renames them in order. A
    /// file whose flush or rename fails is removed and its old file stays.
    void commit();
    /// Removes the pending files: their old files stay as they are.
    void discard();

    /// Tickets given so far.
    qsizetype issued() const { return m_firstKept + qsizetype(m_settlements.size()); }
    /// Tickets settled (committed or discarded): all before this number.
    qsizetype settled() const { return m_settled; }
    /// What became of `ticket`, which must not be forgotten yet.
    const Settlement& settlement(qsizetype ticket) const;
    /// The owner no longer asks about tickets before `ticket`.
    void forgetBefore(qsizetype ticket);

private:
    struct Entry {
        PendingFile file;
        std::function<void()> whenDiscarded;
    };

    void settle(Entry& entry, Settlement settlement);

    std::vector<Entry> m_pending;  // tickets m_settled .. issued() - 1
    qsizetype m_settled = 0;
    qint64 m_pendingBytes = 0;
    QElapsedTimer m_oldestPending;
    std::deque<Settlement> m_settlements;  // from ticket m_firstKept on
    QSet<QByteArray> m_visitedFolders;
    QHash<QByteArray, bool> m_recoveryCopyFolders;
    std::vector<int> m_alsoFlush;
    qsizetype m_firstKept = 0;
};
