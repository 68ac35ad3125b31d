#pragma once

#include "core/patterns/substitutions.h"

class clsINI;

/// The tag-mode settings, read once for a run, a preview or a command and
/// handed to every per-file step, so that one run sees one set of settings.
struct TaggingSettings {
    bool eraseExistingTags = false;   ///< existing tags removed before writing
    bool manualEdit = true;           ///< manual values take part; off empties all seven fields
    bool getTagsFromPath = false;     ///< tags are taken from names by the tagging pattern
    int caseName = 0;                 ///< letter case of values from names (see `ApplyLetterCase`)
    bool substitutionsOn = false;     ///< the tag-mode substitutions apply to values from names
    SubstitutionList substitutions;   ///< the tag-mode substitution list
    int id3v2Revision = 0;            ///< 0 writes ID3v2.3, 1 writes ID3v2.4

    /// Reads every tag-mode key with its default; an ID3v2 version other than
    /// "1" writes version 2.3, a case choice that is no number leaves values as they are.
    static TaggingSettings read(clsINI& ini);
};
