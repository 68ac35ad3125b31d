#include "listfixture.h"

#include "core/tags/clsid3.h"
#include "ui/filelist/filelistcolumns.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

namespace {

class FileList : public ListFixture {};

} // namespace

TEST_F(FileList, RowsShowTheTagsAndTheFolder)
{
    const QString path = writeMp3(u"01 Song.mp3"_qs, u"Queen"_qs, u"Innuendo"_qs, u"1"_qs);
    const QString bare = writeMp3(u"bare.mp3"_qs);
    const QStringList keys = addFiles({path, bare});
    ASSERT_EQ(keys, (QStringList{u"K0000000"_qs, u"K0000001"_qs}));
    ASSERT_EQ(view()->model()->rowCount(), 2);
    EXPECT_EQ(list->count(), 2);

    const QString folderText = folder.path() + u'/';
    const QStringList expected = {u"01 Song.mp3"_qs, u"Queen"_qs, u"Innuendo"_qs, {}, {}, u"1"_qs, {}, {}, folderText};
    for (int column = 0; column < FileListColumns::kCount; ++column)
        EXPECT_EQ(cell(0, column), expected[column]) << column;
    EXPECT_EQ(cell(1, FileListColumns::FileName), u"bare.mp3"_qs);
    EXPECT_EQ(cell(1, FileListColumns::Artist), QString()) << "a file without tags still gets its row";
    EXPECT_FALSE(view()->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());

    const QStringList captions = {u"File name"_qs, u"Artist"_qs, u"Title"_qs, u"Album"_qs, u"Date"_qs,
                                  u"Tracknumber"_qs, u"Comment"_qs, u"Genre"_qs, u"Path"_qs};
    const QStringList columnKeys = {u"COL_FILENAME"_qs, u"COL_ARTIST"_qs, u"COL_TITLE"_qs, u"COL_ALBUM"_qs,
                                    u"COL_DATE"_qs, u"COL_TRACKNUMBER"_qs, u"COL_COMMENT"_qs, u"COL_GENRE"_qs,
                                    u"COL_PATH"_qs};
    for (int column = 0; column < FileListColumns::kCount; ++column) {
        EXPECT_EQ(view()->model()->headerData(column, Qt::Horizontal).toString(), captions[column]);
        EXPECT_EQ(FileListColumns::key(column), columnKeys[column]);
        EXPECT_EQ(FileListColumns::columnIndex(columnKeys[column]), column);
    }
}

TEST_F(FileList, DuplicatesAreRefusedAndKeysFollowTheCollection)
{
    const QString a = writeMp3(u"a.mp3"_qs);
    const QString b = writeMp3(u"b.mp3"_qs);
    EXPECT_EQ(list->addFile(a), u"K0000000"_qs);
    EXPECT_EQ(list->addFile(a), QString());
    EXPECT_EQ(list->addFile(b), u"K0000001"_qs);
    // Rows added in one go reach the view together; asking for them does not wait.
    EXPECT_EQ(list->keysInDisplayOrder(), (QStringList{u"K0000000"_qs, u"K0000001"_qs}));
    list->removeItem(u"K0000001"_qs);
    EXPECT_EQ(list->addFile(b), u"K0000001"_qs) << "the most recent key is issued again";
    list->clear();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(view()->model()->rowCount(), 0);
    EXPECT_EQ(list->addFile(a), u"K0000001"_qs) << "emptying the list goes on from the last key, not from K0000000";
}

