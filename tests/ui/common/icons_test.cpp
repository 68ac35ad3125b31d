// The program's own icons: every name draws something at every size, and a
// sheet of them all is saved under the build folder's "screens" to be looked at.
#include "ui/common/icons.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// How many pixels of the image are not fully transparent.
int inkedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

} // namespace

TEST(IconsTest, EveryNameGivesAnIconAtSmallAndLargeSizes)
{
    for (IconName name : AllIconNames()) {
        SCOPED_TRACE(IconKey(name).toStdString());
        const QIcon icon = LorvaneIcon(name);
        ASSERT_FALSE(icon.isNull());
        for (int side : {16, 48}) {
            const QPixmap pixmap = icon.pixmap(QSize(side, side), 1.0);
            ASSERT_FALSE(pixmap.isNull());
            EXPECT_EQ(pixmap.width(), side);
        }
    }
}

TEST(IconsTest, OwnDrawingsAreVisibleDistinctAndSharpOnHighDpi)
{
    QList<QImage> seen;
    for (IconName name : AllIconNames()) {
        SCOPED_TRACE(IconKey(name).toStdString());
        const QIcon icon = DrawnIcon(name);
        const QImage small = icon.pixmap(QSize(16, 16), 1.0).toImage();
        EXPECT_GT(inkedPixels(small), 16 * 16 / 8);
        // Twice the pixels on a 2x screen, drawn rather than scaled up.
        const QPixmap sharp = icon.pixmap(QSize(24, 24), 2.0);
        EXPECT_EQ(sharp.width(), 48);
        EXPECT_DOUBLE_EQ(sharp.devicePixelRatio(), 2.0);
        const QImage disabled = icon.pixmap(QSize(24, 24), 1.0, QIcon::Disabled).toImage();
        EXPECT_NE(disabled, icon.pixmap(QSize(24, 24), 1.0).toImage());
        const QImage large = icon.pixmap(QSize(48, 48), 1.0).toImage();
        EXPECT_FALSE(seen.contains(large)) << "two names draw the same picture";
        seen.append(large);
    }
}

TEST(IconsTest, MenuAndToolbarIconsCoverTheirIndicesAndKeys)
{
    for (int index : {0, 1, 2, 3, 4, 5, 10})
        EXPECT_FALSE(ContextIcon(index).isNull()) << index;
    for (int index : {-1, 6, 9, 11})
        EXPECT_TRUE(ContextIcon(index).isNull()) << index;
    for (const char* key : {"TLB_ADDFILES", "TLB_ADDFOLDER", "TLB_SETTINGS", "TLB_ABOUT"})
        EXPECT_FALSE(ToolbarIcon(QString::fromLatin1(key)).isNull()) << key;
    EXPECT_TRUE(ToolbarIcon(u"TLB_NONE"_s).isNull());
}

TEST(IconsTest, SheetOfAllIcons)
{
    const QList<int> sides{16, 24, 32, 48, 64};
    const int rowHeight = 2 * 64 + 8;
    const int labelWidth = 120;
    const int names = int(AllIconNames().size());
    QImage sheet(labelWidth + 340, names * rowHeight / 2 + 8,
                 QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int y = 4;
    for (IconName name : AllIconNames()) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(4, y, labelWidth, 64), Qt::AlignVCenter, IconKey(name));
        int x = labelWidth;
        const QIcon icon = DrawnIcon(name);
        for (int side : sides) {
            painter.drawPixmap(x, y, icon.pixmap(QSize(side, side), 1.0));
            x += side + 6;
        }
        // The disabled look, and a 2x pixmap shown at its device size.
        painter.drawPixmap(x, y, icon.pixmap(QSize(32, 32), 1.0, QIcon::Disabled));
        x += 38;
        QPixmap doubled = icon.pixmap(QSize(32, 32), 2.0);
        doubled.setDevicePixelRatio(1.0);
        painter.drawPixmap(x, y, doubled);
        y += rowHeight / 2;
    }
    painter.end();
    const QString folder = QCoreApplication::applicationDirPath() + u"/screens"_s;
    QDir().mkpath(folder);
    EXPECT_TRUE(sheet.save(folder + u"/icons.png"_s));
}
