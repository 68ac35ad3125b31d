#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class QWidget;

/// Pop-up menus built at run time and stored under a name. Each entry has a
/// string key; a click reports the key and the entry's position in its menu
/// (from 1, separators counted), by which the owner routes it.
class clsPopMenu : public QObject {
    Q_OBJECT
public:
    explicit clsPopMenu(QWidget* owner);
    ~clsPopMenu() override;

    /// Creates the stored menu `name` (empty), replacing one of that name.
    QMenu* addMenu(const QString& name);
    /// Stores a menu built elsewhere under `name`; its owner keeps it and
    /// routes its entries.
    void adoptMenu(const QString& name, QMenu* menu);
    /// Appends an entry; `iconIndex` < 0 gives none.
    QAction* addEntry(const QString& menuName, const QString& caption, int iconIndex, const QString& key);
    void addSeparator(const QString& menuName);

    /// The stored menu, or nullptr.
    QMenu* menu(const QString& name) const;
    /// The entry with `key` in any stored menu, or nullptr.
    QAction* entry(const QString& key) const;
    /// Shows the stored menu at a screen position (does nothing for an
    /// unknown name).
    void ShowPopupMenu(const QString& name, const QPoint& globalPos);

Q_SIGNALS:
    void ItemClick(const QString& key, int position);

private:
    QWidget* m_owner;
    QHash<QString, QPointer<QMenu>> m_menus;
};
