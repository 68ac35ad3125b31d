#pragma once

/// Whether a Go command asks before its run: the run's "process" dialog flag
/// is on, unless "prompt_when_more_than_one" is on and one file is selected.
bool RunNeedsConfirmation(bool processFlag, bool onlyWhenMoreThanOne, int fileCount);

/// Whether a Go command shows the summary after its run: the run's "summary"
/// flag is on, unless "summary_when_more_than_one" is on and one file was run.
bool RunShowsSummary(bool summaryFlag, bool onlyWhenMoreThanOne, int fileCount);
