// What screen readers, automation and the keyboard reach: check boxes that
// react to their state however it changed, links that can be pressed, a
// name for every control, and the file list's pop-up menu from the keyboard.
#include "core/settings/readsetting.h"
#include "ui/export/frmexporttxt.h"
#include "ui/filelist/clslistviewfrontend.h"
#include "ui/mainwindow/clspopmenu.h"
#include "ui/mainwindow/frmmain.h"
#include "ui/patterns/frmpatternsmanager.h"
#include "ui/settings/frmsettings.h"
#include "ui/support/everywindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

enum class WindowKind { Main, Settings, Export };

/// An opened window and what makes its state lasting (the settings
/// dialog stores on OK, the others at once).
struct OpenedWindow {
    std::unique_ptr<QWidget> window;
    std::function<void()> store = [] {};
};

OpenedWindow OpenWindow(EveryWindowFixture& fx, WindowKind kind, int page)
{
    OpenedWindow opened;
    if (kind == WindowKind::Main) {
        auto window = std::make_unique<frmMain>(fx.ini, fx.programFolder(), fx.prompter);
        window->SwitchMode(page);
        opened.window = std::move(window);
    } else if (kind == WindowKind::Settings) {
        auto dialog = std::make_unique<frmSettings>(fx.ini, fx.prompter);
        dialog->loadForm(QString());
        dialog->lbrMenu->setCurrentRow(page);
        frmSettings* raw = dialog.get();
        opened.store = [raw] { raw->saveSettings(); };
        opened.window = std::move(dialog);
    } else {
        // The selection is the second file, the whole list starts with the
        // first: the preview tells the choices apart.
        opened.window = std::make_unique<frmExportTXT>(fx.collection, fx.keys.mid(1), fx.keys, fx.ini,
                                                       fx.programFolder(), fx.prompter);
    }
    opened.window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(opened.window.get()));
    return opened;
}

/// What a change of a box can lead to: the stored settings, and each named
/// control's enabled state and label text, a line each.
std::string Snapshot(const QWidget& window, const QString& settingsPath)
{
    QFile settings(settingsPath);
    QStringList lines{QString::fromUtf8(settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray())};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty())
            continue;
        const auto* label = qobject_cast<const QLabel*>(widget);
        lines.append(QStringLiteral("%1 %2 %3")
                         .arg(widget->objectName(), widget->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                              label ? label->text() : QString()));
    }
    return lines.join(u'\n').toStdString();
}

void ToggleThroughAccessibility(QAbstractButton& box)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(accessible, nullptr);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
}

void ClickWithTheMouse(QAbstractButton& box)
{
    // On the indicator: a wide box does not take clicks right of its text.
    QStyleOptionButton option;
    option.initFrom(&box);
    const bool radio = qobject_cast<QRadioButton*>(&box) != nullptr;
    const QRect indicator = box.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &box);
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

struct BoxCase {
    WindowKind kind;
    int page;
    const char* name;
};

const BoxCase kBoxes[] = {
    {WindowKind::Main, 0, "chkManualEdit"},
    {WindowKind::Main, 0, "chkTaggingPattern"},
    {WindowKind::Main, 0, "chkClearTags"},
    {WindowKind::Main, 1, "chkMoveFolder"},
    {WindowKind::Main, 1, "chkDeleteFolders"},
    {WindowKind::Settings, 0, "general_chkUseLastOpenedFolder"},
    {WindowKind::Settings, 1, "tagging_chkSubstitutions"},
    {WindowKind::Settings, 2, "rename_chkTNFormatting"},
    {WindowKind::Settings, 2, "rename_chkTrimDiacritics"},
    {WindowKind::Settings, 2, "rename_chkMergeUChars"},
    {WindowKind::Settings, 2, "rename_chkSubstitutions"},
    {WindowKind::Settings, 3, "dialogs_chkPrompt"},
    {WindowKind::Settings, 3, "dialogs_chkSummary"},
    {WindowKind::Export, 0, "optAll"},
};

/// The state after changing the box one way or the other, each in a window
/// of its own over fresh settings; `before` gets the state before the change.
std::string StateAfter(const BoxCase& box, bool throughAccessibility, std::string* before = nullptr)
{
    EveryWindowFixture fx;
    // Both questions and summaries on: the "only when more than 1 file"
    // boxes can be changed.
    WriteSetting(fx.ini, Settings::Dialogs::TaggingProcess, QStringLiteral("1"));
    WriteSetting(fx.ini, Settings::Dialogs::TaggingSummary, QStringLiteral("1"));
    OpenedWindow opened = OpenWindow(fx, box.kind, box.page);
    auto* button = opened.window->findChild<QAbstractButton*>(QLatin1String(box.name));
    EXPECT_NE(button, nullptr) << box.name;
    if (!button)
        return {};
    EXPECT_TRUE(button->isVisible() && button->isEnabled()) << box.name;
    if (before)
        *before = Snapshot(*opened.window, fx.ini.Filename);
    if (throughAccessibility)
        ToggleThroughAccessibility(*button);
    else
        ClickWithTheMouse(*button);
    opened.store();
    return Snapshot(*opened.window, fx.ini.Filename);
}

} // namespace

TEST(CheckBoxes, ToggledThroughAccessibilityActAsAClick)
{
    for (const BoxCase& box : kBoxes) {
        SCOPED_TRACE(box.name);
        std::string before;
        const std::string clicked = StateAfter(box, false, &before);
        const std::string toggled = StateAfter(box, true);
        EXPECT_NE(clicked, before) << "a click changed nothing";
        EXPECT_EQ(toggled, clicked);
    }
}

