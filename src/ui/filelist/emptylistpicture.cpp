/*
 * Draws the empty-list picture on a transparent pixmap of 260 by 150 logical pixels: a filled
 * arrow, an open tray under it and a bold translated caption below both. Every part uses the
 * palette's text colour at 35% opacity, so it stays faint on light and dark themes alike.
 */
#include "ui/filelist/emptylistpicture.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace {

constexpr int kWidth = 260;
constexpr int kHeight = 150;

// A shaft 18 wide runs from y 14 to 44, then a head 44 wide narrows to its tip at y 68, below the
// tray's top edge at 62, so the arrow looks as if it drops into the tray.
void drawArrow(QPainter& painter, const QColor& colour)
{
    QPainterPath arrow;
    const qreal cx = kWidth / 2.0;
    arrow.moveTo(cx - 9, 14);
    arrow.lineTo(cx + 9, 14);
    arrow.lineTo(cx + 9, 44);
    arrow.lineTo(cx + 22, 44);
    arrow.lineTo(cx, 68);
    arrow.lineTo(cx - 22, 44);
    arrow.lineTo(cx - 9, 44);
    arrow.closeSubpath();
    painter.fillPath(arrow, colour);
}

// The tray is an open-topped U, 120 wide and from y 62 to 92, stroked 4 wide with round ends.
void drawTray(QPainter& painter, const QColor& colour)
{
    QPen pen(colour, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    const qreal cx = kWidth / 2.0;
    QPainterPath tray;
    tray.moveTo(cx - 60, 62);
    tray.lineTo(cx - 60, 92);
    tray.lineTo(cx + 60, 92);
    tray.lineTo(cx + 60, 62);
    painter.drawPath(tray);
}

} // namespace

QPixmap EmptyListPicture(const QPalette& palette, qreal devicePixelRatio)
{
    // The pixmap is sized in device pixels, and the ratio set on it makes the painter work in
    // logical units: ratio 2 gives 520 by 300 pixels drawn as 260 by 150.
    QPixmap picture(QSize(kWidth, kHeight) * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);

    QColor ink = palette.color(QPalette::Text);
    ink.setAlphaF(0.35f);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawArrow(painter, ink);
    drawTray(painter, ink);

    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ink);
    // The caption box starts at y 102, clear of the tray's bottom line at 92 and its pen, and
    // fills the last 48 units.
    painter.drawText(QRect(0, 102, kWidth, kHeight - 102), Qt::AlignHCenter | Qt::AlignTop,
                     QCoreApplication::translate("EmptyListPicture", "Drop MP3 files or folders here"));
    return picture;
}
