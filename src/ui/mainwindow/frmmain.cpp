#include "ui/mainwindow/frmmain.h"

#include "core/batch/editjournal.h"
#include "core/settings/clsini.h"
#include "core/settings/programfolder.h"
#include "core/settings/readsetting.h"
#include "ui/dialogs/aboutbox.h"
#include "ui/dialogs/errorreport.h"
#include "ui/filelist/clslistviewfrontend.h"
#include "ui/mainwindow/clssplitter.h"
#include "ui/common/icons.h"
#include "ui/mainwindow/listprompteradapter.h"
#include "ui/mainwindow/windowposition.h"
#include "ui/panels/renamepanel.h"
#include "ui/panels/tagpanel.h"
#include "ui/dialogs/prompter.h"
#include "ui/runs/busydialogpresenter.h"
#include "ui/runs/runcontroller.h"
#include "ui/runs/undocontroller.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QTableView>

frmMain::frmMain(clsINI& ini, const QString& programFolder, Prompter& prompter, QWidget* parent)
    : QMainWindow(parent)
    , m_ini(ini)
    , m_programFolder(programFolder)
    , m_prompter(prompter)
    , m_endProgram(&EndProgramAtOnce)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Lorvane"));
    setWindowIcon(ProgramIcon());
    LoadSettings();
    guarded("load_Form", [this] { load_Form(); });
    BuildToolbar();
    BuildModeTabs();
    initFileList();
    UpdateOptionStates();
}

frmMain::~frmMain()
{
    if (m_list && m_list->view())
        m_list->view()->viewport()->removeEventFilter(this);
    // The list goes before the widgets that hold its view.
    m_list.reset();
}

void frmMain::LoadSettings()
{
    const QString path = SettingsFilePath(m_programFolder);
    if (!QFile::exists(path)) {
        // Every key then takes its default; a folder that cannot take the
        // file leaves it missing, which reads the same.
        QFile created(path);
        created.open(QIODevice::WriteOnly);
    }
    m_ini.Filename = path;
    LoadWindowPos(*this, m_ini, kMainWindowPosKeys, kDesignSize);
}

void frmMain::load_Form()
{
    setMinimumSize(400, 200);
    buildPopupMenus();
    buildMenus();
    buildWorkingArea();
    buildStatusBar();
}

void frmMain::initFileList()
{
    m_list->restoreColumnLayout();
    UpdateListBackground();
}

void frmMain::guarded(const char* procedure, const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& failure) {
        reportFailure(ErrorInfo::fromException(failure), procedure);
    } catch (...) {
        reportFailure(ErrorInfo::unknown(), procedure);
    }
}

void frmMain::reportFailure(const ErrorInfo& error, const char* procedure)
{
    ShowErrorReport(m_prompter, this, error, QString::fromLatin1(procedure), QStringLiteral("frmMain"),
                    m_endProgram);
}

void frmMain::showAbout()
{
    frmAbout about(this);
    about.exec();
}

void frmMain::keyPressEvent(QKeyEvent* event)
{
    // The cell editor takes Escape for itself (it cancels the edit).
    const QWidget* focus = focusWidget();
    const bool inCellEditor = focus && m_list && focus->parentWidget() == m_list->view()->viewport();
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !inCellEditor) {
        if (ReadFlag(m_ini, Settings::Dialogs::Exit))
            close();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (ReadFlag(m_ini, Settings::Dialogs::Exit)
        && !m_prompter.askYesNo(this, tr("Exit"), tr("Do you want to exit?"))) {
        event->ignore();
        return;
    }
    SaveOnExit();
    event->accept();
}

void frmMain::SaveOnExit()
{
    // The cell edits since the last run are a run of their own: it ends here.
    EndEditRun();
    if (m_list && m_list->view())
        m_list->view()->viewport()->removeEventFilter(this);
    WriteSetting(m_ini, Settings::System::PanelProportion, FormatPanelProportion(m_splitter->proportionPercent()));
    // A pattern typed but never picked from a list is kept too.
    WriteSetting(m_ini, Settings::Rename::SelectedPattern, m_rename->renamePattern());
    WriteSetting(m_ini, Settings::Tagging::SelectedPattern, m_tag->taggingPattern());
    SaveWindowPos(*this, m_ini, kMainWindowPosKeys);
    m_list->saveColumnLayout();
}
