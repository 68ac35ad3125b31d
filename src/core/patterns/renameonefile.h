#pragma once

#include "core/patterns/fileoutcome.h"
#include "core/patterns/folders.h"

#include <QString>

class clsID3;
struct RenameSettings;

/// Gives one loaded MP3 file the name, and the folders, that a rename pattern
/// builds from its tags, and moves it there. Tag values are cleaned by
/// `PrepareRenameValue`; the pattern's folder levels take the place of as many
/// levels at the end of the current path (never climbing above "/"), or start
/// at the move folder; the extension is always ".mp3" in the chosen case.
///
/// The outcome's `newPath` is the new full path; in preview mode the path the
/// file would get, with nothing on disk touched. A real move creates the
/// missing folders, never replaces an existing file, sets the tag object's
/// path to the new one (which reads its tags again) and, when asked, deletes
/// the folders it left empty. A file the user may not take out of its folder
/// or put into the target's folder (or make the missing folders in the
/// nearest one that exists) fails with the system's error before anything is
/// done, in preview mode too. The outcome succeeds with the new path as its
/// path (a preview: the old path), or fails with the error met and the path
/// the tag object holds by then. A file that no longer exists keeps its path,
/// which is then also `newPath`, and fails.
///
/// `knownFolders`, when given, is the run's record of the folders it has
/// created or checked (spelling included): a later file going into one of
/// them skips the checks. Pass the same set for every file of one run only.
FileOutcome RenameOneFile(clsID3& tag, const QString& pattern, bool previewOnly, const RenameSettings& settings,
                          KnownFolders* knownFolders = nullptr);

/// `RenameOneFile` for a caller that wants the new path and the result line:
/// gives the outcome's `newPath` and puts its line into `resultLine`.
QString RenameOneFile(clsID3& tag, const QString& pattern, bool previewOnly,
                      const RenameSettings& settings, QString& resultLine,
                      KnownFolders* knownFolders = nullptr);

/// The relative path (folders and name, without extension) that a rename
/// pattern gives for the tag object's fields: tokens replaced by the cleaned
/// values, separators unified to single "/", a leading one dropped.
QString ExpandRenamePattern(const clsID3& tag, const QString& pattern, const RenameSettings& settings);

/// The folder that the new levels are put under: `path` with its last
/// `levels` levels removed, ending with "/"; "/" when the path has no more
/// levels than that.
QString BaseFolderOf(const QString& path, qsizetype levels);
