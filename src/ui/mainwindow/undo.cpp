// Undo in the main window: the Edit menu's "Undo Last Run" and "Run
// History...", each an undo run behind the progress dialog.
#include "ui/mainwindow/frmmain.h"

#include "core/journal/journalsettings.h"
#include "core/journal/journalstore.h"
#include "ui/dialogs/prompter.h"
#include "ui/filelist/clslistviewfrontend.h"
#include "ui/runs/busydialogpresenter.h"
#include "ui/runs/frmrunhistory.h"
#include "ui/runs/undocontroller.h"
#include "ui/runs/undotexts.h"

#include <QAction>

namespace {

// The header of the run "Undo Last Run" takes; none when the journal is off
// or holds nothing to undo.
std::optional<RunHeader> LastUndoableRun(clsINI& ini)
{
    if (!JournalSettings::read(ini).enabled)
        return std::nullopt;
    const QString folder = JournalFolder();
    const qint64 id = NewestUndoableRun(folder);
    for (const KeptRun& run : ListRuns(folder))
        if (run.id == id && id != 0)
            return run.header;
    return std::nullopt;
}

} // namespace

void frmMain::buildUndo()
{
    const RunEnvironment environment{m_ini, m_collection, m_prompter, *m_busy, m_programFolder, this};
    m_undoRun = std::make_unique<UndoController>(environment);
    m_undoRun->setRowRefresher([this](const QString& key) { m_list->refreshItem(key); });
    // The summary's "Undo" undoes the run it shows; the list and the panels
    // follow once the run that showed the summary is over.
    const auto undoFromSummary = [this](qint64 runId) { m_undoRun->Undo(runId, false); };
    m_tagRun->setUndoer(undoFromSummary);
    m_renameRun->setUndoer(undoFromSummary);
    m_undoRun->setUndoer(undoFromSummary);
    updateUndoAction();
}

void frmMain::updateUndoAction()
{
    if (!m_mnuUndoLastRun)
        return;
    const std::optional<RunHeader> run = LastUndoableRun(m_ini);
    m_mnuUndoLastRun->setEnabled(run.has_value());
    m_mnuUndoLastRun->setText(run ? UndoMenuCaption(*run) : tr("&Undo Last Run"));
}

void frmMain::undoLastRun()
{
    guarded("mnuUndoLastRun_Click", [this] {
        const std::optional<RunHeader> run = LastUndoableRun(m_ini);
        if (!run) {
            updateUndoAction();
            return;
        }
        if (!m_prompter.askYesNo(this, tr("Undo Last Run"), UndoQuestion(*run)))
            return;
        undoRun(run->id, false);
    });
}

void frmMain::showRunHistory()
{
    guarded("mnuRunHistory_Click", [this] {
        frmRunHistory history(JournalFolder(), m_prompter, this);
        if (history.exec() != QDialog::Accepted || history.chosenRun() == 0)
            return;
        undoRun(history.chosenRun(), history.force());
    });
}

void frmMain::undoRun(qint64 runId, bool force)
{
    m_undoRun->Undo(runId, force);
    RefreshSelectionPanels(m_mode);
    updateUndoAction();
}
