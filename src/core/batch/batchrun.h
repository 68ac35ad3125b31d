#pragma once

#include "core/batch/recordsink.h"
#include "core/patterns/fileoutcome.h"
#include "core/safety/writegroup.h"
#include "core/tags/filesopenedahead.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

/// One tag or rename run over a list of items (item keys or paths): one file
/// at a time, in list order, each outcome written to the record as it comes,
/// and at the end the line "Time elapsed: " + the duration text.
///
/// The files' rewrites join one `WriteGroup`, which flushes and renames their
/// new files together: a file is finished, recorded and reported only once
/// its new file has replaced the old one, in list order all the same.
///
/// The stop and pause flags are read between files only. A stop discards the
/// group in flight: its files keep their old content and are neither recorded
/// nor reported, as if not started; every file before it is finished and
/// recorded. A pause first finishes the group in flight. The flags may be set
/// from a callback, from an event handler that runs inside the yield
/// callback, or from another thread.
///
/// Two ways to drive it: `runAll()` (the loop with its yield points), or
/// `step()` until it gives false and then `finish()` (for a caller that
/// drives the run from its own event loop or a worker thread).
class BatchRun {
public:
    /// Does one item's file and gives its outcome. An outcome without a path
    /// names the item's path (see `PathOf`).
    using Operation = std::function<FileOutcome(const QString& item)>;
    using PathOf = std::function<QString(const QString& item)>;
    /// Before a file: its index from 0, the number of items, its path.
    using FileStarted = std::function<void(qsizetype index, qsizetype count, const QString& path)>;
    /// After a file: its index, the number of items and its outcome, whose
    /// line was recorded; its `newPath` is the path after the operation (the
    /// path before when the operation moved nothing).
    using FileFinished = std::function<void(qsizetype index, qsizetype count, const FileOutcome& outcome)>;
    /// A yield point: the caller lets pending user-interface events run.
    using Yield = std::function<void()>;

    /// `pathOf` gives an item's path at its turn (default: the item is the
    /// path). The sink must outlive the run. `locale` gives the decimal
    /// separator of the closing line.
    BatchRun(QStringList items, Operation operation, RecordSink& record, PathOf pathOf = {},
             const QLocale& locale = QLocale());

    /// Has each file opened and read on a second thread a few files before
    /// its turn (see `FilesOpenedAhead`): for runs that write tags.
    void openFilesAhead();

    void onFileStarted(FileStarted callback) { m_started = std::move(callback); }
    void onFileFinished(FileFinished callback) { m_finished = std::move(callback); }
    /// `runAll` calls `yield` after a file once at least `intervalMs` have
    /// passed since the last call (0: after every file), and over and over
    /// while the run is paused, sleeping 5 ms between calls.
    void setYield(Yield yield, int intervalMs = 0);

    /// Runs the whole loop and then `finish()`.
    void runAll();
    /// Does the next file unless the run is stopped or every file is done.
    /// Gives true while another file remains and no stop was asked for.
    /// Does not wait while paused: the caller does not call it then.
    bool step();
    /// Ends the run once: finishes the group in flight (discards it after a
    /// stop), then writes the closing line. Later calls do nothing.
    void finish();

    /// Asks the run to stop before its next file; also ends a pause.
    void requestStop();
    bool stopRequested() const { return m_stop.load(); }
    void setPaused(bool paused) { m_paused.store(paused); }
    bool isPaused() const { return m_paused.load(); }
    /// True once a stop was asked for or the run has ended.
    bool isDone() const { return m_stop.load() || m_ended; }

    qsizetype count() const { return m_items.size(); }
    /// Files done and recorded so far.
    qsizetype processed() const { return m_reported; }
    /// Milliseconds since the first file began (0 before it).
    qint64 elapsedMs() const { return m_clock.isValid() ? m_clock.elapsed() : 0; }
    /// False when a record line could not be written (the run goes on: the
    /// files are the user's work, the record only reports it).
    bool recordComplete() const { return m_recordComplete; }

private:
    /// A file whose outcome waits for its new files' tickets to settle.
    struct WaitingFile {
        qsizetype index;
        FileOutcome outcome;
        qsizetype firstTicket;
        qsizetype endTicket;
    };

    void start();
    void record(QStringView line);
    void waitWhilePaused();
    /// Records and reports the waiting files whose tickets are all settled,
    /// in order, up to the first that still waits.
    void reportSettled();
    /// Commits the group in flight and reports its files.
    void settleGroup();

    QStringList m_items;
    Operation m_operation;
    RecordSink& m_record;
    PathOf m_pathOf;
    QLocale m_locale;
    FileStarted m_started;
    FileFinished m_finished;
    Yield m_yield;
    int m_yieldIntervalMs = 0;

    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_paused{false};
    bool m_ended = false;
    bool m_recordComplete = true;
    qsizetype m_next = 0;
    qsizetype m_reported = 0;
    QElapsedTimer m_clock;
    std::deque<WaitingFile> m_waiting;
    // A run destroyed before `finish()` discards what is still pending.
    WriteGroup m_group;
    std::unique_ptr<FilesOpenedAhead> m_ahead;
};
