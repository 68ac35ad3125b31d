#include "core/batch/batchrun.h"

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

    FileOutcome outcome = m_operation(item);
    if (outcome.path.isEmpty())
        outcome.path = path;
    if (outcome.newPath.isEmpty())
        outcome.newPath = path;
    record(outcome.line());
    ++m_next;

    if (m_finished)
        m_finished(index, m_items.size(), outcome);
    return !m_stop.load() && m_next < m_items.size();
}

void BatchRun::waitWhilePaused()
{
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
        waitWhilePaused();
    }
    finish();
}

void BatchRun::finish()
{
    if (m_ended)
        return;
    start();
    m_ended = true;
    m_paused.store(false);
    record(kTimeElapsed + DurationTextFromMilliseconds(m_clock.elapsed(), m_locale));
}

void BatchRun::requestStop()
{
    m_stop.store(true);
    m_paused.store(false);
}
