#pragma once

#include <QString>

/// The error a file operation met, carried back to its caller as a value so
/// that the text of a result line always describes the operation that failed
/// and never a stale error of an earlier call.
struct FileError {
    enum class Kind {
        None,
        System,   ///< a call of the system failed
        Other,    ///< something else went wrong; shown as "Error (...)"
        Refusal,  ///< the program would not do it, for the reason shown as it stands
    };

    Kind kind = Kind::None;
    int systemCode = 0;   ///< errno for Kind::System
    QString description;  ///< what went wrong, for Kind::Other and Kind::Refusal

    bool ok() const { return kind == Kind::None; }
    explicit operator bool() const { return !ok(); }

    static FileError none() { return {}; }
    /// An operating-system error: `code` is the errno the failing call left,
    /// taken right after that call (any later call may change errno).
    static FileError system(int code);
    static FileError other(const QString& description);
    /// A file the program will not touch, and why: the reason is the whole
    /// text of its result line ("[ERROR] " + reason).
    static FileError refusal(const QString& reason);
};
