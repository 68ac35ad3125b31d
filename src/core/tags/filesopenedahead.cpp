#include "core/tags/filesopenedahead.h"

#include "core/safety/recoverycopy.h"
#include "core/text/systempath.h"

#include "core/tags/id3v2reader.h"
#include "core/tags/id3v2size.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

thread_local FilesOpenedAhead* t_active = nullptr;

// Exactly `count` bytes at `position`, or false.
bool ReadExactly(int fd, qint64 position, QByteArray& into, qint64 count)
{
    into.resize(count);
    qint64 done = 0;
    while (done < count) {
        const ssize_t got = ::pread(fd, into.data() + done, size_t(count - done), off_t(position + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

bool SameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

void Close(std::optional<FileOpenedAhead>& file)
{
    if (file && file->fd >= 0)
        ::close(file->fd);
    file.reset();
}

} // namespace

std::optional<FileOpenedAhead> OpenFileAhead(const QString& path, QByteArray buffer, bool* fromDisk)
{
    const QByteArray name = QFile::encodeName(path);
    // The writer's own flags; O_NOFOLLOW leaves a link to the writer.
    FileOpenedAhead file;
    file.first = std::move(buffer);
    file.fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (file.fd < 0)
        return std::nullopt;
    const qint64 size = ::fstat(file.fd, &file.facts) == 0 ? file.facts.st_size : -1;
    bool read = size >= 0 && S_ISREG(file.facts.st_mode) && file.facts.st_nlink == 1;
    if (read) {
        const qint64 first = std::min(size, FileOpenedAhead::kFirstBytes);
        file.first.resize(first);
        const bool cached = ReadIfCached(file.fd, 0, file.first.data(), first);
        if (fromDisk)
            *fromDisk = !cached;
        read = cached || ReadExactly(file.fd, 0, file.first, first);
    }
    if (read && size >= 10) {
        // A tag beyond the first bytes (a cover) is read whole, as its writer would.
        const qint64 extent = std::min(TagExtent(QByteArrayView(file.first).first(10)), size);
        if (extent > file.first.size() && extent <= FileOpenedAhead::kMaxHeld)
            read = ReadExactly(file.fd, 0, file.first, extent);
    }
    const qint64 tail = std::min<qint64>(size, TagTailSize);
    if (read)
        read = ReadExactly(file.fd, size - tail, file.last, tail);
    if (!read) {
        ::close(file.fd);
        return std::nullopt;
    }
    return file;
}

bool StillAsOpened(const FileOpenedAhead& file)
{
    struct stat now {};
    return ::fstat(file.fd, &now) == 0 && now.st_nlink == 1 && now.st_size == file.facts.st_size
           && SameTime(now.st_mtim, file.facts.st_mtim) && SameTime(now.st_ctim, file.facts.st_ctim);
}

FilesOpenedAhead::Scope::Scope(FilesOpenedAhead* ahead) : m_previous(t_active)
{
    t_active = ahead;
}

FilesOpenedAhead::Scope::~Scope()
{
    t_active = m_previous;
}

FilesOpenedAhead* FilesOpenedAhead::active()
{
    return t_active;
}

FilesOpenedAhead::FilesOpenedAhead(QStringList paths) : m_paths(std::move(paths))
{
    m_thread = std::thread([this] { work(); });
}

FilesOpenedAhead::~FilesOpenedAhead()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wakeWorker.notify_one();
    m_thread.join();
    dropBefore(-1);
    closeWritten();
}

bool FilesOpenedAhead::hasMore() const
{
    return m_running && std::max(m_next, m_current) < m_paths.size();
}

bool FilesOpenedAhead::workerShouldWake() const
{
    return !m_refilling && hasMore() && m_opened.size() <= kLowWater;
}

void FilesOpenedAhead::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wakeWorker.wait(lock, [this] { return m_quit || workerShouldWake(); });
        if (m_quit)
            return;
        // Waking the thread costs more than opening a file: it fills the
        // queue in one go and sleeps until half of it is taken.
        m_refilling = true;
        while (!m_quit && hasMore() && m_opened.size() < kDepth) {
            // Also while the run keeps the thread busy: the written files
            // would stay open to the run's end. The lock is let go while
            // they close, so the run may have moved on: look again.
            if (!m_written.empty()) {
                closeWrittenFiles(lock);
                continue;
            }
            const qsizetype index = std::max(m_next, m_current);
            m_next = index + 1;
            m_opening = index;
            const qsizetype runAtRead = m_current;
            lock.unlock();
            bool fromDisk = false;
            std::optional<FileOpenedAhead> file = OpenFileAhead(m_paths.at(index), spareBuffer(), &fromDisk);
            if (file)
                file->folderListing = folderMayHoldRecoveryCopy(m_paths.at(index));
            lock.lock();
            // Under the lock: a run paused meanwhile warms nothing more.
            if ((fromDisk || m_warmer.foundCold()) && m_running)
                m_warmer.warmUntil(index + 1, index + 1 + kWarmAhead);
            m_opening = -1;
            m_opened.push_back({index, std::move(file), runAtRead, Clock::now()});
            // The run may have gone past it, or been paused, meanwhile.
            if (index < m_current || !m_running)
                dropBefore(m_running ? m_current : -1);
            if (m_takerWaits)
                m_wakeTaker.notify_one();
        }
        closeWrittenFiles(lock);
        m_refilling = false;
    }
}

void FilesOpenedAhead::closeWrittenFiles(std::unique_lock<std::mutex>& lock)
{
    if (m_written.empty())
        return;
    // Closed without the lock: the run's thread hands more over meanwhile.
    std::vector<int> written;
    written.swap(m_written);
    std::vector<QByteArray> returned;
    returned.swap(m_returned);
    lock.unlock();
    for (const int fd : written)
        ::close(fd);
    keepBuffers(returned);
    lock.lock();
}

