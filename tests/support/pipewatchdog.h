#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

/// For a test that must not wait on a pipe (a FIFO) in its own process:
/// should the code under test open the pipe and wait there for a writer,
/// one comes after a few seconds and leaves at once. The wait then ends,
/// with a wrong result the test reports, instead of holding up the tests
/// for ever. It ends with the object, without waiting out its time.
class PipeWatchdog {
public:
    explicit PipeWatchdog(const QString& pipe, int seconds = 5);
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

private:
    void watch(std::stop_token stop, const QByteArray& pipe, int seconds);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::jthread m_thread;
};
