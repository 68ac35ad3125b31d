#pragma once

#include <QAbstractTableModel>
#include <QFileIconProvider>
#include <QHash>
#include <QIcon>
#include <QString>
#include <QStringList>

#include <vector>

class clsCollection;
class clsID3;

/// The rows of the file list: item keys in display order, each showing the
/// tag object its collection files under that key. The model holds no tag
/// data of its own; it reads the object when a cell is drawn.
///
/// Rows appended one by one are held back and inserted together the next
/// time the event loop runs (or the moment anything asks for rows), so a
/// load of many files costs the view one insertion, not one per file.
class FileListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FileListModel(const clsCollection& collection, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// Appends a row for a key the collection holds; it reaches the view at
    /// the next `flushPending`, which comes by itself `joinDelayMs` after
    /// the first row waiting (0: when the event loop next runs).
    void appendKey(const QString& key);
    void setJoinDelayMs(int milliseconds) { m_joinDelayMs = milliseconds; }
    /// Inserts the rows appended since the last flush, in one step.
    void flushPending();
    /// Rows inserted plus rows waiting.
    int totalRows() const { return int(m_rows.size() + m_pending.size()); }

    /// The key of a row ("" out of range).
    QString keyAt(int row) const;
    /// The row of a key, or -1.
    int rowOfKey(const QString& key) const;
    /// Tells the view that a row's tag object changed.
    void refreshRow(int row);
    /// Removes rows (any order, no repeats); the collection is not touched.
    void removeRowsAt(std::vector<int> rows);
    /// Removes every row.
    void clearRows();

    /// The texts a column shows, in display order.
    QStringList columnTexts(int column) const;
    /// Rearranges the rows: new row i is old row `order[i]`. Selection and
    /// other persistent indexes follow their rows.
    void applyOrder(const std::vector<int>& order);
    /// Natural sort of the rows by a column's texts, stable.
    void sortByColumn(int column, bool ascending);
    /// Back to the order in which the files were added (item key order).
    void sortByDefault();

private:
    // A row names its tag object by the number of its item key only: the
    // collection is the one place that knows the objects, so a removed
    // object cannot be drawn. A number costs no allocation per row, where a
    // key text would.
    struct Row {
        qint64 number;
    };

    const clsID3* tagAt(int row) const;
    QIcon iconFor(const QString& path) const;
    void rebuildRowIndex() const;
    void indexRow(size_t row) const;

    const clsCollection& m_collection;
    std::vector<Row> m_rows;
    std::vector<Row> m_pending;
    bool m_flushQueued = false;
    int m_joinDelayMs = 0;
    // The row of each key number, at [number - m_rowIndexBase] (-1: none).
    // Numbers are issued in order, so the span is close to the row count.
    mutable std::vector<int> m_rowOfNumber;
    mutable qint64 m_rowIndexBase = 0;
    mutable bool m_rowIndexValid = true;
    mutable QHash<QString, QIcon> m_iconBySuffix;
    QFileIconProvider m_iconProvider;
};
