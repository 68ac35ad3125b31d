#pragma once

#include "core/journal/journalformat.h"

#include <QString>

/// The Edit menu's caption for undoing `run`: "Undo Tagging of 1,204 Files",
/// "Undo Renaming of 3 Files", "Undo Edits of 2 Files" or "Undo the Undo of
/// 5 Files"; the count in the locale's digits.
QString UndoMenuCaption(const RunHeader& run);

/// The question asked before undoing `run`: "Undo the tagging of 1,204 files?"
QString UndoQuestion(const RunHeader& run);

/// The history's name of a run's kind: "Tagging", "Renaming", "Edits", "Undo".
QString RunKindText(const QString& kind);
