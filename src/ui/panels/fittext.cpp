#include "ui/panels/fittext.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

QString FitTextToWidth(const QString& text, int width, const QFontMetrics& metrics)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString dots = QStringLiteral("..");
    // The width of a prefix grows with its length, so the longest prefix that
    // fits is found by halving instead of dropping one character at a time.
    qsizetype low = 0;
    qsizetype high = text.size() - 1;
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.left(middle) + dots) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return text.left(low) + dots;
}

void ShowFittedText(QLabel& label, const QString& text)
{
    label.setToolTip(text);
    label.setText(FitTextToWidth(text, label.contentsRect().width(), label.fontMetrics()));
}

namespace {
int WrappedHeight(const QString& text, int width, const QFontMetrics& metrics)
{
    return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::AlignLeft | Qt::TextWordWrap, text).height();
}
} // namespace

QString FitWrappedTextToBox(const QString& text, const QSize& size, const QFontMetrics& metrics)
{
    if (WrappedHeight(text, size.width(), metrics) <= size.height())
        return text;
    const QString dots = QStringLiteral("..");
    qsizetype low = 0;
    qsizetype high = text.size() - 1;
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (WrappedHeight(text.left(middle) + dots, size.width(), metrics) <= size.height())
            low = middle;
        else
            high = middle - 1;
    }
    return text.left(low) + dots;
}

int SqueezedHeight(const QWidget& control)
{
    return control.fontMetrics().height() + 6;
}

void SetSqueezableMinimum(QWidget& control, const QSize& size)
{
    control.setMinimumSize(qMax(size.width(), control.sizeHint().width()), qMax(size.height(), SqueezedHeight(control)));
}
