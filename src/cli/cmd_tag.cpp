#include "cli/clicommand.h"
#include "cli/output.h"

#include "core/batch/durationtext.h"
#include "core/errors/errortext.h"
#include "core/patterns/resultline.h"
#include "core/settings/programfolder.h"
#include "core/settings/readsetting.h"
#include "core/tags/clsid3.h"
#include "core/textfiles/textfile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

const QString kHelp = QStringLiteral(
    "Usage: lorvane-cli tag [OPTIONS] PATH...\n"
    "Writes the given tag fields into MP3 files (folders are searched with their subfolders).\n"
    "An omitted field keeps its value; an empty value clears it.\n"
    "\n"
    "  --artist T, --title T, --album T, --year T, --track T, --comment T, --genre T\n"
    "  --id3v2 3|4        ID3v2 version to write (default from the settings)\n"
    "  --erase-existing   drop the frames of the old ID3v2 tag that are not written anew\n"
    "  --settings FILE    settings file (default: the program folder's settings.ini)\n"
    "  --log FILE         save the result lines and the time as a log\n");

// The seven manual values, in the tag panel's order.
struct ManualField {
    const char* option;
    QString clsID3::*field;
};
const ManualField kManualFields[] = {
    {"artist", &clsID3::Artist},   {"title", &clsID3::Title},         {"album", &clsID3::Album},
    {"year", &clsID3::Year},       {"track", &clsID3::TrackNumber},   {"comment", &clsID3::Comments},
    {"genre", &clsID3::Genre},
};

struct TagRequest {
    QList<std::pair<QString clsID3::*, QString>> values;  // the options given
    int revision = 0;
    bool eraseExisting = false;
    QString logPath;
    QStringList paths;
};

// A manual value: "< default >" keeps the field, "< clear >" or "" empties it.
QString manualValue(const QString& manual, const QString& current)
{
    if (manual == u"< default >")
        return current;
    if (manual == u"< clear >")
        return {};
    return manual;
}

bool pathLess(const QString& a, const QString& b)
{
    const int order = QString::compare(a, b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
}

void scanFolder(const QString& folder, QStringList& files, int& warnings)
{
    const QDir dir(folder);
    if (!dir.isReadable()) {
        PrintErr(QStringLiteral("lorvane-cli: %1: folder cannot be read\n").arg(folder));
        ++warnings;
        return;
    }
    QStringList names = dir.entryList({QStringLiteral("*.mp3")}, QDir::Files | QDir::Hidden);
    std::sort(names.begin(), names.end(), pathLess);
    for (const QString& name : names)
        files.append(dir.filePath(name));
    QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden);
    std::sort(folders.begin(), folders.end(), pathLess);
    for (const QString& name : folders)
        scanFolder(dir.filePath(name), files, warnings);
}

// The files named on the command line, folders searched with their
// subfolders, each file once, in the order given.
QStringList gatherFiles(const QStringList& arguments, int& warnings)
{
    QStringList found;
    for (const QString& argument : arguments) {
        const QFileInfo info(argument);
        const QString path = QDir::cleanPath(info.absoluteFilePath());
        if (!info.exists()) {
            PrintErr(QStringLiteral("lorvane-cli: %1: no such file or folder\n").arg(argument));
            ++warnings;
        } else if (info.isDir()) {
            scanFolder(path, found, warnings);
        } else {
            found.append(path);
        }
    }
    QStringList files;
    QSet<QString> seen;
    for (const QString& path : found) {
        if (path.contains(QChar::ReplacementCharacter)) {
            PrintErr(QStringLiteral("lorvane-cli: %1: name is not valid UTF-8, skipped\n").arg(path));
            ++warnings;
        } else if (!seen.contains(path)) {
            seen.insert(path);
            files.append(path);
        }
    }
    return files;
}

