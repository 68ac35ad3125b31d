#include "ui/dialogs/busybanner.h"

#include "ui/common/icons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int kHeight = 44;

struct BannerLook {
    IconName icon;
    const char* title;
};

BannerLook lookOf(int mode)
{
    switch (mode) {
    case 1:
        return {IconName::Renaming, QT_TRANSLATE_NOOP("BusyBanner", "Renaming files")};
    case 2:
        return {IconName::OpenFolder, QT_TRANSLATE_NOOP("BusyBanner", "Opening files")};
    case 3:
        return {IconName::Tagging, QT_TRANSLATE_NOOP("BusyBanner", "Saving covers")};
    case 4:
        return {IconName::Renaming, QT_TRANSLATE_NOOP("BusyBanner", "Undoing a run")};
    default:
        return {IconName::Tagging, QT_TRANSLATE_NOOP("BusyBanner", "Tagging files")};
    }
}

} // namespace

QPixmap BusyBanner(int mode, int width, const QPalette& palette)
{
    const BannerLook look = lookOf(mode);
    QPixmap pixmap(width, kHeight);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, width, 0);
    gradient.setColorAt(0, palette.color(QPalette::Highlight));
    gradient.setColorAt(1, palette.color(QPalette::Window));
    painter.fillRect(pixmap.rect(), gradient);
    painter.setPen(palette.color(QPalette::Mid));
    painter.drawLine(0, kHeight - 1, width, kHeight - 1);

    const QIcon icon = LorvaneIcon(look.icon);
    // A light plate keeps the icon's ink and accent readable on the
    // highlight colour, whatever the palette.
    const QRect iconRect(10, (kHeight - 28) / 2, 28, 28);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 215));
    painter.drawRoundedRect(QRectF(iconRect).adjusted(-3, -3, 3, 3), 6, 6);
    icon.paint(&painter, iconRect);
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::HighlightedText));
    painter.drawText(QRect(48, 0, width - 56, kHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     QCoreApplication::translate("BusyBanner", look.title));
    return pixmap;
}
