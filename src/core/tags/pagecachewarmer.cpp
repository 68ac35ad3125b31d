/*
 * Pulls the first bytes and the tag tail of upcoming run files into the page cache on worker
 * threads. warmUntil widens the window from m_next to m_until under m_mutex and starts kThreads
 * workers the first time there is work. Each worker claims the next index, drops the lock while
 * WarmFile reads, and is counted in m_warming so that stop can wait until no file is open.
 * WarmFile tries non-waiting reads first to tell cached bytes from cold ones, and reports cold
 * files through m_foundCold. The destructor sets m_quit, wakes the workers and joins them.
 */
#include "core/tags/pagecachewarmer.h"

#include "core/tags/filesopenedahead.h"
#include "core/tags/id3v2frameparser.h"
#include "core/tags/id3v2reader.h"
#include "core/tags/id3v2size.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// Blocking reads, for the bytes that were not in the page cache.
void ReadAll(int fd, qint64 position, char* into, qint64 count)
{
    // Stops without a report on end of file or error; the bytes matter only for filling the cache,
    // and WarmFile discards them.
    while (count > 0) {
        const ssize_t got = ::pread(fd, into, size_t(count), off_t(position));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;
        into += got;
        position += got;
        count -= got;
    }
}

} // namespace

bool ReadIfCached(int fd, qint64 position, char* into, qint64 count)
{
    while (count > 0) {
        iovec part{into, size_t(count)};
        // With RWF_NOWAIT, uncached bytes fail with EAGAIN instead of waiting. A short count means
        // a cached prefix; the loop then asks for the rest, which fails if it is cold.
        ssize_t got = ::preadv2(fd, &part, 1, off_t(position), RWF_NOWAIT);
        if (got < 0 && errno == EINTR)
            continue;
        // Where the file system cannot read without waiting, nothing shows
        // a cold cache: the bytes are read as by any read.
        if (got < 0 && (errno == EOPNOTSUPP || errno == EINVAL || errno == ENOSYS))
            got = ::pread(fd, into, size_t(count), off_t(position));
        if (got <= 0)
            return false;
        into += got;
        position += got;
        count -= got;
    }
    return true;
}

bool WarmFile(const QString& path)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO, and O_NOFOLLOW refuses a symbolic link.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return false;
    bool cold = false;
    struct stat facts {};
    if (::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_size > 0) {
        const qint64 size = facts.st_size;
        char bytes[FileOpenedAhead::kFirstBytes];
        const qint64 first = std::min<qint64>(size, sizeof bytes);
        if (!ReadIfCached(fd, 0, bytes, first)) {
            cold = true;
            ReadAll(fd, 0, bytes, first);
        }
        // A tag beyond the first bytes (a cover) is asked for, not waited for.
        if (first >= ID3v2HeaderSize) {
            // The tag extent read from the header bytes is clamped to the file size. Readahead,
            // capped at kMaxHeld, is requested only when the tag reaches past the bytes already
            // read.
            const qint64 extent = std::min(TagExtent(QByteArrayView(bytes, ID3v2HeaderSize)), size);
            if (extent > first)
                ::posix_fadvise(fd, 0, off_t(std::min(extent, FileOpenedAhead::kMaxHeld)), POSIX_FADV_WILLNEED);
        }
        // For a file shorter than TagTailSize, the tail read starts at offset 0 and rereads the
        // first bytes.
        const qint64 tail = std::min<qint64>(size, TagTailSize);
        if (!ReadIfCached(fd, size - tail, bytes, tail)) {
            cold = true;
            ReadAll(fd, size - tail, bytes, tail);
        }
    }
    ::close(fd);
    // True when either the first bytes or the tail missed the cache.
    return cold;
}

PageCacheWarmer::PageCacheWarmer(const QStringList& paths) : m_paths(paths)
{
}

PageCacheWarmer::~PageCacheWarmer()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void PageCacheWarmer::warmUntil(qsizetype from, qsizetype until)
{
    {
        const std::lock_guard lock(m_mutex);
        // The max keeps m_next from moving back to files already claimed: with m_next 5 and from 3
        // it stays 5. The min keeps m_until within m_paths.
        m_next = std::max(m_next, from);
        m_until = std::min(std::max(m_until, until), m_paths.size());
        // With nothing to warm, it returns before starting any thread.
        if (m_next >= m_until)
            return;
        if (m_threads.empty()) {
            m_threads.reserve(kThreads);
            for (int i = 0; i < kThreads; ++i)
                m_threads.emplace_back([this] { work(); });
        }
    }
    m_wake.notify_all();
}

void PageCacheWarmer::stop()
{
    std::unique_lock lock(m_mutex);
    // Emptying the window makes the workers' wait predicate false, so they claim nothing more. The
    // wait then lasts only as long as the WarmFile calls already running.
    m_until = m_next;
    // A paused run keeps no file open: not even for a read begun here.
    m_idle.wait(lock, [this] { return m_warming == 0; });
}

void PageCacheWarmer::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_quit || m_next < m_until; });
        if (m_quit)
            return;
        // Claiming the index under the lock gives each file to one worker only.
        const qsizetype index = m_next++;
        ++m_warming;
        // The lock is released during the disk reads so other workers, warmUntil and stop can
        // proceed.
        lock.unlock();
        if (WarmFile(m_paths.at(index)))
            m_foundCold.store(true, std::memory_order_relaxed);
        lock.lock();
        // The last worker to finish wakes stop, which waits for m_warming to reach 0.
        if (--m_warming == 0)
            m_idle.notify_all();
    }
}
