#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

/// The arguments of one command: its flags and the paths after them.
struct CliArguments {
    QSet<QString> flags;  ///< the flags given, e.g. "--json"
    QStringList paths;
    bool help = false;    ///< -h or --help was given
};

/// Splits `arguments` into the flags named in `knownFlags` and paths; "--"
/// ends the options, so later arguments are paths even when they begin with
/// "-". False, with `error` set to a one-line message, for an unknown option
/// or when no path is given (unless help was asked for).
bool ParseCliArguments(const QStringList& arguments, const QStringList& knownFlags,
                       CliArguments& parsed, QString& error);
