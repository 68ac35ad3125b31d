#pragma once

#include "core/patterns/fileoutcome.h"

#include <QString>

#include <functional>

/// The journal of the list's cell edits. Every edit between two runs joins
/// one run of kind "edit", so that a few typo fixes never push a large run
/// out of the history, and all of them are undone together. A run of any
/// other kind, an undo, or the end of the program ends it.
///
/// Edits happen on one thread (the window's); so do these calls.

/// Writes one edit: `edit` changes the file at `path` with the open edit
/// run active (a new one is started when none is open) and gives its
/// outcome, which is counted in the run. When the journal cannot be written
/// the edit is refused and changes nothing; when it is off, `edit` just runs.
FileOutcome JournaledEdit(const QString& path, const std::function<FileOutcome()>& edit);

/// Ends the open edit run, if any; its header is written one last time.
void EndEditRun();
