/*
 * Fills a TaggingSettings snapshot from the tag-mode keys. Unlike rename mode, the substitution
 * list is read even when substitutions are off.
 */
#include "core/patterns/taggingsettings.h"

#include "core/settings/readsetting.h"

TaggingSettings TaggingSettings::read(clsINI& ini)
{
    namespace Keys = Settings::Tagging;
    TaggingSettings settings;
    settings.eraseExistingTags = ReadFlag(ini, Keys::EraseExistingTags);
    settings.manualEdit = ReadFlag(ini, Keys::ManualEdit);
    settings.getTagsFromPath = ReadFlag(ini, Keys::GetTagsFromPath);
    settings.caseName = ReadNumber(ini, Keys::CaseName);
    settings.substitutionsOn = ReadFlag(ini, Keys::Substitutions);
    settings.substitutions = ReadSubstitutions(ini, Keys::SubstitutionsContainer);
    // Only a stored 1 selects revision 1; 0, 2 or any other number gives 0.
    settings.id3v2Revision = ReadNumber(ini, Keys::Id3v2Version) == 1 ? 1 : 0;
    return settings;
}
