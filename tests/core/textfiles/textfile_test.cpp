#include "core/textfiles/textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TextFile, SplitsAnyLineEndAndDropsTheByteOrderMark)
{
    struct Case { const char* bytes; QStringList lines; };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"\xEF\xBB\xBF" "first\nsecond", {"first", "second"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitTextLines(QString::fromUtf8(c.bytes)), c.lines) << c.bytes;
}

TEST(TextFile, WritesUtf8WithCrLfAndReadsItBack)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.txt"));
    const QStringList lines = {QStringLiteral("Motörhead"), QString(), QStringLiteral("\u65E5\u672C")};
    ASSERT_TRUE(WriteTextLines(path, lines).ok());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Mot\xC3\xB6rhead\r\n\r\n\xE6\x97\xA5\xE6\x9C\xAC\r\n"));

    QStringList read;
    ASSERT_TRUE(ReadTextLines(path, read).ok());
    EXPECT_EQ(read, lines);
}

TEST(TextFile, MissingFileGivesItsError)
{
    QStringList lines;
    const FileError error = ReadTextLines(QStringLiteral("/nonexistent/x.txt"), lines);
    EXPECT_EQ(error.kind, FileError::Kind::System);
}
