// The rename of one file in preview mode, on a real file: the pattern, the
// seven tag fields and the substitution list come from the input text
// ("pattern \n artist \n title \n album \n year \n track \n comment \n genre
// \n stored substitutions"), the settings from its first two bytes.
//   - nothing on disk changes, the tag object keeps its path and fields, the
//     result line is the preview's "[OK] " line;
//   - the target is a clean absolute path (no ".", ".." or empty levels),
//     ends in the extension, and no folder name in it ends in a dot or blank;
//   - with a move folder, the target lies inside it, whatever the tags hold;
//   - tag values bring no control character into the path.
#include "fuzzfile.h"

#include "core/patterns/renameonefile.h"
#include "core/patterns/renamesettings.h"
#include "core/text/resultline.h"
#include "core/patterns/substitutions.h"
#include "core/tags/clsid3.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct Fixture {
    QString oldPath;
    QString moveFolder;
};

const Fixture& fixture()
{
    static const Fixture made = [] {
        static QTemporaryDir folder(QStringLiteral("/dev/shm/lorvane-fuzz-rename-XXXXXX"));
        Fixture f;
        QDir(folder.path()).mkpath(QStringLiteral("music/Old Artist/Old Album"));
        f.oldPath = folder.filePath(QStringLiteral("music/Old Artist/Old Album/01 old.mp3"));
        QFile file(f.oldPath);
        if (file.open(QIODevice::WriteOnly))
            file.write("not really audio");
        f.moveFolder = folder.filePath(QStringLiteral("moved"));
        return f;
    }();
    return made;
}

RenameSettings settingsFrom(uint8_t flags, uint8_t choices, const QString& storedList)
{
    RenameSettings settings;
    settings.substitutions = flags & 1;
    settings.substitutionList = ParseSubstitutions(storedList);
    settings.mergeUnallowed = flags & 2;
    settings.trimDiacritics = flags & 4;
    settings.padTrackNumber = flags & 8;
    settings.moveFolders = flags & 16;
    settings.deleteEmptyFolders = flags & 32;
    settings.caseName = choices & 3;
    settings.caseExt = (choices >> 2) & 3;
    settings.numberOfDigits = (choices >> 4) % 10;
    settings.moveFolder = fixture().moveFolder;
    return settings;
}

bool hasControlCharacter(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 32)
            return true;
    return false;
}

void checkTarget(const QString& target, const RenameSettings& settings)
{
    if (!target.startsWith(u'/') || QDir::cleanPath(target) != target)
        __builtin_trap();
    if (!target.endsWith(QStringLiteral(".mp3"), Qt::CaseInsensitive))
        __builtin_trap();
    if (settings.moveFolders && !target.startsWith(settings.moveFolder + u'/'))
        __builtin_trap();
    if (hasControlCharacter(target))
        __builtin_trap();
    const QStringList levels = target.split(u'/');
    for (qsizetype i = 1; i + 1 < levels.size(); ++i)
        if (levels[i].endsWith(u'.') || levels[i].endsWith(u' '))
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    QStringList parts = FuzzTextParts(data + 2, size - 2, 9);
    // A control character typed into a pattern is the user's own choice;
    // those coming from tags are what the rules must keep out of the path.
    QString pattern = parts[0];
    pattern.removeIf([](QChar c) { return c.unicode() < 32; });
    const RenameSettings settings = settingsFrom(data[0], data[1], parts[8]);
    for (int i = 1; i < 8; ++i)
        if (settings.substitutions
            && MostSubstitutedLength(parts[i].size(), settings.substitutionList) > kMostFuzzedValueLength)
            return 0;

    clsID3 tag;
    tag.setFilename(fixture().oldPath);
    QString* fields[] = {&tag.Artist, &tag.Title, &tag.Album, &tag.Year,
                         &tag.TrackNumber, &tag.Comments, &tag.Genre};
    for (int i = 0; i < 7; ++i)
        *fields[i] = parts[i + 1];

    QString line;
    const QString target = RenameOneFile(tag, pattern, true, settings, line);

    if (line != ResultLine(fixture().oldPath, true, kRenamedMessage))
        __builtin_trap();
    if (tag.Filename() != fixture().oldPath)
        __builtin_trap();
    for (int i = 0; i < 7; ++i)
        if (*fields[i] != parts[i + 1])
            __builtin_trap();
    if (!QFileInfo::exists(fixture().oldPath) || QFileInfo::exists(fixture().moveFolder))
        __builtin_trap();
    checkTarget(target, settings);
    return 0;
}