TEST_F(FileList, SelectionComesInDisplayOrder)
{
    QStringList paths;
    for (const char* name : {"c 10.mp3", "c 2.mp3", "c 1.mp3", "c 3.mp3"})
        paths.append(writeMp3(QString::fromLatin1(name)));
    const QStringList keys = addFiles(paths);
    EXPECT_TRUE(list->getSelectedItemsID().isEmpty());

    list->sortByColumn(FileListColumns::FileName);
    ASSERT_EQ(list->keysInDisplayOrder(), (QStringList{keys[2], keys[1], keys[3], keys[0]}));
    // Select the display rows 3, 0 and 2, in that order.
    QItemSelectionModel* selection = view()->selectionModel();
    for (const int row : {3, 0, 2})
        selection->select(view()->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(list->getSelectedItemsID(), (QStringList{keys[2], keys[3], keys[0]}));
}

TEST_F(FileList, HeaderClicksSortWithAnArrowAndDefaultRestoresAddingOrder)
{
    QStringList paths;
    const QStringList tracks = {u"10"_qs, u"2"_qs, u"1"_qs, u"2"_qs};
    for (int i = 0; i < tracks.size(); ++i)
        paths.append(writeMp3(u"f%1.mp3"_qs.arg(i), {}, {}, tracks[i]));
    const QStringList keys = addFiles(paths);
    view()->selectionModel()->select(view()->model()->index(0, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);

    QHeaderView* header = view()->horizontalHeader();
    const auto clickHeader = [&](int column) {
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    };
    const auto trackColumn = [&] {
        QStringList texts;
        for (int row = 0; row < view()->model()->rowCount(); ++row)
            texts.append(cell(row, FileListColumns::TrackNumber));
        return texts;
    };

    clickHeader(FileListColumns::TrackNumber);
    EXPECT_EQ(trackColumn(), (QStringList{u"1"_qs, u"2"_qs, u"2"_qs, u"10"_qs}));
    EXPECT_EQ(list->keysInDisplayOrder(), (QStringList{keys[2], keys[1], keys[3], keys[0]})) << "stable";
    EXPECT_EQ(list->sortArrowColumn(), int(FileListColumns::TrackNumber));
    EXPECT_TRUE(list->sortArrowUp());
    EXPECT_EQ(header->sortIndicatorSection(), int(FileListColumns::TrackNumber));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(list->getSelectedItemsID(), QStringList{keys[0]}) << "the selection follows its row";

    clickHeader(FileListColumns::TrackNumber);
    EXPECT_EQ(trackColumn(), (QStringList{u"10"_qs, u"2"_qs, u"2"_qs, u"1"_qs}));
    EXPECT_EQ(list->keysInDisplayOrder(), (QStringList{keys[0], keys[1], keys[3], keys[2]}));
    EXPECT_FALSE(list->sortArrowUp());
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);

    clickHeader(FileListColumns::FileName);
    EXPECT_EQ(list->sortArrowColumn(), int(FileListColumns::FileName)) << "one arrow at a time";
    EXPECT_TRUE(list->sortArrowUp());

    // A file added while sorted goes to the end.
    const QString late = writeMp3(u"a first by name.mp3"_qs);
    const QString lateKey = list->addFile(late);
    EXPECT_EQ(list->keysInDisplayOrder().last(), lateKey);

    clickHeader(FileListColumns::TrackNumber);
    QAction* byDefault = list->columnsMenu()->findChild<QAction*>(u"mnuSortByDefault"_qs);
    ASSERT_NE(byDefault, nullptr);
    EXPECT_EQ(byDefault->text(), u"Sort by &default"_qs);
    byDefault->trigger();
    EXPECT_EQ(list->keysInDisplayOrder(), (QStringList{keys[0], keys[1], keys[2], keys[3], lateKey}));
    EXPECT_EQ(list->sortArrowColumn(), -1);
    EXPECT_EQ(header->sortIndicatorSection(), -1);
    EXPECT_EQ(list->getSelectedItemsID(), QStringList{keys[0]});
}

TEST_F(FileList, RefreshShowsTheTagObjectAndRemoveTakesBoth)
{
    const QStringList keys = addFiles({writeMp3(u"a.mp3"_qs, u"Old"_qs), writeMp3(u"b.mp3"_qs)});
    collection.item(keys[0])->Artist = u"New"_qs;
    EXPECT_EQ(cell(0, FileListColumns::Artist), u"New"_qs) << "cells read the object when drawn";
    QSignalSpy changed(view()->model(), &QAbstractItemModel::dataChanged);
    list->refreshItem(keys[0]);
    EXPECT_EQ(changed.count(), 1);

    list->removeItem(keys[0]);
    EXPECT_FALSE(collection.Exists(keys[0]));
    EXPECT_EQ(list->keysInDisplayOrder(), QStringList{keys[1]});
    EXPECT_EQ(list->rowOfKey(keys[1]), 0);
}

TEST_F(FileList, EmptyListShowsItsPictureWithoutGrid)
{
    QSignalSpy emptyChanged(list.get(), &clsListViewFrontend::listEmptyChanged);
    EXPECT_FALSE(view()->showGrid());
    addFiles({writeMp3(u"a.mp3"_qs)});
    EXPECT_TRUE(view()->showGrid());
    list->clear();
    EXPECT_FALSE(view()->showGrid());
    ASSERT_EQ(emptyChanged.count(), 2);
    EXPECT_EQ(emptyChanged[0][0].toBool(), false);
    EXPECT_EQ(emptyChanged[1][0].toBool(), true);

    // The picture sits in the middle of the empty list.
    const QImage shot = view()->viewport()->grab().toImage();
    const QColor background = shot.pixelColor(2, 2);
    int differing = 0;
    const QPoint centre = shot.rect().center();
    for (int y = centre.y() - 60; y < centre.y() + 60; ++y)
        for (int x = centre.x() - 120; x < centre.x() + 120; ++x)
            differing += shot.pixelColor(x, y) != background ? 1 : 0;
    EXPECT_GT(differing, 500);
}

TEST_F(FileList, RendersRowsAndTheEmptyList)
{
    // Pictures for a person to look at; set LORVANE_SCREENSHOTS to a folder.
    const QString target = qEnvironmentVariable("LORVANE_SCREENSHOTS");
    if (!target.isEmpty()) {
        EXPECT_TRUE(window->grab().save(target + u"/filelist-empty.png"_qs));
    }
    addFiles({writeMp3(u"01 Bohemian Rhapsody.mp3"_qs, u"Queen"_qs, u"Bohemian Rhapsody"_qs, u"1"_qs),
              writeMp3(u"02 Innuendo.mp3"_qs, u"Queen"_qs, u"Innuendo"_qs, u"2"_qs),
              writeMp3(u"10 Ça plane pour moi.mp3"_qs, u"Plastic Bertrand"_qs, u"Ça plane pour moi"_qs, u"10"_qs)});
    view()->selectRow(1);
    list->sortByColumn(FileListColumns::TrackNumber);
    list->editCell(2, FileListColumns::Title);
    const QImage shot = window->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    if (!target.isEmpty()) {
        EXPECT_TRUE(shot.save(target + u"/filelist-rows.png"_qs));
    }
}
