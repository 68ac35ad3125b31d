#pragma once

#include "core/errors/fileerror.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

/// Whole-file reads and replacements made with the system's own calls, so that
/// a failure carries the error of the very call that failed ("Permission
/// denied", "Is a directory", "No space left on device"), not whatever a
/// library left behind.

/// Reads the whole file into `bytes`. An unreadable file gives its error.
FileError ReadWholeFile(const QString& path, QByteArray& bytes);

/// How `ReadRegularFile` went.
struct BoundedRead {
    enum class Outcome {
        Read,            ///< the whole file is in `bytes`
        Failed,          ///< `error` says why (a folder gives "Is a directory")
        NotRegularFile,  ///< a device, a pipe or a socket: nothing read
        TooLarge,        ///< more than the largest size allowed: nothing kept
    };
    Outcome outcome = Outcome::Read;
    FileError error;
};

/// Reads the whole of a regular file of at most `largest` bytes, for a file a
/// user names that must be small (a picture). Links are followed, and what
/// the path finally names is judged on the opened file itself: a device
/// (/dev/zero never ends), a pipe (its open and reads would wait for a
/// writer) or a link to either is not read, and a file is read no further
/// than `largest` bytes and one more, so a file that grows meanwhile is
/// still refused.
BoundedRead ReadRegularFile(const QString& path, qint64 largest, QByteArray& bytes);

/// Replaces a file with new content in one step: the content is written to a
/// temporary file in the same folder, flushed to the disk, and renamed over
/// the file, so readers see the old content or the whole new one, and a
/// failed write leaves the old file as it was. A symbolic link is followed:
/// its target is replaced, the link stays; but a link in a shared folder
/// (sticky and world-writable, as /tmp) that another user made is refused
/// (see `FollowLinks`), since following it would write wherever that user
/// chose. A replaced file keeps its read,
/// write and execute permissions; a new one gets 0666 less the umask. An
/// existing file the user may not write, or a folder, is refused.
///
/// An output that is not a regular file (a pipe, a terminal, a device such
/// as /dev/null) is written directly, opened for writing, without a
/// temporary file or a rename: renamed over, it would be gone and a regular
/// file in its place. So is a path that leads through a link to an open
/// descriptor (/dev/stdout, /dev/fd/N, /proc/self/fd/N), whatever it holds:
/// a file the shell redirected the output to keeps its inode and is
/// appended to (a ">" redirect emptied it). Written directly, the output
/// cannot be taken back: a failed write leaves what was written so far.
class FileReplacement {
public:
    FileReplacement() = default;
    /// An unfinished replacement is dropped: the old file stays.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    /// Starts the replacement of the file at `path`.
    FileError open(const QString& path);
    /// Appends bytes to the new content.
    FileError write(QByteArrayView bytes);
    /// How `commit` treats a file already at the path.
    enum class Commit {
        Replace,    ///< the new content takes its place
        NoReplace,  ///< it stays, and the commit fails with EEXIST
    };
    /// Puts the new content in place of the file (or, with NoReplace, only
    /// where no file is, checked in the same step as the rename). An output
    /// written directly is only closed: it is never replaced, so NoReplace
    /// has nothing to keep there.
    FileError commit(Commit mode = Commit::Replace);

private:
    FileError openInPlace(const QByteArray& target);
    FileError createTemporary(unsigned mode);
    void drop();

    QByteArray m_target;
    QByteArray m_temporary;
    int m_fd = -1;
    bool m_inPlace = false;  ///< written directly, without a temporary
};

/// Replaces the file at `path` with `bytes` as `FileReplacement` does.
FileError ReplaceFileContent(const QString& path, QByteArrayView bytes);
