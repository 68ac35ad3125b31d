#include "cli/clicommand.h"
#include "cli/cliload.h"
#include "cli/output.h"
#include "core/errors/errortext.h"
#include "core/safety/recoverycopy.h"
#include "core/settings/programfolder.h"

#include <QCoreApplication>

namespace {

QString generalHelp()
{
    QString text = QStringLiteral(
        "Usage: lorvane-cli COMMAND [OPTIONS] PATH...\n"
        "Reads and writes the ID3 tags of MP3 files and renames them by their tags.\n"
        "\n"
        "Commands:\n");
    for (const CliCommand& command : AllCommands())
        text += QStringLiteral("  %1  %2\n").arg(command.name.leftJustified(8), command.summary);
    text += QStringLiteral(
        "\n"
        "Options:\n"
        "  -h, --help     show this help, or a command's help after its name\n"
        "  -v, --version  show the version\n"
        "\n"
        "Exit status: 0 all succeeded, 1 some file failed, 2 bad usage.\n");
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lorvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LORVANE_VERSION));
    KeepSystemMessagesEnglish();
    SetSpareRecoveryFolder(ProgramFolder() + QStringLiteral("recovery"));

    NoteUndecodableArguments(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (arguments.isEmpty())
        return UsageError(QStringLiteral("no command given (try --help)"));

    const QString first = arguments.takeFirst();
    if (first == u"--help" || first == u"-h") {
        PrintOut(generalHelp());
        return ExitOk;
    }
    if (first == u"--version" || first == u"-v") {
        PrintOut(QStringLiteral("lorvane-cli %1\n").arg(QStringLiteral(LORVANE_VERSION)));
        return ExitOk;
    }
    for (const CliCommand& command : AllCommands())
        if (command.name == first)
            return command.run(arguments);
    return UsageError(QStringLiteral("unknown command '%1' (try --help)").arg(first));
}
