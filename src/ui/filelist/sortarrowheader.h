#pragma once

#include <QHeaderView>

/// The file list's column header. Its sort arrow points up for an ascending
/// order and down for a descending one in every style: Qt hands the styles
/// an ascending order as "sort down", which some (Fusion on Linux) draw as a
/// down arrow.
class SortArrowHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit SortArrowHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
