#include "core/patternstore/patternsfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct PatternsFile : ::testing::Test {
    QTemporaryDir folder;
    QString path() const { return PatternsFilePath(folder.path()); }
    void writeBytes(const QByteArray& bytes)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray bytes()
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

} // namespace

TEST_F(PatternsFile, LivesInTheProgramFolder)
{
    EXPECT_EQ(path(), QDir(folder.path()).filePath(QStringLiteral("patterns.dat")));
}

TEST_F(PatternsFile, ReadsOneEntryPerLineAsWritten)
{
    struct Case { QByteArray bytes; QStringList entries; };
    const Case cases[] = {
        {"%ar - %ti\r\n%ar\\%al\\%tn - %ti\r\n%tn. %ti\r\n", {"%ar - %ti", "%ar\\%al\\%tn - %ti", "%tn. %ti"}},
        {"%ar - %ti\n%ar/%al", {"%ar - %ti", "%ar/%al"}},
        {"\xEF\xBB\xBF%ar\r\n", {"%ar"}},
        {"  spaced  \r\n\r\n\tlast\r\n", {"  spaced  ", "", "\tlast"}},
        {"Mot\xC3\xB6rhead %ti \xE6\x97\xA5\r\n", {"Mot\u00F6rhead %ti \u65E5"}},
        {"", {""}},
        {"\r\n", {""}},
    };
    for (const Case& c : cases) {
        writeBytes(c.bytes);
        FileError error = FileError::other(QStringLiteral("unset"));
        EXPECT_EQ(ReadPatternList(path(), &error), c.entries) << c.bytes.toStdString();
        EXPECT_TRUE(error.ok());
    }
}

TEST_F(PatternsFile, MissingFileIsCreatedEmpty)
{
    EXPECT_EQ(ReadPatternList(path()), QStringList{QString()});
    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_EQ(QFileInfo(path()).size(), 0);
}

TEST(PatternsFileErrors, UncreatableFileGivesOneEmptyEntryAndTheError)
{
    QTemporaryDir folder;
    const QString missingFolderPath = folder.filePath(QStringLiteral("gone/patterns.dat"));
    FileError error;
    EXPECT_EQ(ReadPatternList(missingFolderPath, &error), QStringList{QString()});
    EXPECT_EQ(error.kind, FileError::Kind::System);
    EXPECT_FALSE(WritePatternList(missingFolderPath, {QStringLiteral("%ar")}).ok());
}

TEST_F(PatternsFile, WritesCrLfSkipsEmptyEntriesAndKeepsOneLinePerPattern)
{
    ASSERT_TRUE(WritePatternList(path(), {QStringLiteral("%ar - %ti"), QString(), QStringLiteral(" %tn "),
                                          QStringLiteral("two\r\nlines\nhere")})
                    .ok());
    EXPECT_EQ(bytes(), QByteArray("%ar - %ti\r\n %tn \r\ntwo lines here\r\n"));
}

TEST_F(PatternsFile, RoundTripKeepsOddCharacters)
{
    const QStringList patterns = {
        QStringLiteral("%ar\\%al\\%tn - %ti"), QStringLiteral("%ar/%al/%ti"), QStringLiteral("  lead and trail  "),
        QStringLiteral("\u00C0\u00E9\u00DF \u65E5\u672C\u8A9E \U0001F3B5"), QStringLiteral("%%ti %AR ; = [x]"),
        QStringLiteral("tab\there"),
    };
    ASSERT_TRUE(WritePatternList(path(), patterns).ok());
    EXPECT_EQ(ReadPatternList(path()), patterns);

    // A file edited by hand with LF line ends reads the same.
    writeBytes(bytes().replace("\r\n", "\n"));
    EXPECT_EQ(ReadPatternList(path()), patterns);
}

TEST_F(PatternsFile, EmptyListWritesAnEmptyFile)
{
    writeBytes("old\r\n");
    ASSERT_TRUE(WritePatternList(path(), {QString()}).ok());
    EXPECT_TRUE(bytes().isEmpty());
    EXPECT_EQ(ReadPatternList(path()), QStringList{QString()});
}

TEST(PatternListContains, IgnoresLetterCase)
{
    const QStringList list = {QStringLiteral("%ar - %ti"), QString()};
    struct Case { const char* text; bool contained; };
    const Case cases[] = {
        {"%ar - %ti", true}, {"%AR - %TI", true}, {"%ar - %ti ", false}, {"", true}, {"%ar", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PatternListContains(list, QString::fromLatin1(c.text)), c.contained) << c.text;
}
