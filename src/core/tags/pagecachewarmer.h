#pragma once

#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

/// Reads the bytes a tag write will read of the next files of a run, on a
/// few threads, so that they wait in the page cache by their turn. A run
/// opens its files one at a time: from a cold disk each open and read waits
/// for the disk in turn, while the disk could serve several at once.
///
/// It only reads: it keeps nothing and hands nothing over, so what the run
/// reads at its turn is always the file's content then. Its threads start
/// with the first `warmUntil`, and a run whose files are in the page cache
/// never asks for one.
class PageCacheWarmer {
public:
    static constexpr int kThreads = 8;

    /// The files in run order; `paths` must outlive this object.
    explicit PageCacheWarmer(const QStringList& paths);
    /// Waits only for the reads begun.
    ~PageCacheWarmer();
    PageCacheWarmer(const PageCacheWarmer&) = delete;
    PageCacheWarmer& operator=(const PageCacheWarmer&) = delete;

    /// Warms the files from `from` (those before it are past) up to, not
    /// including, `until`.
    void warmUntil(qsizetype from, qsizetype until);
    /// Warms nothing more until the next `warmUntil`; returns once no file
    /// is open here.
    void stop();
    /// True when a file warmed since the last call was not in the page cache:
    /// the run is still reading from the disk.
    bool foundCold() { return m_foundCold.exchange(false, std::memory_order_relaxed); }

private:
    void work();

    const QStringList& m_paths;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;  // no file is being warmed
    std::vector<std::thread> m_threads;
    int m_warming = 0;
    qsizetype m_next = 0;
    qsizetype m_until = 0;
    bool m_quit = false;
    std::atomic<bool> m_foundCold = false;
};

/// Reads `count` bytes at `position` of `fd` into `into` without waiting for
/// the disk: false when some of them are not in the page cache (the kernel
/// then starts reading them), and when the file ends or fails before them.
/// Where the file system cannot tell, they are read as by `pread`.
bool ReadIfCached(int fd, qint64 position, char* into, qint64 count);

/// Reads the first bytes and the tags' tail of the file at `path` into the
/// page cache, as the tag writer reads them. True when they were not all
/// there already. Opens nothing that could block (a FIFO) and follows no
/// symbolic link.
bool WarmFile(const QString& path);
