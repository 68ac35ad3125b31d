#include "core/textfiles/wholefile.h"
#include "support/mp3builder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

// A commit that must not replace sees a file that appeared after the open:
// the file stays, and the new content leaves no temporary file behind.
TEST(FileReplacementNoReplace, CreatesANewFileButNeverReplacesOneThatAppeared)
{
    struct Case {
        const char* name;
        bool appears;  // another program writes the target between open and commit
        FileReplacement::Commit mode;
        QByteArray after;
        int error;
    };
    const Case cases[] = {
        {"absent: created", false, FileReplacement::Commit::NoReplace, "new", 0},
        {"appeared: kept", true, FileReplacement::Commit::NoReplace, "theirs", EEXIST},
        {"appeared, replacing: replaced", true, FileReplacement::Commit::Replace, "new", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("cover.jpg"));
        FileReplacement file;
        ASSERT_TRUE(file.open(target).ok());
        ASSERT_TRUE(file.write("new").ok());
        if (c.appears) {
            ASSERT_TRUE(Mp3Builder::WriteFile(target, "theirs"));
        }
        const FileError error = file.commit(c.mode);
        EXPECT_EQ(error.systemCode, c.error);
        EXPECT_EQ(Mp3Builder::ReadFile(target), c.after);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("cover.jpg")});
    }
}
