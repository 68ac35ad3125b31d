#include "ui/filelist/sortarrowheader.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>

SortArrowHeader::SortArrowHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
}

void SortArrowHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;

    // The section and its caption as the style draws them, the caption
    // leaving room for the arrow; then the arrow by the order itself.
    painter->save();
    painter->setClipRect(rect);
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    QStyleOptionHeader caption = option;
    caption.rect = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
    if (caption.rect.isValid())
        style()->drawControl(QStyle::CE_HeaderLabel, &caption, painter, this);
    if (option.sortIndicator != QStyleOptionHeader::None) {
        QStyleOption arrow = option;
        arrow.rect = style()->subElementRect(QStyle::SE_HeaderArrow, &option, this);
        const bool up = sortIndicatorOrder() == Qt::AscendingOrder;
        style()->drawPrimitive(up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow, painter,
                               this);
    }
    painter->restore();
}
