/*
 * Keeps each run in a folder named by its number, holding run.json and entries.bin. Listings take
 * the folder names that are canonical positive numbers, sort them newest first and read each
 * header; a run whose header fails is kept in the list with an error set. Headers are replaced by
 * writing a ".new" file and renaming it over the old one. DropOldRuns removes the oldest folders
 * judged by ids and sizes alone.
 */
#include "core/journal/journalstore.h"

#include "core/errors/errortext.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

QString JournalErrorText(const FileError& error)
{
    // A system error carries only its code, which is turned into the system's message here.
    return error.kind == FileError::Kind::System ? SystemErrorMessage(error.systemCode) : error.description;
}

namespace {

const QString kHeaderName = QStringLiteral("run.json");
const QString kEntriesName = QStringLiteral("entries.bin");

/// Run folders are named by their number alone.
qint64 RunIdOfName(const QString& name)
{
    bool isNumber = false;
    const qint64 id = name.toLongLong(&isNumber);
    // Only the canonical form counts: "007", "+7", "0" and "-3" all give 0, because the name must
    // match the number printed back.
    return isNumber && id > 0 && name == QString::number(id) ? id : 0;
}

/// A name of digits alone, as a run folder's, that no run can follow: the
/// largest number, or one too large to be a number at all (which is no run
/// folder, yet the runs were counted up to it).
bool IsAtTheEndOfNumbers(const QString& name)
{
    // A leading zero is refused, as RunIdOfName refuses it, so only names that could be run
    // folders count.
    if (name.isEmpty() || name.startsWith(u'0'))
        return false;
    for (const QChar c : name)
        if (c < u'0' || c > u'9')
            return false;
    bool isNumber = false;
    const qint64 id = name.toLongLong(&isNumber);
    // toLongLong fails on overflow, so "9223372036854775808" counts as at the end, as does the
    // largest number itself.
    return !isNumber || id == kLargestRunId;
}

qint64 FolderBytes(const QString& folder)
{
    qint64 bytes = 0;
    // Without the Subdirectories flag only the files directly in the folder are summed, hidden
    // ones included.
    QDirIterator files(folder, QDir::Files | QDir::Hidden);
    while (files.hasNext()) {
        files.next();
        bytes += files.fileInfo().size();
    }
    return bytes;
}

FileError ReadWhole(const QString& path, QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.exists() ? FileError::other(file.errorString()) : FileError::system(ENOENT);
    data = file.readAll();
    return {};
}

FileError InRun(qint64 id, const FileError& error)
{
    // An empty error passes through unchanged, so callers can wrap every result.
    if (!error)
        return {};
    return FileError::other(QStringLiteral("Run %1: %2").arg(id).arg(JournalErrorText(error)));
}

FileError WriteFileAtomically(const QString& path, const QByteArray& data, bool durable)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".new";
    // The temporary sits beside the target so the rename stays on one file system; O_TRUNC drops
    // whatever a failed earlier attempt left.
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return FileError::system(errno);
    qint64 written = 0;
    // Short writes are continued and EINTR is retried; a write of zero bytes is reported as
    // ENOSPC. On failure the temporary file is removed.
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(temporary.constData());
            return FileError::system(error);
        }
        written += n;
    }
    // The data reaches the disk before the rename only when `durable` is set.
    if (durable && ::fdatasync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        return FileError::system(error);
    }
    ::close(fd);
    // rename replaces the target in one step, so a reader sees either the old header or the new
    // one.
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return FileError::system(error);
    }
    return {};
}

} // namespace

QString RunFolderPath(const QString& journalFolder, qint64 id)
{
    QString folder = journalFolder;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + QString::number(id) + u'/';
}

