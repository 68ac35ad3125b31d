#include "cli/clioptions.h"

#include "cli/clicommand.h"
#include "cli/output.h"
#include "core/settings/programfolder.h"

#include <QFileInfo>

bool ParseCommandLine(QCommandLineParser& parser, const QString& command, const QStringList& arguments,
                      const QString& help, int& status)
{
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, {}});
    if (!parser.parse(QStringList{command} + arguments)) {
        status = UsageError(QStringLiteral("%1: %2").arg(command, parser.errorText()));
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        PrintOut(help);
        status = ExitOk;
        return false;
    }
    if (parser.positionalArguments().isEmpty()) {
        status = UsageError(QStringLiteral("%1: no path given (try --help)").arg(command));
        return false;
    }
    return true;
}

QCommandLineOption SettingsOption()
{
    return {QStringLiteral("settings"), {}, QStringLiteral("FILE")};
}

bool OpenCliSettings(const QCommandLineParser& parser, clsINI& ini, QString& error)
{
    if (!parser.isSet(QStringLiteral("settings"))) {
        ini.Filename = SettingsFilePath(ProgramFolder());
        return true;
    }
    const QString path = parser.value(QStringLiteral("settings"));
    // A settings file that is not there is a typing error, not a wish for
    // the defaults: the run would silently ignore the user's settings.
    if (!QFileInfo(path).isFile()) {
        error = QStringLiteral("no such settings file: %1").arg(path);
        return false;
    }
    ini.Filename = path;
    return true;
}

bool RequiredValue(const QCommandLineParser& parser, const QString& command, const QString& option,
                   QString& value, QString& error)
{
    value = parser.value(option);
    if (value.isEmpty()) {
        error = QStringLiteral("%1: --%2 is required and cannot be empty").arg(command, option);
        return false;
    }
    return true;
}
