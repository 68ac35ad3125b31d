/*
 * Runs the export command: it parses a required pattern and an optional output file, loads the
 * given paths into a collection, and turns each loaded file's tags into one line through
 * ExportLine. Without -o, the lines go to standard output one at a time. With -o, OutputRefusal
 * first checks the output against the loaded files and playlists, and then WriteExportFile writes
 * the whole list at once. Bad options or a refused output give the usage status. An unwritable
 * file or an unloaded path gives ExitSomeFailed.
 */
#include "cli/clicommand.h"
#include "cli/cliload.h"
#include "cli/clioptions.h"
#include "cli/output.h"

#include "core/batch/outputguard.h"
#include "core/errors/errortext.h"
#include "core/export/exportfile.h"
#include "core/export/exportline.h"
#include "core/tags/clsid3.h"

namespace {

const QString kHelp = QStringLiteral(
    "Usage: lorvane-cli export --pattern P [-o FILE] PATH...\n"
    "Prints one line per MP3 file, in the order the files were loaded, made from a\n"
    "pattern: %ar artist, %ti title, %al album, %d date, %tn track, %c comment,\n"
    "%g genre, %ig nothing, %fn file name, %fp folder. Folders are searched with\n"
    "their subfolders and M3U playlists are read, as the file list loads them.\n"
    "\n"
    "  --pattern P      the export pattern (required)\n"
    "  -o, --output FILE  write the list to FILE (UTF-8, CR LF, replacing it)\n"
    "                   instead of standard output; never over a file of the run or an MP3 file;\n"
    "                   a pipe, a terminal, a device or /dev/stdout is written directly\n"
    "\n"
    "Exit status: 0 all listed, 1 a path could not be read or FILE not written, 2 bad usage.\n");

int runExport(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("pattern"), {}, QStringLiteral("P")});
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")}, {}, QStringLiteral("FILE")});
    // ParseCommandLine sets status when it ends the command here, for help or a bad option, and
    // that status is returned unchanged.
    int status = ExitOk;
    if (!ParseCommandLine(parser, QStringLiteral("export"), arguments, kHelp, status))
        return status;
    QString pattern;
    QString error;
    if (!RequiredValue(parser, QStringLiteral("export"), QStringLiteral("pattern"), pattern, error))
        return UsageError(error);
    const QString output = parser.value(QStringLiteral("output"));
    // Only a non-empty output selects the file branch below, so an empty -o value would otherwise
    // fall through silently to standard output.
    if (parser.isSet(QStringLiteral("output")) && output.isEmpty())
        return UsageError(QStringLiteral("export: -o needs a file name"));

    clsCollection collection;
    LoadReport report;
    const bool loadedAll = LoadCliPaths(parser.positionalArguments(), collection, {}, &report);
    // The refusal needs the loaded collection and its playlists, so it runs after loading but
    // before any line is written.
    if (!output.isEmpty())
        if (const QString refusal = OutputRefusal(output, collection, report.playlists); !refusal.isEmpty())
            return UsageError(QStringLiteral("export: -o %1").arg(refusal));
    // The whole list, in the order the files were added.
    const QStringList keys = ExportItemKeys(false, {}, collection.Keys());
    // The list is gathered once in key order, so both the standard-output branch and
    // WriteExportFile see the same files in the same order.
    QList<const clsID3*> files;
    files.reserve(keys.size());
    for (const QString& key : keys)
        files.append(collection.item(key));

    if (output.isEmpty()) {
        for (const clsID3* tag : files)
            PrintOut(ExportLine(pattern, *tag) + u'\n');
    } else if (const FileError failure = WriteExportFile(output, pattern, files)) {
        PrintErr(QStringLiteral("lorvane-cli: cannot write %1: %2\n").arg(output, ErrorText(failure)));
        return ExitSomeFailed;
    }
    return loadedAll ? ExitOk : ExitSomeFailed;
}

} // namespace

CliCommand ExportCommand()
{
    return {QStringLiteral("export"), QStringLiteral("list MP3 files as text by a pattern"), runExport};
}
