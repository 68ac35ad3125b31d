#include "cli/clicommand.h"
#include "cli/output.h"

#include "core/journal/journalsettings.h"
#include "core/journal/journalstore.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kHelp = QStringLiteral(
    "Usage: lorvane-cli history [--json]\n"
    "Lists the runs kept in the undo journal, newest first: number, date, kind\n"
    "(tag, rename, edit, undo), files, succeeded, failed, pattern, and whether the\n"
    "run was undone. `lorvane-cli undo RUN` undoes one of them.\n"
    "\n"
    "  --json  one JSON object a line, with the keys id, date (ISO 8601), kind,\n"
    "          files, succeeded, failed, pattern and undone\n"
    "\n"
    "Exit status: 0 listed, 1 some run's journal cannot be read, 2 bad usage.\n");

QString DateText(const RunHeader& header)
{
    return header.date.toUTC().toString(Qt::ISODate);
}

QByteArray JsonLine(const RunHeader& header)
{
    QJsonObject object;
    object[QStringLiteral("id")] = header.id;
    object[QStringLiteral("date")] = DateText(header);
    object[QStringLiteral("kind")] = header.kind;
    object[QStringLiteral("files")] = header.files;
    object[QStringLiteral("succeeded")] = header.succeeded;
    object[QStringLiteral("failed")] = header.failed;
    object[QStringLiteral("pattern")] = header.pattern;
    object[QStringLiteral("undone")] = header.undone;
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QString TextLine(const RunHeader& header)
{
    QString line = QStringLiteral("%1  %2  %3  %4 files, %5 succeeded, %6 failed")
                       .arg(header.id, 4)
                       .arg(DateText(header), header.kind.leftJustified(6))
                       .arg(header.files)
                       .arg(header.succeeded)
                       .arg(header.failed);
    if (!header.pattern.isEmpty())
        line += QStringLiteral("  \"%1\"").arg(header.pattern);
    if (!header.finished)
        line += QStringLiteral("  (cut short)");
    if (header.undone)
        line += QStringLiteral("  (undone by run %1)").arg(header.undoneBy);
    return line + u'\n';
}

int runHistory(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, {}});
    parser.addOption({QStringLiteral("json"), {}});
    if (!parser.parse(QStringList{QStringLiteral("history")} + arguments))
        return UsageError(QStringLiteral("history: %1").arg(parser.errorText()));
    if (parser.isSet(QStringLiteral("help"))) {
        PrintOut(kHelp);
        return ExitOk;
    }
    if (!parser.positionalArguments().isEmpty())
        return UsageError(QStringLiteral("history: takes no paths (try --help)"));

    const bool json = parser.isSet(QStringLiteral("json"));
    int status = ExitOk;
    for (const KeptRun& run : ListRuns(JournalFolder())) {
        if (run.error) {
            PrintErr(QStringLiteral("lorvane-cli: history: %1\n").arg(JournalErrorText(run.error)));
            status = ExitSomeFailed;
            continue;
        }
        if (json)
            PrintOutBytes(JsonLine(run.header));
        else
            PrintOut(TextLine(run.header));
    }
    return status;
}

} // namespace

CliCommand HistoryCommand()
{
    return {QStringLiteral("history"), QStringLiteral("list the runs that can be undone"), runHistory};
}
