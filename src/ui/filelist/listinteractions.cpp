// The file list's mouse, keyboard and cell-editor handling.

#include "ui/filelist/clslistviewfrontend.h"

#include "core/batch/editjournal.h"
#include "core/patterns/taggingsettings.h"
#include "core/patterns/tagonefile.h"
#include "core/settings/readsetting.h"
#include "core/settings/settingkeys.h"
#include "core/tags/clsid3.h"
#include "core/tags/tagfields.h"
#include "ui/filelist/filelistcolumns.h"
#include "ui/filelist/filelistmodel.h"
#include "ui/filelist/filelistview.h"
#include "ui/filelist/listprompter.h"

#include <QDesktopServices>
#include <QItemSelectionModel>
#include <QMenu>
#include <QUrl>

#include <array>

namespace {

// Copies each listed field through its member pointer, in kListedFields order; setTagFields writes
// them back in the same order, so the pair restores a tag.
std::array<QString, kListedFieldCount> tagFields(const clsID3& tag)
{
    std::array<QString, kListedFieldCount> fields;
    for (std::size_t i = 0; i < kListedFields.size(); ++i)
        fields[i] = tag.*kListedFields[i]->member;
    return fields;
}

void setTagFields(clsID3& tag, const std::array<QString, kListedFieldCount>& fields)
{
    for (std::size_t i = 0; i < kListedFields.size(); ++i)
        tag.*kListedFields[i]->member = fields[i];
}

} // namespace

bool clsListViewFrontend::isRowSelected(int row) const
{
    return m_view->selectionModel()->isRowSelected(row, {});
}

