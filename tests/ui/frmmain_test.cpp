/*
 * Checks that a shown main window has its caption and a minimum size of at least 400 by 200.
 */
#include "ui/frmmain.h"

#include <gtest/gtest.h>

TEST(frmMain, OpensCaptionedLorvane)
{
    frmMain window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Lorvane"));
    EXPECT_GE(window.minimumWidth(), 400);
    EXPECT_GE(window.minimumHeight(), 200);
}
