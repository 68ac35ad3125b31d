#include "core/journal/runjournal.h"

#include "core/journal/journalstore.h"
#include "core/safety/writegroup.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

thread_local RunJournal* t_activeJournal = nullptr;

// The header is rewritten now and then while the run goes on, so that a
// listing of a run cut short still shows about how far it got: after so many
// outcomes, but not more often than once a second (a fast run of many small
// files would otherwise spend a good part of its time on it).
constexpr qint64 kOutcomesPerHeader = 256;
constexpr qint64 kHeaderIntervalMs = 1000;
// Two programs starting runs at once both try the next number; the later one
// takes the number after.
constexpr int kIdAttempts = 100;

FileError WriteAll(int fd, QByteArrayView bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return FileError::system(n < 0 ? errno : ENOSPC);
        written += n;
    }
    return {};
}

FileError CannotWrite(const FileError& error)
{
    return FileError::refusal(QStringLiteral("The undo journal cannot be written (%1)").arg(JournalErrorText(error)));
}

/// The number of the last run started, kept apart so that a number is never
/// given twice, also after every run was dropped.
QString LastRunFile(const QString& journalFolder)
{
    return journalFolder + (journalFolder.endsWith(u'/') ? QString() : QStringLiteral("/")) + QStringLiteral("last-run");
}

qint64 LastRunNumber(const QString& journalFolder)
{
    QFile file(LastRunFile(journalFolder));
    qint64 last = 0;
    if (file.open(QIODevice::ReadOnly))
        last = std::max<qint64>(0, file.read(32).trimmed().toLongLong());
    return std::max(last, NewestRunId(journalFolder));
}

/// Refuses a journal whose run numbers are used up: a number given twice,
/// or counted on from a name too large to be one, would mix up the new run
/// with an old one.
FileError RunNumbersLeft(const QString& journalFolder)
{
    const QString atTheEnd = RunFolderAtTheEndOfNumbers(journalFolder);
    if (!atTheEnd.isEmpty())
        return FileError::other(QStringLiteral("the run numbers are used up: run %1 exists").arg(atTheEnd));
    if (LastRunNumber(journalFolder) == kLargestRunId)
        return FileError::other(
            QStringLiteral("the run numbers are used up: run %1 was the last").arg(kLargestRunId));
    return {};
}

/// Makes the folder of a new run under the next free number.
FileError MakeRunFolder(const QString& journalFolder, qint64& id)
{
    id = LastRunNumber(journalFolder);
    for (int attempt = 0; attempt < kIdAttempts && id < kLargestRunId; ++attempt) {
        ++id;
        const QByteArray folder = QFile::encodeName(RunFolderPath(journalFolder, id));
        if (::mkdir(folder.constData(), 0700) == 0) {
            QFile last(LastRunFile(journalFolder));
            if (last.open(QIODevice::WriteOnly | QIODevice::Truncate))
                last.write(QByteArray::number(id) + '\n');
            return {};
        }
        if (errno != EEXIST)
            return FileError::system(errno);
    }
    return FileError::system(EEXIST);
}

} // namespace

RunJournal::Scope::Scope(RunJournal& journal) : m_previous(t_activeJournal)
{
    t_activeJournal = &journal;
}

RunJournal::Scope::~Scope()
{
    t_activeJournal = m_previous;
}

RunJournal* RunJournal::active()
{
    return t_activeJournal;
}

