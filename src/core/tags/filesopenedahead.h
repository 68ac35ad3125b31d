#pragma once

#include "core/tags/pagecachewarmer.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <sys/stat.h>

/// A file opened for reading and writing before its turn, with the bytes a
/// tag write reads first already read.
struct FileOpenedAhead {
    int fd = -1;
    struct stat facts {};
    /// Its first 4 KB (less when it is smaller), or its whole ID3v2 tag when
    /// that is larger, up to `kMaxHeld`.
    QByteArray first;
    /// Its last bytes: the ID3v1 tag and the footer before it.
    QByteArray last;
    /// Whether its folder may hold a recovery copy, by a listing made for
    /// this run (see `FolderMayHoldRecoveryCopy`); nothing when not listed.
    std::optional<bool> folderListing;

    static constexpr qint64 kFirstBytes = 4096;
    static constexpr qint64 kMaxHeld = 1 << 20;
};

/// Opens the file at `path` and reads its first and last bytes; nothing when
/// the plain open does not suffice (the writer's own open then deals with it:
/// a symbolic link, a file without write permission, anything not a regular
/// file) and when the file has several names, since writing one of them
/// changes the others. Changes nothing on the disk. The first bytes are read
/// into `buffer` when it has room, without a new allocation. `fromDisk`, when
/// given, tells whether they were not in the page cache.
std::optional<FileOpenedAhead> OpenFileAhead(const QString& path, QByteArray buffer = {}, bool* fromDisk = nullptr);

/// True while the file opened ahead still has its name (it was not replaced
/// or removed), no second one, and the size and times it was read with:
/// otherwise what was read ahead may be stale.
bool StillAsOpened(const FileOpenedAhead& file);

/// The files of a tag run, opened and read a few turns ahead on a thread of
/// their own while the run writes the current one: the run's thread then
/// spends its time on building and writing tags, not on opening and reading.
///
/// Files come in the run's order; a file opened ahead is handed over only at
/// its turn (`moveTo`) and under the path it was opened as. What was read
/// ahead must still be the file's content then, or the file would be
/// written from stale bytes:
/// - the run itself may have written the same file under another name (a
///   folder reached through a symbolic link) since: the run's thread notes
///   each file it opens (`noteOpened`), and a file opened ahead before the
///   run wrote another name of it is not handed over;
/// - a new content of it may wait in the run's write group: the writer's
///   open sees that (see `WritableFile::open`);
/// - another program may have changed or replaced it: a file opened ahead
///   more than `kTrustedMs` before its turn (the run was slow or waited) is
///   handed over only when `StillAsOpened`. Within that time the risk is the
///   one any write has between its read and its write.
/// A file not handed over is closed unread and left to the writer's own
/// open. At most `kDepth` files are open ahead at a time.
///
/// A file whose first bytes had to come from the disk shows a cold page
/// cache: then the next `kWarmAhead` files are read into it on a few threads
/// (`PageCacheWarmer`), for as long as they keep finding files not there.
class FilesOpenedAhead {
public:
    static constexpr qsizetype kDepth = 32;
    static constexpr qsizetype kWarmAhead = 64;
    static constexpr int kTrustedMs = 2;

    /// Makes `ahead` (may be null) the calling thread's while it lives.
    class Scope {
    public:
        explicit Scope(FilesOpenedAhead* ahead);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FilesOpenedAhead* m_previous;
    };

    /// The files in run order; the thread starts at the first `moveTo`.
    explicit FilesOpenedAhead(QStringList paths);
    /// Stops the thread and closes every file not taken.
    ~FilesOpenedAhead();
    FilesOpenedAhead(const FilesOpenedAhead&) = delete;
    FilesOpenedAhead& operator=(const FilesOpenedAhead&) = delete;

    /// The ones the writer of the calling thread takes from; null when none.
    static FilesOpenedAhead* active();

    /// The run is at file `index`: the files before it are closed, and the
    /// thread opens the next ones.
    void moveTo(qsizetype index);
    /// Closes every file opened ahead and opens no more until the next
    /// `moveTo`: a paused run keeps no file open (a drive can be unmounted).
    void forget();
    /// The current file when it was opened ahead as `path` and its bytes
    /// are still its content (see above); waits when the thread is opening
    /// it right now. Otherwise nothing, and the caller opens the file itself.
    std::optional<FileOpenedAhead> take(const QString& path);
    /// The run's thread opened the file `device`/`inode` for the current turn.
    void noteOpened(dev_t device, ino_t inode);
    /// Closes `fd`, a file the run has written, on the thread: a close
    /// costs the run's thread as much as an open. `firstBytes`, the file's
    /// first bytes as handed over, serves the thread again as a buffer. With
    /// `kDepth` files waiting to be closed, `fd` is closed here and now.
    void closeLater(int fd, QByteArray firstBytes = {});
    /// Closes the files handed to `closeLater` so far, here and now: their
    /// locks go with them (a file written twice in one run waits for none).
    void closeHandedOver();
    /// The files open ahead, waiting for their turn.
    qsizetype waiting();

private:
    using Clock = std::chrono::steady_clock;
    static constexpr qsizetype kLowWater = kDepth / 2;

    struct Opened {
        qsizetype index;
        std::optional<FileOpenedAhead> file;
        qsizetype runAtRead;  // the run's file when the thread began to read it
        Clock::time_point readAt;
    };
    struct Noted {
        qsizetype index = -1;
        dev_t device = 0;
        ino_t inode = 0;
    };

    void work();
    bool hasMore() const;
    /// True when the sleeping thread has files to open and room for them.
    bool workerShouldWake() const;
    /// The files opened ahead before `index` (all with -1) are closed.
    void dropBefore(qsizetype index);
    void closeWritten();
    /// On the thread: closes the files the run has written, with the lock
    /// let go meanwhile.
    void closeWrittenFiles(std::unique_lock<std::mutex>& lock);
    /// The thread keeps the buffers handed back, up to one per file ahead.
    void keepBuffers(std::vector<QByteArray>& returned);
    QByteArray spareBuffer();
    /// What a listing of the folder of `path` shows, each folder listed once.
    bool folderMayHoldRecoveryCopy(const QString& path);
    /// False when the run may have written the file since it was read.
    bool stillCurrent(const Opened& opened) const;
    /// True when the run opened the file of `file` at a turn from `from` on.
    bool runOpenedSince(qsizetype from, const FileOpenedAhead& file) const;

    const QStringList m_paths;
    PageCacheWarmer m_warmer{m_paths};
    std::mutex m_mutex;
    std::condition_variable m_wakeWorker;
    std::condition_variable m_wakeTaker;
    std::deque<Opened> m_opened;
    std::vector<int> m_written;               // to close
    std::vector<QByteArray> m_returned;       // buffers handed back with them
    std::vector<QByteArray> m_buffers;        // the thread's own, to read into
    QHash<QByteArray, bool> m_listedFolders;  // the thread's own
    // The run's thread's own: the files it opened at its latest turns.
    std::array<Noted, 2 * kDepth> m_noted;
    qsizetype m_notedCount = 0;
    qsizetype m_current = 0;   // the run's file
    qsizetype m_next = 0;      // the next file the thread opens
    qsizetype m_opening = -1;  // the file the thread is opening now
    bool m_running = false;    // false before the first `moveTo` and after `forget`
    bool m_refilling = false;  // the thread is awake and opening files
    bool m_takerWaits = false;
    bool m_quit = false;
    std::thread m_thread;
};
