/*
 * Tags one file in a fixed order: first the manual values (or emptying every listed field), then
 * values read from the path, then the write. TagOneFile wraps tagAndWrite so that an exception
 * becomes a failed outcome. tagAndWrite chooses between a preview that only edits memory, a write
 * after editing, and a write that reads the tags in its own open and edits them there.
 */
#include "core/patterns/tagonefile.h"

#include "core/errors/errortext.h"
#include "core/patterns/taggingsettings.h"
#include "core/text/resultline.h"
#include "core/patterns/tagsfrompath.h"
#include "core/tags/clsid3.h"
#include "core/tags/tagfields.h"

#include <exception>

ManualValues DefaultManualValues()
{
    ManualValues values;
    // Every slot holds the keep marker, so ManualValue leaves each field unchanged.
    values.fill(kManualDefault);
    return values;
}

QString ManualValue(const QString& manual, const QString& current)
{
    if (manual == kManualDefault)
        return current;
    if (manual == kManualClear)
        return QString();
    return manual;
}

namespace {

void applyManualStep(clsID3& tag, const ManualValues& manual, const TagOneFileSwitches& switches,
                     const TaggingSettings& settings)
{
    // Emptying wins over the manual values: with the setting off and the switches following it, no
    // manual value is applied.
    if (switches.followManualEditSetting && !settings.manualEdit) {
        for (const TagFieldRow* row : kListedFields)
            (tag.*row->member).clear();
    } else if (switches.applyManualValues) {
        for (std::size_t i = 0; i < kListedFields.size(); ++i) {
            QString& field = tag.*kListedFields[i]->member;
            field = ManualValue(manual[i], field);
        }
    }
}

void editFields(clsID3& tag, const ManualValues& manual, const QString& pattern,
                const TagOneFileSwitches& switches, const TaggingSettings& settings)
{
    applyManualStep(tag, manual, switches, settings);
    // The path step runs after the manual step, so for any field its pattern names, its value
    // overwrites the manual one.
    if (settings.getTagsFromPath && switches.takeTagsFromPath)
        TagsFromPath(tag, tag.Filename(), pattern, settings);
}

FileOutcome tagAndWrite(clsID3& tag, const ManualValues& manual, const QString& pattern,
                        const TagOneFileSwitches& switches, const TaggingSettings& settings,
                        const CoverChange& cover)
{
    // One edit closure serves every path, so a preview and a write change the fields the same way;
    // with readTagsAtWrite it is handed to ReadAndUpdateID3Tags instead of being called here.
    const auto edit = [&](clsID3& fields) { editFields(fields, manual, pattern, switches, settings); };
    if (switches.previewOnly) {
        edit(tag);
        return FileOutcome();
    }
    FileError failure;
    bool written = false;
    if (switches.readTagsAtWrite) {
        written = tag.ReadAndUpdateID3Tags(edit, settings.id3v2Revision, settings.eraseExistingTags, &failure, cover);
    } else {
        edit(tag);
        written = tag.UpdateID3Tags(settings.id3v2Revision, settings.eraseExistingTags, &failure, cover);
    }
    if (written)
        return FileOutcome::success(tag.Filename(), kTaggedMessage);
    return FileOutcome::failure(tag.Filename(), ErrorText(failure));
}

} // namespace

FileOutcome TagOneFile(clsID3& tag, const ManualValues& manual, const QString& pattern,
                       const TagOneFileSwitches& switches, const TaggingSettings& settings,
                       const CoverChange& cover)
{
    // A run records one line for every file, so even an unexpected failure
    // becomes this file's "[ERROR] " line instead of ending the run.
    try {
        return tagAndWrite(tag, manual, pattern, switches, settings, cover);
    } catch (const std::exception& e) {
        // A preview reports no failure and gives the same empty outcome as a successful preview.
        if (switches.previewOnly)
            return FileOutcome();
        return FileOutcome::failure(tag.Filename(), ErrorText(FileError::other(QString::fromLocal8Bit(e.what()))));
    }
}
