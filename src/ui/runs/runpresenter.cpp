/*
 * Drives a batch run on the interface thread and mirrors it in a progress view. Each finished file
 * advances the view and then calls the caller's per-file hook; the timed yield lets window events
 * in. Both read the view's requests back into the run, an abort taking precedence over pause.
 */
#include "ui/runs/runpresenter.h"

#include <QCoreApplication>

namespace {
// Hands the view's requests to the run: an abort stops it before its next
// file, a pause holds it between files.
void TakeRequests(const RunProgressView& view, BatchRun& run)
{
    if (view.abortRequested())
        run.requestStop();
    else
        run.setPaused(view.isPaused());
}
} // namespace

ProgressViewPresenter::ProgressViewPresenter(RunProgressView& view, int sliceMs)
    : m_view(view), m_sliceMs(sliceMs)
{
}

void ProgressViewPresenter::present(BatchRun& run, RunKind kind, const BatchRun::FileFinished& afterFile)
{
    m_view.begin(kind, run.count());
    run.onFileStarted([this](qsizetype, qsizetype, const QString& path) { m_view.setFile(path); });
    run.onFileFinished([this, &run, kind, afterFile](qsizetype index, qsizetype count, const FileOutcome& outcome) {
        // Tag runs show no new path; every other kind shows the outcome's new path.
        if (kind != RunKind::Tag)
            m_view.setNewPath(outcome.newPath);
        m_view.setProgress(index + 1, count);
        if (afterFile)
            afterFile(index, count, outcome);
        TakeRequests(m_view, run);
    });
    run.setYield([this, &run] {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        TakeRequests(m_view, run);
    }, m_sliceMs);
    run.runAll();
    m_view.end();
}
