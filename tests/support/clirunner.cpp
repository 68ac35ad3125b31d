#include "support/clirunner.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

CliResult RunCli(const QStringList& arguments, const QString& configHome, int watchdogSeconds)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!configHome.isEmpty())
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(LORVANE_CLI_PATH), arguments);
    process.closeWriteChannel();
    CliResult result;
    if (!process.waitForFinished(watchdogSeconds * 1000) && process.state() != QProcess::NotRunning) {
        result.timedOut = true;
        process.kill();
        process.waitForFinished();
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QString CliPathForAnyUser()
{
    static const QString path = [] {
        static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/lorvane-cli-XXXXXX"));
        const QString copy = folder.filePath(QStringLiteral("lorvane-cli"));
        if (!QFile::copy(QStringLiteral(LORVANE_CLI_PATH), copy))
            return QStringLiteral(LORVANE_CLI_PATH);
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
        ::chmod(QFile::encodeName(copy).constData(), 0755);
        return copy;
    }();
    return path;
}
