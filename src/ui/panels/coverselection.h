#pragma once

#include "core/tags/coverart.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

/// What the covers of a selection come to.
struct SelectionCover {
    enum class Kind { None, Different, Same };
    Kind kind = Kind::None;
    /// The picture every file of the selection shows (`Same` only).
    std::optional<AttachedPicture> picture;
};

/// The cover a set of files shares: `Same` when every file shows a picture
/// of the same bytes, `None` when no file has one, else `Different`. A file
/// that cannot be read counts as one without a picture. Stops at the first
/// difference, and when `stop` turns true (the answer is then meaningless).
SelectionCover CommonCoverOf(const QStringList& paths, const std::atomic_bool& stop);

/// Works out the cover of a selection on a pool thread and hands the answer
/// back on the owner's thread. A newer request makes the one in flight stop
/// and its answer is dropped, so only the latest selection is ever shown.
class SelectionCoverWorker : public QObject {
    Q_OBJECT
public:
    explicit SelectionCoverWorker(QObject* parent = nullptr);
    ~SelectionCoverWorker() override;

    /// Starts on `paths`; `done` runs on the main thread with the answer.
    void start(const QStringList& paths, std::function<void(const SelectionCover&)> done);
    /// Drops the request in flight, if any.
    void cancel();
    bool busy() const { return m_pending != nullptr; }

private:
    struct Request {
        std::atomic_bool stop{false};
    };
    std::shared_ptr<Request> m_pending;
};
