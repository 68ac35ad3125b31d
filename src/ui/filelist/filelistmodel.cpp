/*
 * Keeps the file list's rows as item-key numbers and resolves each to its tag object in the
 * collection whenever a cell or column text is asked for. Appended keys wait in m_pending until
 * one flushPending, started by a timer or called first by a sort, inserts them all at once.
 * rowOfKey uses a dense number-to-row index that is built lazily, extended in place by flushes
 * while valid, and marked stale by removals and reorders. File icons are cached per lowercase
 * suffix.
 */
#include "ui/filelist/filelistmodel.h"

#include "core/filelist/clscollection.h"
#include "core/filelist/itemkey.h"
#include "core/tags/clsid3.h"
#include "ui/filelist/filelistcolumns.h"
#include "ui/filelist/naturalsort.h"

#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <numeric>

FileListModel::FileListModel(const clsCollection& collection, QObject* parent)
    : QAbstractTableModel(parent)
    , m_collection(collection)
{
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    // A table model has no children, so any valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int FileListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FileListColumns::kCount;
}

const clsID3* FileListModel::tagAt(int row) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return nullptr;
    // Null out of range; a null from the collection also leaves data with no value for that row.
    return m_collection.itemNumbered(m_rows[size_t(row)].number);
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    const clsID3* tag = tagAt(index.row());
    if (!tag)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Display and edit both give the cell text, so the editor opens on the current value.
        return FileListColumns::cellText(*tag, index.column());
    case Qt::DecorationRole:
        if (index.column() == FileListColumns::FileName)
            return iconFor(tag->Filename());
        return {};
    default:
        return {};
    }
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return FileListColumns::caption(section);
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && FileListColumns::isEditable(index.column()))
        result |= Qt::ItemIsEditable;
    return result;
}

QIcon FileListModel::iconFor(const QString& path) const
{
    // Every file of one type gets the same icon; asking the icon provider
    // once per type keeps drawing a screen of rows cheap.
    const QFileInfo info(path);
    // Lowercasing lets "MP3" and "mp3" share one cache entry; files without a suffix all share the
    // "" entry.
    const QString suffix = info.suffix().toLower();
    auto it = m_iconBySuffix.constFind(suffix);
    if (it != m_iconBySuffix.cend())
        return it.value();
    QIcon icon = m_iconProvider.icon(info);
    // A path the provider has no icon for gets the generic file icon instead.
    if (icon.isNull())
        icon = m_iconProvider.icon(QAbstractFileIconProvider::File);
    m_iconBySuffix.insert(suffix, icon);
    return icon;
}

void FileListModel::appendKey(const QString& key)
{
    m_pending.push_back({ItemKeyNumber(key)});
    // Only the first key of a batch starts a timer; the model as the timer's context drops the
    // call if the model is gone.
    if (!m_flushQueued) {
        m_flushQueued = true;
        QTimer::singleShot(m_joinDelayMs, this, &FileListModel::flushPending);
    }
}

void FileListModel::flushPending()
{
    // A direct call also clears the flag, so an earlier timer may still fire later and find
    // nothing waiting, or flush later appends sooner.
    m_flushQueued = false;
    if (m_pending.empty())
        return;
    const int first = int(m_rows.size());
    // With 10 rows and 3 waiting, rows 10 to 12 are inserted.
    beginInsertRows({}, first, first + int(m_pending.size()) - 1);
    // No exact reserve here: a load flushes many times, and growing to the
    // exact size each time would move every row on every flush.
    m_rows.insert(m_rows.end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
    // A stale index is left alone; rowOfKey rebuilds it all when next asked.
    if (m_rowIndexValid)
        for (size_t row = size_t(first); row < m_rows.size(); ++row)
            indexRow(row);
    endInsertRows();
}

QString FileListModel::keyAt(int row) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return {};
    return ItemKeyOf(m_rows[size_t(row)].number);
}

// Slot number - base holds the row. The first number indexed into an empty index becomes the base;
// a lower one grows the front (base 100, number 97: three slots added, base 97); a higher one
// grows the back with -1. If two rows share a number, the later one wins.
void FileListModel::indexRow(size_t row) const
{
    const qint64 number = m_rows[row].number;
    if (m_rowOfNumber.empty())
        m_rowIndexBase = number;
    if (number < m_rowIndexBase) {
        // Only a rebuild after rows were removed or reordered starts above
        // a later row's number; then the index grows at its front.
        m_rowOfNumber.insert(m_rowOfNumber.begin(), size_t(m_rowIndexBase - number), -1);
        m_rowIndexBase = number;
    }
    const size_t slot = size_t(number - m_rowIndexBase);
    if (slot >= m_rowOfNumber.size())
        m_rowOfNumber.resize(slot + 1, -1);
    m_rowOfNumber[slot] = int(row);
}

