/*
 * Runs the history command: it lists the runs that ListRunsCheckingEntries finds in the journal
 * folder, as aligned text lines or as one compact JSON object per line. Each KeptRun carries its
 * header and two error codes. When error is set, the header could not be read, so the run is
 * reported on standard error and left out. When problem is set, only the entries are unreadable,
 * so the run is still listed with the reason. Any left-out run turns the exit status into
 * ExitSomeFailed.
 */
#include "cli/clicommand.h"
#include "cli/output.h"

#include "core/batch/undorun.h"
#include "core/journal/journalsettings.h"
#include "core/journal/journalstore.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kHelp = QStringLiteral(
    "Usage: lorvane-cli history [--json]\n"
    "Lists the runs kept in the undo journal, newest first: number, date, kind\n"
    "(tag, rename, edit, undo), files, succeeded, failed, pattern, whether the\n"
    "run was undone, and why it cannot be undone when its journal's entries cannot\n"
    "be read. `lorvane-cli undo RUN` undoes one of them.\n"
    "\n"
    "  --json  one JSON object a line, with the keys id, date (ISO 8601), kind,\n"
    "          files, succeeded, failed, pattern, undone and undoable (false for a\n"
    "          run undone already or whose entries cannot be read; for the latter,\n"
    "          problem says why)\n"
    "\n"
    "Exit status: 0 listed (runs that cannot be undone too), 1 some run's header\n"
    "cannot be read (that run is not listed), 2 bad usage.\n");

QString DateText(const RunHeader& header)
{
    // The date is converted to UTC before formatting, so the same run prints the same date
    // whatever the local time zone.
    return header.date.toUTC().toString(Qt::ISODate);
}

QByteArray JsonLine(const KeptRun& run)
{
    const RunHeader& header = run.header;
    QJsonObject object;
    object[QStringLiteral("id")] = header.id;
    object[QStringLiteral("date")] = DateText(header);
    object[QStringLiteral("kind")] = header.kind;
    object[QStringLiteral("files")] = header.files;
    object[QStringLiteral("succeeded")] = header.succeeded;
    object[QStringLiteral("failed")] = header.failed;
    object[QStringLiteral("pattern")] = header.pattern;
    object[QStringLiteral("undone")] = header.undone;
    // undoable comes from CanBeUndone rather than from undone alone, so a run whose entries cannot
    // be read is false here too.
    object[QStringLiteral("undoable")] = CanBeUndone(run);
    // The problem key is added only when a problem is set, so the object of a fully readable run
    // has no such key.
    if (run.problem)
        object[QStringLiteral("problem")] = JournalErrorText(run.problem);
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QString TextLine(const KeptRun& run)
{
    const RunHeader& header = run.header;
    // The id is right-aligned to width 4 and the kind is left-justified to width 6; the
    // two-argument arg fills %2 and %3 in one pass. For example, run 7 of kind tag starts as "   7
    // <date>  tag   ".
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
    if (run.problem)
        line += QStringLiteral("  (cannot be undone: %1)").arg(JournalErrorText(run.problem));
    return line + u'\n';
}

int runHistory(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, {}});
    parser.addOption({QStringLiteral("json"), {}});
    // The command name is put first because QCommandLineParser takes the first element as the
    // program name and does not parse it.
    if (!parser.parse(QStringList{QStringLiteral("history")} + arguments))
        return UsageError(QStringLiteral("history: %1").arg(parser.errorText()));
    if (parser.isSet(QStringLiteral("help"))) {
        PrintOut(kHelp);
        return ExitOk;
    }
    // History reads only the journal, so any positional argument is bad usage rather than being
    // ignored.
    if (!parser.positionalArguments().isEmpty())
        return UsageError(QStringLiteral("history: takes no paths (try --help)"));

    const bool json = parser.isSet(QStringLiteral("json"));
    int status = ExitOk;
    // An unreadable run does not stop the loop: later runs are still printed, and only the final
    // status records the failure.
    for (const KeptRun& run : ListRunsCheckingEntries(JournalFolder())) {
        if (run.error) {
            PrintErr(QStringLiteral("lorvane-cli: history: %1\n").arg(JournalErrorText(run.error)));
            status = ExitSomeFailed;
            continue;
        }
        if (json)
            PrintOutBytes(JsonLine(run));
        else
            PrintOut(TextLine(run));
    }
    return status;
}

} // namespace

CliCommand HistoryCommand()
{
    return {QStringLiteral("history"), QStringLiteral("list the runs that can be undone"), runHistory};
}
