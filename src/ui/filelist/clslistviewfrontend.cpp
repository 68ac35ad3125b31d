/*
 * Implements the file list by tying a FileListModel of item keys to a FileListView and to the
 * collection that owns the tag objects. Adding and removing rows changes both the model and the
 * collection, so the two stay in step. The model can hold appended rows that are still pending, so
 * every method that maps rows to keys flushes them first. The sort arrow's column and direction
 * are kept here and mirrored to both the header and the model. The view's signals for clicks,
 * keys, header clicks and context menus all lead back into this object.
 */
#include "ui/filelist/clslistviewfrontend.h"

#include "core/settings/clsini.h"
#include "ui/filelist/celleditor.h"
#include "ui/filelist/filelistcolumns.h"
#include "ui/filelist/filelistmodel.h"
#include "ui/filelist/filelistview.h"
#include "ui/filelist/listcolumns.h"
#include "ui/filelist/listprompter.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>

#include <algorithm>

// The prompter starts as the owned default, so it is never null.
clsListViewFrontend::clsListViewFrontend(clsINI& ini, clsCollection& collection, QWidget* parentForView)
    : m_ini(ini)
    , m_Collection(collection)
    , m_defaultPrompter(std::make_unique<MessageBoxListPrompter>())
    , m_prompter(m_defaultPrompter.get())
{
    // The three delegate callbacks send focus-loss commits, Enter writes and moving down to this
    // object's handlers.
    m_model = new FileListModel(m_Collection, this);
    m_delegate = new CellEditorDelegate(
        [this](int row, int column, const QString& text) { commitOnFocusLoss(row, column, text); },
        [this](int row, int column, const QString& text) { writeCell(row, column, text); },
        [this](int row, int column) { moveEditorDown(row, column); }, this);
    // Parented to the window, not to this object, which is why the destructor deletes it
    // explicitly.
    m_view = new FileListView(parentForView);
    // Created before setUpView, which calls setDefaults on it.
    m_columns = std::make_unique<ListColumns>(*m_view->horizontalHeader());
    setUpView();
    buildColumnsMenu();
    buildItemMenu();
    updateListBackground();
}

clsListViewFrontend::~clsListViewFrontend()
{
    // The view calls back into this object; it goes first when its window
    // has not taken it down already.
    delete m_view.data();
}

void clsListViewFrontend::setUpView()
{
    FileListView* view = m_view;
    view->setObjectName(QStringLiteral("lvwFileList"));
    view->setAccessibleName(tr("File list"));
    view->setModel(m_model);
    view->setItemDelegate(m_delegate);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Editors open only through editCell, never through Qt's triggers.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->setCornerButtonEnabled(false);
    view->setIconSize(QSize(16, 16));
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    QHeaderView* rows = view->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // Font height plus 6 pixels, but never below 20. For example, a 13-pixel font gives 19, so the
    // rows are 20 pixels high.
    rows->setDefaultSectionSize(std::max(view->fontMetrics().height() + 6, 20));

    QHeaderView* header = view->horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSortIndicatorShown(true);
    // Column -1 shows no arrow until the first sort.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    // Applied after the header is configured, so the default layout is the last thing set on it.
    m_columns->setDefaults();

    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { sortByColumn(column); });
    connect(header, &QWidget::customContextMenuRequested, this,
            [this, header](const QPoint& pos) { m_columnsMenu->popup(header->mapToGlobal(pos)); });
    connect(view, &FileListView::mousePressed, this, &clsListViewFrontend::onMousePressed);
    connect(view, &FileListView::mouseReleased, this, &clsListViewFrontend::onMouseReleased);
    connect(view, &FileListView::keyReleased, this, &clsListViewFrontend::onKeyReleased);
    connect(view, &FileListView::keyboardMenuRequested, this, &clsListViewFrontend::showMenuAtCurrentRow);
    connect(view, &FileListView::deletePressed, this, &clsListViewFrontend::removeSelectedItems);
    // Insertions update the empty state through this signal; removals call updateListBackground
    // themselves.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &clsListViewFrontend::updateListBackground);
}

