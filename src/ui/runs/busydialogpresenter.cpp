#include "ui/runs/busydialogpresenter.h"

#include "ui/dialogs/frmbusydialog.h"

void BusyDialogPresenter::present(BatchRun& run, RunKind kind, const BatchRun::FileFinished& afterFile)
{
    frmBusyDialog dialog(m_prompter, m_owner);
    dialog.showEx(run, kind == RunKind::Tag ? frmBusyDialog::TagRun : frmBusyDialog::RenameRun, afterFile);
}