namespace {

/// The controls of a window that take the keyboard focus and have no
/// accessible name.
QStringList UnnamedControls(QWidget& window)
{
    QStringList unnamed;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // A combo's own line edit is part of the combo, which is checked.
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus || qobject_cast<QComboBox*>(widget->parent()))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(widget->objectName() + QStringLiteral(" (")
                           + QString::fromLatin1(widget->metaObject()->className()) + u')');
    }
    return unnamed;
}

} // namespace

TEST(AccessibleNames, EveryControlThatTakesTheFocusHasAName)
{
    for (const WindowCase& window : EveryWindow()) {
        EveryWindowFixture fixture;
        window.open(fixture, [&](const QString& part, QWidget& shown) {
            const QStringList unnamed = UnnamedControls(shown);
            EXPECT_TRUE(unnamed.isEmpty()) << window.name << ", " << part.toStdString() << ":\n  "
                                           << unnamed.join(QStringLiteral("\n  ")).toStdString();
        });
    }
}

namespace {

/// A request for the list's menu from the keyboard.
struct MenuRequest {
    const char* name;
    std::function<void(QTableView& list)> send;
};

const MenuRequest kMenuRequests[] = {
    {"Menu key", [](QTableView& list) { QTest::keyClick(&list, Qt::Key_Menu); }},
    {"Shift+F10", [](QTableView& list) { QTest::keyClick(&list, Qt::Key_F10, Qt::ShiftModifier); }},
    {"the desktop's keyboard request",
     [](QTableView& list) {
         QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0), list.mapToGlobal(QPoint(0, 0)));
         QApplication::sendEvent(list.viewport(), &request);
     }},
};

} // namespace

TEST(ListMenu, OpensFromTheKeyboardAtTheCurrentRowAsPartOfTheWindow)
{
    for (const MenuRequest& request : kMenuRequests) {
        SCOPED_TRACE(request.name);
        EveryWindowFixture fx;
        frmMain window(fx.ini, fx.programFolder(), fx.prompter);
        for (const QString& key : fx.keys)
            window.fileList().addFile(fx.collection.item(key)->Filename());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTableView& list = *window.fileList().view();
        list.setFocus();
        // The keyboard's cursor on the second row, the selection on the first.
        list.selectRow(0);
        list.selectionModel()->setCurrentIndex(list.model()->index(1, 1), QItemSelectionModel::NoUpdate);

        request.send(list);

        QMenu* menu = window.fileList().itemMenu();
        ASSERT_TRUE(menu->isVisible());
        // A child of the window: it belongs to the window's accessible tree.
        EXPECT_EQ(menu->parentWidget() ? menu->parentWidget()->window() : nullptr, &window);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::PopupMenu);
        const QRect row = list.visualRect(list.model()->index(1, 1));
        EXPECT_EQ(menu->pos(), list.viewport()->mapToGlobal(QPoint(row.left(), row.bottom())));
        // As a right click there: the row under the cursor is the selection.
        EXPECT_EQ(window.fileList().getSelectedItemsID(), QStringList{window.fileList().keyAt(1)});
        menu->hide();
    }
}

TEST(ListMenu, AnEmptyListOffersItsAddMenuFromTheKeyboard)
{
    EveryWindowFixture fx;
    frmMain window(fx.ini, fx.programFolder(), fx.prompter);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTableView& list = *window.fileList().view();
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Menu);
    QMenu* menu = window.popMenus().menu(QStringLiteral("mp3Menu-f"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(window.fileList().itemMenu()->isVisible());
    menu->hide();
}

TEST(Links, PressedThroughAccessibilityActAsAClick)
{
    const auto previewShown = [](bool throughAccessibility) {
        EveryWindowFixture fx;
        WriteSetting(fx.ini, Settings::System::TaggingPatternsPreview, QStringLiteral("0"));
        PatternDialogContext context(fx.ini, fx.programFolder(), fx.collection);
        context.selectedKeys = fx.keys;
        frmPatternsTagging manager(context);
        manager.prepareEx(1);
        manager.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&manager));
        auto* link = manager.findChild<QLabel*>(QStringLiteral("lblShowPreview"));
        if (throughAccessibility) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
            EXPECT_EQ(accessible->role(), QAccessible::Link);
            EXPECT_EQ(accessible->text(QAccessible::Name), link->text());
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else {
            QTest::mouseClick(link, Qt::LeftButton);
        }
        return std::make_pair(manager.lvwPreview->isVisible(), link->text());
    };
    const auto clicked = previewShown(false);
    EXPECT_TRUE(clicked.first) << "a click shows the preview";
    EXPECT_EQ(previewShown(true), clicked);
}

TEST(CheckBoxes, RestoringThemAtStartStoresNothing)
{
    EveryWindowFixture fx;
    // Values that read as "on" but are not written that way: a box that
    // stored its restored state would rewrite them.
    const QByteArray settings = "[TAGGING]\r\nmanual_edit=01\r\nget_tags_from_path=01\r\nerase_existing tags=01\r\n"
                                "[RENAME]\r\nmove_folders=01\r\ndelete_empty_folders=01\r\n";
    QFile file(fx.ini.Filename);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(settings);
    file.close();

    frmMain window(fx.ini, fx.programFolder(), fx.prompter);
    for (const char* name : {"chkManualEdit", "chkTaggingPattern", "chkClearTags", "chkMoveFolder", "chkDeleteFolders"})
        EXPECT_TRUE(window.findChild<QCheckBox*>(QLatin1String(name))->isChecked()) << name;
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), settings.toStdString());
}
