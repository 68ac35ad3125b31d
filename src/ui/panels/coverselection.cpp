/*
 * Works out the cover a selection shares by reading each file's cover in turn, and runs that on a
 * pool thread for the worker. Each start makes a fresh shared Request whose stop flag both the
 * pool task and the worker hold. Cancel, or a newer start, raises the flag. The answer reaches
 * `done` only if the same request is still the pending one when it comes back to the main thread.
 */
#include "ui/panels/coverselection.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

SelectionCover CommonCoverOf(const QStringList& paths, const std::atomic_bool& stop)
{
    SelectionCover common;
    bool anyWithout = false;
    for (const QString& path : paths) {
        if (stop.load())
            break;
        const CoverOfFile cover = ReadCoverOf(path);
        const bool has = cover.picture.has_value();
        if (!has)
            anyWithout = true;
        if (has && !common.picture)
            common.picture = cover.picture;
        // Mixed once both a file without a picture and a picture have been seen, in either order,
        // or when this file's bytes differ from the first picture's: A with picture X, then B with
        // none, gives Different.
        const bool mixed = (anyWithout && common.picture)
                           || (has && cover.picture->bytes != common.picture->bytes);
        if (mixed)
            return {SelectionCover::Kind::Different, std::nullopt};
    }
    if (common.picture)
        common.kind = SelectionCover::Kind::Same;
    return common;
}

SelectionCoverWorker::SelectionCoverWorker(QObject* parent) : QObject(parent) {}

SelectionCoverWorker::~SelectionCoverWorker()
{
    cancel();
}

void SelectionCoverWorker::start(const QStringList& paths, std::function<void(const SelectionCover&)> done)
{
    cancel();
    auto request = std::make_shared<Request>();
    m_pending = request;
    QPointer<SelectionCoverWorker> self(this);
    QThreadPool::globalInstance()->start([self, request, paths, done = std::move(done)] {
        SelectionCover answer = CommonCoverOf(paths, request->stop);
        if (request->stop.load())
            return;
        // Back on the main thread, through the application (always there):
        // the worker itself may be gone by then, or a newer request may have
        // come meanwhile.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, request, answer = std::move(answer), done] {
                if (!self || self->m_pending != request || request->stop.load())
                    return;
                // Cleared before `done`, so busy() is already false inside it and a start called
                // from `done` is not dropped by this reset.
                self->m_pending.reset();
                done(answer);
            },
            Qt::QueuedConnection);
    });
}

void SelectionCoverWorker::cancel()
{
    if (m_pending)
        m_pending->stop.store(true);
    m_pending.reset();
}
