/*
 * Runs the undo command: it parses an optional run number, --dry-run, --force and a settings file,
 * picks the run in the journal folder, and hands the prepared items and operation to RunCliBatch,
 * the same runner the tag and rename commands use. Without a run number, the newest run not yet
 * undone is taken; a runId of 0 means "none named" throughout. Failures to find or prepare the run
 * are printed through CannotUndo and give ExitSomeFailed, while bad options give the usage status.
 */
#include "cli/clibatch.h"
#include "cli/clicommand.h"
#include "cli/clioptions.h"
#include "cli/output.h"

#include "core/batch/undorun.h"
#include "core/journal/journalsettings.h"
#include "core/journal/journalstore.h"

namespace {

const QString kHelp = QStringLiteral(
    "Usage: lorvane-cli undo [OPTIONS] [RUN]\n"
    "Undoes a tag or rename run: every file gets back its old tags, byte for byte,\n"
    "or its old path; folders the run made are removed when empty, empty folders it\n"
    "deleted are made again. RUN is the run's number as `lorvane-cli history` shows\n"
    "it; without it, the newest run not yet undone. A file changed since the run is\n"
    "left as it is. The undo is a run of its own and can be undone in turn.\n"
    "\n"
    "  --dry-run        print what would be restored and change nothing\n"
    "  --force          restore the old tags of files changed since the run too\n"
    "                   (never moves a file that is not where the run left it)\n"
    "  --settings FILE  settings file (default: the program folder's settings.ini)\n"
    "\n"
    "Prints one result line per file, then the time elapsed.\n"
    "Exit status: 0 all restored, 1 some file failed or the run cannot be undone, 2 bad usage.\n");

struct UndoRequest {
    UndoOptions options;
    JournalSettings settings;
    // 0 means no run was named. parseRequest refuses 0 and negative numbers from the command line,
    // so 0 here can only mean the newest undoable run is wanted.
    qint64 runId = 0;
};

bool parseRequest(const QStringList& arguments, UndoRequest& request, int& status)
{
    QCommandLineParser parser;
    // ParseAsOptions lets options follow the run number, as in "undo 12 --dry-run", instead of
    // treating them as more positional arguments.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, {}});
    parser.addOption({QStringLiteral("dry-run"), {}});
    parser.addOption({QStringLiteral("force"), {}});
    parser.addOption(SettingsOption());
    // The command name is put first because QCommandLineParser takes the first element as the
    // program name.
    if (!parser.parse(QStringList{QStringLiteral("undo")} + arguments)) {
        status = UsageError(QStringLiteral("undo: %1").arg(parser.errorText()));
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        PrintOut(kHelp);
        status = ExitOk;
        // Help returns false with ExitOk, so runUndo stops without touching the journal.
        return false;
    }
    const QStringList runs = parser.positionalArguments();
    if (runs.size() > 1) {
        status = UsageError(QStringLiteral("undo: give one run at most (try --help)"));
        return false;
    }
    if (!runs.isEmpty()) {
        bool isNumber = false;
        // toLongLong fails on text such as "12a", and non-positive values are refused next, so a
        // successful parse always leaves runId above 0.
        request.runId = runs.front().toLongLong(&isNumber);
        if (!isNumber || request.runId <= 0) {
            status = UsageError(QStringLiteral("undo: %1 is no run number").arg(runs.front()));
            return false;
        }
    }
    // The settings file is opened only after the run number has been checked, so a bad number is
    // reported first.
    clsINI ini;
    QString error;
    if (!OpenCliSettings(parser, ini, error)) {
        status = UsageError(QStringLiteral("undo: %1").arg(error));
        return false;
    }
    request.settings = JournalSettings::read(ini);
    request.options.dryRun = parser.isSet(QStringLiteral("dry-run"));
    request.options.force = parser.isSet(QStringLiteral("force"));
    return true;
}

int CannotUndo(const QString& message)
{
    PrintErr(QStringLiteral("lorvane-cli: undo: %1\n").arg(message));
    return ExitSomeFailed;
}

int runUndo(const QStringList& arguments)
{
    UndoRequest request;
    int status = ExitOk;
    if (!parseRequest(arguments, request, status))
        return status;

    const QString folder = JournalFolder();
    // NewestUndoableRun returning 0 is taken as "nothing left to undo", which ends the command
    // with ExitSomeFailed, not a usage error.
    if (request.runId == 0) {
        request.runId = NewestUndoableRun(folder);
        if (request.runId == 0)
            return CannotUndo(QStringLiteral("there is no run to undo"));
    }
    UndoRunSetup setup;
    // A non-zero FileError from preparing the run ends the command before the batch starts, with
    // its journal message.
    if (const FileError error = PrepareUndoRun(folder, request.runId, request.options, request.settings, setup))
        return CannotUndo(JournalErrorText(error));
    // No log path is given, and true is passed as the load result because undo loads no paths of
    // its own.
    return RunCliBatch(setup.items, setup.operation, setup.pathOf, {}, true);
}

} // namespace

CliCommand UndoCommand()
{
    return {QStringLiteral("undo"), QStringLiteral("undo a tag or rename run"), runUndo};
}