// The current index moves without touching the selection, then the selection is replaced by the
// whole row.
void clsListViewFrontend::selectOnly(int row, int column)
{
    const QModelIndex index = m_model->index(row, column);
    QItemSelectionModel* selection = m_view->selectionModel();
    selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The pressed cell becomes the cell a second click edits; a press outside any row leaves row −1
// and column 0.
void clsListViewFrontend::onMousePressed(const QPoint& pos)
{
    const QModelIndex index = m_view->indexAt(pos);
    m_editRow = index.isValid() ? index.row() : -1;
    m_editColumn = index.isValid() ? index.column() : 0;
}

void clsListViewFrontend::onMouseReleased(Qt::MouseButton button, const QPoint& pos, const QPoint& globalPos)
{
    const QModelIndex index = m_view->indexAt(pos);
    const int row = index.isValid() ? index.row() : -1;
    // A right click on an unselected row makes it the only selection; on a selected row the whole
    // selection stays for the menu.
    if (button == Qt::RightButton && row >= 0 && !isRowSelected(row))
        selectOnly(row, index.column());
    Q_EMIT selectionChangedByUser();

    if (button == Qt::LeftButton) {
        // A second click on the same row opens the editor on the cell
        // pressed the second time; a double click is such a click too.
        if (row >= 0 && row == m_lastClickedRow)
            editCell(m_editRow, m_editColumn);
        // A left click outside the rows keeps the remembered row.
        if (row >= 0)
            m_lastClickedRow = row;
    } else {
        // Any other button forgets the row, so a left click after a right click starts no editor.
        m_lastClickedRow = -1;
    }

    if (button == Qt::RightButton) {
        if (row < 0)
            Q_EMIT emptyListContextMenuRequested(globalPos);
        else
            m_itemMenu->popup(globalPos);
    }
}

void clsListViewFrontend::showMenuAtCurrentRow()
{
    // The model is flushed before its row count decides between the empty-list menu and the item
    // menu.
    m_model->flushPending();
    QWidget* viewport = m_view->viewport();
    if (m_model->rowCount() == 0) {
        Q_EMIT emptyListContextMenuRequested(viewport->mapToGlobal(viewport->rect().center()));
        return;
    }
    QModelIndex current = m_view->currentIndex();
    // With no current cell, the menu goes to the first row's first cell.
    if (!current.isValid())
        current = m_model->index(0, 0);
    // As a right click: a row outside the selection becomes the selection.
    if (!isRowSelected(current.row())) {
        selectOnly(current.row(), current.column());
        Q_EMIT selectionChangedByUser();
    }
    m_editRow = current.row();
    m_editColumn = current.column();
    // Reset so the next left click on this row does not open the editor.
    m_lastClickedRow = -1;
    // Scrolled first so the cell's rectangle lies in the viewport; the menu opens at its
    // lower-left corner.
    m_view->scrollTo(current);
    const QRect cell = m_view->visualRect(current);
    m_itemMenu->popup(viewport->mapToGlobal(QPoint(cell.left(), cell.bottom())));
}

void clsListViewFrontend::onKeyReleased(int key, Qt::KeyboardModifiers)
{
    // Ctrl+A has selected everything on its press already (the table's own
    // select-all); its release, like every other one, reports the selection.
    if (key != Qt::Key_Shift)
        Q_EMIT selectionChangedByUser();
}

void clsListViewFrontend::selectAllItems()
{
    m_model->flushPending();
    m_view->selectAll();
    Q_EMIT selectionChangedByUser();
}

void clsListViewFrontend::removeSelectedItems()
{
    const QStringList keys = getSelectedItemsID();
    // With nothing selected there is no question and no change.
    if (keys.isEmpty())
        return;
    // The question is asked only when the DelFile flag is set; answering No leaves everything as
    // it is.
    if (ReadFlag(m_ini, Settings::Dialogs::DelFile)
        && !m_prompter->askYesNo(m_view, tr("Delete confirmation"), tr("Are you sure to remove this file?")))
        return;
    // Keys are turned into rows before any removal, while the model still holds them; model rows
    // go first, then the collection's items.
    std::vector<int> rows;
    rows.reserve(size_t(keys.size()));
    for (const QString& key : keys)
        rows.push_back(m_model->rowOfKey(key));
    m_model->removeRowsAt(std::move(rows));
    for (const QString& key : keys)
        m_Collection.Remove(key);
    updateListBackground();
}

void clsListViewFrontend::openInExternalPlayer()
{
    // If the current row's key has no tag, nothing opens; otherwise the file goes to the desktop's
    // handler for its type.
    const clsID3* tag = m_Collection.item(keyAt(m_view->currentIndex().row()));
    if (tag)
        QDesktopServices::openUrl(QUrl::fromLocalFile(tag->Filename()));
}

void clsListViewFrontend::editCell(int row, int column)
{
    // Only editable columns and rows within the model open an editor; the edit cell is remembered
    // for later steps.
    if (!FileListColumns::isEditable(column) || row < 0 || row >= m_model->rowCount())
        return;
    m_editRow = row;
    m_editColumn = column;
    const QModelIndex index = m_model->index(row, column);
    m_view->scrollTo(index);
    m_view->edit(index);
}

void clsListViewFrontend::writeCell(int row, int column, const QString& text)
{
    // A negative field index means the column has no manual value, and a missing tag leaves the
    // row as it is.
    const int field = FileListColumns::manualValueIndex(column);
    clsID3* tag = m_Collection.item(m_model->keyAt(row));
    if (field < 0 || !tag)
        return;
    // All manual values start from their defaults; only the edited column's value carries the
    // text.
    ManualValues manual = DefaultManualValues();
    manual[size_t(field)] = text;
    Q_EMIT statusMessage(tr("Tagging..."));

    // The snapshot is taken before tagging so that a failure can put the listed fields back.
    const std::array<QString, kListedFieldCount> before = tagFields(*tag);
    // Edits are journaled as one run until the next run: they can be undone.
    const FileOutcome outcome = JournaledEdit(tag->Filename(), [&] {
        return TagOneFile(*tag, manual, QString(), TagOneFileSwitches::cellEditor(), TaggingSettings::read(m_ini));
    });
    if (outcome.succeeded) {
        Q_EMIT statusMessage(tr("Tags successfully written to the file."));
    } else {
        // The row shows what the file holds, not the text that failed to go
        // in; a file that cannot be read keeps the fields it had.
        setTagFields(*tag, before);
        tag->RefreshID3Tags();
        Q_EMIT statusMessage(outcome.message);
    }
    // The row is redrawn from the tag after success and failure alike.
    m_model->refreshRow(row);
}

void clsListViewFrontend::commitOnFocusLoss(int row, int column, const QString& text)
{
    writeCell(row, column, text);
    Q_EMIT selectionChangedByUser();
}

void clsListViewFrontend::moveEditorDown(int row, int column)
{
    if (row + 1 >= m_model->rowCount())
        return;
    const int next = row + 1;
    selectOnly(next, column);
    // Counts as the clicked row, so a following click on it opens the editor again.
    m_lastClickedRow = next;
    editCell(next, column);
    Q_EMIT selectionChangedByUser();
}
