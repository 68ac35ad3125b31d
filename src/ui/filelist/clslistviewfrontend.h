#pragma once

#include "core/filelist/clscollection.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

class clsINI;
class QTableView;
class QWidget;

/// The file list: a table view over the loaded files, one row per item key
/// of its collection, in display order. The tag objects live in the
/// collection; the rows only name them by key.
class clsListViewFrontend : public QObject {
    Q_OBJECT
public:
    explicit clsListViewFrontend(clsINI& ini, QWidget* parentForView);
    ~clsListViewFrontend() override;

    /// The list's view (objectName "lvwFileList"), owned by `parentForView`.
    QTableView* view() const;
    /// The loaded files' tag objects by item key.
    clsCollection& collection();

    /// Adds a loaded file's row at the end of the list and returns its item
    /// key, or "" when the path is already in the list.
    QString addFile(const QString& cleanPath);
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

Q_SIGNALS:
    /// The selection changed by mouse or keyboard.
    void selectionChangedByUser();
    void statusMessage(const QString& text);
    void emptyListContextMenuRequested(const QPoint& globalPos);

private:
    struct Private;
    Private* d;
};
