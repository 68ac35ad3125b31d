#include "core/batch/unfinishedruns.h"

#include "core/journal/journalformat.h"
#include "core/journal/journalstore.h"
#include "core/tags/filewriting.h"

#include <QFile>

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kCompareChunk = 1 << 20;

/// True while the run's program still runs: it holds its entries file.
bool stillRunning(const QString& journalFolder, qint64 id)
{
    const QByteArray entries = QFile::encodeName(RunFolderPath(journalFolder, id) + QStringLiteral("entries.bin"));
    const int fd = ::open(entries.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

QByteArray readRegion(WritableFile& file, qint64 position, qint64 count)
{
    QByteArray bytes(count, '\0');
    if (count > 0 && file.readAt(position, bytes.data(), count))
        return {};
    return bytes;
}

/// A tag write cut short between its regions: the new ID3v2 tag is in the
/// file, its ID3v1 tag is still the old one. The old tag goes back.
void settleTagWrite(const JournalEntry& entry)
{
    // Only a write made in place can be torn, and only a journal of
    // version 2 knows the new ID3v2 tag alone.
    if (entry.newTagHash.isEmpty() || entry.newTagLength != entry.oldTag.size())
        return;
    WritableFile file;
    if (file.open(entry.path) || file.size() != entry.oldSize)
        return;
    const QByteArray tag = readRegion(file, 0, entry.newTagLength);
    const QByteArray id3v1 = readRegion(file, entry.oldSize - entry.oldId3v1.size(), entry.oldId3v1.size());
    if (tag == entry.oldTag || id3v1 != entry.oldId3v1 || TagsHash(tag, {}) != entry.newTagHash)
        return;
    file.writeAt(0, entry.oldTag);
}

bool sameBytes(int a, int b, qint64 size)
{
    QByteArray left(int(std::min(size, kCompareChunk)), Qt::Uninitialized);
    QByteArray right(left.size(), Qt::Uninitialized);
    for (qint64 at = 0; at < size;) {
        const qint64 count = std::min(size - at, kCompareChunk);
        if (::pread(a, left.data(), size_t(count), at) != count || ::pread(b, right.data(), size_t(count), at) != count
            || std::memcmp(left.constData(), right.constData(), size_t(count)) != 0)
            return false;
        at += count;
    }
    return true;
}

/// A move to another file system cut short after its copy was in place:
/// the source goes when the copy equals it.
QString settleMove(const JournalEntry& entry)
{
    const QByteArray source = QFile::encodeName(entry.path);
    const QByteArray copy = QFile::encodeName(entry.newPath);
    struct stat atSource {}, atCopy {};
    if (::lstat(source.constData(), &atSource) != 0 || ::lstat(copy.constData(), &atCopy) != 0)
        return {};
    const bool theMovedFile = quint64(atSource.st_dev) == entry.device && quint64(atSource.st_ino) == entry.inode
                              && atSource.st_size == entry.size;
    if (!theMovedFile || atCopy.st_dev == atSource.st_dev || !S_ISREG(atCopy.st_mode))
        return {};
    const int a = ::open(source.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const int b = ::open(copy.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const bool equal = a >= 0 && b >= 0 && atCopy.st_size == atSource.st_size && sameBytes(a, b, atSource.st_size);
    if (a >= 0)
        ::close(a);
    if (b >= 0)
        ::close(b);
    if (!equal)
        return QStringLiteral("A move cut short left %1 and %2, which differ; both are kept")
            .arg(entry.path, entry.newPath);
    ::unlink(source.constData());
    return {};
}

} // namespace

QStringList SettleUnfinishedRuns(const QString& journalFolder)
{
    QStringList leftAlone;
    // A run cut short before the newest finished run was settled when a
    // later run started: only the runs since then can need it.
    for (const KeptRun& run : RunsSinceTheLastFinished(journalFolder)) {
        if (run.error || stillRunning(journalFolder, run.id))
            continue;
        RunHeader header;
        std::vector<JournalEntry> entries;
        if (ReadRun(journalFolder, run.id, header, entries) || entries.empty())
            continue;
        const JournalEntry& last = entries.back();
        if (last.type == JournalEntryType::TagWrite)
            settleTagWrite(last);
        else if (last.type == JournalEntryType::Move)
            if (const QString note = settleMove(last); !note.isEmpty())
                leftAlone.append(note);
    }
    return leftAlone;
}