void clsListViewFrontend::buildColumnsMenu()
{
    m_columnsMenu = new QMenu(tr("&Columns"), m_view);
    m_columnsMenu->setObjectName(QStringLiteral("mnuColumns"));
    // One action per column from Artist onward, so action i belongs to column Artist + i, as
    // syncColumnActions assumes.
    for (int column = FileListColumns::Artist; column < FileListColumns::kCount; ++column) {
        QAction* action = m_columnsMenu->addAction(tr("Show %1").arg(FileListColumns::caption(column)));
        action->setObjectName(QStringLiteral("mnuShow_") + FileListColumns::key(column));
        action->setCheckable(true);
        action->setChecked(true);
        connect(action, &QAction::triggered, this, [this, column](bool checked) {
            if (checked)
                showColumn(column);
            else
                hideColumn(column);
        });
        // Every action starts checked; restoreColumnLayout brings them in line with the stored
        // layout.
        m_showActions.push_back(action);
    }
    m_columnsMenu->addSeparator();
    QAction* byDefault = m_columnsMenu->addAction(tr("Sort by &default"));
    byDefault->setObjectName(QStringLiteral("mnuSortByDefault"));
    connect(byDefault, &QAction::triggered, this, &clsListViewFrontend::sortByDefault);
}

void clsListViewFrontend::buildItemMenu()
{
    m_itemMenu = new QMenu(m_view);
    m_itemMenu->setObjectName(QStringLiteral("mp3Menu"));
    QAction* edit = m_itemMenu->addAction(tr("Edit Entry"));
    edit->setObjectName(QStringLiteral("mnuEditEntry"));
    // Opens the editor on the cell stored in m_editRow and m_editColumn, not on the current index.
    connect(edit, &QAction::triggered, this, [this] { editCell(m_editRow, m_editColumn); });
    QAction* all = m_itemMenu->addAction(tr("Select All"));
    all->setObjectName(QStringLiteral("mnuSelectAll"));
    connect(all, &QAction::triggered, this, &clsListViewFrontend::selectAllItems);
    m_itemMenu->addSeparator();
    QAction* play = m_itemMenu->addAction(tr("Open In External Player"));
    play->setObjectName(QStringLiteral("mnuOpenInExternalPlayer"));
    connect(play, &QAction::triggered, this, &clsListViewFrontend::openInExternalPlayer);
    m_itemMenu->addSeparator();
    QAction* info = m_itemMenu->addAction(tr("View MPEG Info..."));
    info->setObjectName(QStringLiteral("mnuViewMpegInfo"));
    connect(info, &QAction::triggered, this, [this] {
        // With no current index the row is -1, keyAt returns "", and no signal is sent.
        const QString key = keyAt(m_view->currentIndex().row());
        if (!key.isEmpty())
            Q_EMIT mpegInfoRequested(key);
    });
}

QTableView* clsListViewFrontend::view() const
{
    return m_view;
}

// Returns "" for a path already in the collection and leaves the list unchanged.
QString clsListViewFrontend::addFile(const QString& cleanPath)
{
    if (m_Collection.containsPath(cleanPath))
        return {};
    m_Collection.Add(cleanPath);
    // The new key is read back from the collection right after Add issued it.
    const QString key = m_Collection.lastIssuedKey();
    m_model->appendKey(key);
    return key;
}

void clsListViewFrontend::addLoadedKey(const QString& key)
{
    m_model->appendKey(key);
}

void clsListViewFrontend::flushLoadedRows()
{
    m_model->flushPending();
}

void clsListViewFrontend::setLoadingBehindDialog(bool loading)
{
    // 0 shows appended rows at the next turn of the event loop; while loading, they are held for
    // up to kLoadingRowsMs.
    m_model->setJoinDelayMs(loading ? kLoadingRowsMs : 0);
    if (!loading)
        m_model->flushPending();
}

QStringList clsListViewFrontend::getSelectedItemsID() const
{
    // Walk the selection's row ranges, not every row: the cost follows the
    // number of selected rows.
    std::vector<std::pair<int, int>> runs;
    for (const QItemSelectionRange& range : m_view->selectionModel()->selection())
        runs.emplace_back(range.top(), range.bottom());
    // Ranges are sorted by top row, so the keys come out in display order.
    std::sort(runs.begin(), runs.end());
    QStringList keys;
    // next is the first row not yet emitted; overlapping ranges start from it. For example, ranges
    // (5,7) and (2,6) give rows 2 to 6, then only row 7.
    int next = 0;
    for (const auto& [top, bottom] : runs) {
        for (int row = std::max(top, next); row <= bottom; ++row)
            keys.append(m_model->keyAt(row));
        next = std::max(next, bottom + 1);
    }
    return keys;
}

