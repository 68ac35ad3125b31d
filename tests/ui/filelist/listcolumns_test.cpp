#include "listfixture.h"

#include "core/settings/readsetting.h"
#include "ui/filelist/filelistcolumns.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

using namespace FileListColumns;

namespace {

class ListColumnsTest : public ListFixture {
protected:
    QAction* showAction(int column) const
    {
        return list->columnsMenu()->findChild<QAction*>(u"mnuShow_"_qs + key(column));
    }
    /// A click on the column's Show entry, as the menu gives it.
    void toggle(int column) { showAction(column)->trigger(); }

    QString stored(int column)
    {
        return ReadSetting(ini, Settings::System::columnKeyName(column + 1), u"SYSTEM"_qs, QString());
    }
    void store(int column, const QString& value)
    {
        ini.section = u"SYSTEM"_qs;
        ASSERT_TRUE(ini.SaveINI(Settings::System::columnKeyName(column + 1), value).ok());
    }

    static QList<int> all() { return {FileName, Artist, Title, Album, Date, TrackNumber, Comment, Genre, Path}; }
};

} // namespace

TEST_F(ListColumnsTest, FirstStartShowsEveryColumnChecked)
{
    list->restoreColumnLayout();
    EXPECT_EQ(shownOrder(), all());
    const QList<QAction*> actions = list->columnsMenu()->actions();
    ASSERT_EQ(actions.size(), 10);
    for (int column = Artist; column <= Path; ++column) {
        QAction* action = actions[column - 1];
        EXPECT_EQ(action->text(), u"Show "_qs + caption(column));
        EXPECT_TRUE(action->isChecked());
    }
    EXPECT_TRUE(actions[8]->isSeparator());
    EXPECT_EQ(list->columnsMenu()->title(), u"&Columns"_qs);
}

TEST_F(ListColumnsTest, HiddenColumnsReturnToTheirPlaces)
{
    struct Case {
        const char* what;
        QList<int> hide, show;
        QList<int> order;
    };
    const Case cases[] = {
        {"hide Date then Title, show Title then Date", {Date, Title}, {Title, Date}, all()},
        {"hide Title then Date, show Title then Date: positions, not neighbours", {Title, Date}, {Title, Date},
         {FileName, Artist, Title, Date, Album, TrackNumber, Comment, Genre, Path}},
        {"hide and show Path", {Path}, {Path}, all()},
    };
    for (const Case& c : cases) {
        list = std::make_unique<clsListViewFrontend>(ini, collection, window.get());
        for (const int column : c.hide)
            toggle(column);
        for (const int column : c.hide) {
            EXPECT_FALSE(list->isColumnShown(column)) << c.what;
            EXPECT_FALSE(showAction(column)->isChecked()) << c.what;
        }
        for (const int column : c.show)
            toggle(column);
        EXPECT_EQ(shownOrder(), c.order) << c.what;
        for (const int column : c.show)
            EXPECT_TRUE(showAction(column)->isChecked()) << c.what;
    }
}

TEST_F(ListColumnsTest, ShowingRestoresTheWidth)
{
    QHeaderView* header = view()->horizontalHeader();
    header->resizeSection(Comment, 77);
    list->hideColumn(Comment);
    EXPECT_EQ(header->sectionSize(Comment), 0);
    EXPECT_EQ(header->visualIndex(Comment), 8) << "a hidden column stands last";
    list->showColumn(Comment);
    EXPECT_EQ(header->sectionSize(Comment), 77);
    list->hideColumn(FileName);
    EXPECT_TRUE(list->isColumnShown(FileName)) << "the file name column never hides";
}

TEST_F(ListColumnsTest, LayoutGoesThroughTheSettingsFile)
{
    QHeaderView* header = view()->horizontalHeader();
    header->resizeSection(Comment, 96);
    header->resizeSection(Title, 200);
    header->moveSection(header->visualIndex(Path), 1);  // Path dragged next to the file name
    list->hideColumn(Comment);
    const QList<int> before = shownOrder();
    list->saveColumnLayout();

    EXPECT_EQ(stored(Comment), u"1440;0;8;"_qs) << "former width in twips and former position";
    EXPECT_EQ(stored(Path), u"%1;1;2;"_qs.arg(header->sectionSize(Path) * 15));
    EXPECT_EQ(stored(Title), u"3000;1;4;"_qs);

    list = std::make_unique<clsListViewFrontend>(ini, collection, window.get());
    list->restoreColumnLayout();
    EXPECT_EQ(shownOrder(), before);
    EXPECT_FALSE(list->isColumnShown(Comment));
    EXPECT_FALSE(showAction(Comment)->isChecked());
    EXPECT_EQ(view()->horizontalHeader()->sectionSize(Title), 200);
    list->showColumn(Comment);
    EXPECT_EQ(view()->horizontalHeader()->sectionSize(Comment), 96);
    EXPECT_EQ(view()->horizontalHeader()->visualIndex(Comment), 7);

    // Saved again unchanged, the file reads the same.
    list->hideColumn(Comment);
    const QString again = stored(Path);
    list->saveColumnLayout();
    EXPECT_EQ(stored(Path), again);
    EXPECT_EQ(stored(Comment), u"1440;0;8;"_qs);
}

TEST_F(ListColumnsTest, UnusableStoredValuesFallBackToDefaults)
{
    store(FileName, u"abc;0;7;"_qs);
    store(Artist, u"-5;1;99;"_qs);
    store(Title, u"1500"_qs);
    store(Album, u";;;"_qs);
    store(Date, u"garbage"_qs);
    list->restoreColumnLayout();
    QHeaderView* header = view()->horizontalHeader();
    EXPECT_TRUE(list->isColumnShown(FileName));
    EXPECT_EQ(header->visualIndex(FileName), 6) << "its hide flag is refused, its position is taken";
    EXPECT_EQ(header->sectionSize(Artist), defaultWidth(Artist));
    EXPECT_EQ(header->sectionSize(Title), 100) << "a value with one field applies that field";
    EXPECT_EQ(header->sectionSize(Album), defaultWidth(Album));
    EXPECT_EQ(header->sectionSize(Date), defaultWidth(Date));
    for (int column = Artist; column <= Path; ++column)
        EXPECT_TRUE(list->isColumnShown(column)) << column;
}

TEST_F(ListColumnsTest, HeaderRightClickOpensTheColumnsMenu)
{
    QHeaderView* header = view()->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(Title) + 5, header->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
    QApplication::sendEvent(header->viewport(), &event);
    EXPECT_TRUE(list->columnsMenu()->isVisible());
    list->columnsMenu()->close();
}
