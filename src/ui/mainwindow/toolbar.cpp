// The main toolbar: two drop-down buttons that open the stored add menus,
// then Settings and About.
#include "ui/mainwindow/frmmain.h"

#include "ui/mainwindow/clspopmenu.h"
#include "ui/common/icons.h"

#include <QToolBar>
#include <QToolButton>

namespace {

QToolButton* toolButton(QToolBar* bar, const char* key, const char* image, const QString& tip)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(key));
    button->setIcon(ToolbarIcon(QString::fromLatin1(image)));
    button->setToolTip(tip);
    // The button shows only its icon: the tip is its name.
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}

} // namespace

void frmMain::BuildToolbar()
{
    m_tlbMainToolbar = new QToolBar(QStringLiteral("MainToolbar"), this);
    m_tlbMainToolbar->setObjectName(QStringLiteral("tlbMainToolbar"));
    m_tlbMainToolbar->setIconSize(QSize(24, 24));
    m_tlbMainToolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_tlbMainToolbar->setMovable(false);
    m_tlbMainToolbar->setFloatable(false);
    m_tlbMainToolbar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, m_tlbMainToolbar);

    // A press anywhere on a drop-down button opens its menu just below it.
    QToolButton* addFiles = toolButton(m_tlbMainToolbar, "ADDFILES", "TLB_ADDFILES", tr("Add File(s)"));
    addFiles->setMenu(m_popMenu->menu(QStringLiteral("addmenu_files")));
    addFiles->setPopupMode(QToolButton::InstantPopup);
    QToolButton* addFolder =
        toolButton(m_tlbMainToolbar, "ADDFOLDER", "TLB_ADDFOLDER", tr("Add Folder"));
    addFolder->setMenu(m_popMenu->menu(QStringLiteral("addmenu_folders")));
    addFolder->setPopupMode(QToolButton::InstantPopup);
    m_tlbMainToolbar->addSeparator();
    QToolButton* settings = toolButton(m_tlbMainToolbar, "SETTINGS", "TLB_SETTINGS", tr("Settings"));
    connect(settings, &QToolButton::clicked, this, &frmMain::showSettings);
    m_tlbMainToolbar->addSeparator();
    QToolButton* about = toolButton(m_tlbMainToolbar, "ABOUT", "TLB_ABOUT", tr("About"));
    connect(about, &QToolButton::clicked, this, &frmMain::showAbout);
}
