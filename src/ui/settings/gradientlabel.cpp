#include "ui/settings/gradientlabel.h"

#include <QLinearGradient>
#include <QPainter>

GradientLabel::GradientLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setContentsMargins(6, 4, 6, 4);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void GradientLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().topRight());
    gradient.setColorAt(0.0, palette().color(QPalette::Highlight));
    gradient.setColorAt(1.0, palette().color(QPalette::Window));
    painter.fillRect(rect(), gradient);
    // The text sits on the strong end of the gradient, so it takes the
    // highlighted-text colour and reads on light and dark themes alike.
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.setFont(font());
    painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, text());
}
