// The row of each key, which runs redraw after every file, through sorting,
// removals, and a key issued again.
#include "listfixture.h"

#include "ui/filelist/filelistcolumns.h"

namespace {

class FileListRowIndex : public ListFixture {
protected:
    /// Every shown row is found under its key, and every key gone is not.
    void expectRowsFoundByKey(const QStringList& gone = {})
    {
        const QStringList shown = list->keysInDisplayOrder();
        for (int row = 0; row < shown.size(); ++row)
            EXPECT_EQ(list->rowOfKey(shown[row]), row) << shown[row].toStdString();
        for (const QString& key : gone) {
            if (!shown.contains(key)) {
                EXPECT_EQ(list->rowOfKey(key), -1) << key.toStdString();
            }
        }
    }
};

} // namespace

TEST_F(FileListRowIndex, FollowsSortingRemovalAndReusedKeys)
{
    QStringList paths;
    for (const QString& name : {u"c.mp3"_qs, u"e.mp3"_qs, u"a.mp3"_qs, u"d.mp3"_qs, u"b.mp3"_qs})
        paths.append(writeMp3(name));
    const QStringList keys = addFiles(paths);
    expectRowsFoundByKey();

    list->sortByColumn(FileListColumns::FileName);
    ASSERT_EQ(list->keysInDisplayOrder(), (QStringList{keys[2], keys[4], keys[0], keys[3], keys[1]}));
    expectRowsFoundByKey();

    // The newest file goes and its key comes back for the next one.
    list->removeItem(keys[4]);
    expectRowsFoundByKey({keys[4]});
    const QString again = list->addFile(writeMp3(u"f.mp3"_qs));
    ASSERT_EQ(again, keys[4]);
    expectRowsFoundByKey();

    // A file from the middle goes, then the oldest: neither key is listed.
    list->removeItem(keys[2]);
    expectRowsFoundByKey({keys[2]});
    list->removeItem(keys[0]);
    expectRowsFoundByKey({keys[0], keys[2]});
    const QString added = list->addFile(writeMp3(u"g.mp3"_qs));
    expectRowsFoundByKey({keys[0], keys[2]});
    EXPECT_EQ(list->rowOfKey(added), list->count() - 1);
    EXPECT_EQ(list->rowOfKey(u"K9999999"_qs), -1);
    EXPECT_EQ(list->rowOfKey(u"not a key"_qs), -1);

    list->clear();
    expectRowsFoundByKey(keys);
}
