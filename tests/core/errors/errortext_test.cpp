#include "core/errors/errortext.h"

#include <cerrno>
#include <gtest/gtest.h>

TEST(ErrorText, DescribesTheErrorItIsGiven)
{
    EXPECT_EQ(ErrorText(FileError::system(ENOENT)), QStringLiteral("DLLError (No such file or directory)"));
    EXPECT_EQ(ErrorText(FileError::other(QStringLiteral("Path not found"))), QStringLiteral("Error (Path not found)"));
    EXPECT_EQ(ErrorText(FileError::none()), QStringLiteral("No or unknown error."));
}

TEST(ErrorText, SystemErrorKeepsTheCodeOfTheCallThatFailed)
{
    const FileError error = FileError::system(ENOENT);
    // Later calls must not change what this failure says.
    errno = EACCES;
    EXPECT_EQ(ErrorText(error), QStringLiteral("DLLError (No such file or directory)"));
    errno = 0;
    EXPECT_EQ(ErrorText(error), QStringLiteral("DLLError (No such file or directory)"));
}

TEST(ErrorText, ASystemErrorWithoutCodeNeverBorrowsAStaleOne)
{
    errno = EACCES;
    EXPECT_EQ(ErrorText(FileError::system(0)), QStringLiteral("No or unknown error."));
}

TEST(SystemErrorMessage, HasNoClosingLineBreak)
{
    const QString message = SystemErrorMessage(EACCES);
    EXPECT_EQ(message, QStringLiteral("Permission denied"));
    errno = EACCES;
    EXPECT_TRUE(SystemErrorMessage(0).isEmpty());
}
