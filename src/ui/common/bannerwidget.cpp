#include "ui/common/bannerwidget.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr int kMargin = 10;
}

BannerWidget::BannerWidget(const QString& title, const QString& subtitle, QWidget* parent)
    : QWidget(parent)
    , m_title(title)
    , m_subtitle(subtitle)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QFont BannerWidget::titleFont() const
{
    QFont large = font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.4);
    return large;
}

QSize BannerWidget::sizeHint() const
{
    const int height = QFontMetrics(titleFont()).height() + fontMetrics().height() + 3 * kMargin;
    const int width = qMax(QFontMetrics(titleFont()).horizontalAdvance(m_title) + 2 * kMargin,
                           fontMetrics().horizontalAdvance(m_subtitle) + 3 * kMargin);
    return {width, height};
}

QSize BannerWidget::minimumSizeHint() const
{
    return sizeHint();
}

void BannerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().topRight());
    gradient.setColorAt(0.0, palette().color(QPalette::Base));
    gradient.setColorAt(1.0, palette().color(QPalette::Highlight));
    painter.fillRect(rect(), gradient);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());

    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(titleFont());
    const int titleHeight = QFontMetrics(titleFont()).height();
    painter.drawText(QRect(kMargin, kMargin, width() - 2 * kMargin, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     m_title);
    painter.setFont(font());
    painter.drawText(QRect(2 * kMargin, kMargin + titleHeight + kMargin / 2, width() - 3 * kMargin,
                           fontMetrics().height()),
                     Qt::AlignLeft | Qt::AlignVCenter, m_subtitle);
}
