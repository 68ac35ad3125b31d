/*
 * Shows the file list as a table with a sort-arrow header and, while there are no rows, the drop
 * picture centred in the viewport, drawn once and cached until the palette or style changes. Mouse
 * presses are reported before the table handles them and releases after, so receivers of a release
 * see the selection it made. The Delete key and the menu keys are taken from the table and turned
 * into signals.
 */
#include "ui/filelist/filelistview.h"

#include "ui/filelist/emptylistpicture.h"
#include "ui/filelist/sortarrowheader.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

FileListView::FileListView(QWidget* parent)
    : QTableView(parent)
{
    // The header is created with this view as its parent.
    setHorizontalHeader(new SortArrowHeader(Qt::Horizontal, this));
}

void FileListView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // The table paints first; the picture goes over it only when there is no model or the model
    // has no rows.
    if (model() && model()->rowCount() > 0)
        return;
    if (m_emptyPicture.isNull())
        m_emptyPicture = EmptyListPicture(palette(), devicePixelRatioF());
    QPainter painter(viewport());
    // The logical size keeps the centring right at any ratio: 260 by 150 is offset by 130 and 75
    // even on a ratio-2 pixmap of 520 by 300.
    const QSize size = m_emptyPicture.deviceIndependentSize().toSize();
    const QRect area = viewport()->rect();
    painter.drawPixmap(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2,
                       m_emptyPicture);
}

void FileListView::changeEvent(QEvent* event)
{
    // Dropping the cached picture makes the next paint draw it again in the new colours.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        m_emptyPicture = {};
    QTableView::changeEvent(event);
}

void FileListView::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT mousePressed(event->position().toPoint());
    QTableView::mousePressEvent(event);
}

void FileListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click is reported as a press as well.
    Q_EMIT mousePressed(event->position().toPoint());
    QTableView::mouseDoubleClickEvent(event);
}

void FileListView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    Q_EMIT mouseReleased(event->button(), event->position().toPoint(), event->globalPosition().toPoint());
}

namespace {
bool IsMenuKey(const QKeyEvent& event)
{
    // The keypad flag is ignored, so only extra real modifiers stop Menu or Shift+F10 from
    // counting.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
        || (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}
} // namespace

void FileListView::keyPressEvent(QKeyEvent* event)
{
    if (IsMenuKey(*event)) {
        // Holding the key down opens one menu; repeats are still accepted, so the table never acts
        // on them.
        if (!event->isAutoRepeat())
            Q_EMIT keyboardMenuRequested();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            Q_EMIT deletePressed();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void FileListView::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click opens the menu on its release, where it also selects;
    // a request from the keyboard opens it at the current row.
    if (event->reason() == QContextMenuEvent::Mouse) {
        // A mouse request goes to the table; other reasons, such as the keyboard, ask for the menu
        // at the current row.
        QTableView::contextMenuEvent(event);
        return;
    }
    Q_EMIT keyboardMenuRequested();
    event->accept();
}

void FileListView::keyReleaseEvent(QKeyEvent* event)
{
    QTableView::keyReleaseEvent(event);
    // Reported after the table's handling, and only for real releases, not auto-repeats.
    if (!event->isAutoRepeat())
        Q_EMIT keyReleased(event->key(), event->modifiers());
}
