#pragma once

#include "core/errors/fileerror.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

#include <sys/stat.h>

/// Gives the owner write permission to a file that lacks it, when the user
/// owns the file; it is not taken away again. A symbolic link is followed.
/// Anything else is left for the open that follows to report.
void MakeWritable(const QString& path);

/// The name prefix of the temporary files that rewriting `fileName` creates
/// beside it: "." + the name (cut to leave room) + ".lorvane-tmp-". It never
/// ends in ".mp3", so loading a folder ignores such files.
QByteArray TemporaryNamePrefix(const QByteArray& fileName);

/// Bytes moved per step when audio is copied or shifted.
inline constexpr qint64 kCopyChunk = 1 << 20;

/// An existing file opened for reading and writing (made writable first),
/// through a symbolic link to its target, unless another user made the link
/// in a shared folder (see `FollowLinks`). Closed when destroyed.
class WritableFile {
public:
    WritableFile() = default;
    WritableFile(const WritableFile&) = delete;
    WritableFile& operator=(const WritableFile&) = delete;
    ~WritableFile();

    /// Opens the file and locks it (flock) until it is closed, or until a
    /// new file replaces it (see `replaceContent`), so that two Lorvanes (the
    /// window and the command line) write it in turn: the later one waits up
    /// to `kLockWaitMs` and then reads what the earlier one left. A write of
    /// it that an interruption left half done is finished first (see
    /// `FinishInterruptedWrite`).
    FileError open(const QString& path);
    void close();

    qint64 size() const { return m_size; }
    /// The open file, for reading it through a `TagFileReader`; -1 when closed.
    int descriptor() const { return m_fd; }
    /// The file's own path: the target when the path named a symbolic link.
    const QByteArray& targetPath() const { return m_target; }
    /// Its first and last bytes when they were read with the open (see
    /// `FileOpenedAhead`); null otherwise.
    const QByteArray& firstBytes() const { return m_firstBytes; }
    const QByteArray& lastBytes() const { return m_lastBytes; }

    /// Reads exactly `count` bytes at `position`; bytes past the end read as 0.
    FileError readAt(qint64 position, char* buffer, qint64 count);
    FileError writeAt(qint64 position, QByteArrayView bytes);

    /// Writes `head` at the start and `tail` at `tailPosition`; nothing else
    /// of the file is touched. The new size is at least tailPosition + tail.
    FileError writeTwoRegions(QByteArrayView head, qint64 tailPosition, QByteArrayView tail);

    /// Makes the file `head` + its own bytes from `from` to `to` + `tail`.
    /// The new file is built beside it under a temporary name (locked while
    /// in use), flushed to disk and renamed over it in one step, with the old
    /// permissions, owner and extended attributes (ACLs among them), so that
    /// an interruption leaves the old file or the new one. A file with several
    /// hard links, or whose owner cannot be kept, is rewritten in place
    /// through a recovery copy instead (see `RewriteThroughRecovery`), to keep
    /// it the same file. The file is closed afterwards. While a `WriteGroup`
    /// is active, the new file waits in it for its flush and rename instead.
    FileError replaceContent(QByteArrayView head, qint64 from, qint64 to, QByteArrayView tail);

private:
    /// How long a write waits for another Lorvane to finish with the file,
    /// and how often it looks.
    static constexpr qint64 kLockWaitMs = 10000;
    static constexpr unsigned kLockPollMicroseconds = 10000;
    /// How often a file replaced while its lock was awaited is opened again.
    static constexpr int kMaxReopens = 8;
    enum class Lock { Taken, Busy, Replaced };

    FileError openAgain(const QString& path, int reopened);
    /// Takes the open file's lock, waiting a while for another holder.
    Lock lockItself();
    /// Waits up to `kLockWaitMs` for the lock another holder has; false when
    /// it does not come.
    bool waitForLock();
    FileError openItself();
    /// Sets `m_target` to the real path of the file opened through a link.
    FileError nameTheTarget();
    /// What follows either open: a pending new file, the lock, write
    /// permission, an interrupted write (`folderListing`: see
    /// `FinishInterruptedWrite`).
    FileError finishOpen(const QString& path, std::optional<bool> folderListing, int reopened);
    FileError rewriteInPlace(QByteArrayView head, qint64 from, qint64 to, QByteArrayView tail);
    /// Builds the new content in `temporaryFd`; false in `keepsOwner` when
    /// the owner could not be given to it.
    FileError fillTemporary(int temporaryFd, QByteArrayView head, qint64 from, qint64 to,
                            QByteArrayView tail, bool& keepsOwner);

    int m_fd = -1;
    qint64 m_size = 0;
    struct stat m_stat {};
    QByteArray m_target;
    QByteArray m_firstBytes;
    QByteArray m_lastBytes;
};
