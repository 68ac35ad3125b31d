// The collection's compact bookkeeping: keys found by search over the
// adding order, repeated tag texts kept once, paths filed in parts.
#include "core/filelist/clscollection.h"
#include "core/filelist/itemkey.h"

#include <QTemporaryDir>

#include "support/mp3builder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Mp3Builder;

namespace {

// One step of a sequence: add a path, or remove the entry of a key.
struct Step {
    enum { Add, Remove, RemoveAll } kind;
    QString text;  // the path added, or the key removed
};

struct KeyCase {
    const char* name;
    QList<Step> steps;
    QStringList keys;  // every key afterwards, in adding order
};

QString PathOfKey(const clsCollection& collection, const QString& key)
{
    const clsID3* tags = collection.item(key);
    return tags ? tags->Filename() : u"(none)"_s;
}

} // namespace

TEST(CollectionKeys, EveryKeyFindsItsFileThroughRemovalsAndReuse)
{
    const QList<KeyCase> cases = {
        {"newest removed twice, its key issued again each time",
         {{Step::Add, u"/a"_s}, {Step::Add, u"/b"_s}, {Step::Remove, u"K0000001"_s}, {Step::Add, u"/c"_s},
          {Step::Remove, u"K0000001"_s}, {Step::Add, u"/d"_s}},
         {u"K0000000"_s, u"K0000001"_s}},
        {"a hole before the newest, then the newest removed",
         {{Step::Add, u"/a"_s}, {Step::Add, u"/b"_s}, {Step::Add, u"/c"_s}, {Step::Remove, u"K0000001"_s},
          {Step::Remove, u"K0000002"_s}, {Step::Add, u"/d"_s}, {Step::Add, u"/e"_s}},
         {u"K0000000"_s, u"K0000002"_s, u"K0000003"_s}},
        {"everything removed one by one, oldest first",
         {{Step::Add, u"/a"_s}, {Step::Add, u"/b"_s}, {Step::Remove, u"K0000000"_s}, {Step::Remove, u"K0000001"_s},
          {Step::Add, u"/c"_s}},
         {u"K0000001"_s}},
        {"emptied, then loaded again",
         {{Step::Add, u"/a"_s}, {Step::Add, u"/b"_s}, {Step::RemoveAll, {}}, {Step::Add, u"/c"_s},
          {Step::Add, u"/d"_s}, {Step::Remove, u"K0000001"_s}},
         {u"K0000002"_s}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        clsCollection collection;
        QHash<QString, QString> pathOfKey;
        for (const Step& step : c.steps) {
            if (step.kind == Step::Add) {
                collection.Add(step.text);
                pathOfKey.insert(collection.lastIssuedKey(), step.text);
            } else if (step.kind == Step::Remove) {
                EXPECT_TRUE(collection.Remove(step.text)) << step.text.toStdString();
                pathOfKey.remove(step.text);
            } else {
                collection.RemoveAll();
                pathOfKey.clear();
            }
            // Every key still held finds its own file, and no other key does.
            for (auto it = pathOfKey.cbegin(); it != pathOfKey.cend(); ++it)
                EXPECT_EQ(PathOfKey(collection, it.key()), it.value()) << it.key().toStdString();
            EXPECT_EQ(collection.Count(), pathOfKey.size());
        }
        EXPECT_EQ(collection.Keys(), c.keys);
        for (const QString& key : c.keys)
            EXPECT_EQ(collection.keyOfPath(PathOfKey(collection, key)), key);
    }
}

TEST(CollectionKeys, ManyFilesAreFoundByKeyAndByPath)
{
    clsCollection collection;
    for (int i = 0; i < 3000; ++i)
        collection.Add(u"/music/%1.mp3"_s.arg(i));
    for (int i = 0; i < 3000; i += 7)
        collection.Remove(ItemKeyOf(i));
    for (int i = 0; i < 3000; ++i) {
        const clsID3* tags = collection.item(ItemKeyOf(i));
        const QString path = u"/music/%1.mp3"_s.arg(i);
        if (i % 7 == 0) {
            EXPECT_EQ(tags, nullptr) << i;
            EXPECT_FALSE(collection.containsPath(path)) << i;
        } else {
            ASSERT_NE(tags, nullptr) << i;
            EXPECT_EQ(tags->Filename(), path);
            EXPECT_EQ(collection.keyOfPath(path), ItemKeyOf(i));
        }
    }
}

TEST(CollectionTexts, FilesWithTheSameAlbumStayIndependent)
{
    QTemporaryDir folder;
    const auto write = [&folder](const QString& name, const QString& title) {
        const QString path = folder.filePath(name);
        const QByteArray tag = Id3v2Tag({TextFrame("TPE1", u"Queen"), TextFrame("TALB", u"Innuendo"),
                                         TextFrame("TIT2", title), TextFrame("TCON", u"Rock")});
        EXPECT_TRUE(WriteFile(path, tag + SilentMpegFrames(2)));
        return path;
    };
    clsCollection collection;
    clsID3& first = collection.Add(write(u"1.mp3"_s, u"Innuendo"_s));
    clsID3& second = collection.Add(write(u"2.mp3"_s, u"I'm Going Slightly Mad"_s));
    ASSERT_EQ(first.Artist, u"Queen"_s);
    ASSERT_EQ(second.Album, u"Innuendo"_s);

    // A change to one file's texts, in place or whole, never reaches the other.
    second.Artist[0] = u'K';
    second.Album.append(u" (Remaster)"_s);
    first.Genre.clear();
    EXPECT_EQ(first.Artist, u"Queen"_s);
    EXPECT_EQ(first.Album, u"Innuendo"_s);
    EXPECT_EQ(first.Title, u"Innuendo"_s);
    EXPECT_EQ(second.Artist, u"Kueen"_s);
    EXPECT_EQ(second.Album, u"Innuendo (Remaster)"_s);
    EXPECT_EQ(second.Genre, u"Rock"_s);

    // A file read afresh after the collection was emptied gets its own texts.
    collection.RemoveAll();
    clsID3& again = collection.Add(folder.filePath(u"1.mp3"_s));
    EXPECT_EQ(again.Artist, u"Queen"_s);
    EXPECT_EQ(again.Genre, u"Rock"_s);
}