void FilesOpenedAhead::dropBefore(qsizetype index)
{
    while (!m_opened.empty() && (index < 0 || m_opened.front().index < index)) {
        Close(m_opened.front().file);
        m_opened.pop_front();
    }
}

void FilesOpenedAhead::closeWritten()
{
    for (const int fd : m_written)
        ::close(fd);
    m_written.clear();
    m_returned.clear();
}

void FilesOpenedAhead::keepBuffers(std::vector<QByteArray>& returned)
{
    // A new buffer is made only when none is spare, so they are as many as
    // the files in hand at once. One grown for a large tag is let go: a few
    // of those would hold megabytes for the rest of the run.
    for (QByteArray& buffer : returned)
        if (buffer.capacity() <= 2 * FileOpenedAhead::kFirstBytes)
            m_buffers.push_back(std::move(buffer));
    returned.clear();
}

QByteArray FilesOpenedAhead::spareBuffer()
{
    if (m_buffers.empty())
        return {};
    QByteArray buffer = std::move(m_buffers.back());
    m_buffers.pop_back();
    return buffer;
}

qsizetype FilesOpenedAhead::waiting()
{
    const std::lock_guard lock(m_mutex);
    return std::count_if(m_opened.cbegin(), m_opened.cend(), [](const Opened& opened) { return bool(opened.file); });
}

void FilesOpenedAhead::closeLater(int fd, QByteArray firstBytes)
{
    {
        const std::lock_guard lock(m_mutex);
        // A thread kept from running for a while must not leave the run
        // with a file open for each file it wrote meanwhile.
        if (m_written.size() < size_t(kDepth)) {
            m_written.push_back(fd);
            if (!firstBytes.isNull())
                m_returned.push_back(std::move(firstBytes));
            return;
        }
    }
    ::close(fd);
}

void FilesOpenedAhead::closeHandedOver()
{
    std::unique_lock lock(m_mutex);
    closeWrittenFiles(lock);
}

bool FilesOpenedAhead::folderMayHoldRecoveryCopy(const QString& path)
{
    const QByteArray folder = FolderOfPath(QFile::encodeName(path));
    const auto known = m_listedFolders.constFind(folder);
    if (known != m_listedFolders.cend())
        return *known;
    const bool mayHold = FolderMayHoldRecoveryCopy(folder);
    m_listedFolders.insert(folder, mayHold);
    return mayHold;
}

void FilesOpenedAhead::moveTo(qsizetype index)
{
    bool wake = false;
    {
        const std::lock_guard lock(m_mutex);
        m_current = index;
        if (!m_running)
            m_next = index;
        m_running = true;
        dropBefore(index);
        wake = workerShouldWake();
    }
    if (wake)
        m_wakeWorker.notify_one();
}

void FilesOpenedAhead::forget()
{
    {
        std::unique_lock lock(m_mutex);
        m_running = false;
        // A file the thread is opening right now would stay open a moment
        // after the pause: it closes it itself, seeing the run paused.
        m_takerWaits = true;
        m_wakeTaker.wait(lock, [this] { return m_opening < 0; });
        m_takerWaits = false;
        dropBefore(-1);
        closeWritten();
    }
    // Waits for the reads begun, without the lock: the thread may be asking
    // for more warming right now, and sees the run paused once it has it.
    m_warmer.stop();
}

std::optional<FileOpenedAhead> FilesOpenedAhead::take(const QString& path)
{
    std::unique_lock lock(m_mutex);
    const qsizetype current = m_current;
    m_takerWaits = true;
    m_wakeTaker.wait(lock, [this, current] { return m_opening != current; });
    m_takerWaits = false;
    std::optional<Opened> opened;
    if (!m_opened.empty() && m_opened.front().index == current) {
        opened = std::move(m_opened.front());
        m_opened.pop_front();
    } else {
        // Not reached yet: the caller opens it, the thread goes on after it.
        m_next = std::max(m_next, current + 1);
    }
    const bool wake = workerShouldWake();
    lock.unlock();
    if (wake)
        m_wakeWorker.notify_one();
    if (!opened || !opened->file)
        return std::nullopt;
    if (m_paths.at(current) != path || !stillCurrent(*opened)) {
        Close(opened->file);
        return std::nullopt;
    }
    return std::move(opened->file);
}

bool FilesOpenedAhead::stillCurrent(const Opened& opened) const
{
    if (runOpenedSince(opened.runAtRead, *opened.file))
        return false;
    if (Clock::now() - opened.readAt <= std::chrono::milliseconds(kTrustedMs))
        return true;
    return StillAsOpened(*opened.file);
}

void FilesOpenedAhead::noteOpened(dev_t device, ino_t inode)
{
    m_noted[m_notedCount % m_noted.size()] = {m_current, device, inode};
    ++m_notedCount;
}

bool FilesOpenedAhead::runOpenedSince(qsizetype from, const FileOpenedAhead& file) const
{
    const qsizetype kept = std::min<qsizetype>(m_notedCount, m_noted.size());
    for (qsizetype back = 1; back <= kept; ++back) {
        const Noted& noted = m_noted[(m_notedCount - back) % m_noted.size()];
        if (noted.index < from)
            return false;
        if (noted.device == file.facts.st_dev && noted.inode == file.facts.st_ino)
            return true;
    }
    // Every turn kept is from `from` on: an older one, forgotten, may match.
    return kept == qsizetype(m_noted.size());
}
