#include "ui/mainwindow/clssplitter.h"

#include <QLocale>
#include <QResizeEvent>

#include <cmath>

int ClampSplitterPosition(int position, int containerWidth, int barWidth, int leftMinimum, int rightMinimum)
{
    const int rightMaximum = containerWidth / 2;
    if (containerWidth - position - barWidth > rightMaximum)
        position = containerWidth - barWidth - rightMaximum;
    if (containerWidth - position - barWidth < rightMinimum)
        position = containerWidth - barWidth - rightMinimum;
    if (position < leftMinimum)
        position = leftMinimum;
    return position;
}

double ParsePanelProportion(const QString& stored)
{
    const QString text = stored.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value) || value < 0.0 || value > 100.0)
        return 100.0;
    return value;
}

QString FormatPanelProportion(double percent)
{
    return QLocale().toString(qBound(0.0, percent, 100.0), 'g', 6);
}

clsSplitter::clsSplitter(QWidget* parent)
    : QSplitter(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("clsSplitter"));
    setHandleWidth(kBarWidth);
    // An outline follows the mouse; the panes move when the drag ends.
    setOpaqueResize(false);
    setChildrenCollapsible(false);
    connect(this, &QSplitter::splitterMoved, this, &clsSplitter::dragEnded);
}

void clsSplitter::bind(QWidget* left, QWidget* right)
{
    addWidget(left);
    addWidget(right);
    setStretchFactor(0, 1);
    setStretchFactor(1, 0);
    // The pane sizes also bound the outline while it is dragged.
    left->setMinimumWidth(kLeftMinimum);
    right->setMinimumWidth(kRightMinimum);
}

bool clsSplitter::setProportionPercent(double percent)
{
    if (!(percent >= 0.0 && percent <= 100.0))
        return false;
    m_proportion = percent / 100.0;
    applyProportion();
    return true;
}

int clsSplitter::position() const
{
    const QList<int> panes = sizes();
    return panes.isEmpty() ? 0 : panes.first();
}

void clsSplitter::dragTo(int position)
{
    moveSplitter(position, 1);
    // A drag that leaves the bar where it was still ends as one.
    dragEnded();
}

void clsSplitter::dragEnded()
{
    if (m_placing || count() < 2)
        return;
    placePanes(position());
    if (width() > 0)
        m_proportion = double(position()) / double(width());
}

void clsSplitter::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    applyProportion();
}

void clsSplitter::applyProportion()
{
    if (count() < 2 || width() <= 0)
        return;
    // The right pane may take half the width, but never less than its minimum.
    const int rightMinimumWidth = rightMinimum();
    widget(1)->setMinimumWidth(rightMinimumWidth);
    widget(1)->setMaximumWidth(qMax(width() / 2, rightMinimumWidth));
    placePanes(int(std::lround(width() * m_proportion)));
}

int clsSplitter::rightMinimum() const
{
    // The panels' texts must be readable whole: a larger font widens them.
    return qMax(kRightMinimum, widget(1)->minimumSizeHint().width());
}

void clsSplitter::placePanes(int position)
{
    const int clamped = ClampSplitterPosition(position, width(), kBarWidth, kLeftMinimum, rightMinimum());
    m_placing = true;
    setSizes({clamped, qMax(0, width() - clamped - kBarWidth)});
    m_placing = false;
}
