/*
 * Prints usage errors with the program prefix and returns ExitUsage; also gathers every command
 * the program offers.
 */
#include "cli/clicommand.h"
#include "cli/output.h"

int UsageError(const QString& message)
{
    PrintErr(QStringLiteral("lorvane-cli: %1\n").arg(message));
    return ExitUsage;
}

std::vector<CliCommand> AllCommands()
{
    return {ShowCommand(), InfoCommand(), TagCommand(), RenameCommand(), ExportCommand(),
            CoverCommand(), UndoCommand(), HistoryCommand()};
}
