#include "core/batch/batchrun.h"

#include "core/errors/errortext.h"
#include "core/text/durationtext.h"

#include <QThread>

namespace {
const QString kTimeElapsed = QStringLiteral("Time elapsed: ");
constexpr unsigned long kPausedSleepMs = 5;
} // namespace

BatchRun::BatchRun(QStringList items, Operation operation, RecordSink& record, PathOf pathOf,
                   const QLocale& locale)
    : m_items(std::move(items)), m_operation(std::move(operation)), m_record(record),
      m_pathOf(std::move(pathOf)), m_locale(locale)
{
}

void BatchRun::setYield(Yield yield, int intervalMs)
{
    m_yield = std::move(yield);
    m_yieldIntervalMs = intervalMs < 0 ? 0 : intervalMs;
}

void BatchRun::openFilesAhead()
{
    QStringList paths;
    paths.reserve(m_items.size());
    for (const QString& item : std::as_const(m_items))
        paths.append(m_pathOf ? m_pathOf(item) : item);
    m_ahead = std::make_unique<FilesOpenedAhead>(std::move(paths));
}

void BatchRun::start()
{
    if (!m_clock.isValid())
        m_clock.start();
}

void BatchRun::record(QStringView line)
{
    if (!m_record.writeLine(line))
        m_recordComplete = false;
}

bool BatchRun::step()
{
    start();
    if (m_ended || m_stop.load() || m_next >= m_items.size())
        return false;

    const qsizetype index = m_next;
    const QString& item = m_items.at(index);
    const QString path = m_pathOf ? m_pathOf(item) : item;
    if (m_started)
        m_started(index, m_items.size(), path);

    const qsizetype firstTicket = m_group.issued();
    FileOutcome outcome;
    if (m_ahead)
        m_ahead->moveTo(index);
    {
        WriteGroup::Scope joined(m_group);
        FilesOpenedAhead::Scope opened(m_ahead.get());
        outcome = m_operation(item);
    }
    if (outcome.path.isEmpty())
        outcome.path = path;
    if (outcome.newPath.isEmpty())
        outcome.newPath = path;
    m_waiting.push_back({index, std::move(outcome), firstTicket, m_group.issued()});
    ++m_next;

    if (m_group.full())
        m_group.commit();
    reportSettled();
    return !m_stop.load() && m_next < m_items.size();
}

void BatchRun::reportSettled()
{
    using State = WriteGroup::Settlement::State;
    while (!m_waiting.empty() && m_waiting.front().endTicket <= m_group.settled()) {
        WaitingFile file = std::move(m_waiting.front());
        m_waiting.pop_front();
        bool discarded = false;
        for (qsizetype ticket = file.firstTicket; ticket < file.endTicket; ++ticket) {
            const WriteGroup::Settlement& settlement = m_group.settlement(ticket);
            discarded = discarded || settlement.state == State::Discarded;
            if (settlement.state == State::Failed && file.outcome.succeeded)
                file.outcome = FileOutcome::failure(file.outcome.path, ErrorText(settlement.error),
                                                    file.outcome.newPath);
        }
        if (discarded)
            continue;
        record(file.outcome.line());
        ++m_reported;
        if (m_finished)
            m_finished(file.index, m_items.size(), file.outcome);
    }
    m_group.forgetBefore(m_waiting.empty() ? m_group.issued() : m_waiting.front().firstTicket);
}

void BatchRun::settleGroup()
{
    m_group.commit();
    reportSettled();
}

void BatchRun::waitWhilePaused()
{
    if (m_ahead && m_paused.load())
        m_ahead->forget();
    while (m_paused.load() && !m_stop.load()) {
        if (m_yield)
            m_yield();
        if (m_paused.load() && !m_stop.load())
            QThread::msleep(kPausedSleepMs);
    }
}

void BatchRun::runAll()
{
    QElapsedTimer sinceYield;
    sinceYield.start();
    while (step()) {
        if (m_yield && sinceYield.elapsed() >= m_yieldIntervalMs) {
            m_yield();
            sinceYield.restart();
        }
        if (m_paused.load() && !m_stop.load())
            settleGroup();
        waitWhilePaused();
    }
    finish();
}

void BatchRun::finish()
{
    if (m_ended)
        return;
    m_ahead.reset();
    if (m_stop.load())
        m_group.discard();
    else
        m_group.commit();
    reportSettled();
    m_ended = true;
    m_paused.store(false);
    // A run that never began a file took no time, however long this end takes.
    record(kTimeElapsed + DurationTextFromMilliseconds(elapsedMs(), m_locale));
}

void BatchRun::requestStop()
{
    m_stop.store(true);
    m_paused.store(false);
}
