#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

#include <sys/types.h>

/// Tools of the fault-injection suite: lorvane-cli run as a child process
/// that can be killed, limited or run as another user, and the checks made
/// on the files afterwards.
namespace FaultKit {

/// The unprivileged user and group that permission cases run as.
inline constexpr uid_t kNobody = 65534;

/// How a child process is started.
struct ChildOptions {
    QString configHome;          ///< XDG_CONFIG_HOME of the child (its settings)
    bool asNobody = false;       ///< run as user and group 65534, no other groups (when root)
    qint64 fileSizeLimit = -1;   ///< RLIMIT_FSIZE in bytes (SIGXFSZ ignored) when >= 0
    QString outputPath;          ///< standard output goes here (empty: discarded)
};

/// How a child process ended.
struct ChildEnd {
    int exitCode = -1;       ///< -1 when it did not exit normally
    int signal = 0;          ///< the signal that ended it, 0 when it exited
    long maxRssKb = 0;       ///< its peak resident memory
    QString out;             ///< its standard output, when `outputPath` was given
};

/// Starts lorvane-cli with the arguments; returns its process id (or -1).
pid_t StartCli(const QStringList& arguments, const ChildOptions& options);

/// Waits for a child started by `StartCli` and reads what it left.
ChildEnd WaitForChild(pid_t pid, const ChildOptions& options);

/// `StartCli` and `WaitForChild` in one.
ChildEnd RunCli(const QStringList& arguments, const ChildOptions& options);

/// Runs `work` in a forked child as user and group 65534 (when root); what the child
/// writes to the descriptor it gets comes back as the result. Core code run
/// this way meets permissions as a user does (root ignores them).
QByteArray RunAsNobody(const std::function<void(int resultFd)>& work);

/// Writes the whole text to a descriptor (the child's report).
void WriteAll(int fd, const QByteArray& bytes);

/// Gives a file or a whole folder tree to user and group `uid` (when root;
/// otherwise the files stay the running user's).
bool ChownTree(const QString& path, uid_t uid);

/// SHA-256 of a file's bytes, hex ("" when it cannot be read).
QByteArray FileHash(const QString& path);

/// The bytes between a file's ID3v2 tag and its ID3v1 tag.
QByteArray AudioBytes(const QByteArray& file);

/// The names in a folder, sorted, without "." and "..".
QStringList FolderEntries(const QString& folder);

/// True for the name of a temporary file that a rewrite of `fileName` may
/// leave beside it when killed.
bool IsRewriteTemporary(const QString& name, const QString& fileName);

/// The result lines of a CLI run's output that start with a path.
QStringList ResultLines(const QString& out);

} // namespace FaultKit
