#pragma once

#include "core/filelist/clscollection.h"

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CellEditorDelegate;
class clsINI;
class FileListModel;
class FileListView;
class ListColumns;
class ListPrompter;
class QAction;
class QTableView;
class QWidget;

/// The file list: a table view over the loaded files, one row per item key
/// of the window's collection, in display order. The tag objects live in the
/// collection, which the window owns; the rows only name them by key.
///
/// The list handles its own mouse and keys: a second click on a row opens
/// the cell editor on the clicked cell, Delete removes the selected rows
/// (asking first when "DIALOGS"/"del_file" is on), Ctrl+A selects all, a
/// right click selects as a file manager does and opens the row menu
/// ("mp3Menu", `itemMenu`) or, below the rows, asks the window for its menu;
/// the Menu key and Shift+F10 open the same menus at the current row.
/// Every change of the selection by mouse or keyboard ends in
/// `selectionChangedByUser`.
class clsListViewFrontend : public QObject {
    Q_OBJECT
public:
    /// `collection` holds the tag objects the rows show and must outlive
    /// the list; adding and removing rows adds and removes its objects.
    clsListViewFrontend(clsINI& ini, clsCollection& collection, QWidget* parentForView);
    ~clsListViewFrontend() override;

    /// The list's view (objectName "lvwFileList"), owned by `parentForView`.
    QTableView* view() const;
    /// Adds a loaded file's row at the end of the list and returns its item
    /// key, or "" when the path is already in the list. Rows added in a run
    /// reach the view together when the event loop next runs.
    QString addFile(const QString& cleanPath);
    /// Adds the row of a key the collection already holds (a loader filed
    /// it), without reading the file again; it reaches the view with the
    /// next `flushLoadedRows` or when the event loop next runs.
    void addLoadedKey(const QString& key);
    /// Shows the rows added since the last flush, in one step.
    void flushLoadedRows();
    /// While a load runs behind the busy dialog, the rows it adds reach the
    /// view at most every `kLoadingRowsMs` instead of at every turn of the
    /// event loop: each time they do, the view lays itself out and paints
    /// again, which costs as much as reading dozens of files. Ends with a
    /// flush.
    void setLoadingBehindDialog(bool loading);
    static constexpr int kLoadingRowsMs = 500;
    /// The selected rows' item keys in display order.
    QStringList getSelectedItemsID() const;
    /// Redraws the row of `key` from its tag object.
    void refreshItem(const QString& key);
    /// Removes the row and the tag object of `key`.
    void removeItem(const QString& key);
    /// Empties the list and the collection.
    void clear();
    int count() const;

    /// Writes the columns' widths, visibility and order to the settings.
    void saveColumnLayout();
    /// Applies the stored column layout; unusable values fall back to the
    /// defaults.
    void restoreColumnLayout();

    /// Every row's item key in display order.
    QStringList keysInDisplayOrder() const;
    /// The item key of a display row ("" out of range) and the row of a key (-1).
    QString keyAt(int row) const;
    int rowOfKey(const QString& key) const;

    /// Selects every row and reports the change.
    void selectAllItems();
    /// Removes the selected rows and their tag objects, after the question
    /// when "DIALOGS"/"del_file" is on; files on disk stay.
    void removeSelectedItems();
    /// Opens the current row's file with the desktop's default application.
    void openInExternalPlayer();
    /// Opens the cell editor on a cell, with its text selected; the file name
    /// and path columns do not open.
    void editCell(int row, int column);

    /// Sorts by a model column as a header click does: ascending first, then
    /// flipping between descending and ascending.
    void sortByColumn(int column);
    /// Adding order, no arrow.
    void sortByDefault();
    /// The column showing the sort arrow (-1: none) and whether it points up.
    int sortArrowColumn() const { return m_arrowColumn; }
    bool sortArrowUp() const { return m_arrowUp; }

    /// Column visibility as the "&Columns" menu changes it (model columns;
    /// the file name column always shows).
    bool isColumnShown(int column) const;
    void hideColumn(int column);
    void showColumn(int column);
    /// The "&Columns" menu: eight checkable "Show ..." entries, a separator
    /// and "Sort by &default". The View menu may add it as its submenu; a
    /// right click on the header opens it too.
    QMenu* columnsMenu() const { return m_columnsMenu; }
    /// The row menu "mp3Menu": "Edit Entry", "Select All", "Open In External
    /// Player", "View MPEG Info..." (separators between the last three).
    QMenu* itemMenu() const { return m_itemMenu; }

    /// Where questions go; null restores the message boxes. Not owned.
    void setPrompter(ListPrompter* prompter);

    /// Shows grid lines with rows and the drop picture without.
    void updateListBackground();

Q_SIGNALS:
    /// The selection changed by mouse or keyboard.
    void selectionChangedByUser();
    void statusMessage(const QString& text);
    void emptyListContextMenuRequested(const QPoint& globalPos);
    /// "View MPEG Info..." on the row menu, for the current row's key.
    void mpegInfoRequested(const QString& key);
    /// The list became empty or got its first row (the export menu follows).
    void listEmptyChanged(bool empty);

private:
    void setUpView();
    void buildColumnsMenu();
    void buildItemMenu();
    void syncColumnActions();
    void applySortArrow();

    void onMousePressed(const QPoint& pos);
    void onMouseReleased(Qt::MouseButton button, const QPoint& pos, const QPoint& globalPos);
    void onKeyReleased(int key, Qt::KeyboardModifiers modifiers);
    void showMenuAtCurrentRow();
    void selectOnly(int row, int column);
    bool isRowSelected(int row) const;

    void writeCell(int row, int column, const QString& text);
    void commitOnFocusLoss(int row, int column, const QString& text);
    void moveEditorDown(int row, int column);

    clsINI& m_ini;
    clsCollection& m_Collection;
    FileListModel* m_model = nullptr;
    QPointer<FileListView> m_view;
    CellEditorDelegate* m_delegate = nullptr;
    std::unique_ptr<ListColumns> m_columns;
    // Both menus are children of the view, so that they belong to the window
    // (and its accessibility tree); they go with it.
    QPointer<QMenu> m_columnsMenu;
    std::vector<QAction*> m_showActions;
    QPointer<QMenu> m_itemMenu;
    std::unique_ptr<ListPrompter> m_defaultPrompter;
    ListPrompter* m_prompter = nullptr;

    int m_lastClickedRow = -1;
    int m_editRow = -1;
    int m_editColumn = 0;
    int m_arrowColumn = -1;
    bool m_arrowUp = false;
    bool m_empty = true;
};
