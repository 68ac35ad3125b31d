/*
 * Each flag holds unless its one-file option is on and exactly one file counts; zero files follow
 * the flag.
 */
#include "core/batch/rundecisions.h"

bool RunNeedsConfirmation(bool processFlag, bool onlyWhenMoreThanOne, int fileCount)
{
    return processFlag && !(onlyWhenMoreThanOne && fileCount == 1);
}

bool RunShowsSummary(bool summaryFlag, bool onlyWhenMoreThanOne, int fileCount)
{
    return summaryFlag && !(onlyWhenMoreThanOne && fileCount == 1);
}
