#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

/// Exit status of lorvane-cli.
enum ExitStatus { ExitOk = 0, ExitSomeFailed = 1, ExitUsage = 2 };

/// One command of lorvane-cli: its name, its one-line summary for the general
/// help, and the function that parses its own arguments and runs it.
struct CliCommand {
    QString name;
    QString summary;
    /// Gets the arguments after the command name; returns the exit status.
    std::function<int(const QStringList& arguments)> run;
};

/// The commands, in the order the help lists them.
std::vector<CliCommand> AllCommands();

/// `show`: the tags of the loaded files.
CliCommand ShowCommand();
/// `info`: the MPEG stream facts of the loaded files.
CliCommand InfoCommand();
/// `tag`: writes tag fields into the loaded files.
CliCommand TagCommand();
/// `rename`: renames and moves the loaded files by their tags.
CliCommand RenameCommand();
/// `export`: one line per loaded file, made from a pattern.
CliCommand ExportCommand();
/// `cover`: saves the cover pictures of the loaded files.
CliCommand CoverCommand();

/// `undo`: undoes a run kept in the journal.
CliCommand UndoCommand();
/// `history`: lists the runs kept in the journal.
CliCommand HistoryCommand();

/// Prints "lorvane-cli: <message>" on stderr and gives ExitUsage.
int UsageError(const QString& message);
