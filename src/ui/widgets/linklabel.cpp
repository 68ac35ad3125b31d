#include "ui/widgets/linklabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    applyLinkColour();
}

void LinkLabel::applyLinkColour()
{
    // Only the active and inactive groups take the link colour, so that the
    // disabled group keeps the theme's grey.
    QPalette colours = palette();
    const QColor link = colours.color(QPalette::Active, QPalette::Link);
    colours.setColor(QPalette::Active, QPalette::WindowText, link);
    colours.setColor(QPalette::Inactive, QPalette::WindowText, link);
    setPalette(colours);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click && isEnabled())
        Q_EMIT clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (isEnabled())
            Q_EMIT clicked();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange && palette().color(QPalette::Active, QPalette::WindowText)
            != palette().color(QPalette::Active, QPalette::Link))
        applyLinkColour();
    QLabel::changeEvent(event);
}
