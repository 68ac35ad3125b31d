#include "cli/clibatch.h"
#include "cli/clicommand.h"
#include "cli/cliload.h"
#include "cli/clioptions.h"

#include "core/batch/coverexport.h"
#include "core/batch/runoperations.h"
#include "core/filelist/clscollection.h"

namespace {

const QString kHelp = QStringLiteral(
    "Usage: lorvane-cli cover --extract [-o PATTERN] [--replace] PATH...\n"
    "Saves the picture each MP3 file shows as its cover (the front cover, else the\n"
    "first picture) as a file beside it; folders are searched with their subfolders\n"
    "and M3U playlists are read, as the file list loads them.\n"
    "\n"
    "  --extract            save the covers (the only action so far; required)\n"
    "  -o, --output PATTERN the picture's name without extension (default \"cover\");\n"
    "                       the rename tokens %ar, %al, %ti, %tn, %d, %g, %c take the\n"
    "                       file's tags, and folder levels (\"%ar/%al/front\") take\n"
    "                       the place of as many of the file's folders, as in a\n"
    "                       rename. The extension comes from the picture's own\n"
    "                       bytes (.jpg, .png, .gif, .bmp, .webp); a picture in\n"
    "                       none of these formats is not saved\n"
    "  --replace            replace a file that already has the picture's name,\n"
    "                       never a folder, an MP3 file or another file the\n"
    "                       command reads\n"
    "  --settings FILE      settings file for the rename options (substitutions,\n"
    "                       letter case, padding)\n"
    "\n"
    "Files of one folder with the same picture save it once. Prints one result line\n"
    "per MP3 file, then the time elapsed.\n"
    "Exit status: 0 all saved, 1 some file failed (no picture, a picture in no known\n"
    "format, a file of that name exists or may not be replaced, another picture\n"
    "saved under that name), 2 bad usage.\n");

int runCover(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("extract"), {}});
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")}, {}, QStringLiteral("PATTERN")});
    parser.addOption({QStringLiteral("replace"), {}});
    parser.addOption(SettingsOption());
    int status = ExitOk;
    if (!ParseCommandLine(parser, QStringLiteral("cover"), arguments, kHelp, status))
        return status;
    if (!parser.isSet(QStringLiteral("extract")))
        return UsageError(QStringLiteral("cover: say what to do: --extract (try --help)"));
    CoverExportSnapshot snapshot;
    snapshot.pattern = parser.value(QStringLiteral("output"));
    if (parser.isSet(QStringLiteral("output")) && snapshot.pattern.isEmpty())
        return UsageError(QStringLiteral("cover: -o needs a pattern"));
    snapshot.replaceExisting = parser.isSet(QStringLiteral("replace"));
    clsINI ini;
    QString error;
    if (!OpenCliSettings(parser, ini, error))
        return UsageError(QStringLiteral("cover: %1").arg(error));
    snapshot.settings = RenameSettings::read(ini);

    clsCollection collection;
    LoadReport report;
    const bool loadedAll = LoadCliPaths(parser.positionalArguments(), collection, {}, &report);
    snapshot.playlistsRead = report.playlists;
    const auto operation = CoverExportOperation(collection, std::move(snapshot));
    return RunCliBatch(collection.Keys(), operation, CollectionPathOf(collection), {}, loadedAll);
}

} // namespace

CliCommand CoverCommand()
{
    return {QStringLiteral("cover"), QStringLiteral("save the cover pictures of MP3 files"), runCover};
}
