#pragma once

#include "core/patterns/substitutions.h"

#include <QString>

class clsINI;

/// The settings of file-rename mode, read once before a run or a preview and
/// handed to every per-file step, so a run of many files reads the settings
/// file once.
struct RenameSettings {
    bool substitutions = false;         ///< apply `substitutionList` to each tag value
    SubstitutionList substitutionList;  ///< the rename-mode list
    bool mergeUnallowed = false;        ///< a run of one unallowed character becomes one "_"
    bool trimDiacritics = false;        ///< accented letters become plain letters
    int caseName = 0;                   ///< letter case of tag values: 1 upper, 2 lower, 3 mixed
    int caseExt = 0;                    ///< letter case of the extension, the same choices
    bool padTrackNumber = false;        ///< pad track numbers with zeros ...
    int numberOfDigits = 2;             ///< ... to this width
    bool moveFolders = false;           ///< new paths start at `moveFolder` ...
    QString moveFolder;                 ///< ... instead of below the file's own folders
    bool deleteEmptyFolders = false;    ///< delete the folders a move leaves empty

    /// The snapshot of the store's "RENAME" keys. A width that is not a digit
    /// from 0 to 9 falls back to its default of 2.
    static RenameSettings read(clsINI& ini);
};