void clsListViewFrontend::refreshItem(const QString& key)
{
    // Flushes first so that rowOfKey also finds a row that is still pending.
    m_model->flushPending();
    m_model->refreshRow(m_model->rowOfKey(key));
}

void clsListViewFrontend::removeItem(const QString& key)
{
    m_model->flushPending();
    // A key with no row (-1) still has its tag object removed from the collection.
    const int row = m_model->rowOfKey(key);
    if (row >= 0)
        m_model->removeRowsAt({row});
    m_Collection.Remove(key);
    updateListBackground();
}

void clsListViewFrontend::clear()
{
    // Rows go first, so the model never names keys the collection no longer holds.
    m_model->clearRows();
    m_Collection.RemoveAll();
    updateListBackground();
}

// Counts the collection, which already includes rows still waiting to be flushed.
int clsListViewFrontend::count() const
{
    return m_Collection.Count();
}

QStringList clsListViewFrontend::keysInDisplayOrder() const
{
    m_model->flushPending();
    QStringList keys;
    keys.reserve(m_model->rowCount());
    for (int row = 0; row < m_model->rowCount(); ++row)
        keys.append(m_model->keyAt(row));
    return keys;
}

QString clsListViewFrontend::keyAt(int row) const
{
    m_model->flushPending();
    return m_model->keyAt(row);
}

int clsListViewFrontend::rowOfKey(const QString& key) const
{
    m_model->flushPending();
    return m_model->rowOfKey(key);
}

void clsListViewFrontend::saveColumnLayout()
{
    m_columns->save(m_ini);
}

void clsListViewFrontend::restoreColumnLayout()
{
    m_columns->load(m_ini);
    syncColumnActions();
}

bool clsListViewFrontend::isColumnShown(int column) const
{
    return m_columns->isShown(column);
}

void clsListViewFrontend::hideColumn(int column)
{
    m_columns->hideColumn(column);
    syncColumnActions();
}

void clsListViewFrontend::showColumn(int column)
{
    m_columns->showColumn(column);
    syncColumnActions();
}

void clsListViewFrontend::syncColumnActions()
{
    // Action i maps to column Artist + i, matching the order in which buildColumnsMenu created
    // them.
    for (size_t i = 0; i < m_showActions.size(); ++i)
        m_showActions[i]->setChecked(m_columns->isShown(FileListColumns::Artist + int(i)));
}

void clsListViewFrontend::applySortArrow()
{
    QHeaderView* header = m_view->horizontalHeader();
    header->setSortIndicator(m_arrowColumn, m_arrowUp ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void clsListViewFrontend::sortByColumn(int column)
{
    if (column < 0 || column >= FileListColumns::kCount)
        return;
    // Only a second click on a column whose arrow points up turns it down; anything else sorts
    // ascending. Clicking column 3 three times gives up, down, up; clicking column 4 next gives
    // up.
    m_arrowUp = !(m_arrowColumn == column && m_arrowUp);
    m_arrowColumn = column;
    applySortArrow();
    m_model->sortByColumn(column, m_arrowUp);
}

void clsListViewFrontend::sortByDefault()
{
    // Removes the arrow and resets the direction, so the next header click sorts ascending.
    m_arrowColumn = -1;
    m_arrowUp = false;
    applySortArrow();
    m_model->sortByDefault();
}

void clsListViewFrontend::setPrompter(ListPrompter* prompter)
{
    // Passing null switches back to the owned message-box prompter.
    m_prompter = prompter ? prompter : m_defaultPrompter.get();
}

void clsListViewFrontend::updateListBackground()
{
    // Counts every row, and updates the grid and viewport on each call.
    const bool empty = m_model->totalRows() == 0;
    m_view->setShowGrid(!empty);
    m_view->viewport()->update();
    // m_empty starts true, so the constructor's first call sends nothing, and the first added row
    // sends false.
    if (empty != m_empty) {
        m_empty = empty;
        Q_EMIT listEmptyChanged(empty);
    }
}
