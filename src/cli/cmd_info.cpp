/*
 * Runs the info command: it loads the given paths into a collection, then checks that each file
 * can be opened, reads its MPEG stream facts, and prints them as one JSON line or as a text block.
 * A file that cannot be opened gets a warning on standard error and marks the run as not fully
 * done, but the remaining files are still printed. Text blocks are separated by one blank line.
 */
#include "cli/cliargs.h"
#include "cli/clicommand.h"
#include "cli/cliload.h"
#include "cli/formatters.h"
#include "cli/output.h"

#include <QFile>

namespace {

const char16_t* const InfoHelp =
    u"Usage: lorvane-cli info [--json] FILE...\n"
    u"Prints the MPEG stream facts and the tag versions of MP3 files (folders\n"
    u"and M3U playlists are loaded as the file list loads them).\n"
    u"\n"
    u"  --json   one JSON object a line: path, frame_found, mpeg_version,\n"
    u"           mpeg_layer, channel_mode, frequency, bitrate, encoding, length\n"
    u"           (seconds), id3v1_version, id3v2_version, file_size\n";

// The file's length, or -1 when it cannot be opened for reading.
qint64 readableSize(const QString& path, QString& error)
{
    QFile file(path);
    // Actually opening the file catches files that exist but cannot be read; the size is then
    // taken from the opened file.
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return -1;
    }
    return file.size();
}

int runInfo(const QStringList& arguments)
{
    CliArguments parsed;
    QString error;
    if (!ParseCliArguments(arguments, {QStringLiteral("--json")}, parsed, error))
        return UsageError(error);
    if (parsed.help) {
        PrintOut(QString::fromUtf16(InfoHelp));
        return ExitOk;
    }
    clsCollection collection;
    bool allDone = LoadCliPaths(parsed.paths, collection);
    const bool json = parsed.flags.contains(QStringLiteral("--json"));
    bool first = true;
    for (clsID3* tags : collection.Items()) {
        // error is shared with argument parsing, but here it is read only after readableSize has
        // failed and filled it.
        const qint64 size = readableSize(tags->Filename(), error);
        if (size < 0) {
            PrintErr(QStringLiteral("lorvane-cli: warning: cannot read %1: %2\n").arg(tags->Filename(), error));
            allDone = false;
            continue;
        }
        // Stream facts are read only for files that proved readable, and before either formatter
        // uses them through mpegFacts.
        tags->ReadMPEGInfo();
        if (json) {
            PrintOut(InfoJsonLine(*tags, size));
        } else {
            // first puts the blank line only between blocks, so the output neither starts with one
            // nor ends with an extra one.
            PrintOut((first ? QString() : QStringLiteral("\n")) + InfoTextBlock(*tags, size));
            first = false;
        }
    }
    return allDone ? ExitOk : ExitSomeFailed;
}

} // namespace

CliCommand InfoCommand()
{
    return {QStringLiteral("info"), QStringLiteral("print the MPEG stream facts of MP3 files"), runInfo};
}
