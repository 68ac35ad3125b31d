#pragma once

#include "core/tags/clsid3.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/// Reads the tags of the next files of a load on a few threads while the
/// loader files the earlier ones: a cold disk serves several reads at once,
/// and a warm one lets the reads use every core. Files come out in the order
/// they went in; at most `window` files are read ahead, so memory stays
/// bounded however large the load.
///
/// One thread (the loader's) calls every member; the reading threads only
/// read files into tag objects of their own.
class TagReadAhead {
public:
    explicit TagReadAhead(int threads = 8, int window = 64);
    ~TagReadAhead();
    TagReadAhead(const TagReadAhead&) = delete;
    TagReadAhead& operator=(const TagReadAhead&) = delete;

    /// Also reads the facts of each file's shown picture (see
    /// `clsID3::GetID3Tags`); set before the first `push`.
    void setReadPictureFacts(bool read) { m_readPictureFacts = read; }

    /// Queues the file at `cleanPath` for reading.
    void push(const QString& cleanPath);
    /// True when `window` files are queued: take one before pushing more.
    bool full() const { return m_queued.size() >= m_window; }
    bool empty() const { return m_queued.empty(); }
    /// The oldest queued file's tag object, once its tags are read (waits).
    /// `picture`, when given, gets its picture facts (when they were asked for).
    std::unique_ptr<clsID3> takeOldest(PictureFacts* picture = nullptr);
    /// Drops every queued file, waiting only for reads already begun.
    void discardAll();

private:
    struct Slot {
        QString path;
        std::unique_ptr<clsID3> tags;
        PictureFacts picture;
        bool taken = false;  // a reading thread has begun it
        bool ready = false;
    };

    void startThreads();
    void readLoop();

    std::unique_ptr<clsID3> readTagsOf(const QString& path, PictureFacts& picture) const;

    const std::size_t m_window;
    bool m_readPictureFacts = false;
    const int m_threadCount;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_work;   // a slot to read, or the end
    std::condition_variable m_done;   // a slot was read
    std::deque<std::shared_ptr<Slot>> m_queued;
    std::deque<std::shared_ptr<Slot>> m_toRead;
    bool m_ending = false;
    // Waking a thread is a system call: only a thread that sleeps is woken.
    int m_idleReaders = 0;
    int m_wakesPending = 0;  // readers told to wake that have not yet run
    bool m_ownerWaiting = false;
};
