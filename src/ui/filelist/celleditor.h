#pragma once

#include <QStyledItemDelegate>

#include <functional>

/// The in-place cell editor of the file list (`txtListItemRename`): a
/// borderless line edit in tool-tip colours over the edited cell.
///
/// Enter writes the cell and hands over to `onEnter`, which moves on; the
/// focus leaving the editor (a click elsewhere, Tab) writes it and closes it;
/// Escape closes it without writing. Holding Enter writes once, and Enter
/// pressed while another key is held does nothing.
class CellEditorDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    /// Writes the text of an edited cell: row, model column, text.
    using CellWriter = std::function<void(int row, int column, const QString& text)>;
    /// Runs after Enter wrote a cell and the editor closed.
    using EnterHandler = std::function<void(int row, int column)>;

    CellEditorDelegate(CellWriter commitOnFocusLoss, CellWriter writeOnEnter, EnterHandler afterEnter,
                       QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool handleKeyPress(QWidget* editor, class QKeyEvent* key);

    CellWriter m_commitOnFocusLoss;
    CellWriter m_writeOnEnter;
    EnterHandler m_afterEnter;
    // Set by every key press in an editor, cleared by every release there
    // and whenever an editor opens (a release may land elsewhere).
    mutable bool m_keyHeld = false;
};
