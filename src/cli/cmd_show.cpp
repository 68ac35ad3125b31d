#include "cli/cliargs.h"
#include "cli/clicommand.h"
#include "cli/cliload.h"
#include "cli/formatters.h"
#include "cli/output.h"

namespace {

const char16_t* const ShowHelp =
    u"Usage: lorvane-cli show [--json] PATH...\n"
    u"Loads MP3 files, folders (with their subfolders) and M3U playlists as the\n"
    u"file list does, and prints each file's tags, one file a line.\n"
    u"\n"
    u"  --json   one JSON object a line: path, artist, title, album, year,\n"
    u"           track_number, comments, genre, composer, original_artist,\n"
    u"           copyright, encoded_by, and cover (the facts of the picture shown\n"
    u"           as the cover: mime, width, height, bytes; absent without one)\n";

int runShow(const QStringList& arguments)
{
    CliArguments parsed;
    QString error;
    if (!ParseCliArguments(arguments, {QStringLiteral("--json")}, parsed, error))
        return UsageError(error);
    if (parsed.help) {
        PrintOut(QString::fromUtf16(ShowHelp));
        return ExitOk;
    }
    // Each line is made while the file's tags are fresh in the cache, and
    // the lines go out a block at a time.
    constexpr qsizetype kBlockSize = 64 * 1024;
    const bool json = parsed.flags.contains(QStringLiteral("--json"));
    QByteArray block;
    block.reserve(kBlockSize + 4096);
    const auto printLine = [&block, json](const clsID3& tags, const PictureFacts& picture) {
        if (json)
            AppendTagsJsonLine(block, tags, &picture);
        else
            block += TagsTextLine(tags).toUtf8();
        if (block.size() >= kBlockSize) {
            PrintOutBytes(block);
            block.truncate(0); // keeps the capacity, unlike clear()
        }
    };
    // A file's line is all that is needed of it: it is printed and dropped,
    // so a million files cost their paths, not their tag objects.
    // Only the JSON line shows the cover: the text line reads no picture facts.
    const bool loadedAll = json ? PassCliPathsOnWithPictures(parsed.paths, printLine)
                                : PassCliPathsOn(parsed.paths, [&printLine](const clsID3& tags) {
                                      printLine(tags, PictureFacts());
                                  });
    PrintOutBytes(block);
    return loadedAll ? ExitOk : ExitSomeFailed;
}

} // namespace

CliCommand ShowCommand()
{
    return {QStringLiteral("show"), QStringLiteral("print the tags of MP3 files"), runShow};
}
