#include "ui/mainwindow/panelscroller.h"

PanelScroller::PanelScroller(QWidget* panel, QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(panel->objectName() + QStringLiteral("Scroller"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The panel's controls take the focus, not the frame around them.
    setFocusPolicy(Qt::NoFocus);
    setWidget(panel);
    // The tab's own background shows through.
    viewport()->setAutoFillBackground(false);
    panel->setAutoFillBackground(false);
}

QSize PanelScroller::minimumSizeHint() const
{
    // As wide as the panel's texts need; when the panel is cut at the
    // bottom, its scroll bar may take some of that width, and the panel
    // scrolls sideways too.
    const int width = widget() ? widget()->minimumSizeHint().width() : 0;
    return {width + 2 * frameWidth(), QScrollArea::minimumSizeHint().height()};
}
