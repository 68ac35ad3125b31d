#include "ui/panels/fittext.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

namespace {
// The text cut to its longest prefix that, with "..", still `fits`. The room
// a prefix takes grows with its length, so the longest one is found by
// halving instead of dropping one character at a time.
template <typename Fits>
QString CutToFit(const QString& text, Fits fits)
{
    if (fits(text))
        return text;
    const QString dots = QStringLiteral("..");
    qsizetype low = 0;
    qsizetype high = text.size() - 1;
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(text.left(middle) + dots))
            low = middle;
        else
            high = middle - 1;
    }
    return text.left(low) + dots;
}

int WrappedHeight(const QString& text, int width, const QFontMetrics& metrics)
{
    return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::AlignLeft | Qt::TextWordWrap, text).height();
}
} // namespace

QString FitTextToWidth(const QString& text, int width, const QFontMetrics& metrics)
{
    return CutToFit(text, [&](const QString& candidate) { return metrics.horizontalAdvance(candidate) <= width; });
}

void ShowFittedText(QLabel& label, const QString& text)
{
    label.setToolTip(text);
    label.setText(FitTextToWidth(text, label.contentsRect().width(), label.fontMetrics()));
}

QString FitWrappedTextToBox(const QString& text, const QSize& size, const QFontMetrics& metrics)
{
    return CutToFit(text, [&](const QString& candidate) {
        return WrappedHeight(candidate, size.width(), metrics) <= size.height();
    });
}

int SqueezedHeight(const QWidget& control)
{
    return control.fontMetrics().height() + 6;
}

void SetSqueezableMinimum(QWidget& control, const QSize& size)
{
    control.setMinimumSize(qMax(size.width(), control.sizeHint().width()), qMax(size.height(), SqueezedHeight(control)));
}
