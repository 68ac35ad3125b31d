#include "core/patterns/tagonefile.h"

#include "core/errors/errortext.h"
#include "core/patterns/taggingsettings.h"
#include "core/text/resultline.h"
#include "core/patterns/tagsfrompath.h"
#include "core/tags/clsid3.h"

#include <exception>

ManualValues DefaultManualValues()
{
    ManualValues values;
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

std::array<QString*, 7> manualFields(clsID3& tag)
{
    return {&tag.Artist, &tag.Title, &tag.Album, &tag.Year, &tag.TrackNumber, &tag.Comments, &tag.Genre};
}

void applyManualStep(clsID3& tag, const ManualValues& manual, const TagOneFileSwitches& switches,
                     const TaggingSettings& settings)
{
    const std::array<QString*, 7> fields = manualFields(tag);
    if (switches.followManualEditSetting && !settings.manualEdit) {
        for (QString* field : fields)
            field->clear();
    } else if (switches.applyManualValues) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            *fields[i] = ManualValue(manual[i], *fields[i]);
    }
}

FileOutcome tagAndWrite(clsID3& tag, const ManualValues& manual, const QString& pattern,
                        const TagOneFileSwitches& switches, const TaggingSettings& settings)
{
    applyManualStep(tag, manual, switches, settings);
    if (settings.getTagsFromPath && switches.takeTagsFromPath)
        TagsFromPath(tag, tag.Filename(), pattern, settings);
    if (switches.previewOnly)
        return FileOutcome();

    FileError failure;
    if (tag.UpdateID3Tags(settings.id3v2Revision, settings.eraseExistingTags, &failure))
        return FileOutcome::success(tag.Filename(), kTaggedMessage);
    return FileOutcome::failure(tag.Filename(), ErrorText(failure));
}

} // namespace

FileOutcome TagOneFile(clsID3& tag, const ManualValues& manual, const QString& pattern,
                       const TagOneFileSwitches& switches, const TaggingSettings& settings)
{
    // A run records one line for every file, so even an unexpected failure
    // becomes this file's "[ERROR] " line instead of ending the run.
    try {
        return tagAndWrite(tag, manual, pattern, switches, settings);
    } catch (const std::exception& e) {
        if (switches.previewOnly)
            return FileOutcome();
        return FileOutcome::failure(tag.Filename(), ErrorText(FileError::other(QString::fromLocal8Bit(e.what()))));
    }
}
