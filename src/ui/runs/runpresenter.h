#pragma once

#include "core/batch/batchrun.h"
#include "core/batch/summaryrecord.h"

#include <QString>

/// Shows a batch run while it goes: drives it to its end (closing line
/// written) and returns. The progress dialog is one; tests may drive the run
/// through a plain progress view.
class RunPresenter {
public:
    virtual ~RunPresenter() = default;
    /// Runs `run` to its end; `afterFile` is called after each file with the
    /// run's callback arguments (the caller redraws that file's row).
    virtual void present(BatchRun& run, RunKind kind, const BatchRun::FileFinished& afterFile) = 0;
};

/// What a run shows and what the user asks of it: the file in hand, the new
/// path of a renamed file, the progress, and the pause and abort requests,
/// which the run reads between files.
class RunProgressView {
public:
    virtual ~RunProgressView() = default;
    /// The run is about to start over `count` files.
    virtual void begin(RunKind kind, qsizetype count) = 0;
    /// The path of the file in hand.
    virtual void setFile(const QString& path) = 0;
    /// The path a renamed file got.
    virtual void setNewPath(const QString& path) = 0;
    virtual void setProgress(qsizetype done, qsizetype count) = 0;
    virtual bool isPaused() const = 0;
    virtual bool abortRequested() const = 0;
    /// The run has ended and its record is closed.
    virtual void end() = 0;
};

/// Drives a run through a `RunProgressView` on the user-interface thread:
/// one file at a time, pending window events let in at least every
/// `sliceMs` milliseconds and all the time while paused, the view's pause and
/// abort read after every file and at every yield.
class ProgressViewPresenter : public RunPresenter {
public:
    explicit ProgressViewPresenter(RunProgressView& view, int sliceMs = 30);
    void present(BatchRun& run, RunKind kind, const BatchRun::FileFinished& afterFile) override;

private:
    RunProgressView& m_view;
    int m_sliceMs;
};
