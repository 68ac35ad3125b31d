#pragma once

#include <QString>

/// The error a file operation met, carried back to its caller as a value so
/// that the text of a result line always describes the operation that failed
/// and never a stale error of an earlier call.
struct FileError {
    enum class Kind { None, System, Other };

    Kind kind = Kind::None;
    int systemCode = 0;   ///< errno for Kind::System
    QString description;  ///< what went wrong, for Kind::Other

    bool ok() const { return kind == Kind::None; }
    explicit operator bool() const { return !ok(); }

    static FileError none() { return {}; }
    /// An operating-system error: `code` is the errno the failing call left,
    /// taken right after that call (any later call may change errno).
    static FileError system(int code);
    static FileError other(const QString& description);
};
