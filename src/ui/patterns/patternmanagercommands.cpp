/*
 * Implements the pattern list commands of the pattern manager dialog: add, edit, remove and move
 * rows of lvwFStrings. Add and edit open a PatternEditorDialog and pass it the key of the file
 * selected in the preview. Each command that gets past its early checks ends in finishCommand,
 * which refreshes the toolbar and writes the whole list back to the patterns file. Keyboard and
 * right-click input reach these commands through eventFilter: key events on the list go to
 * handleListKey, and right-button releases on its viewport go to showContextMenu.
 */
#include "ui/patterns/frmpatternsmanager.h"

#include "ui/dialogs/prompter.h"

#include "core/patterns/patternlanguage.h"
#include "core/patternstore/patternsfile.h"
#include "core/settings/readsetting.h"
#include "core/settings/settingkeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTreeWidget>

// Returns an empty key when the preview is hidden or has no selection; otherwise the collection
// key that buildPreview stored in column 0's UserRole of the first selected row.
QString PatternManagerDialog::previewFileKey() const
{
    if (lvwPreview->isHidden())
        return {};
    const QList<QTreeWidgetItem*> selected = lvwPreview->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->data(0, Qt::UserRole).toString();
}

void PatternManagerDialog::commandAdd()
{
    PatternEditorDialog editor(m_kind, m_context, this);
    // An empty result counts as cancelled and leaves the list unchanged.
    const QString added = editor.showAdd(this, previewFileKey(), QString());
    if (!added.isEmpty()) {
        // The new row is appended, so the last index is the new row, and rowSelected runs for it.
        appendPatternRow(added);
        selectRow(lvwFStrings->topLevelItemCount() - 1);
        rowSelected();
    }
    // Runs even after a cancel, so the patterns file is rewritten with the unchanged list.
    finishCommand();
}

void PatternManagerDialog::commandEdit()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    QTreeWidgetItem* item = lvwFStrings->topLevelItem(row);
    PatternEditorDialog editor(m_kind, m_context, this);
    // The editor starts from the row's column-0 pattern text.
    const QString edited = editor.showEdit(this, previewFileKey(), item->text(0));
    if (!edited.isEmpty()) {
        item->setText(0, edited);
        // Column 1 holds the DescribePattern text and must stay in step with column 0; the tooltip
        // shows the full pattern.
        item->setText(1, DescribePattern(edited));
        item->setToolTip(0, edited);
    }
    rowSelected();
    finishCommand();
}

bool PatternManagerDialog::confirmRemove()
{
    // With the DelPreset flag off, the row is removed without asking.
    if (!ReadFlag(m_context.ini, Settings::Dialogs::DelPreset))
        return true;
    const QString title = tr("Delete confirmation");
    const QString text = tr("Are you sure to remove this preset?");
    // The prompter is used when one is set; otherwise a plain QMessageBox asks the same question.
    if (m_context.prompter)
        return m_context.prompter->askYesNo(this, title, text);
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Yes | QMessageBox::No, this);
    return box.exec() == QMessageBox::Yes;
}

void PatternManagerDialog::commandRemove()
{
    const int row = selectedRow();
    if (row < 0 || !confirmRemove())
        return;
    {
        // Signals from the list are held back while the row is taken out; the selection is set
        // afterwards and rowSelected is called once, explicitly.
        const QSignalBlocker blocker(lvwFStrings);
        // takeTopLevelItem detaches the item from the list, so it has to be deleted here.
        delete lvwFStrings->takeTopLevelItem(row);
    }
    // The row the list reports as current after the removal takes its place.
    if (QTreeWidgetItem* current = lvwFStrings->currentItem())
        selectRow(lvwFStrings->indexOfTopLevelItem(current));
    else
        lvwFStrings->clearSelection();
    rowSelected();
    finishCommand();
}

// Swaps the texts of the two rows rather than moving items; step -1 moves up and +1 moves down. An
// out-of-range target, such as row 0 with step -1, returns before anything is saved.
void PatternManagerDialog::commandMove(int step)
{
    const int row = selectedRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= lvwFStrings->topLevelItemCount())
        return;
    QTreeWidgetItem* from = lvwFStrings->topLevelItem(row);
    QTreeWidgetItem* to = lvwFStrings->topLevelItem(target);
    for (int column = 0; column < 2; ++column) {
        const QString text = from->text(column);
        from->setText(column, to->text(column));
        to->setText(column, text);
    }
    // Tooltips are rebuilt from the swapped column-0 texts.
    from->setToolTip(0, from->text(0));
    to->setToolTip(0, to->text(0));
    // The selection follows the moved pattern to its new row.
    selectRow(target);
    lvwFStrings->setFocus();
    finishCommand();
}

void PatternManagerDialog::finishCommand()
{
    updateToolbar();
    WritePatternList(PatternsFilePath(m_context.programFolder), patterns());
}

void PatternManagerDialog::showContextMenu(const QPoint& viewportPos)
{
    // Row under the viewport point, negative when the point is below the rows; a click there
    // offers only the add menu.
    const int row = selectedItem(viewportPos.x(), viewportPos.y());
    const QPoint global = lvwFStrings->viewport()->mapToGlobal(viewportPos);
    if (row < 0) {
        mnuAdd->popup(global);
        return;
    }
    // A right click on another row first selects that row, so the edit menu acts on the row that
    // was clicked.
    if (row != selectedRow()) {
        selectRow(row);
        rowSelected();
    }
    mnuEdit->popup(global);
}

bool PatternManagerDialog::handleListKey(QKeyEvent* key)
{
    // Only Ctrl, Alt and Shift count; other modifier bits, such as Meta or the keypad flag, are
    // masked out before the comparisons.
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    const bool ctrlA = key->key() == Qt::Key_A && mods == Qt::ControlModifier;
    const bool altMove = mods == Qt::AltModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down);
    const bool menuKey = (key->key() == Qt::Key_Menu && mods == Qt::NoModifier)
        || (key->key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
    if (menuKey) {
        // The keyboard's way to the menu a right click opens: at the
        // selected row, or the add menu below the rows.
        if (key->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
            const int row = selectedRow();
            if (row < 0)
                mnuAdd->popup(lvwFStrings->viewport()->mapToGlobal(QPoint(0, 0)));
            else
                showContextMenu(lvwFStrings->visualItemRect(lvwFStrings->topLevelItem(row)).center());
        }
        // The menu key is consumed on both press and release; the menu opens only on a first,
        // non-repeated press.
        return true;
    }
    // On press, Alt+Up/Down moves at once; Ctrl+A and Delete are swallowed so the list does
    // nothing, and every other key passes through.
    if (key->type() == QEvent::KeyPress) {
        if (altMove) {
            commandMove(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
        // Ctrl+A and Delete act when released; the list must not select all.
        return ctrlA || (key->key() == Qt::Key_Delete && mods == Qt::NoModifier);
    }
    // Auto-repeat releases pass through untouched.
    if (key->isAutoRepeat())
        return false;
    if (ctrlA)
        commandAdd();
    else if (key->key() == Qt::Key_Delete && mods == Qt::NoModifier)
        commandRemove();
    else
        updateToolbar();
    // Only the release of Ctrl+A is consumed; the Delete release and any other release go on to
    // the list after acting.
    return ctrlA;
}

bool PatternManagerDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Key events on the list go to handleListKey, and its result decides whether the list still
    // sees them.
    if (watched == lvwFStrings && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return handleListKey(static_cast<QKeyEvent*>(event));
    if (watched == lvwFStrings->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // The position is in viewport coordinates, which is what showContextMenu expects.
            showContextMenu(mouse->position().toPoint());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
