#pragma once

#include "core/patterns/fileoutcome.h"
#include "core/tags/coverart.h"
#include "core/tags/tagfields.h"

#include <QString>

#include <array>

class clsID3;
struct TaggingSettings;

/// The manual value that keeps a field as it is.
inline const QString kManualDefault = QStringLiteral("< default >");
/// The manual value that empties a field.
inline const QString kManualClear = QStringLiteral("< clear >");

/// The manual values of the tag panel, one for each of `kListedFields` in
/// its order (Artist, Title, Album, Year, TrackNumber, Comments, Genre).
using ManualValues = std::array<QString, kListedFieldCount>;

/// Only "< default >": a call that changes no field by hand.
ManualValues DefaultManualValues();

/// The new value of one field: `current` for "< default >", the empty text
/// for "< clear >" and for the empty text, any other text unchanged.
QString ManualValue(const QString& manual, const QString& current);

/// What one call of `TagOneFile` does.
struct TagOneFileSwitches {
    bool previewOnly = false;             ///< change the fields in memory only
    bool applyManualValues = true;        ///< the manual values take part
    bool takeTagsFromPath = true;         ///< the path step may run (when the setting is on)
    bool followManualEditSetting = true;  ///< the manual-edit setting may empty every field
    /// The tag object holds only its path: its tags are read through the
    /// write's own open, just before the fields are set (a list loaded
    /// without its tags, for a run that shows none of them).
    bool readTagsAtWrite = false;

    /// A tag run: manual values, path step, write.
    static TagOneFileSwitches tagRun() { return {}; }
    /// A tagging pattern preview: like a tag run, but nothing is written.
    static TagOneFileSwitches preview() { return {true, true, true, true}; }
    /// The cell editor: only the fields it gives change, then write.
    static TagOneFileSwitches cellEditor() { return {false, true, false, false}; }
};

/// Tags one file: sets the fields of `tag` from the manual values (or empties
/// them all when the manual-edit setting is off and the switches follow it),
/// then from its path by `pattern` when the path step is on in both the
/// settings and the switches, then writes the tags. Gives the outcome (the
/// file's path, success, "File tagged successfully." or the error's text),
/// or in preview mode, where nothing is written, an empty outcome (no path,
/// no message). The fields keep their new values in memory whether or not
/// the write succeeds (with `readTagsAtWrite`: once the file was read).
/// `cover` is written with the tags (a preview ignores it).
FileOutcome TagOneFile(clsID3& tag, const ManualValues& manual, const QString& pattern,
                   const TagOneFileSwitches& switches, const TaggingSettings& settings,
                   const CoverChange& cover = {});
