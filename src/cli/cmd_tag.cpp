/*
 * Runs the tag command: it reads the tagging and journal settings from the settings file, lays the
 * field options, --from-path, --id3v2, --erase-existing and the cover options over them, and then
 * writes tags into each loaded file as a journaled batch. TagRequest carries the parsed values
 * from parseRequest to runTag. A cover image is read and prepared during parsing, so an unusable
 * image ends the command before any file changes. Files are loaded without their tags, and each
 * file's tags are read by its own write. If the journal cannot start, RefusedForJournal's
 * operation replaces the tag operation.
 */
#include "cli/clibatch.h"
#include "cli/clicommand.h"
#include "cli/cliload.h"
#include "cli/clioptions.h"
#include "cli/clipictures.h"

#include "core/batch/journaledrun.h"
#include "core/batch/outputguard.h"
#include "core/batch/runoperations.h"
#include "core/filelist/clscollection.h"
#include "core/tags/tagfields.h"

namespace {

const QString kHelp = QStringLiteral(
    "Usage: lorvane-cli tag [OPTIONS] PATH...\n"
    "Writes tags into MP3 files; folders are searched with their subfolders and\n"
    "M3U playlists are read, as the file list loads them.\n"
    "An omitted field keeps its value; an empty value clears it.\n"
    "\n"
    "  --artist T, --title T, --album T, --year T, --track T, --comment T, --genre T\n"
    "  --from-path PATTERN  take tags from each file's name and folders by a tagging\n"
    "                       pattern, e.g. \"%ar/%al/%tn - %ti\" (after the fields above)\n"
    "  --id3v2 3|4          ID3v2 version to write (default from the settings)\n"
    "  --erase-existing     drop the frames of the old ID3v2 tag that are not written anew\n"
    "                       (pictures among them; a --cover is then the only picture)\n"
    "  --cover IMAGE        set the front cover: JPEG and PNG are stored as they are,\n"
    "                       BMP, GIF and WebP converted (at most 10 MB, a regular\n"
    "                       file, not a device or pipe); the file's other pictures\n"
    "                       (back cover, artist...) are kept\n"
    "  --remove-cover       remove the picture shown as the cover (the front cover,\n"
    "                       else the first picture); the others are kept\n"
    "  --settings FILE      settings file (default: the program folder's settings.ini)\n"
    "  --log FILE           save the result lines and the time as a log (CR LF);\n"
    "                       never over a file of the run or an MP3 file\n"
    "\n"
    "Prints one result line per file, then the time elapsed.\n"
    "Exit status: 0 all tagged, 1 some file failed or a path could not be read, 2 bad usage.\n");

// The option of each manual value, in the tag panel's order.
QString ManualOption(std::size_t i)
{
    // The index i picks both the option here and the slot in ManualValues in layOptionsOver, so
    // kListedFields and ManualValues must keep the same order.
    return kListedFields[i]->cli.optionKey.toString();
}

struct TagRequest {
    // Starts from DefaultManualValues, so only the fields whose options are given overwrite their
    // slot; the rest keep that default.
    ManualValues manual = DefaultManualValues();
    QString pattern;
    TaggingSettings settings;
    CoverChange cover;
    JournalSettings journal;
    QString logPath;
    QStringList paths;
};

void addOptions(QCommandLineParser& parser)
{
    for (std::size_t i = 0; i < kListedFields.size(); ++i)
        parser.addOption({ManualOption(i), {}, QStringLiteral("T")});
    parser.addOption({QStringLiteral("from-path"), {}, QStringLiteral("PATTERN")});
    parser.addOption({QStringLiteral("id3v2"), {}, QStringLiteral("3|4")});
    parser.addOption({QStringLiteral("erase-existing"), {}});
    parser.addOption({QStringLiteral("cover"), {}, QStringLiteral("IMAGE")});
    parser.addOption({QStringLiteral("remove-cover"), {}});
    parser.addOption(SettingsOption());
    parser.addOption({QStringLiteral("log"), {}, QStringLiteral("FILE")});
}

// The settings snapshot with the command line's options laid over it: the
// field options are the manual values with manual editing on, --from-path is
// the checked "from the path" box with its pattern.
bool layOptionsOver(const QCommandLineParser& parser, TagRequest& request, QString& error)
{
    // Manual editing is turned on whatever the settings file holds, so the field options always
    // take effect. An option given with an empty value stores an empty string.
    request.settings.manualEdit = true;
    for (std::size_t i = 0; i < kListedFields.size(); ++i) {
        const QString option = ManualOption(i);
        if (parser.isSet(option))
            request.manual[i] = parser.value(option);
    }
    // --from-path is on exactly when the option is given, whatever the settings file saved, and
    // its value then becomes request.pattern.
    request.settings.getTagsFromPath = parser.isSet(QStringLiteral("from-path"));
    if (request.settings.getTagsFromPath
        && !RequiredValue(parser, QStringLiteral("tag"), QStringLiteral("from-path"), request.pattern, error))
        return false;
    if (parser.isSet(QStringLiteral("id3v2"))) {
        const QString version = parser.value(QStringLiteral("id3v2"));
        if (version != u"3" && version != u"4") {
            error = QStringLiteral("tag: --id3v2 takes 3 or 4");
            return false;
        }
        // --id3v2 3 is stored as revision 0 and 4 as revision 1. Without the option, the revision
        // from the settings file stays.
        request.settings.id3v2Revision = version == u"4" ? 1 : 0;
    }
    // This is only ever set to true, never cleared, so without the option the settings file's
    // value remains. The rename command's boxes behave differently.
    if (parser.isSet(QStringLiteral("erase-existing")))
        request.settings.eraseExistingTags = true;
    request.logPath = parser.value(QStringLiteral("log"));
    request.paths = parser.positionalArguments();
    return true;
}

// The cover options: a picture is read and made ready before any file is
// touched, so one that cannot be used stops the command as a bad option does.
bool coverOption(const QCommandLineParser& parser, TagRequest& request, QString& error)
{
    const bool set = parser.isSet(QStringLiteral("cover"));
    // The conflict is checked before either option is acted on, so neither change is half applied.
    if (set && parser.isSet(QStringLiteral("remove-cover"))) {
        error = QStringLiteral("tag: --cover and --remove-cover cannot be used together");
        return false;
    }
    if (parser.isSet(QStringLiteral("remove-cover")))
        request.cover = CoverChange::remove();
    // With --remove-cover alone, the function returns here with request.cover set to remove. With
    // neither option, request.cover keeps its default.
    if (!set)
        return true;
    QString image;
    if (!RequiredValue(parser, QStringLiteral("tag"), QStringLiteral("cover"), image, error))
        return false;
    // The image is read and converted now, and its error text is prefixed with the option and the
    // image path in the message below.
    PreparedCover prepared = PrepareCoverWithModule(image);
    if (!prepared.ok()) {
        error = QStringLiteral("tag: --cover %1: %2").arg(image, prepared.error);
        return false;
    }
    // The prepared picture is moved into the request; prepared is not used after this.
    request.cover = CoverChange::set(std::move(prepared.picture));
    return true;
}

// Parses the options into `request`; false when the command ends here, with
// the status to return.
bool parseRequest(const QStringList& arguments, TagRequest& request, int& status)
{
    QCommandLineParser parser;
    addOptions(parser);
    if (!ParseCommandLine(parser, QStringLiteral("tag"), arguments, kHelp, status))
        return false;
    clsINI ini;
    QString error;
    if (!OpenCliSettings(parser, ini, error)) {
        status = UsageError(QStringLiteral("tag: %1").arg(error));
        return false;
    }
    request.settings = TaggingSettings::read(ini);
    request.journal = JournalSettings::read(ini);
    // layOptionsOver runs first and short-circuits, so a bad field option is reported before any
    // cover image is read.
    if (!layOptionsOver(parser, request, error) || !coverOption(parser, request, error)) {
        status = UsageError(error);
        return false;
    }
    return true;
}

int runTag(const QStringList& arguments)
{
    TagRequest request;
    int status = ExitOk;
    if (!parseRequest(arguments, request, status))
        return status;

    // Nothing is shown before the writes: each file's tags are read at its
    // write, through the write's own open, not once more by a load.
    clsCollection collection;
    LoadReport report;
    // The final false makes the load skip reading tags, which the comment above relies on.
    const bool loadedAll = LoadCliPaths(request.paths, collection, {}, &report, false);
    if (!request.logPath.isEmpty())
        if (const QString refusal = OutputRefusal(request.logPath, collection, report.playlists); !refusal.isEmpty())
            return UsageError(QStringLiteral("tag: --log %1").arg(refusal));
    // The copy lets the lambda below capture its own values and return the same ones for every
    // file, whatever happens to request afterwards.
    const ManualValues manual = request.manual;
    // The journal follows the settings file the command was given.
    FileError journalError;
    SharedJournal journal = StartRunJournal(QStringLiteral("tag"), request.pattern, journalError, &request.journal);
    // request.cover is moved into the operation here, so request.cover must not be read after this
    // point.
    const auto operation =
        journalError ? RefusedForJournal(journalError)
                     : TagRunOperation(collection,
                                       {request.settings, request.pattern, [manual] { return manual; },
                                        std::move(request.cover), true},
                                       journal);
    // kWritesTags is the last argument of RunCliBatch, which the rename command does not pass.
    constexpr bool kWritesTags = true;
    const int ran = RunCliBatch(collection.Keys(), operation, CollectionPathOf(collection), request.logPath,
                                   loadedAll, kWritesTags);
    // This call comes after the batch has finished with the journal, and the batch status is
    // returned unchanged.
    NoteJournalBeyondLimit(journal.get());
    return ran;
}

} // namespace

CliCommand TagCommand()
{
    return {QStringLiteral("tag"), QStringLiteral("write tag fields into MP3 files"), runTag};
}
