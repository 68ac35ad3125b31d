/*
 * Checks that RunNeedsConfirmation and RunShowsSummary give the same answer for each flag,
 * only-when-more setting and file count.
 */
#include "core/batch/rundecisions.h"

#include <gtest/gtest.h>

TEST(RunDecisions, ConfirmationAndSummaryFollowTheFlagsAndTheCount)
{
    struct Case { bool flag; bool onlyWhenMore; int count; bool expected; };
    // With both booleans set, count 1 gives false and count 2 gives true.
    const Case cases[] = {
        {false, false, 2, false}, {false, true, 2, false},
        {true, false, 1, true},   {true, false, 2, true},
        {true, true, 1, false},   {true, true, 2, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunNeedsConfirmation(c.flag, c.onlyWhenMore, c.count), c.expected);
        EXPECT_EQ(RunShowsSummary(c.flag, c.onlyWhenMore, c.count), c.expected);
    }
}
