#include "ui/mainwindow/icons.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace {

// The desktop theme's icon when it has one, the style's own otherwise, so
// that the program looks native and never shows a blank button.
QIcon themed(const char* themeName, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(themeName), QApplication::style()->standardIcon(fallback));
}

QPixmap drawProgramIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, size);
    gradient.setColorAt(0, QColor(0x3c, 0x7d, 0xd9));
    gradient.setColorAt(1, QColor(0x1d, 0x3f, 0x8c));
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 6.0, size / 6.0);
    // A beamed pair of notes.
    const qreal u = size / 16.0;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(3 * u, 10 * u, 3.5 * u, 2.6 * u));
    painter.drawEllipse(QRectF(9 * u, 9 * u, 3.5 * u, 2.6 * u));
    painter.drawRect(QRectF(5.7 * u, 4 * u, 0.9 * u, 7.5 * u));
    painter.drawRect(QRectF(11.7 * u, 3 * u, 0.9 * u, 7.5 * u));
    QPainterPath beam;
    beam.moveTo(5.7 * u, 4 * u);
    beam.lineTo(12.6 * u, 3 * u);
    beam.lineTo(12.6 * u, 5 * u);
    beam.lineTo(5.7 * u, 6 * u);
    beam.closeSubpath();
    painter.drawPath(beam);
    return pixmap;
}

} // namespace

QIcon ProgramIcon()
{
    QIcon drawn;
    for (int size : {16, 24, 32, 48, 64})
        drawn.addPixmap(drawProgramIcon(size));
    // The installed icon of the desktop theme, when there is one.
    return QIcon::fromTheme(QStringLiteral("lorvane"), drawn);
}

QIcon ContextIcon(int index)
{
    switch (index) {
    case 0:
        return themed("document-open", QStyle::SP_DialogOpenButton);
    case 1:
        return themed("list-add", QStyle::SP_FileIcon);
    case 2:
        return themed("folder-open", QStyle::SP_DirOpenIcon);
    case 3:
        return themed("folder-new", QStyle::SP_DirIcon);
    case 4:
        return themed("application-exit", QStyle::SP_DialogCloseButton);
    case 5:
        return themed("preferences-system", QStyle::SP_FileDialogDetailedView);
    case 10:
        return themed("help-about", QStyle::SP_MessageBoxInformation);
    default:
        return {};
    }
}

QIcon ToolbarIcon(const QString& key)
{
    if (key == u"TLB_ADDFILES")
        return ContextIcon(1);
    if (key == u"TLB_ADDFOLDER")
        return ContextIcon(3);
    if (key == u"TLB_SETTINGS")
        return ContextIcon(5);
    if (key == u"TLB_ABOUT")
        return ContextIcon(10);
    return {};
}
