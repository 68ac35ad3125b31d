#include "core/errors/errortext.h"

#include <QFile>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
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

// On a German desktop the C library speaks German (LANGUAGE applies to any
// locale but "C"); the messages that go into result lines stay English.
TEST(SystemErrorMessage, EnglishOnADesktopInAnotherLanguage)
{
    const char* const english = "No such file or directory";
    ::setenv("LANGUAGE", "de", 1);
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    EXPECT_STRNE(std::strerror(ENOENT), english) << "the C library's German messages (libc-l10n) are missing";

    EXPECT_EQ(SystemErrorMessage(ENOENT), QString::fromLatin1(english));
    EXPECT_EQ(ErrorText(FileError::system(ENOENT)), QStringLiteral("DLLError (No such file or directory)"));
    // Texts the system makes elsewhere (Qt's file errors) follow once the
    // program keeps its messages English.
    KeepSystemMessagesEnglish();
    QFile missing(QStringLiteral("/nonexistent/file"));
    EXPECT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_EQ(missing.errorString(), QString::fromLatin1(english));

    ::unsetenv("LANGUAGE");
    std::setlocale(LC_ALL, "C");
}