std::unique_ptr<RunJournal> RunJournal::start(const QString& journalFolder, const JournalSettings& settings,
                                              const QString& kind, const QString& pattern, FileError& error,
                                              qint64 undoes)
{
    error = {};
    if (!settings.enabled)
        return nullptr;
    if (!QDir().mkpath(journalFolder)) {
        error = CannotWrite(FileError::other(QStringLiteral("the folder %1 cannot be made").arg(journalFolder)));
        return nullptr;
    }
    // Before anything is dropped: a journal that cannot go on is left as it is.
    if ((error = RunNumbersLeft(journalFolder))) {
        error = CannotWrite(error);
        return nullptr;
    }
    // The new run is one of the runs kept.
    DropOldRuns(journalFolder, settings.keepRuns - 1, settings.keepBytes, undoes);

    std::unique_ptr<RunJournal> journal(new RunJournal);
    journal->m_journalFolder = journalFolder;
    RunHeader& header = journal->m_header;
    if ((error = MakeRunFolder(journalFolder, header.id))) {
        error = CannotWrite(error);
        return nullptr;
    }
    header.date = QDateTime::currentDateTimeUtc();
    header.kind = kind;
    header.pattern = pattern;
    header.undoes = undoes;
    journal->m_settings = settings;
    const QString runFolder = RunFolderPath(journalFolder, header.id);
    const QByteArray entriesPath = QFile::encodeName(runFolder + QStringLiteral("entries.bin"));
    journal->m_fd = ::open(entriesPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
    if (journal->m_fd < 0)
        error = FileError::system(errno);
    // Held while the run goes on: a run whose entries nobody holds was cut
    // short (see `SettleUnfinishedRuns`).
    if (!error && ::flock(journal->m_fd, LOCK_EX | LOCK_NB) != 0 && errno != ENOLCK && errno != EOPNOTSUPP)
        error = FileError::system(errno);
    const QByteArray fileStart = EntriesFileStart();
    if (!error)
        error = WriteAll(journal->m_fd, fileStart);
    journal->m_entriesBytes = fileStart.size();
    if (!error)
        error = WriteRunHeader(journalFolder, header, false);
    if (error) {
        error = CannotWrite(error);
        if (journal->m_fd >= 0)
            ::close(journal->m_fd);
        journal->m_fd = -1;
        QDir(runFolder).removeRecursively();
        return nullptr;
    }
    return journal;
}

RunJournal::~RunJournal()
{
    finish();
}

FileError RunJournal::append(const JournalEntry& entry)
{
    if (m_fd < 0)
        return CannotWrite(FileError::other(QStringLiteral("the run has ended")));
    if (m_broken)
        return m_broken;
    // The group in flight must not rename a new file before this entry is on
    // the disk: it flushes the journal with its files.
    if (WriteGroup* group = WriteGroup::active())
        group->alsoFlush(m_fd);
    EncodeEntryInto(entry, m_record);
    const FileError error = WriteAll(m_fd, m_record);
    const qint64 recordBytes = m_record.size();
    // The room of a large old tag (a cover) is not kept for the rest of the run.
    if (m_record.capacity() > kKeptRecordRoom)
        m_record = QByteArray();
    if (error) {
        // A record cut short would end the list there: every later record,
        // and the run's undo, would be lost behind it. Cut it off; if even
        // that fails, no later change of the run is made.
        if (::ftruncate(m_fd, m_entriesBytes) != 0)
            m_broken = CannotWrite(FileError::system(errno));
        return CannotWrite(error);
    }
    m_entriesBytes += recordBytes;
    ++m_entries;
    if (m_entriesBytes - m_entriesBytesChecked >= kLimitStep)
        keepWithinLimits();
    return {};
}

void RunJournal::keepWithinLimits()
{
    m_entriesBytesChecked = m_entriesBytes;
    DropOldRuns(m_journalFolder, m_settings.keepRuns, m_settings.keepBytes, m_header.undoes, m_header.id);
}

FileError RunJournal::noteTagWrite(const QString& path, qint64 oldSize, const QByteArray& oldTag,
                                   const QByteArray& oldId3v1, QByteArrayView newTag, qint64 audioLength,
                                   QByteArrayView newId3v1)
{
    JournalEntry entry;
    entry.type = JournalEntryType::TagWrite;
    entry.path = path;
    entry.oldSize = oldSize;
    entry.oldTag = oldTag;
    entry.oldId3v1 = oldId3v1;
    entry.newTagLength = newTag.size();
    entry.newId3v1Length = newId3v1.size();
    entry.newSize = newTag.size() + audioLength + newId3v1.size();
    entry.newTagsHash = TagsHash(newTag, newId3v1);
    entry.newTagHash = TagsHash(newTag, {});
    return append(entry);
}

FileError RunJournal::noteMove(const QString& from, const QString& to)
{
    JournalEntry entry;
    entry.type = JournalEntryType::Move;
    entry.path = from;
    entry.newPath = to;
    struct stat facts {};
    if (::stat(QFile::encodeName(from).constData(), &facts) == 0) {
        entry.device = facts.st_dev;
        entry.inode = facts.st_ino;
        entry.size = facts.st_size;
    }
    return append(entry);
}

FileError RunJournal::noteFolderMade(const QString& folder)
{
    JournalEntry entry;
    entry.type = JournalEntryType::FolderMade;
    entry.path = folder;
    return append(entry);
}

FileError RunJournal::noteFolderDeleted(const QString& folder)
{
    JournalEntry entry;
    entry.type = JournalEntryType::FolderDeleted;
    entry.path = folder;
    return append(entry);
}

void RunJournal::noteOutcome(bool succeeded)
{
    ++m_header.files;
    ++(succeeded ? m_header.succeeded : m_header.failed);
    if (++m_outcomesSinceHeader >= kOutcomesPerHeader
        && (!m_sinceHeader.isValid() || m_sinceHeader.elapsed() >= kHeaderIntervalMs))
        writeHeader();
}

void RunJournal::writeHeader()
{
    m_outcomesSinceHeader = 0;
    m_sinceHeader.start();
    WriteRunHeader(m_journalFolder, m_header, false);
}

void RunJournal::finish()
{
    if (m_fd < 0)
        return;
    // No flush here: the entries of new files went to the disk with their
    // group, before those files replaced the old ones; in-place writes and
    // moves are not flushed themselves, so their entries need not be either.
    if (m_entries > 0 && m_entriesBytes > m_entriesBytesChecked)
        keepWithinLimits();
    ::close(m_fd);
    m_fd = -1;
    m_header.finished = true;
    // A run that changed nothing has nothing to undo: it is not kept.
    if (m_entries == 0)
        QDir(RunFolderPath(m_journalFolder, m_header.id)).removeRecursively();
    else
        WriteRunHeader(m_journalFolder, m_header, false);
    if (m_onFinished)
        m_onFinished(m_header);
}
