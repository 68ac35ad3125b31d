#pragma once

#include <QString>
#include <QStringList>

/// What one run of lorvane-cli gave.
struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

/// Runs the built lorvane-cli with the arguments; `configHome` (when given)
/// becomes XDG_CONFIG_HOME so the run never touches the user's settings.
CliResult RunCli(const QStringList& arguments, const QString& configHome = {});
