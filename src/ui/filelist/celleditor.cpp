/*
 * Edits file-list cells in place through a QLineEdit. Each editor carries its cell's persistent
 * index as a dynamic property, so Enter can still find the cell when the key arrives. Writes
 * follow two paths set at construction: commits from focus loss and Tab arrive in setModelData,
 * while Enter writes through its own callback, closes the editor and then calls the after-Enter
 * handler. The event filter sends key presses to handleKeyPress and tracks whether a key is held
 * in m_keyHeld, a single flag shared by every editor.
 */
#include "ui/filelist/celleditor.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>

namespace {

// Name of the dynamic property that stores the edited cell's index on the editor.
const char* const kIndexProperty = "lorvaneEditedIndex";

// Returns an invalid index when the property was never set.
QPersistentModelIndex editedIndex(const QWidget* editor)
{
    return editor->property(kIndexProperty).value<QPersistentModelIndex>();
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

CellEditorDelegate::CellEditorDelegate(CellWriter commitOnFocusLoss, CellWriter writeOnEnter,
                                       EnterHandler afterEnter, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_commitOnFocusLoss(std::move(commitOnFocusLoss))
    , m_writeOnEnter(std::move(writeOnEnter))
    , m_afterEnter(std::move(afterEnter))
{
}

QWidget* CellEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const
{
    // createEditor is const, which is why m_keyHeld is mutable.
    m_keyHeld = false;
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("txtListItemRename"));
    editor->setFrame(false);
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    editor->setPalette(palette);
    editor->setAutoFillBackground(true);
    // Stored as a persistent index, so it follows the row if rows move while the editor is open,
    // and becomes invalid if the row is removed.
    editor->setProperty(kIndexProperty, QVariant::fromValue(QPersistentModelIndex(index)));
    return editor;
}

void CellEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return;
    line->setText(index.data(Qt::EditRole).toString());
    // Selecting all text means the first typed character replaces the old value.
    line->selectAll();
}

void CellEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    // Qt commits an editor when the focus leaves it; Enter writes through
    // its own path and closes the editor before any focus change.
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && m_commitOnFocusLoss)
        m_commitOnFocusLoss(index.row(), index.column(), line->text());
}

// Returns true when the key was consumed, so neither the editor nor the base filter sees it.
bool CellEditorDelegate::handleKeyPress(QWidget* editor, QKeyEvent* key)
{
    // The earlier state is read before it is set, so "held" means another key was already down
    // when this one was pressed. For example, Shift held and then Enter gives held = true, and the
    // Enter is swallowed.
    const bool held = m_keyHeld;
    m_keyHeld = true;
    if (isEnter(key->key())) {
        if (held || key->isAutoRepeat())
            return true;
        // If the row is gone, Enter is swallowed without writing anything.
        const QPersistentModelIndex index = editedIndex(editor);
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!index.isValid() || !line)
            return true;
        // Row and column are kept in locals before the editor is closed, for use by the
        // after-Enter handler.
        const int row = index.row();
        const int column = index.column();
        if (m_writeOnEnter)
            m_writeOnEnter(row, column, line->text());
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (m_afterEnter)
            m_afterEnter(row, column);
        return true;
    }
    // commitData reaches setModelData, so Tab writes through the focus-loss callback before the
    // editor closes.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // Tab takes the focus away: write and close, without opening the
        // next cell.
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
    }
    return false;
}

// Objects that are not widgets go straight to the base filter.
bool CellEditorDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (!editor)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Escape belongs to the editor, not to the window's Escape shortcut.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (handleKeyPress(editor, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::KeyRelease:
        // Auto-repeat releases are ignored, so a key held down keeps the flag set.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            m_keyHeld = false;
        break;
    default:
        break;
    }
    // Everything not consumed above, including Escape and focus loss, goes to the base filter.
    return QStyledItemDelegate::eventFilter(object, event);
}
