/*
 * Runs a batch run inside a frmBusyDialog owned by m_owner, mapping the run kind to a dialog mode;
 * any kind other than tag, rename or undo uses the cover export mode.
 */
#include "ui/runs/busydialogpresenter.h"

#include "ui/dialogs/frmbusydialog.h"

void BusyDialogPresenter::present(BatchRun& run, RunKind kind, const BatchRun::FileFinished& afterFile)
{
    frmBusyDialog dialog(m_prompter, m_owner);
    const int mode = kind == RunKind::Tag      ? frmBusyDialog::TagRun
                     : kind == RunKind::Rename ? frmBusyDialog::RenameRun
                     : kind == RunKind::Undo   ? frmBusyDialog::UndoRun
                                               : frmBusyDialog::CoverExportRun;
    dialog.showEx(run, mode, afterFile);
}
