#pragma once

#include "core/filelist/clscollection.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class BusyDialogPresenter;
class clsINI;
class clsListViewFrontend;
class clsPopMenu;
class clsSplitter;
class ListPrompterAdapter;
class Prompter;
class QAction;
class QActionGroup;
class QMenu;
class QTabWidget;
class QTimer;
class QToolBar;
class QWidget;
class RenamePanel;
class CoverExportRunController;
class RenameRunController;
class TagPanel;
class TagRunController;
class UndoController;
struct ErrorInfo;
struct PatternDialogContext;

/// The main window: menus, toolbar, the file list left and the two mode
/// tabs right of a splitter, and the status bar. Its settings come from the
/// given store (whose file it creates when missing) in `programFolder`;
/// every question and file chooser goes through `prompter`.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    /// Size of a first start, 11385 by 8010 twips.
    static constexpr QSize kDesignSize{759, 700};

    frmMain(clsINI& ini, const QString& programFolder, Prompter& prompter, QWidget* parent = nullptr);
    ~frmMain() override;

    /// 0 Tag Mode, 1 File-Rename Mode.
    int mode() const { return m_mode; }
    /// Shows that mode's panel, checks its View entry, selects its tab and
    /// refreshes it from the selection.
    void SwitchMode(int mode);
    /// Refreshes the active mode panel from the list's selection.
    void RefreshSelectionPanels(int mode);
    /// Enables what depends on the panels' check boxes.
    void UpdateOptionStates();
    /// Follows the list's row count: the export submenu needs rows.
    void UpdateListBackground();

    /// The File menu's loads: "open" empties the list first, "add" keeps it.
    void OpenFiles(bool add);
    void OpenFolder(bool add);
    /// Loads dropped files and folders in their order; keeps the list,
    /// writes no setting, does not refresh the mode panels.
    void DropPaths(const QStringList& paths);

    /// Posts a status-bar message, cleared after 5 seconds.
    void showStatus(const QString& text);
    /// Starts the key timer of the cell editor (once running it never stops;
    /// each tick stops the status-bar timer).
    void startKeyDownTimer();

    /// Reloads the stored pattern list into both panels' pattern combos and
    /// shows each panel's chosen pattern.
    void RefreshPatterns();

    clsListViewFrontend& fileList() { return *m_list; }
    clsCollection& collection() { return m_collection; }
    TagPanel& tagPanel() { return *m_tag; }
    RenamePanel& renamePanel() { return *m_rename; }
    clsPopMenu& popMenus() { return *m_popMenu; }
    clsSplitter& splitter() { return *m_splitter; }

    /// What acknowledging the error report does; by default the program
    /// ends at once.
    void setErrorExit(std::function<void()> endProgram) { m_endProgram = std::move(endProgram); }

Q_SIGNALS:
    /// `RefreshSelectionPanels` ran for `mode`.
    void selectionPanelsRefreshed(int mode);
    /// A load added the file of `key` to the list.
    void fileLoaded(const QString& key);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Start-up, in order.
    void LoadSettings();
    void load_Form();
    void buildMenus();
    void buildFileMenu();
    void buildEditMenu();
    void buildOptionsMenu();
    void buildViewMenu();
    void buildHelpMenu();
    void buildPopupMenus();
    void buildWorkingArea();
    void BuildToolbar();
    void BuildModeTabs();
    void buildStatusBar();
    void initFileList();

    // The mode panels and their runs (mainwindow/panels.cpp).
    void buildPanels();
    void buildRuns();
    void connectPanels();
    void tagGo();
    void renameGo();
    void exportCovers();
    QString currentKey() const;

    // Undo (mainwindow/undo.cpp).
    void buildUndo();
    /// Names the run "Undo Last Run" would undo, or disables it.
    void updateUndoAction();
    void undoLastRun();
    void showRunHistory();
    /// Undoes run `runId` and lets the list and the panels follow.
    void undoRun(qint64 runId, bool force);

    // The dialogs the window opens (mainwindow/dialogs.cpp).
    PatternDialogContext patternContext();
    void showSettings();
    void showSubstitutions(bool rename);
    void showTaggingPatterns(int position);
    void showRenamePatterns(const QString& pattern);
    void addPattern(bool rename);
    void showMpegInfo(const QString& key);
    void showExport();

    // Commands.
    void routePopupClick(const QString& key, int position);
    void showAbout();
    void SaveOnExit();

    // Loading.
    QString startFolder();
    void loadBehindBusyDialog(const QStringList& paths);
    void appendLoadedRow(const QString& key);
    bool acceptsDrop(const QEvent* event) const;

    /// Runs `body`; a failure inside it goes to the error report naming
    /// `procedure` of this window.
    void guarded(const char* procedure, const std::function<void()>& body);
    void reportFailure(const ErrorInfo& error, const char* procedure);

    clsINI& m_ini;
    QString m_programFolder;
    Prompter& m_prompter;
    std::function<void()> m_endProgram;
    int m_mode = 0;

    std::unique_ptr<ListPrompterAdapter> m_listPrompter;
    /// The loaded files' tag objects: the list shows them, the panels, runs
    /// and dialogs work on them. Declared before the list, which refers to it.
    clsCollection m_collection;
    std::unique_ptr<clsListViewFrontend> m_list;
    clsPopMenu* m_popMenu = nullptr;
    clsSplitter* m_splitter = nullptr;
    QWidget* m_pcbMain = nullptr;
    QTabWidget* m_tabModes = nullptr;
    QWidget* m_pcbModes[2] = {nullptr, nullptr};
    TagPanel* m_tag = nullptr;
    RenamePanel* m_rename = nullptr;
    std::unique_ptr<BusyDialogPresenter> m_busy;
    std::unique_ptr<TagRunController> m_tagRun;
    std::unique_ptr<RenameRunController> m_renameRun;
    std::unique_ptr<CoverExportRunController> m_coverRun;
    std::unique_ptr<UndoController> m_undoRun;
    // The export dialog's last answers, offered again for the next export.
    QString m_coverPattern = QStringLiteral("cover");
    bool m_replaceCovers = false;
    QToolBar* m_tlbMainToolbar = nullptr;
    QTimer* m_tmrStatusBar = nullptr;
    QTimer* m_tmrKeyDown = nullptr;

    QMenu* m_mnuExport = nullptr;
    QAction* m_mnuUndoLastRun = nullptr;
    QMenu* m_mnuView = nullptr;
    QAction* m_mnuTagMode = nullptr;
    QAction* m_mnuRenameMode = nullptr;
    QActionGroup* m_modeGroup = nullptr;
};
