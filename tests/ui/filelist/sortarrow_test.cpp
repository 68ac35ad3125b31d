// The column header's sort arrow points up for an ascending order and down
// for a descending one, as drawn, whatever the style hands over.
#include "listfixture.h"

#include "ui/filelist/filelistcolumns.h"

#include <QStyle>
#include <QStyleOptionHeader>

namespace {

/// The rows of the arrow's area that the arrow drew on, each as the number
/// of its pixels that differ from the same area without an arrow.
QList<int> ArrowRows(const QImage& sorted, const QImage& unsorted, const QRect& area)
{
    QList<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int drawn = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            drawn += sorted.pixel(x, y) != unsorted.pixel(x, y) ? 1 : 0;
        if (drawn > 0)
            rows.append(drawn);
    }
    return rows;
}

/// Where the style puts the arrow of a header section.
QRect ArrowArea(const QHeaderView& header, int column)
{
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.state |= QStyle::State_Horizontal;
    option.orientation = Qt::Horizontal;
    option.rect = QRect(header.sectionViewportPosition(column), 0, header.sectionSize(column), header.height());
    option.sortIndicator = QStyleOptionHeader::SortDown;
    return header.style()->subElementRect(QStyle::SE_HeaderArrow, &option, &header);
}

struct ArrowCase {
    const char* name;
    int clicks;
    Qt::SortOrder order;
    bool pointsUp;
};

} // namespace

using SortArrowTest = ListFixture;

TEST_F(SortArrowTest, PointsUpForAscendingAndDownForDescending)
{
    const ArrowCase cases[] = {
        {"one click sorts ascending", 1, Qt::AscendingOrder, true},
        {"a second click descending", 2, Qt::DescendingOrder, false},
    };
    const int column = FileListColumns::Artist;
    QHeaderView& header = *list->view()->horizontalHeader();
    for (const ArrowCase& arrow : cases) {
        SCOPED_TRACE(arrow.name);
        list->sortByDefault();
        const QImage unsorted = header.grab().toImage();
        for (int click = 0; click < arrow.clicks; ++click)
            list->sortByColumn(column);
        EXPECT_EQ(header.sortIndicatorSection(), column);
        EXPECT_EQ(header.sortIndicatorOrder(), arrow.order);

        const qreal scale = header.devicePixelRatioF();
        const QRect area = ArrowArea(header, column);
        const QImage sorted = header.grab().toImage();
        const QList<int> rows = ArrowRows(sorted, unsorted,
                                          QRect(area.topLeft() * scale, area.size() * scale));
        ASSERT_GE(rows.size(), 2) << "no arrow drawn";
        // An arrow pointing up is narrow at the top and wide at the bottom.
        EXPECT_EQ(rows.first() < rows.last(), arrow.pointsUp) << "top row " << rows.first() << " px, bottom row "
                                                              << rows.last() << " px";
    }
}
