#include "cli/clibatch.h"

#include "cli/clicommand.h"
#include "cli/output.h"
#include "core/batch/recordsink.h"
#include "core/errors/errortext.h"
#include "core/journal/runjournal.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

constexpr qint64 kProgressIntervalMs = 100;

/// The stderr progress line, drawn at most every 100 ms.
class ProgressLine {
public:
    void show(qsizetype index, qsizetype count, const QString& path)
    {
        if (m_clock.isValid() && m_clock.elapsed() < kProgressIntervalMs)
            return;
        m_clock.start();
        m_visible = true;
        PrintErr(QStringLiteral("\r\x1b[K[%1/%2] %3").arg(index + 1).arg(count).arg(path));
    }
    void clear()
    {
        if (m_visible)
            PrintErr(QStringLiteral("\r\x1b[K"));
        m_visible = false;
    }

private:
    QElapsedTimer m_clock;
    bool m_visible = false;
};

/// Takes the progress line away before a record line goes out, so that on a
/// terminal the line does not start behind it.
class ClearingSink : public RecordSink {
public:
    ClearingSink(RecordSink& next, ProgressLine& progress) : m_next(next), m_progress(progress) {}
    bool writeLine(QStringView line) override
    {
        m_progress.clear();
        return m_next.writeLine(line);
    }

private:
    RecordSink& m_next;
    ProgressLine& m_progress;
};

} // namespace

int RunCliBatch(const QStringList& items, const BatchRun::Operation& operation, const BatchRun::PathOf& pathOf,
                const QString& logPath, bool loadedAll, bool writesTags)
{
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    // Someone watching a terminal sees each line as its file is done; a pipe
    // or a file gets them in bursts, a write each.
    constexpr int kBurstMs = 100;
    DeviceRecordSink outSink(out, QByteArrayLiteral("\n"), StdoutIsTerminal() ? 0 : kBurstMs);
    ProgressLine progress;
    ClearingSink clearing(outSink, progress);
    TeeRecordSink record;
    record.add(clearing);
    RecordFile log;
    if (!logPath.isEmpty()) {
        // The log is the user's record of what was changed: without it, change nothing.
        if (const FileError error = log.create(logPath)) {
            PrintErr(QStringLiteral("lorvane-cli: cannot create the log %1: %2\n").arg(logPath, ErrorText(error)));
            return ExitSomeFailed;
        }
        record.add(log);
    }

    BatchRun run(items, operation, record, pathOf);
    if (writesTags)
        run.openFilesAhead();
    if (StderrIsTerminal())
        run.onFileStarted([&progress](qsizetype index, qsizetype count, const QString& path) {
            progress.show(index, count, path);
        });
    bool allSucceeded = true;
    run.onFileFinished([&allSucceeded](qsizetype, qsizetype, const FileOutcome& outcome) {
        if (!outcome.succeeded)
            allSucceeded = false;
    });
    run.runAll();
    const bool recordComplete = outSink.flush() && run.recordComplete();
    progress.clear();
    log.close();

    if (!recordComplete)
        PrintErr(QStringLiteral("lorvane-cli: the record could not be written whole\n"));
    return allSucceeded && loadedAll && recordComplete ? ExitOk : ExitSomeFailed;
}

void NoteJournalBeyondLimit(const RunJournal* journal)
{
    if (!journal || !journal->beyondLimit())
        return;
    constexpr double kMegabyte = 1 << 20;
    PrintErr(QStringLiteral("lorvane-cli: note: the undo journal of this run takes %1 MB, more than the %2 MB "
                            "(journal_keep_megabytes) all runs may take; it is kept whole, and older runs were dropped\n")
                 .arg(journal->bytes() / kMegabyte, 0, 'f', 1)
                 .arg(journal->settings().keepBytes / kMegabyte, 0, 'f', 0));
}
