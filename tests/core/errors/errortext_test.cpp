#include "core/errors/errortext.h"

#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>

TEST(ErrorText, DescribesTheErrorItIsGiven)
{
    EXPECT_EQ(ErrorText(FileError::system(ENOENT)), QStringLiteral("DLLError (No such file or directory)"));
    EXPECT_EQ(ErrorText(FileError::other(QStringLiteral("Path not found"))), QStringLiteral("Error (Path not found)"));
    EXPECT_EQ(ErrorText(FileError::none()), QStringLiteral("No or unknown error."));
}

TEST(ErrorText, SystemErrorIsTakenWhenTheCallFails)
{
    errno = 0;
    QFile missing(QStringLiteral("/nonexistent-folder/file.mp3"));
    ASSERT_FALSE(missing.open(QIODevice::ReadOnly));
    const FileError error = FileError::system();
    // A later successful call must not change what this failure says.
    errno = 0;
    EXPECT_EQ(ErrorText(error), QStringLiteral("DLLError (No such file or directory)"));
}

TEST(SystemErrorMessage, HasNoClosingLineBreak)
{
    const QString message = SystemErrorMessage(EACCES);
    EXPECT_EQ(message, QStringLiteral("Permission denied"));
    EXPECT_TRUE(SystemErrorMessage(0).isEmpty() || errno != 0);
}
