// The main menu and the stored pop-up menus of the main window.
#include "ui/mainwindow/frmmain.h"

#include "ui/mainwindow/clspopmenu.h"
#include "ui/common/icons.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenuBar>

namespace {

QAction* addItem(QMenu* menu, const QString& caption, const char* name, int iconIndex = -1)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (iconIndex >= 0)
        action->setIcon(ContextIcon(iconIndex));
    return action;
}

QMenu* addMenu(QMenuBar* bar, const QString& caption, const char* name)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

void frmMain::buildMenus()
{
    buildFileMenu();
    buildEditMenu();
    buildOptionsMenu();
    buildViewMenu();
    buildHelpMenu();
}

void frmMain::buildFileMenu()
{
    QMenu* file = addMenu(menuBar(), tr("&File"), "mnuFile");
    QAction* openFiles = addItem(file, tr("&Open MP3 File(s)..."), "mnuOpenFiles", 0);
    openFiles->setShortcut(QKeySequence::Open);
    QAction* addFiles = addItem(file, tr("&Add MP3 File(s)..."), "mnuAddFiles", 1);
    file->addSeparator();
    QAction* openFolder = addItem(file, tr("O&pen MP3 Files From Folder..."), "mnuOpenFolder", 2);
    openFolder->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    QAction* addFolder = addItem(file, tr("A&dd MP3 Files From Folder..."), "mnuAddFolder", 3);
    file->addSeparator();
    m_mnuExport = file->addMenu(tr("&Export MP3 List To"));
    m_mnuExport->setObjectName(QStringLiteral("mnuExport"));
    QAction* exportTxt = addItem(m_mnuExport, tr("&TXT..."), "mnuExportTXT");
    QAction* exportCovers = addItem(file, tr("Export &Covers..."), "mnuExportCovers");
    file->addSeparator();
    QAction* exitItem = addItem(file, tr("E&xit"), "mnuExit", 4);
    exitItem->setShortcut(QKeySequence::Quit);

    connect(openFiles, &QAction::triggered, this, [this] { OpenFiles(false); });
    connect(addFiles, &QAction::triggered, this, [this] { OpenFiles(true); });
    connect(openFolder, &QAction::triggered, this, [this] { OpenFolder(false); });
    connect(addFolder, &QAction::triggered, this, [this] { OpenFolder(true); });
    connect(exportTxt, &QAction::triggered, this, &frmMain::showExport);
    connect(exportCovers, &QAction::triggered, this, &frmMain::exportCovers);
    connect(exitItem, &QAction::triggered, this, &QWidget::close);
}

void frmMain::buildEditMenu()
{
    // Alt+E belongs to the tag panel's "Edit Tags Manually".
    QMenu* edit = addMenu(menuBar(), tr("Ed&it"), "mnuEdit");
    m_mnuUndoLastRun = addItem(edit, tr("&Undo Last Run"), "mnuUndoLastRun");
    // A window shortcut: a text field's own Ctrl+Z comes first.
    m_mnuUndoLastRun->setShortcut(QKeySequence::Undo);
    edit->addSeparator();
    QAction* history = addItem(edit, tr("Run &History..."), "mnuRunHistory");

    connect(edit, &QMenu::aboutToShow, this, &frmMain::updateUndoAction);
    connect(m_mnuUndoLastRun, &QAction::triggered, this, &frmMain::undoLastRun);
    connect(history, &QAction::triggered, this, &frmMain::showRunHistory);
}

void frmMain::buildOptionsMenu()
{
    QMenu* options = addMenu(menuBar(), tr("&Options"), "mnuOptions");
    QAction* tagSubstitutions = addItem(options, tr("T&ag Substitutions..."), "mnuTagSubstitutions");
    QAction* renameSubstitutions =
        addItem(options, tr("File-R&ename Substitutions..."), "mnuRenameSubstitutions");
    options->addSeparator();
    QAction* settings = addItem(options, tr("&Settings..."), "mnuSettings", 5);
    settings->setShortcut(QKeySequence::Preferences);

    connect(tagSubstitutions, &QAction::triggered, this, [this] { showSubstitutions(false); });
    connect(renameSubstitutions, &QAction::triggered, this, [this] { showSubstitutions(true); });
    connect(settings, &QAction::triggered, this, &frmMain::showSettings);
}

void frmMain::buildViewMenu()
{
    QMenu* view = addMenu(menuBar(), tr("&View"), "mnuView");
    m_mnuView = view;
    m_mnuTagMode = addItem(view, tr("&Tag Mode"), "mnuTagMode");
    m_mnuRenameMode = addItem(view, tr("File-&Rename Mode"), "mnuRenameMode");
    m_mnuTagMode->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    m_mnuRenameMode->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    m_modeGroup = new QActionGroup(this);
    for (QAction* modeItem : {m_mnuTagMode, m_mnuRenameMode}) {
        modeItem->setCheckable(true);
        m_modeGroup->addAction(modeItem);
    }
    view->addSeparator();
    // "&Columns" is the list's own menu; it joins once the list exists.

    connect(m_mnuTagMode, &QAction::triggered, this, [this] { SwitchMode(0); });
    connect(m_mnuRenameMode, &QAction::triggered, this, [this] { SwitchMode(1); });
}

void frmMain::buildHelpMenu()
{
    QMenu* help = addMenu(menuBar(), tr("&Help"), "mnuHelp");
    QAction* about = addItem(help, tr("&About..."), "mnuAbout", 10);
    connect(about, &QAction::triggered, this, &frmMain::showAbout);
}

void frmMain::buildPopupMenus()
{
    m_popMenu = new clsPopMenu(this);
    clsPopMenu& pop = *m_popMenu;

    // "mp3Menu", the rows' menu, is the list's own; it is stored with the
    // others once the list exists.
    const QString emptyList = QStringLiteral("mp3Menu-f");
    pop.addMenu(emptyList);
    pop.addEntry(emptyList, tr("Add MP3 Files..."), 1, QStringLiteral("mnuAddMenu_LVW(0)"));
    pop.addEntry(emptyList, tr("Add MP3 Files From Folder..."), 3, QStringLiteral("mnuAddMenu_LVW(1)"));

    const QString files = QStringLiteral("addmenu_files");
    pop.addMenu(files);
    pop.addEntry(files, tr("Open MP3 Files..."), 0, QStringLiteral("mnuAddMenu_Files(0)"));
    pop.addEntry(files, tr("Add MP3 Files..."), 1, QStringLiteral("mnuAddMenu_Files(1)"));

    const QString folders = QStringLiteral("addmenu_folders");
    pop.addMenu(folders);
    pop.addEntry(folders, tr("Open MP3 Files From Folder..."), 2, QStringLiteral("mnuAddMenu_Folders(0)"));
    pop.addEntry(folders, tr("Add MP3 Files From Folder..."), 3, QStringLiteral("mnuAddMenu_Folders(1)"));

    connect(m_popMenu, &clsPopMenu::ItemClick, this, &frmMain::routePopupClick);
}

void frmMain::routePopupClick(const QString& key, int position)
{
    if (key.startsWith(u"mnuAddMenu_Files")) {
        OpenFiles(position != 1);
    } else if (key.startsWith(u"mnuAddMenu_Folders")) {
        OpenFolder(position != 1);
    } else if (key.startsWith(u"mnuAddMenu_LVW")) {
        if (position == 1)
            OpenFiles(true);
        else
            OpenFolder(true);
    }
}
