/*
 * Fills a RenameSettings snapshot from the store's rename keys in one pass, each read through the
 * shared setting helpers with its key's default.
 */
#include "core/patterns/renamesettings.h"

#include "core/settings/readsetting.h"
#include "core/settings/settingkeys.h"

RenameSettings RenameSettings::read(clsINI& ini)
{
    using namespace Settings::Rename;
    RenameSettings settings;
    settings.substitutions = ReadFlag(ini, Substitutions);
    // The list is read only when substitutions are on, so otherwise it stays empty.
    if (settings.substitutions)
        settings.substitutionList = ReadSubstitutions(ini, SubstitutionsContainer);
    settings.mergeUnallowed = ReadFlag(ini, MergeUnallowedCharacters);
    settings.trimDiacritics = ReadFlag(ini, TrimDiacriticalMarks);
    settings.caseName = ReadNumber(ini, CaseName);
    settings.caseExt = ReadNumber(ini, CaseExt);
    settings.padTrackNumber = ReadFlag(ini, TracknumberFormatting);
    const int digits = ReadNumber(ini, NumberOfDigits);
    // A stored width outside 0 to 9, say 12 or -1, is replaced by the key's own default.
    settings.numberOfDigits = digits >= 0 && digits <= 9 ? digits : NumberOfDigits.fallback.toInt();
    settings.moveFolders = ReadFlag(ini, MoveFolders);
    settings.moveFolder = ReadSetting(ini, MoveFolder);
    settings.deleteEmptyFolders = ReadFlag(ini, DeleteEmptyFolders);
    return settings;
}
