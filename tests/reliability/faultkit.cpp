#include "reliability/faultkit.h"

#include "core/tags/filewriting.h"
#include "support/clirunner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace FaultKit {

namespace {

/// Everything the child needs, built before the fork: after it, only calls
/// that are safe in a forked child are made.
struct ExecPlan {
    QList<QByteArray> arguments;
    QList<QByteArray> environment;
    QByteArray outputPath;
    QByteArray errorPath;
    std::vector<char*> argv;
    std::vector<char*> envp;

    void seal()
    {
        for (QByteArray& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        for (QByteArray& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
    }
};

ExecPlan planFor(const QStringList& arguments, const ChildOptions& options)
{
    ExecPlan plan;
    // Some children run as an unprivileged user.
    plan.arguments.append(QFile::encodeName(CliPathForAnyUser()));
    for (const QString& argument : arguments)
        plan.arguments.append(argument.toUtf8());
    for (char** entry = environ; *entry; ++entry) {
        const QByteArray text(*entry);
        if (!text.startsWith("XDG_CONFIG_HOME="))
            plan.environment.append(text);
    }
    if (!options.configHome.isEmpty())
        plan.environment.append("XDG_CONFIG_HOME=" + QFile::encodeName(options.configHome));
    plan.outputPath = options.outputPath.isEmpty() ? QByteArrayLiteral("/dev/null")
                                                   : QFile::encodeName(options.outputPath);
    plan.errorPath = options.outputPath.isEmpty() ? QByteArrayLiteral("/dev/null")
                                                  : QFile::encodeName(options.outputPath + QStringLiteral(".err"));
    plan.seal();
    return plan;
}

// Root ignores permissions, so it gives the work to user 65534; any other
// user is bound by them already and stays who it is.
bool becomeNobody()
{
    if (::geteuid() != 0)
        return true;
    return ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0
        && ::setresuid(kNobody, kNobody, kNobody) == 0;
}

void redirect(const QByteArray& path, int target)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd >= 0)
        ::dup2(fd, target);
}

} // namespace

pid_t StartCli(const QStringList& arguments, const ChildOptions& options)
{
    ExecPlan plan = planFor(arguments, options);
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    redirect(plan.outputPath, STDOUT_FILENO);
    redirect(plan.errorPath, STDERR_FILENO);
    ::close(STDIN_FILENO);
    if (options.fileSizeLimit >= 0) {
        const rlimit limit{rlim_t(options.fileSizeLimit), rlim_t(options.fileSizeLimit)};
        ::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(126);
    }
    if (options.asNobody && !becomeNobody())
        ::_exit(126);
    ::execve(plan.argv[0], plan.argv.data(), plan.envp.data());
    ::_exit(127);
}

ChildEnd WaitForChild(pid_t pid, const ChildOptions& options)
{
    ChildEnd end;
    int status = 0;
    rusage usage {};
    pid_t waited;
    do {
        waited = ::wait4(pid, &status, 0, &usage);
    } while (waited < 0 && errno == EINTR);
    if (waited == pid) {
        if (WIFEXITED(status))
            end.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status))
            end.signal = WTERMSIG(status);
        end.maxRssKb = usage.ru_maxrss;
    }
    if (!options.outputPath.isEmpty()) {
        QFile out(options.outputPath);
        if (out.open(QIODevice::ReadOnly))
            end.out = QString::fromUtf8(out.readAll());
    }
    return end;
}

ChildEnd RunCli(const QStringList& arguments, const ChildOptions& options)
{
    return WaitForChild(StartCli(arguments, options), options);
}

void WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += n;
    }
}

QByteArray RunAsNobody(const std::function<void(int resultFd)>& work)
{
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0)
        return QByteArrayLiteral("pipe failed");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(channel[0]);
        if (!becomeNobody()) {
            WriteAll(channel[1], QByteArrayLiteral("could not become user 65534"));
            ::_exit(1);
        }
        work(channel[1]);
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray result;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        result.append(buffer, n);
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return result;
}

bool ChownTree(const QString& path, uid_t uid)
{
    if (::geteuid() != 0)
        return true;  // the files are the running user's, who is unprivileged
    bool ok = ::lchown(QFile::encodeName(path).constData(), uid, uid) == 0;
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) {
        QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            ok = ::lchown(QFile::encodeName(it.next()).constData(), uid, uid) == 0 && ok;
    }
    return ok;
}

QByteArray FileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

QByteArray AudioBytes(const QByteArray& file)
{
    qint64 start = 0;
    if (file.startsWith("ID3") && file.size() >= 10) {
        const auto* size = reinterpret_cast<const uchar*>(file.constData() + 6);
        start = 10 + ((qint64(size[0]) << 21) | (qint64(size[1]) << 14) | (qint64(size[2]) << 7) | size[3]);
    }
    qint64 end = file.size();
    if (end - 128 >= start && file.sliced(end - 128).startsWith("TAG"))
        end -= 128;
    return start >= end ? QByteArray() : file.sliced(start, end - start);
}

QStringList FolderEntries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                               QDir::Name);
    return names;
}

bool IsRewriteTemporary(const QString& name, const QString& fileName)
{
    const QString prefix = QFile::decodeName(TemporaryNamePrefix(QFile::encodeName(fileName)));
    return name.startsWith(prefix) && name.size() == prefix.size() + 6;
}

QStringList ResultLines(const QString& out)
{
    QStringList lines;
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts))
        if (line.startsWith(u'/'))
            lines.append(line);
    return lines;
}

} // namespace FaultKit
