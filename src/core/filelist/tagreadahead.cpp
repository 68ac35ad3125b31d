#include "core/filelist/tagreadahead.h"

#include <algorithm>

namespace {
constexpr std::size_t kWakeBatch = 8;
} // namespace

std::unique_ptr<clsID3> TagReadAhead::readTagsOf(const QString& path, PictureFacts& picture) const
{
    auto tags = std::make_unique<clsID3>();
    tags->setFilename(path, m_readPictureFacts ? &picture : nullptr);
    return tags;
}

TagReadAhead::TagReadAhead(int threads, int window)
    : m_window(std::size_t(std::max(1, window))), m_threadCount(std::max(1, threads))
{
}

TagReadAhead::~TagReadAhead()
{
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
        m_toRead.clear();
    }
    m_work.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void TagReadAhead::startThreads()
{
    // Threads start with the first file: a load of one file or of none
    // costs no threads it does not need.
    m_threads.reserve(std::size_t(m_threadCount));
    for (int i = 0; i < m_threadCount; ++i)
        m_threads.emplace_back([this] { readLoop(); });
}

void TagReadAhead::push(const QString& cleanPath)
{
    if (m_threads.empty())
        startThreads();
    auto slot = std::make_shared<Slot>();
    slot->path = cleanPath;
    m_queued.push_back(slot);
    bool wake = false;
    {
        const std::lock_guard lock(m_mutex);
        m_toRead.push_back(std::move(slot));
        // A reader woken for every file would cost a system call a file;
        // woken for a few, it reads them in one go. Another one is woken
        // only when the files waiting outnumber what the readers awake (or
        // being woken) take in a go: from a warm cache one or two keep up,
        // and waking the others costs more than they read; from a cold
        // disk the queue grows while they wait, and more join in. A file
        // nobody has begun by its turn is read by the loader itself, so
        // none waits forever.
        const std::size_t awake = m_threads.size() - std::size_t(m_idleReaders) + std::size_t(m_wakesPending);
        wake = m_idleReaders > m_wakesPending && m_toRead.size() >= kWakeBatch * (awake + 1);
        if (wake)
            ++m_wakesPending;
    }
    if (wake)
        m_work.notify_one();
}

std::unique_ptr<clsID3> TagReadAhead::takeOldest(PictureFacts* picture)
{
    std::shared_ptr<Slot> slot = std::move(m_queued.front());
    m_queued.pop_front();
    std::unique_lock lock(m_mutex);
    if (!slot->taken) {
        // No thread has begun it yet: reading it here is quicker than waiting.
        std::erase(m_toRead, slot);
        lock.unlock();
        return readTagsOf(slot->path, picture ? *picture : slot->picture);
    }
    m_ownerWaiting = true;
    m_done.wait(lock, [&slot] { return slot->ready; });
    m_ownerWaiting = false;
    if (slot->tags) {
        if (picture)
            *picture = slot->picture;
        return std::move(slot->tags);
    }
    lock.unlock();
    return readTagsOf(slot->path, picture ? *picture : slot->picture);
}

void TagReadAhead::discardAll()
{
    std::unique_lock lock(m_mutex);
    m_toRead.clear();
    // Reads already begun finish into slots nobody takes; wait for them, so
    // no thread still reads a file of this load once the load has ended.
    m_ownerWaiting = true;
    m_done.wait(lock, [this] {
        return std::all_of(m_queued.begin(), m_queued.end(),
                           [](const std::shared_ptr<Slot>& slot) { return !slot->taken || slot->ready; });
    });
    m_ownerWaiting = false;
    lock.unlock();
    m_queued.clear();
}

void TagReadAhead::readLoop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_idleReaders;
        m_work.wait(lock, [this] { return m_ending || !m_toRead.empty(); });
        --m_idleReaders;
        if (m_wakesPending > 0)
            --m_wakesPending;
        if (m_ending)
            return;
        std::shared_ptr<Slot> slot = std::move(m_toRead.front());
        m_toRead.pop_front();
        slot->taken = true;
        lock.unlock();
        std::unique_ptr<clsID3> tags;
        try {
            tags = readTagsOf(slot->path, slot->picture);
        } catch (...) {
            // Out of memory here would end the program; the loader reads
            // the file again on its own thread, where failures are handled.
            tags.reset();
        }
        lock.lock();
        slot->tags = std::move(tags);
        slot->ready = true;
        if (m_ownerWaiting)
            m_done.notify_all();
    }
}
