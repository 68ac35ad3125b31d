#include "ui/mainwindow/clspopmenu.h"

#include "ui/common/icons.h"

#include <QAction>
#include <QMenu>

clsPopMenu::clsPopMenu(QWidget* owner)
    : QObject(owner)
    , m_owner(owner)
{
}

// The menus are children of the owner and go with it.
clsPopMenu::~clsPopMenu() = default;

void clsPopMenu::adoptMenu(const QString& name, QMenu* menu)
{
    m_menus.insert(name, menu);
}

QMenu* clsPopMenu::addMenu(const QString& name)
{
    if (QMenu* old = m_menus.take(name); old && old->parent() == m_owner)
        delete old;
    auto* menu = new QMenu(m_owner);
    menu->setObjectName(name);
    m_menus.insert(name, menu);
    return menu;
}

QAction* clsPopMenu::addEntry(const QString& menuName, const QString& caption, int iconIndex, const QString& key)
{
    QMenu* target = menu(menuName);
    if (!target)
        return nullptr;
    QAction* action = target->addAction(caption);
    action->setObjectName(key);
    if (iconIndex >= 0)
        action->setIcon(ContextIcon(iconIndex));
    const int position = int(target->actions().size());
    connect(action, &QAction::triggered, this, [this, key, position] { Q_EMIT ItemClick(key, position); });
    return action;
}

void clsPopMenu::addSeparator(const QString& menuName)
{
    if (QMenu* target = menu(menuName))
        target->addSeparator();
}

QMenu* clsPopMenu::menu(const QString& name) const
{
    return m_menus.value(name).data();
}

QAction* clsPopMenu::entry(const QString& key) const
{
    for (const QPointer<QMenu>& stored : m_menus) {
        if (!stored)
            continue;
        for (QAction* action : stored->actions()) {
            if (action->objectName() == key)
                return action;
        }
    }
    return nullptr;
}

void clsPopMenu::ShowPopupMenu(const QString& name, const QPoint& globalPos)
{
    if (QMenu* stored = menu(name))
        stored->popup(globalPos);
}
