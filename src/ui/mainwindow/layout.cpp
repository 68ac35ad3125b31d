// The working area: the file list and the mode tabs on both sides of the
// splitter, and the switching between the two modes.
#include "ui/mainwindow/frmmain.h"

#include "core/settings/readsetting.h"
#include "ui/filelist/clslistviewfrontend.h"
#include "ui/mainwindow/clspopmenu.h"
#include "ui/mainwindow/clssplitter.h"
#include "ui/mainwindow/listprompteradapter.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace {

// The working area sits 75 twips from the left, top and bottom edges and
// 135 twips from the right one.
constexpr QMargins kWorkingAreaMargins{5, 5, 9, 5};

// A tab's page; its panel joins it in `buildPanels`.
QWidget* modePage(const char* pageName, QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QString::fromLatin1(pageName));
    page->setAutoFillBackground(true);
    page->setBackgroundRole(QPalette::Button);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(3, 3, 3, 3);
    return page;
}

} // namespace

void frmMain::buildWorkingArea()
{
    m_pcbMain = new QWidget(this);
    m_pcbMain->setObjectName(QStringLiteral("pcbMain"));
    auto* layout = new QHBoxLayout(m_pcbMain);
    layout->setContentsMargins(kWorkingAreaMargins);
    m_splitter = new clsSplitter(m_pcbMain);
    layout->addWidget(m_splitter);
    setCentralWidget(m_pcbMain);

    m_list = std::make_unique<clsListViewFrontend>(m_ini, m_collection, m_splitter);
    m_listPrompter = std::make_unique<ListPrompterAdapter>(m_prompter);
    m_list->setPrompter(m_listPrompter.get());
    m_mnuView->addMenu(m_list->columnsMenu());
    m_popMenu->adoptMenu(QStringLiteral("mp3Menu"), m_list->itemMenu());
    m_tabModes = new QTabWidget(m_splitter);
    m_tabModes->setObjectName(QStringLiteral("tabModes"));
    m_tabModes->setAccessibleName(tr("Modes"));
    m_splitter->bind(m_list->view(), m_tabModes);
    m_splitter->setProportionPercent(ParsePanelProportion(ReadSetting(m_ini, Settings::System::PanelProportion)));

    QTableView* view = m_list->view();
    view->setAcceptDrops(true);
    view->viewport()->setAcceptDrops(true);
    view->viewport()->installEventFilter(this);
    connect(m_list.get(), &clsListViewFrontend::selectionChangedByUser, this,
            [this] { RefreshSelectionPanels(m_mode); });
    connect(m_list.get(), &clsListViewFrontend::statusMessage, this, &frmMain::showStatus);
    connect(m_list.get(), &clsListViewFrontend::emptyListContextMenuRequested, this,
            [this](const QPoint& globalPos) { m_popMenu->ShowPopupMenu(QStringLiteral("mp3Menu-f"), globalPos); });
    connect(m_list.get(), &clsListViewFrontend::mpegInfoRequested, this, &frmMain::showMpegInfo);
    // Rows come and go through loads, Delete and the list's own commands.
    connect(m_list.get(), &clsListViewFrontend::listEmptyChanged, this, &frmMain::UpdateListBackground);
}

void frmMain::BuildModeTabs()
{
    m_pcbModes[0] = modePage("pcbModes0", m_tabModes);
    m_pcbModes[1] = modePage("pcbModes1", m_tabModes);
    m_tabModes->addTab(m_pcbModes[0], tr("Tag Mode"));
    m_tabModes->addTab(m_pcbModes[1], tr("File-Rename Mode"));
    m_tabModes->tabBar()->setTabData(0, QStringLiteral("TAB_TAG"));
    m_tabModes->tabBar()->setTabData(1, QStringLiteral("TAB_RENAME"));
    connect(m_tabModes, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && index != m_mode)
            SwitchMode(index);
    });
    buildPanels();
    RefreshPatterns();
    SwitchMode(0);
}

void frmMain::SwitchMode(int mode)
{
    if (mode != 0 && mode != 1)
        return;
    m_mode = mode;
    (mode == 0 ? m_mnuTagMode : m_mnuRenameMode)->setChecked(true);
    if (m_tabModes->currentIndex() != mode)
        m_tabModes->setCurrentIndex(mode);
    RefreshSelectionPanels(mode);
}


void frmMain::UpdateListBackground()
{
    if (!m_list)
        return;
    m_list->updateListBackground();
    if (m_mnuExport)
        m_mnuExport->menuAction()->setEnabled(m_list->count() > 0);
}
