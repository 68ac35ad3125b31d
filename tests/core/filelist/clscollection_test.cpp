#include "core/filelist/clscollection.h"
#include "core/filelist/itemkey.h"
#include "core/filelist/pathparts.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList addAll(clsCollection& collection, const QStringList& paths)
{
    QStringList keys;
    for (const QString& path : paths) {
        collection.Add(path);
        keys.append(collection.lastIssuedKey());
    }
    return keys;
}

} // namespace

TEST(ItemKey, PadsToSevenDigitsAndParsesOnlyThatSpelling)
{
    EXPECT_EQ(ItemKeyOf(0), u"K0000000");
    EXPECT_EQ(ItemKeyOf(42), u"K0000042");
    EXPECT_EQ(ItemKeyOf(9999999), u"K9999999");
    EXPECT_EQ(ItemKeyOf(10000000), u"K10000000");
    EXPECT_EQ(ItemKeyOf(12345678), u"K12345678");

    const QList<std::pair<QString, qint64>> cases = {
        {QStringLiteral("K0000000"), 0},     {QStringLiteral("K0000042"), 42},
        {QStringLiteral("K12345678"), 12345678},
        {QStringLiteral("K42"), -1},         {QStringLiteral("k0000042"), -1},
        {QStringLiteral("K00000042"), -1},   {QStringLiteral("K000004x"), -1},
        {QStringLiteral(""), -1},            {QStringLiteral("X0000001"), -1},
    };
    for (const auto& [key, number] : cases)
        EXPECT_EQ(ItemKeyNumber(key), number) << key.toStdString();
}

TEST(ClsCollection, IssuesKeysInOrderAndKeepsInsertionOrder)
{
    clsCollection collection;
    EXPECT_EQ(collection.lastIssuedKey(), u"");
    const QStringList keys = addAll(collection, {u"/m/c.mp3"_s, u"/m/a.mp3"_s, u"/m/b.mp3"_s});
    EXPECT_EQ(keys, (QStringList{u"K0000000"_s, u"K0000001"_s, u"K0000002"_s}));
    EXPECT_EQ(collection.Keys(), keys);
    ASSERT_EQ(collection.Count(), 3);
    EXPECT_EQ(collection.key(1), u"K0000001");
    EXPECT_EQ(collection.key(3), u"");
    EXPECT_EQ(collection.item(u"K0000001"_s)->Filename(), u"/m/a.mp3");
    EXPECT_EQ(collection.Items().at(2)->Filename(), u"/m/b.mp3");
    EXPECT_EQ(collection.item(u"K0000009"_s), nullptr);
    EXPECT_EQ(collection.item(u"K1"_s), nullptr);
    EXPECT_TRUE(collection.Exists(u"K0000002"_s));
    EXPECT_FALSE(collection.Exists(u"k0000002"_s));
}

TEST(ClsCollection, ReusesOnlyTheNewestKeyAfterItsRemoval)
{
    clsCollection collection;
    addAll(collection, {u"/a.mp3"_s, u"/b.mp3"_s, u"/c.mp3"_s});

    // Removing an older file never frees its key for reuse.
    EXPECT_TRUE(collection.Remove(u"K0000001"_s));
    EXPECT_FALSE(collection.Remove(u"K0000001"_s));
    EXPECT_EQ(addAll(collection, {u"/d.mp3"_s}), QStringList{u"K0000003"_s});

    // Removing the newest one does.
    EXPECT_TRUE(collection.Remove(u"K0000003"_s));
    EXPECT_EQ(addAll(collection, {u"/e.mp3"_s}), QStringList{u"K0000003"_s});
    EXPECT_EQ(collection.Keys(), (QStringList{u"K0000000"_s, u"K0000002"_s, u"K0000003"_s}));
    EXPECT_EQ(collection.item(u"K0000003"_s)->Filename(), u"/e.mp3");
    EXPECT_EQ(collection.key(1), u"K0000002");
}

TEST(ClsCollection, EmptyingKeepsTheLastKeySoKeyOrderStaysAddingOrder)
{
    clsCollection collection;
    addAll(collection, {u"/a.mp3"_s, u"/b.mp3"_s});
    collection.RemoveAll();
    EXPECT_EQ(collection.Count(), 0);
    EXPECT_FALSE(collection.containsPath(u"/a.mp3"_s));
    EXPECT_EQ(collection.lastIssuedKey(), u"K0000001");
    // The last key is free again, then numbering goes on from it.
    EXPECT_EQ(addAll(collection, {u"/a.mp3"_s, u"/c.mp3"_s}),
              (QStringList{u"K0000001"_s, u"K0000002"_s}));
}

TEST(ClsCollection, FindsLoadedPathsExactlyAndFollowsRenames)
{
    clsCollection collection;
    addAll(collection, {u"/m/a.mp3"_s, u"/m/b.mp3"_s});
    EXPECT_TRUE(collection.containsPath(u"/m/a.mp3"_s));
    EXPECT_FALSE(collection.containsPath(u"/m/A.mp3"_s));
    EXPECT_EQ(collection.keyOfPath(u"/m/b.mp3"_s), u"K0000001");

    collection.Remove(u"K0000000"_s);
    EXPECT_FALSE(collection.containsPath(u"/m/a.mp3"_s));

    clsID3* b = collection.item(u"K0000001"_s);
    b->setFilename(u"/n/b.mp3"_s);
    // Not told yet: the old path no longer counts as loaded.
    EXPECT_FALSE(collection.containsPath(u"/m/b.mp3"_s));
    collection.pathChanged(u"K0000001"_s, u"/m/b.mp3"_s);
    EXPECT_TRUE(collection.containsPath(u"/n/b.mp3"_s));
}

TEST(PathParts, SplitsAtTheLastSlash)
{
    struct Case { QString path, name, folder; };
    const QList<Case> cases = {
        {u"/a.mp3"_s, u"a.mp3"_s, u"/"_s},
        {u"/music/x/b.mp3"_s, u"b.mp3"_s, u"/music/x/"_s},
        {u"b.mp3"_s, u"b.mp3"_s, u""_s},
        {u"/music/"_s, u""_s, u"/music/"_s},
        {u""_s, u""_s, u""_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(extractFileName(c.path), c.name) << c.path.toStdString();
        EXPECT_EQ(extractFilePath(c.path), c.folder) << c.path.toStdString();
    }
}

TEST(PathParts, CleanAbsolutePathGivesOneSpellingPerFile)
{
    const QString here = QDir::currentPath();
    const QList<std::pair<QString, QString>> cases = {
        {u"/a/./b.mp3"_s, u"/a/b.mp3"_s},
        {u"/a//b.mp3"_s, u"/a/b.mp3"_s},
        // ".." after a folder that is not there reaches nothing, as in the kernel.
        {u"/a/x/../b.mp3"_s, u"/a/x/../b.mp3"_s},
        {u"/../b.mp3"_s, u"/b.mp3"_s},
        {u"/a/"_s, u"/a"_s},
        {u"b.mp3"_s, here + u"/b.mp3"_s},
        {u"./d/../b.mp3"_s, here + u"/d/../b.mp3"_s},
        {u"./../b.mp3"_s, QDir(here + u"/.."_s).canonicalPath() + u"/b.mp3"_s},
        {u""_s, u""_s},
    };
    for (const auto& [path, clean] : cases)
        EXPECT_EQ(CleanAbsolutePath(path), clean) << path.toStdString();
}
