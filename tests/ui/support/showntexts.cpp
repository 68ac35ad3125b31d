#include "ui/support/showntexts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

QList<ShownText> ShownTexts(const QWidget& root)
{
    QList<ShownText> shown;
    const auto add = [&shown](const QObject& owner, const QString& text) {
        if (!text.isEmpty())
            shown.append({&owner, text});
    };
    add(root, root.windowTitle());
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        add(*widget, widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            add(*label, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(*button, button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            add(*group, group->title());
        if (const auto* menu = qobject_cast<const QMenu*>(widget))
            add(*menu, menu->title());
        if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget))
            add(*edit, edit->toPlainText());
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(*tabs, tabs->tabText(i));
        }
        if (const auto* header = qobject_cast<const QHeaderView*>(widget); header && header->model()) {
            for (int i = 0; i < header->count(); ++i)
                add(*header, header->model()->headerData(i, header->orientation()).toString());
        }
    }
    for (const QAction* action : root.findChildren<QAction*>()) {
        // A hidden action (the tool bar's own show/hide entry) shows nothing.
        if (!action->isVisible())
            continue;
        add(*action, action->text());
        if (action->toolTip() != action->text())
            add(*action, action->toolTip());
    }
    return shown;
}

namespace {

/// The letter after a single "&", upper case; none when there is no key.
QChar AccessKeyOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            return text.at(i + 1).toUpper();
        ++i;
    }
    return {};
}

/// The owner's name for a clash: an action of a menu bar or a submenu is
/// named by its menu.
QString OwnerName(const QObject& owner)
{
    if (const auto* action = qobject_cast<const QAction*>(&owner); action && action->menu())
        return action->menu()->objectName();
    return owner.objectName();
}

class KeyTable {
public:
    void add(const QObject& owner, const QString& text)
    {
        if (const QChar key = AccessKeyOf(text); !key.isNull())
            m_owners[key].append({&owner, text});
    }
    void reportInto(QList<AccessKeyClash>& clashes, const QString& where) const
    {
        for (auto it = m_owners.begin(); it != m_owners.end(); ++it) {
            if (it.value().size() < 2)
                continue;
            QStringList names;
            QStringList texts;
            for (const ShownText& shown : it.value()) {
                names.append(OwnerName(*shown.owner));
                texts.append(shown.text);
            }
            names.sort();
            clashes.append({names.join(QStringLiteral(" + ")),
                            QStringLiteral("%1: Alt+%2: '%3'").arg(where, it.key(), texts.join(QStringLiteral("', '")))});
        }
    }

private:
    QMap<QChar, QList<ShownText>> m_owners;
};

} // namespace

QList<AccessKeyClash> AccessKeyClashes(const QWidget& window)
{
    QList<AccessKeyClash> clashes;
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        KeyTable items;
        for (const QAction* action : menu->actions()) {
            if (action->isVisible() && !action->isSeparator())
                items.add(*action, action->text());
        }
        items.reportInto(clashes, menu->objectName());
    }

    KeyTable controls;
    if (const QMenuBar* bar = window.findChild<QMenuBar*>()) {
        for (const QAction* action : bar->actions()) {
            if (action->isVisible())
                controls.add(*action, action->text());
        }
    }
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            controls.add(*label, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            controls.add(*button, button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            controls.add(*group, group->title());
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                controls.add(*tabs, tabs->tabText(i));
        }
    }
    controls.reportInto(clashes, window.objectName());
    return clashes;
}
