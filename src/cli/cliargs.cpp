#include "cli/cliargs.h"

bool ParseCliArguments(const QStringList& arguments, const QStringList& knownFlags,
                       CliArguments& parsed, QString& error)
{
    parsed = CliArguments();
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (optionsEnded || !argument.startsWith(u'-') || argument == u"-") {
            parsed.paths.append(argument);
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"-h" || argument == u"--help") {
            parsed.help = true;
        } else if (knownFlags.contains(argument)) {
            parsed.flags.insert(argument);
        } else {
            error = QStringLiteral("unknown option '%1' (try --help)").arg(argument);
            return false;
        }
    }
    if (!parsed.help && parsed.paths.isEmpty()) {
        error = QStringLiteral("no path given (try --help)");
        return false;
    }
    return true;
}
