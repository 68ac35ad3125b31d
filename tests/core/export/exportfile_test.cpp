#include "core/export/exportfile.h"

#include "core/tags/clsid3.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct ExportFile : ::testing::Test {
    QTemporaryDir folder;
    std::vector<std::unique_ptr<clsID3>> tags;

    const clsID3* add(const QString& path, const QString& artist, const QString& title)
    {
        auto tag = std::make_unique<clsID3>();
        tag->setFilename(path);
        tag->Artist = artist;
        tag->Title = title;
        tags.push_back(std::move(tag));
        return tags.back().get();
    }
    QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

} // namespace

TEST_F(ExportFile, WritesOneUtf8CrLfLinePerFileInTheGivenOrder)
{
    const clsID3* first = add(QStringLiteral("/nonexistent/b.mp3"), QStringLiteral("Mot\u00F6rhead"), QStringLiteral("Ace"));
    const clsID3* second = add(QStringLiteral("/nonexistent/a.mp3"), QStringLiteral("\u65E5"), QString());
    const QString path = folder.filePath(QStringLiteral("list.txt"));
    ASSERT_TRUE(WriteExportFile(path, QStringLiteral("%ar - %ti (%fn)"), {first, second}).ok());
    EXPECT_EQ(bytesOf(path), QByteArray("Mot\xC3\xB6rhead - Ace (b.mp3)\r\n\xE6\x97\xA5 -  (a.mp3)\r\n"));

    // An existing file is replaced, not appended to.
    ASSERT_TRUE(WriteExportFile(path, QStringLiteral("%fn"), {second}).ok());
    EXPECT_EQ(bytesOf(path), QByteArray("a.mp3\r\n"));
    ASSERT_TRUE(WriteExportFile(path, QStringLiteral("%fn"), {}).ok());
    EXPECT_TRUE(bytesOf(path).isEmpty());
}

TEST_F(ExportFile, UnwritablePlaceGivesTheErrorAndWritesNothing)
{
    const clsID3* tag = add(QStringLiteral("/nonexistent/a.mp3"), QString(), QString());
    const FileError error = WriteExportFile(folder.filePath(QStringLiteral("gone/list.txt")), QStringLiteral("%fn"), {tag});
    EXPECT_EQ(error.kind, FileError::Kind::System);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("gone"))));
}

TEST(ExportOrder, SelectionInDisplayOrderOrTheWholeListInAddingOrder)
{
    const QStringList selected = {QStringLiteral("K0000003"), QStringLiteral("K0000001")};
    const QStringList all = {QStringLiteral("K0000001"), QStringLiteral("K0000002"), QStringLiteral("K0000003")};
    EXPECT_EQ(ExportItemKeys(true, selected, all), selected);
    EXPECT_EQ(ExportItemKeys(false, selected, all), all);
}

TEST(ExportOrder, TxtExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"list", "list.txt"}, {"list.TXT", "list.TXT"}, {"New List.txt", "New List.txt"}, {"a.log", "a.log.txt"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(WithTxtExtension(QString::fromLatin1(name)), QString::fromLatin1(expected)) << name;
}
