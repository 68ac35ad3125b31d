#pragma once

#include "ui/runs/runpresenter.h"

class Prompter;
class QWidget;

/// Shows a run behind the progress dialog `frmBusyDialog`, modal over the
/// owner, which steps the run in short slices from its own event loop.
class BusyDialogPresenter : public RunPresenter {
public:
    BusyDialogPresenter(Prompter& prompter, QWidget* owner) : m_prompter(prompter), m_owner(owner) {}
    void present(BatchRun& run, RunKind kind, const BatchRun::FileFinished& afterFile) override;

private:
    Prompter& m_prompter;
    QWidget* m_owner;
};
