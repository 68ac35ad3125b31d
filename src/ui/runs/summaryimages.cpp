/*
 * Draws the summary dialog's pictures and gives its title: a 16-pixel status icon with a tick or a
 * cross in a filled circle, and a gradient banner carrying the run kind's caption.
 */
#include "ui/runs/summaryimages.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QIcon SummaryStatusIcon(bool success)
{
    constexpr int kSide = 16;
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(success ? QColor(0x2e, 0x9d, 0x3a) : QColor(0xc8, 0x2a, 0x2a));
    // Inset by one pixel on each side, 14 pixels across, so the antialiased edge stays inside the
    // pixmap.
    painter.drawEllipse(QRectF(1, 1, kSide - 2, kSide - 2));
    QPen mark(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(mark);
    // Either mark is drawn over the circle in a 2-pixel white pen with round ends.
    if (success) {
        QPainterPath tick;
        tick.moveTo(4.5, 8.5);
        tick.lineTo(7.0, 11.0);
        tick.lineTo(11.5, 5.5);
        painter.drawPath(tick);
    } else {
        painter.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        painter.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    }
    return QIcon(pixmap);
}

QString SummaryTitle(RunKind kind)
{
    switch (kind) {
    case RunKind::Tag:
        return QCoreApplication::translate("frmSummary", "Tagging Summary");
    case RunKind::Rename:
        return QCoreApplication::translate("frmSummary", "Rename Summary");
    case RunKind::Undo:
        return QCoreApplication::translate("frmSummary", "Undo Summary");
    case RunKind::CoverExport:
        // CoverExport breaks out to the final return, which also serves any value the switch does
        // not name.
        break;
    }
    return QCoreApplication::translate("frmSummary", "Cover Export Summary");
}

QPixmap SummaryBanner(RunKind kind, int width, const QPalette& palette)
{
    constexpr int kHeight = 44;
    QPixmap pixmap(width, kHeight);
    QPainter painter(&pixmap);
    // Left to right, from the palette's highlight colour to that colour lightened by a factor of
    // 1.6.
    QLinearGradient gradient(0, 0, width, 0);
    gradient.setColorAt(0, palette.color(QPalette::Highlight));
    gradient.setColorAt(1, palette.color(QPalette::Highlight).lighter(160));
    painter.fillRect(pixmap.rect(), gradient);
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::HighlightedText));
    const QString caption = SummaryTitle(kind);
    // The caption stays 14 pixels from each side, centred vertically in the 44-pixel height, in a
    // bold font 1.4 times the painter's size.
    painter.drawText(pixmap.rect().adjusted(14, 0, -14, 0), Qt::AlignVCenter | Qt::AlignLeft, caption);
    return pixmap;
}
