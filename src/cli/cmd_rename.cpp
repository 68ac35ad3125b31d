/*
 * Runs the rename command: it reads the rename and journal settings from the settings file, lays
 * the command-line options over them, loads the paths, and then either prints a preview or runs a
 * journaled rename batch. RenameRequest carries everything parsing produces on to runRename. A dry
 * run starts no journal, changes nothing and refuses --log. A real run starts a journal before the
 * batch. If the journal cannot be started, the batch runs the operation RefusedForJournal gives
 * for that error instead of the rename.
 */
#include "cli/clibatch.h"
#include "cli/clicommand.h"
#include "cli/cliload.h"
#include "cli/clioptions.h"
#include "cli/output.h"

#include "core/batch/journaledrun.h"
#include "core/batch/outputguard.h"
#include "core/batch/runoperations.h"
#include "core/filelist/clscollection.h"
#include "core/patterns/renamepreview.h"
#include "core/tags/clsid3.h"

namespace {

const QString kHelp = QStringLiteral(
    "Usage: lorvane-cli rename --pattern P [OPTIONS] PATH...\n"
    "Gives MP3 files the names, and folders, that a rename pattern builds from their\n"
    "tags, e.g. \"%ar/%al/%tn - %ti\". Folders are searched with their subfolders and\n"
    "M3U playlists are read, as the file list loads them. An existing file is never\n"
    "replaced. Letter case, substitutions and padding come from the settings.\n"
    "\n"
    "  --pattern P             the rename pattern (required)\n"
    "  --move-to DIR           build the new paths below DIR instead of below each\n"
    "                          file's own folders\n"
    "  --delete-empty-folders  delete the folders a move leaves empty\n"
    "  --dry-run               print \"old path -> new path\" lines and change nothing;\n"
    "                          a file the real run would refuse gets its [ERROR] line\n"
    "  --settings FILE         settings file (default: the program folder's settings.ini)\n"
    "  --log FILE              save the result lines and the time as a log (CR LF);\n"
    "                          never over a file of the run or an MP3 file\n"
    "\n"
    "Prints one result line per file, then the time elapsed.\n"
    "Exit status: 0 all renamed, 1 some file failed or a path could not be read, 2 bad usage.\n");

// Filled only by parseRequest and read by runRename. settings holds the settings file's values
// with this run's options already laid over them.
struct RenameRequest {
    QString pattern;
    RenameSettings settings;
    JournalSettings journal;
    bool dryRun = false;
    QString logPath;
    QStringList paths;
};

void addOptions(QCommandLineParser& parser)
{
    parser.addOption({QStringLiteral("pattern"), {}, QStringLiteral("P")});
    parser.addOption({QStringLiteral("move-to"), {}, QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("delete-empty-folders"), {}});
    parser.addOption({QStringLiteral("dry-run"), {}});
    parser.addOption(SettingsOption());
    parser.addOption({QStringLiteral("log"), {}, QStringLiteral("FILE")});
}

// The two boxes of the rename panel stand for the options of this run: set
// when given, clear when not, whatever the settings file last saved.
bool layOptionsOver(const QCommandLineParser& parser, RenameRequest& request, QString& error)
{
    const QString command = QStringLiteral("rename");
    if (!RequiredValue(parser, command, QStringLiteral("pattern"), request.pattern, error))
        return false;
    // moveFolders follows whether the option is present, and moveFolder is cleared first, so a
    // folder saved in the settings file never carries into a run without --move-to.
    request.settings.moveFolders = parser.isSet(QStringLiteral("move-to"));
    request.settings.moveFolder.clear();
    if (request.settings.moveFolders
        && !RequiredValue(parser, command, QStringLiteral("move-to"), request.settings.moveFolder, error))
        return false;
    // This is cleared when the option is absent, even if the settings file had it on, as the
    // comment above requires.
    request.settings.deleteEmptyFolders = parser.isSet(QStringLiteral("delete-empty-folders"));
    request.dryRun = parser.isSet(QStringLiteral("dry-run"));
    request.logPath = parser.value(QStringLiteral("log"));
    // The combination is refused as bad usage rather than running the preview and silently
    // dropping the log.
    if (request.dryRun && parser.isSet(QStringLiteral("log"))) {
        error = QStringLiteral("rename: --dry-run changes nothing, so it has no record for --log");
        return false;
    }
    // Every positional argument is taken as a path; loading decides later whether it is a file,
    // folder or playlist.
    request.paths = parser.positionalArguments();
    return true;
}

bool parseRequest(const QStringList& arguments, RenameRequest& request, int& status)
{
    QCommandLineParser parser;
    addOptions(parser);
    if (!ParseCommandLine(parser, QStringLiteral("rename"), arguments, kHelp, status))
        return false;
    clsINI ini;
    QString error;
    if (!OpenCliSettings(parser, ini, error)) {
        status = UsageError(QStringLiteral("rename: %1").arg(error));
        return false;
    }
    // The settings are read first and the options laid over them afterwards, so the options win;
    // swapping these steps would let the file override the command line.
    request.settings = RenameSettings::read(ini);
    request.journal = JournalSettings::read(ini);
    if (!layOptionsOver(parser, request, error)) {
        status = UsageError(error);
        return false;
    }
    return true;
}

// The preview: "old path -> new path" per file, or the "[ERROR] " line the
// real run would give (the file has gone, the user may not move it out of its
// folder or into its target's, or its target is taken, also by an earlier
// file of the run); nothing on disk changes.
bool printPreview(clsCollection& collection, const RenameRequest& request)
{
    bool allPreviewed = true;
    // One RenamePreviewRun serves every file in collection order, which is how a clash with an
    // earlier file of the same run can be reported.
    RenamePreviewRun preview(request.pattern, request.settings);
    for (clsID3* tag : collection.Items()) {
        const FileOutcome outcome = preview.preview(*tag);
        if (outcome.succeeded) {
            PrintOut(QStringLiteral("%1 -> %2\n").arg(tag->Filename(), outcome.newPath));
        } else {
            PrintOut(outcome.line() + u'\n');
            allPreviewed = false;
        }
    }
    return allPreviewed;
}

int runRename(const QStringList& arguments)
{
    RenameRequest request;
    int status = ExitOk;
    if (!parseRequest(arguments, request, status))
        return status;

    clsCollection collection;
    LoadReport report;
    const bool loadedAll = LoadCliPaths(request.paths, collection, {}, &report);
    if (!request.logPath.isEmpty())
        if (const QString refusal = OutputRefusal(request.logPath, collection, report.playlists); !refusal.isEmpty())
            return UsageError(QStringLiteral("rename: --log %1").arg(refusal));
    if (request.dryRun) {
        const bool previewed = printPreview(collection, request);
        // Both a refused preview line and a path that did not load give ExitSomeFailed; only a
        // fully previewed, fully loaded run gives ExitOk.
        return previewed && loadedAll ? ExitOk : ExitSomeFailed;
    }
    // The journal follows the settings file the command was given.
    FileError journalError;
    SharedJournal journal =
        StartRunJournal(QStringLiteral("rename"), request.pattern, journalError, &request.journal);
    // The operation is chosen once: either the rename with its journal, or the refusal built from
    // the journal error. The batch itself runs either way.
    const auto operation = journalError
                               ? RefusedForJournal(journalError)
                               : RenameRunOperation(collection, {request.settings, request.pattern}, journal);
    // The batch gets the collection's keys in order, a way to map a key to its file path, the log
    // path (possibly empty) and the load result.
    const int ran = RunCliBatch(collection.Keys(), operation, CollectionPathOf(collection), request.logPath, loadedAll);
    // This call comes after the batch has finished with the journal, and it does not change the
    // returned status.
    NoteJournalBeyondLimit(journal.get());
    return ran;
}

} // namespace

CliCommand RenameCommand()
{
    return {QStringLiteral("rename"), QStringLiteral("rename and move MP3 files by their tags"), runRename};
}
