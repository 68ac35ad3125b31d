// Stand-in for the file list until its real implementation is merged: just
// enough rows (file name and folder) for the main window to run.
#include "ui/filelist/clslistviewfrontend.h"

#include "core/filelist/pathparts.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

struct clsListViewFrontend::Private {
    clsCollection collection;
    QStandardItemModel* model = nullptr;
    QTableView* view = nullptr;
    QHash<QString, QStandardItem*> rows;
};

clsListViewFrontend::clsListViewFrontend(clsINI& /*ini*/, QWidget* parentForView)
    : QObject(parentForView)
    , d(new Private)
{
    d->view = new QTableView(parentForView);
    d->view->setObjectName(QStringLiteral("lvwFileList"));
    d->model = new QStandardItemModel(0, 2, d->view);
    d->model->setHorizontalHeaderLabels({QStringLiteral("File Name"), QStringLiteral("Path")});
    d->view->setModel(d->model);
    d->view->setSelectionBehavior(QAbstractItemView::SelectRows);
    d->view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    d->view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->view->verticalHeader()->hide();
    d->view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(d->view, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (!d->view->indexAt(pos).isValid())
            Q_EMIT emptyListContextMenuRequested(d->view->viewport()->mapToGlobal(pos));
    });
    connect(d->view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &clsListViewFrontend::selectionChangedByUser);
}

clsListViewFrontend::~clsListViewFrontend()
{
    delete d;
}

QTableView* clsListViewFrontend::view() const
{
    return d->view;
}

clsCollection& clsListViewFrontend::collection()
{
    return d->collection;
}

QString clsListViewFrontend::addFile(const QString& cleanPath)
{
    QString key = d->collection.keyOfPath(cleanPath);
    if (key.isEmpty()) {
        d->collection.Add(cleanPath);
        key = d->collection.lastIssuedKey();
    } else if (d->rows.contains(key)) {
        return {};
    }
    auto* name = new QStandardItem(extractFileName(cleanPath));
    name->setData(key, Qt::UserRole);
    d->rows.insert(key, name);
    d->model->appendRow({name, new QStandardItem(extractFilePath(cleanPath))});
    return key;
}

QStringList clsListViewFrontend::getSelectedItemsID() const
{
    QStringList keys;
    for (const QModelIndex& index : d->view->selectionModel()->selectedRows())
        keys.append(index.data(Qt::UserRole).toString());
    return keys;
}

void clsListViewFrontend::refreshItem(const QString& /*key*/) {}

void clsListViewFrontend::removeItem(const QString& key)
{
    if (QStandardItem* item = d->rows.take(key))
        d->model->removeRow(item->row());
    d->collection.Remove(key);
}

void clsListViewFrontend::clear()
{
    d->rows.clear();
    d->model->removeRows(0, d->model->rowCount());
    d->collection.RemoveAll();
}

int clsListViewFrontend::count() const
{
    return d->model->rowCount();
}

void clsListViewFrontend::saveColumnLayout() {}
void clsListViewFrontend::restoreColumnLayout() {}