namespace {

/// Every kept run with its id and size only, newest first.
std::vector<KeptRun> RunIdsAndSizes(const QString& journalFolder)
{
    std::vector<KeptRun> runs;
    for (const QString& name : QDir(journalFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (const qint64 id = RunIdOfName(name))
            runs.push_back({id, {}, {}, {}, FolderBytes(RunFolderPath(journalFolder, id))});
    std::sort(runs.begin(), runs.end(), [](const KeptRun& a, const KeptRun& b) { return a.id > b.id; });
    return runs;
}

} // namespace

namespace {

void readHeaderOf(const QString& journalFolder, KeptRun& run)
{
    QByteArray data;
    run.error = ReadWhole(RunFolderPath(journalFolder, run.id) + kHeaderName, data);
    if (!run.error)
        run.error = DecodeHeader(data, run.header);
    // The id inside the header must match the folder's name.
    if (!run.error && run.header.id != run.id)
        run.error = FileError::other(QStringLiteral("The journal is damaged: its header names another run."));
    run.error = InRun(run.id, run.error);
}

} // namespace

std::vector<KeptRun> ListRuns(const QString& journalFolder)
{
    std::vector<KeptRun> runs = RunIdsAndSizes(journalFolder);
    for (KeptRun& run : runs)
        readHeaderOf(journalFolder, run);
    return runs;
}

std::vector<KeptRun> RunsSinceTheLastFinished(const QString& journalFolder)
{
    std::vector<qint64> ids;
    for (const QString& name : QDir(journalFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (const qint64 id = RunIdOfName(name))
            ids.push_back(id);
    std::sort(ids.begin(), ids.end(), std::greater<>());
    std::vector<KeptRun> runs;
    for (const qint64 id : ids) {
        KeptRun run;
        run.id = id;
        readHeaderOf(journalFolder, run);
        // Stops at the first finished run whose header reads, without including it; runs with
        // unreadable headers are included, since they may have been cut short.
        if (!run.error && run.header.finished)
            break;
        runs.push_back(std::move(run));
    }
    return runs;
}

std::vector<KeptRun> ListRunsCheckingEntries(const QString& journalFolder)
{
    std::vector<KeptRun> runs = ListRuns(journalFolder);
    for (KeptRun& run : runs) {
        // Runs whose header failed are skipped; for the others the entries are decoded only to set
        // `problem` and are then dropped.
        if (run.error)
            continue;
        QByteArray data;
        std::vector<JournalEntry> entries;
        run.problem = ReadWhole(RunFolderPath(journalFolder, run.id) + kEntriesName, data);
        if (!run.problem)
            run.problem = DecodeEntries(data, entries);
    }
    return runs;
}

qint64 NewestRunId(const QString& journalFolder)
{
    qint64 newest = 0;
    for (const QString& name : QDir(journalFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        newest = std::max(newest, RunIdOfName(name));
    return newest;
}

QString RunFolderAtTheEndOfNumbers(const QString& journalFolder)
{
    for (const QString& name : QDir(journalFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (IsAtTheEndOfNumbers(name))
            return name;
    return {};
}

qint64 NewestUndoableRun(const QString& journalFolder)
{
    for (const KeptRun& run : ListRuns(journalFolder))
        if (!run.error && !run.header.undone)
            return run.id;
    return 0;
}

FileError ReadRun(const QString& journalFolder, qint64 id, RunHeader& header, std::vector<JournalEntry>& entries)
{
    const QString folder = RunFolderPath(journalFolder, id);
    if (!QFileInfo(folder).isDir())
        return FileError::other(QStringLiteral("Run %1 is not in the journal.").arg(id));
    QByteArray data;
    FileError error = ReadWhole(folder + kHeaderName, data);
    if (!error)
        error = DecodeHeader(data, header);
    if (!error && header.id != id)
        error = FileError::other(QStringLiteral("The journal is damaged: its header names another run."));
    if (!error)
        error = ReadWhole(folder + kEntriesName, data);
    if (!error)
        error = DecodeEntries(data, entries);
    return InRun(id, error);
}

FileError WriteRunHeader(const QString& journalFolder, const RunHeader& header, bool durable)
{
    return WriteFileAtomically(RunFolderPath(journalFolder, header.id) + kHeaderName, EncodeHeader(header), durable);
}

FileError UpdateRunHeader(const QString& journalFolder, qint64 id, const std::function<void(RunHeader&)>& change)
{
    QByteArray data;
    RunHeader header;
    FileError error = ReadWhole(RunFolderPath(journalFolder, id) + kHeaderName, data);
    if (!error)
        error = DecodeHeader(data, header);
    if (error)
        return InRun(id, error);
    change(header);
    // A header changed this way is always written durably.
    return InRun(id, WriteRunHeader(journalFolder, header, true));
}

qint64 RunBytes(const QString& journalFolder, qint64 id)
{
    return FolderBytes(RunFolderPath(journalFolder, id));
}

void DropOldRuns(const QString& journalFolder, int keepRuns, qint64 keepBytes, qint64 spare, qint64 running)
{
    // Ids and sizes decide: every run's start comes here, and reading each
    // kept run's header would cost a few milliseconds each time.
    const std::vector<KeptRun> runs = RunIdsAndSizes(journalFolder);
    qint64 total = 0;
    for (const KeptRun& run : runs)
        total += run.bytes;
    // Spared runs still count toward both limits, so the loop can end with them unmet. Example:
    // runs 5 to 1, keepRuns 2, spare 1: run 1 is skipped and 2, 3 and 4 are removed, leaving runs
    // 5 and 1.
    qsizetype count = qsizetype(runs.size());
    // Newest first: the oldest are at the back.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        if (count <= keepRuns && total <= keepBytes)
            break;
        if (run->id == spare || run->id == running)
            continue;
        // The count and total shrink only when removal succeeds, so a folder that cannot be
        // removed leads to older-first removal of the next ones.
        if (QDir(RunFolderPath(journalFolder, run->id)).removeRecursively()) {
            --count;
            total -= run->bytes;
        }
    }
}
