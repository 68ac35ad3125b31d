#include "core/safety/writegroup.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <utility>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

thread_local WriteGroup* t_activeGroup = nullptr;

// Flushes run side by side: the file system joins flushes that arrive
// together into one journal commit, where one after another each waits
// for its own.
constexpr qsizetype kFlushThreads = 8;

FileError FlushData(int fd)
{
    while (::fdatasync(fd) != 0) {
        if (errno != EINTR)
            return FileError::system(errno);
    }
    return {};
}

std::vector<FileError> FlushAll(const std::vector<int>& fds)
{
    std::vector<FileError> results(fds.size());
    if (fds.size() == 1) {
        results[0] = FlushData(fds[0]);
        return results;
    }
    std::atomic<size_t> next{0};
    const auto flushSome = [&] {
        for (size_t i = next++; i < fds.size(); i = next++)
            results[i] = FlushData(fds[i]);
    };
    std::vector<std::thread> helpers;
    const qsizetype helperCount = std::min<qsizetype>(kFlushThreads, qsizetype(fds.size())) - 1;
    try {
        for (qsizetype i = 0; i < helperCount; ++i)
            helpers.emplace_back(flushSome);
    } catch (const std::system_error&) {
        // No thread to be had: this one flushes what the others would have.
    }
    flushSome();
    for (std::thread& helper : helpers)
        helper.join();
    return results;
}

/// True while `target` still names the file the write read, as it read it.
bool stillAsRead(const WriteGroup::PendingFile& file)
{
    struct stat now {};
    return ::lstat(file.target.constData(), &now) == 0 && now.st_dev == file.device && now.st_ino == file.inode
           && now.st_size == file.targetSize && now.st_mtim.tv_sec == file.targetModified.tv_sec
           && now.st_mtim.tv_nsec == file.targetModified.tv_nsec;
}

} // namespace

WriteGroup::Scope::Scope(WriteGroup& group) : m_previous(t_activeGroup)
{
    t_activeGroup = &group;
}

WriteGroup::Scope::~Scope()
{
    t_activeGroup = m_previous;
}

WriteGroup::~WriteGroup()
{
    discard();
}

WriteGroup* WriteGroup::active()
{
    return t_activeGroup;
}

qsizetype WriteGroup::add(PendingFile file)
{
    if (m_pending.empty())
        m_oldestPending.start();
    m_pendingBytes += file.bytes;
    m_pending.push_back({std::move(file), {}});
    m_settlements.push_back({});
    return issued() - 1;
}

void WriteGroup::onDiscarded(qsizetype firstTicket, const std::function<void()>& whenDiscarded)
{
    for (qsizetype ticket = std::max(firstTicket, settled()); ticket < issued(); ++ticket)
        m_pending[size_t(ticket - m_settled)].whenDiscarded = whenDiscarded;
}

void WriteGroup::alsoFlush(int fd)
{
    if (std::find(m_alsoFlush.begin(), m_alsoFlush.end(), fd) == m_alsoFlush.end())
        m_alsoFlush.push_back(fd);
}

bool WriteGroup::holds(dev_t device, ino_t inode) const
{
    return std::any_of(m_pending.begin(), m_pending.end(), [&](const Entry& entry) {
        return entry.file.device == device && entry.file.inode == inode;
    });
}

bool WriteGroup::full() const
{
    return !m_pending.empty()
           && (qsizetype(m_pending.size()) >= kMaxFiles || m_pendingBytes >= kMaxBytes
               || m_oldestPending.elapsed() >= kMaxWaitMs);
}

bool WriteGroup::firstVisitOf(const QByteArray& folder)
{
    const qsizetype before = m_visitedFolders.size();
    m_visitedFolders.insert(folder);
    return m_visitedFolders.size() > before;
}

std::optional<bool> WriteGroup::recoveryCopiesIn(const QByteArray& folder) const
{
    const auto known = m_recoveryCopyFolders.constFind(folder);
    if (known == m_recoveryCopyFolders.cend())
        return std::nullopt;
    return *known;
}

void WriteGroup::noteRecoveryCopiesIn(const QByteArray& folder, bool mayHoldSome)
{
    m_recoveryCopyFolders.insert(folder, mayHoldSome);
}

void WriteGroup::settle(Entry& entry, Settlement settlement)
{
    ::close(entry.file.fd);
    entry.file.fd = -1;
    if (entry.file.targetFd >= 0)
        ::close(entry.file.targetFd);
    entry.file.targetFd = -1;
    const bool discarded = settlement.state == Settlement::State::Discarded;
    m_settlements[size_t(m_settled - m_firstKept)] = std::move(settlement);
    ++m_settled;
    if (discarded && entry.whenDiscarded)
        entry.whenDiscarded();
}

void WriteGroup::commit()
{
    std::vector<int> fds;
    for (const Entry& entry : m_pending)
        fds.push_back(entry.file.fd);
    if (!m_pending.empty())
        fds.insert(fds.end(), m_alsoFlush.begin(), m_alsoFlush.end());
    std::vector<FileError> flushed = FlushAll(fds);
    // Files the renames depend on that are not on the disk fail the group.
    for (size_t i = m_pending.size(); i < flushed.size(); ++i)
        if (flushed[i])
            for (size_t j = 0; j < m_pending.size(); ++j)
                if (!flushed[j])
                    flushed[j] = flushed[i];

    // The new content is on the disk before its name replaces the old file:
    // a power cut or a late write error (a full disk, a network file system)
    // then leaves the old file, never a short new one. Whether a rename
    // itself survives decides only old or new, both whole, so the folder
    // needs no flush.
    std::vector<Entry> pending = std::exchange(m_pending, {});
    m_pendingBytes = 0;
    for (size_t i = 0; i < pending.size(); ++i) {
        Entry& entry = pending[i];
        FileError error = flushed[i];
        // Another Lorvane waits for the lock; any other program may have
        // changed the file meanwhile: its newer content is not overwritten.
        if (!error && !stillAsRead(entry.file))
            error = FileError::refusal(QString::fromLatin1(kChangedMeanwhileMessage));
        if (!error && ::rename(entry.file.temporary.constData(), entry.file.target.constData()) != 0)
            error = FileError::system(errno);
        if (error) {
            ::unlink(entry.file.temporary.constData());
            settle(entry, {Settlement::State::Failed, error});
        } else {
            settle(entry, {Settlement::State::Renamed, {}});
        }
    }
}

void WriteGroup::discard()
{
    std::vector<Entry> pending = std::exchange(m_pending, {});
    m_pendingBytes = 0;
    for (Entry& entry : pending) {
        ::unlink(entry.file.temporary.constData());
        settle(entry, {Settlement::State::Discarded, {}});
    }
}

const WriteGroup::Settlement& WriteGroup::settlement(qsizetype ticket) const
{
    return m_settlements.at(size_t(ticket - m_firstKept));
}

void WriteGroup::forgetBefore(qsizetype ticket)
{
    while (m_firstKept < std::min(ticket, m_settled)) {
        m_settlements.pop_front();
        ++m_firstKept;
    }
}
