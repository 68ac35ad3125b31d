/*
 * Turns tag values into text that can stand in a file name, and tidies the folder part of a
 * relative path. `PrepareRenameValue` chains the steps for one value: substitutions,
 * `MakeFileNameSafe`, the name's letter case, then padding for the track number.
 * `MakeFileNameSafe` uses `CollapseRuns` and the unsafe-character test. The letter-case helpers
 * read their choice from the settings.
 */
#include "core/patterns/filenamerules.h"

#include "core/patterns/accents.h"
#include "core/patterns/lettercase.h"
#include "core/patterns/patternlanguage.h"
#include "core/patterns/renamesettings.h"
#include "core/patterns/substitutions.h"

namespace {

bool isUnsafe(QChar c)
{
    // Control characters such as a tab (9) count as unsafe, as do the listed characters.
    return c.unicode() < 32 || kUnallowedFileNameCharacters.contains(c);
}

} // namespace

QString PrepareRenameValue(const QString& value, QStringView token, const RenameSettings& settings)
{
    QString prepared = settings.substitutions ? ApplySubstitutions(value, settings.substitutionList) : value;
    prepared = ApplyNameCase(MakeFileNameSafe(std::move(prepared), settings), settings);
    // Only the exact token "%tn" is padded, after the letter case, so a value "7" at 2 digits ends
    // as "07".
    if (token == Tokens::kTrackNumber && settings.padTrackNumber)
        prepared = ZeroPad(prepared, settings.numberOfDigits);
    return prepared;
}

QString MakeFileNameSafe(QString value, const RenameSettings& settings)
{
    // Merging comes before the replacement, so "a::b" gives "a:b" and then "a_b", not "a__b";
    // mixed characters such as "*?" are not merged and still give "__".
    if (settings.mergeUnallowed) {
        for (const QChar c : kUnallowedFileNameCharacters)
            value = CollapseRuns(value, c);
    }
    if (settings.trimDiacritics)
        value = TrimDiacritics(value);
    for (QChar& c : value) {
        if (isUnsafe(c))
            c = u'_';
    }
    return value;
}

QString CollapseRuns(const QString& text, QChar character)
{
    QString collapsed;
    collapsed.reserve(text.size());
    for (const QChar c : text) {
        // The first character of a run is kept and the rest skipped: "x::::y" gives "x:y".
        if (c == character && !collapsed.isEmpty() && collapsed.back() == character)
            continue;
        collapsed += c;
    }
    return collapsed;
}

QString ApplyNameCase(const QString& value, const RenameSettings& settings)
{
    return ApplyLetterCase(value, settings.caseName);
}

QString ApplyExtensionCase(const QString& extension, const RenameSettings& settings)
{
    return ApplyLetterCase(extension, settings.caseExt);
}

QString ZeroPad(const QString& text, int width)
{
    QString padded = text;
    padded.remove(u' ');
    // A text already at or beyond `width` keeps its length once its blanks are gone: "1 2" gives
    // "12".
    if (padded.size() < width)
        padded.prepend(QString(width - padded.size(), u'0'));
    return padded;
}

QString TrimFolderNameEnds(QString path)
{
    // Trimming one end can bare another dot or blank ("A. ." gives "A. "
    // first), so this goes on until no folder name ends in either.
    while (path.contains(QStringLiteral("./")) || path.contains(QStringLiteral(" /"))) {
        // A level made only of dots and blanks empties entirely: "a/. /b" gives "a/./b" and then
        // "a//b".
        path.replace(QStringLiteral("./"), QStringLiteral("/"));
        path.replace(QStringLiteral(" /"), QStringLiteral("/"));
    }
    return path;
}
