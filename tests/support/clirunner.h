#pragma once

#include <QString>
#include <QStringList>

/// What one run of lorvane-cli gave.
struct CliResult {
    int exitCode = -1;  ///< -1 when it crashed or was stopped by the watchdog
    bool timedOut = false;  ///< stopped by the watchdog
    QString out;
    QString err;
};

/// Runs the built lorvane-cli with the arguments; `configHome` (when given)
/// becomes XDG_CONFIG_HOME so the run never touches the user's settings. A
/// run still going after `watchdogSeconds` is killed: a hang fails the test
/// instead of holding up the others.
CliResult RunCli(const QStringList& arguments, const QString& configHome = {}, int watchdogSeconds = 120);

/// The path of a copy of the built lorvane-cli that any user may run: tests
/// run it as an unprivileged user, who may not reach the build folder (a
/// checkout in root's home is closed to others). Made once per test program.
QString CliPathForAnyUser();