void FileListModel::rebuildRowIndex() const
{
    // Sizing the index to the lowest-to-highest span up front means indexRow never has to grow it:
    // numbers 5, 9, 7 give base 5 and 5 slots.
    m_rowOfNumber.clear();
    if (!m_rows.empty()) {
        const auto [lowest, highest] = std::minmax_element(
            m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) { return a.number < b.number; });
        m_rowIndexBase = lowest->number;
        m_rowOfNumber.assign(size_t(highest->number - lowest->number + 1), -1);
    }
    for (size_t row = 0; row < m_rows.size(); ++row)
        indexRow(row);
    m_rowIndexValid = true;
}

int FileListModel::rowOfKey(const QString& key) const
{
    const qint64 number = ItemKeyNumber(key);
    // A key whose number is negative is never in the index.
    if (number < 0)
        return -1;
    if (!m_rowIndexValid)
        rebuildRowIndex();
    // Rows still waiting in m_pending are not indexed, so their keys give -1 until flushed.
    const qint64 slot = number - m_rowIndexBase;
    return slot >= 0 && slot < qint64(m_rowOfNumber.size()) ? m_rowOfNumber[size_t(slot)] : -1;
}

void FileListModel::refreshRow(int row)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    // Covers every column of the row, 0 to kCount - 1.
    Q_EMIT dataChanged(index(row, 0), index(row, FileListColumns::kCount - 1));
}

void FileListModel::removeRowsAt(std::vector<int> rows)
{
    // Descending order lets each erase leave the lower rows still to go where they were;
    // out-of-range rows are dropped.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](int row) { return row < 0 || row >= int(m_rows.size()); }),
               rows.end());
    if (rows.empty())
        return;
    m_rowIndexValid = false;
    // Removing a few runs keeps the view's selection and scroll position;
    // a scattered selection of thousands of rows is cheaper as one reset.
    int runs = 0;
    // Counts runs of adjacent rows: 9, 8, 7, 3, 2 make two runs.
    for (size_t i = 0; i < rows.size(); ++i)
        runs += (i == 0 || rows[i] != rows[i - 1] - 1) ? 1 : 0;
    if (runs > 64) {
        beginResetModel();
        std::vector<char> removed(m_rows.size(), 0);
        for (const int row : rows)
            removed[size_t(row)] = 1;
        size_t kept = 0;
        // Compacts in one pass, keeping the remaining rows in their order.
        for (size_t row = 0; row < m_rows.size(); ++row) {
            if (!removed[row])
                m_rows[kept++] = std::move(m_rows[row]);
        }
        m_rows.resize(kept);
        endResetModel();
        return;
    }
    size_t i = 0;
    while (i < rows.size()) {
        const int last = rows[i];
        int first = last;
        // Gathers one run downward: from 9, 8, 7 it removes rows 7 to 9 as one block before moving
        // on to the next run.
        while (i + 1 < rows.size() && rows[i + 1] == first - 1)
            first = rows[++i];
        ++i;
        beginRemoveRows({}, first, last);
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
        endRemoveRows();
    }
}

void FileListModel::clearRows()
{
    // Waiting rows go too; an empty index is correct for no rows, so it stays valid.
    beginResetModel();
    m_rows.clear();
    m_pending.clear();
    m_rowOfNumber.clear();
    m_rowIndexValid = true;
    endResetModel();
}

QStringList FileListModel::columnTexts(int column) const
{
    QStringList texts;
    texts.reserve(qsizetype(m_rows.size()));
    // Only inserted rows are listed; a row whose tag object is missing gives "".
    for (const Row& row : m_rows) {
        const clsID3* tag = m_collection.itemNumbered(row.number);
        texts.append(tag ? FileListColumns::cellText(*tag, column) : QString());
    }
    return texts;
}

void FileListModel::applyOrder(const std::vector<int>& order)
{
    // An order that doesn't match the row count is ignored; the order must name each old row once.
    if (order.size() != m_rows.size())
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRowOfOld(order.size());
    std::vector<Row> rows;
    rows.reserve(m_rows.size());
    for (size_t newRow = 0; newRow < order.size(); ++newRow) {
        // Order {2, 0, 1} makes old row 2 the new row 0, so newRowOfOld[2] is 0.
        newRowOfOld[size_t(order[newRow])] = int(newRow);
        rows.push_back(std::move(m_rows[size_t(order[newRow])]));
    }
    m_rows = std::move(rows);
    m_rowIndexValid = false;

    // Selection, current index and other persistent indexes are moved to their rows' new places
    // before the layout change is announced.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& old : from)
        to.append(index(newRowOfOld[size_t(old.row())], old.column()));
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FileListModel::sortByColumn(int column, bool ascending)
{
    // Flushing first puts waiting rows into the sort and makes the order's size match the rows.
    flushPending();
    applyOrder(NaturalOrder(columnTexts(column), ascending));
}

void FileListModel::sortByDefault()
{
    flushPending();
    // Keys are issued in adding order; comparing their numbers keeps that
    // order even past seven digits, where the texts would not.
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return m_rows[size_t(a)].number < m_rows[size_t(b)].number; });
    applyOrder(order);
}
