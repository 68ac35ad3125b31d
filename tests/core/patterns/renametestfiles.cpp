/*
 * Gives a file tree to the unprivileged user and runs a function as that user in a forked child,
 * which hands the function's text back through a pipe.
 */
#include "renametestfiles.h"

#include <QDirIterator>

#include <cerrno>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace RenameTest {

void GiveToNobody(const QString& path)
{
    // The starting path goes first, then every entry below it; the walk does not follow symbolic
    // links, and lchown changes a link itself, not its target.
    QStringList paths{path};
    QDirIterator walk(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        paths << walk.next();
    for (const QString& entry : paths) {
        // Stops at the first entry it cannot change, so the entries after it keep their owner.
        if (::lchown(QFile::encodeName(entry).constData(), kNobody, kNobody) != 0)
            return;
    }
}

QString RunAsNobody(const std::function<QString()>& work)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return QStringLiteral("child failed: pipe");
    const pid_t child = ::fork();
    if (child < 0)
        return QStringLiteral("child failed: fork");
    if (child == 0) {
        ::close(channel[0]);
        int status = 1;
        // Groups are dropped first and the user is changed last, because once the user is nobody
        // the process may no longer change its groups.
        if (::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0
            && ::setresuid(kNobody, kNobody, kNobody) == 0) {
            const QByteArray answer = work().toUtf8();
            // The child exits with 0 only when one write sent the whole answer.
            status = ::write(channel[1], answer.constData(), answer.size()) == answer.size() ? 0 : 1;
        }
        ::close(channel[1]);
        ::_exit(status);
    }
    ::close(channel[1]);
    QByteArray answer;
    char buffer[4096];
    // The parent closed its write end above, so read returns 0 once the child closes its end;
    // EINTR is retried, and other errors stop the loop.
    for (;;) {
        const ssize_t got = ::read(channel[0], buffer, sizeof buffer);
        if (got > 0)
            answer.append(buffer, got);
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("child failed: exit");
    return QString::fromUtf8(answer);
}

} // namespace RenameTest
