#pragma once

#include "core/settings/clsini.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

/// Parses the arguments of `command` (the words after its name) with the
/// options already added to `parser`, adding -h/--help. Gives true when the
/// command is to run; false when it ends here, with `status` set: ExitOk
/// after printing `help`, ExitUsage after a one-line message on stderr (an
/// unknown option, a missing value, no path).
bool ParseCommandLine(QCommandLineParser& parser, const QString& command, const QStringList& arguments,
                      const QString& help, int& status);

/// The `--settings FILE` option that every writing command takes.
QCommandLineOption SettingsOption();

/// Points `ini` at the file of `--settings`, or else at the program folder's
/// settings.ini (which need not exist: every key then reads its default).
/// The command line only reads it. False, with `error` set, when `--settings`
/// names a file that does not exist.
bool OpenCliSettings(const QCommandLineParser& parser, clsINI& ini, QString& error);

/// The value of a required option, or false with `error` set when the option
/// is missing or its value is empty.
bool RequiredValue(const QCommandLineParser& parser, const QString& command, const QString& option,
                   QString& value, QString& error);