// Parses the options into `request`. `done` is set when the command ends
// here (help shown, or bad usage reported) with the status returned.
int parseRequest(const QStringList& arguments, TagRequest& request, bool& done)
{
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    for (const ManualField& field : kManualFields)
        parser.addOption({QString::fromLatin1(field.option), {}, QStringLiteral("T")});
    parser.addOption({QStringLiteral("id3v2"), {}, QStringLiteral("3|4")});
    parser.addOption({QStringLiteral("erase-existing"), {}});
    parser.addOption({QStringLiteral("settings"), {}, QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("log"), {}, QStringLiteral("FILE")});
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, {}});
    done = true;
    if (!parser.parse(QStringList{QStringLiteral("tag")} + arguments))
        return UsageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        PrintOut(kHelp);
        return ExitOk;
    }
    request.paths = parser.positionalArguments();
    if (request.paths.isEmpty())
        return UsageError(QStringLiteral("tag: no files given"));

    for (const ManualField& field : kManualFields)
        if (parser.isSet(QString::fromLatin1(field.option)))
            request.values.append({field.field, parser.value(QString::fromLatin1(field.option))});

    clsINI ini;
    ini.Filename = parser.isSet(QStringLiteral("settings")) ? parser.value(QStringLiteral("settings"))
                                                            : SettingsFilePath(ProgramFolder());
    request.revision = ReadSetting(ini, Settings::Tagging::Id3v2Version) == u"1" ? 1 : 0;
    if (parser.isSet(QStringLiteral("id3v2"))) {
        const QString version = parser.value(QStringLiteral("id3v2"));
        if (version != u"3" && version != u"4")
            return UsageError(QStringLiteral("tag: --id3v2 takes 3 or 4"));
        request.revision = version == u"4" ? 1 : 0;
    }
    request.eraseExisting = parser.isSet(QStringLiteral("erase-existing"))
                            || ReadFlag(ini, Settings::Tagging::EraseExistingTags);
    request.logPath = parser.value(QStringLiteral("log"));
    done = false;
    return ExitOk;
}

bool tagOneFile(const QString& path, const TagRequest& request, QString& line)
{
    clsID3 tag;
    tag.setFilename(path);
    for (const auto& [field, value] : request.values)
        tag.*field = manualValue(value, tag.*field);
    FileError error;
    const bool tagged = tag.UpdateID3Tags(request.revision, request.eraseExisting, &error);
    line = ResultLine(path, tagged, tagged ? kTaggedMessage : ErrorText(error));
    return tagged;
}

int runTag(const QStringList& arguments)
{
    TagRequest request;
    bool done = false;
    const int status = parseRequest(arguments, request, done);
    if (done)
        return status;

    int warnings = 0;
    const QStringList files = gatherFiles(request.paths, warnings);
    const bool progress = StderrIsTerminal();
    QElapsedTimer clock;
    clock.start();
    QStringList record;
    bool allTagged = true;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (progress)
            PrintErr(QStringLiteral("\r\x1b[K[%1/%2] %3").arg(i + 1).arg(files.size()).arg(files[i]));
        QString line;
        if (!tagOneFile(files[i], request, line))
            allTagged = false;
        PrintOut(line + u'\n');
        record.append(line);
    }
    if (progress)
        PrintErr(QStringLiteral("\r\x1b[K"));
    record.append(QStringLiteral("Time elapsed: ") + DurationTextFromMilliseconds(clock.elapsed()));
    PrintOut(record.last() + u'\n');

    if (!request.logPath.isEmpty()) {
        if (const FileError error = WriteTextLines(request.logPath, record)) {
            PrintErr(QStringLiteral("lorvane-cli: %1: %2\n").arg(request.logPath, ErrorText(error)));
            ++warnings;
        }
    }
    return allTagged && warnings == 0 ? ExitOk : ExitSomeFailed;
}

} // namespace

CliCommand TagCommand()
{
    return {QStringLiteral("tag"), QStringLiteral("write tag fields into MP3 files"), runTag};
}
