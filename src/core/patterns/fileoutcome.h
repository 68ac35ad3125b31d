#pragma once

#include <QString>

/// What tagging or renaming one file came to, as a value: callers ask it
/// whether the file succeeded instead of reading its result line again. The
/// result line is made from it only where lines are written (record, log,
/// standard output).
struct FileOutcome {
    /// The path the result line names: the file's path as far as the
    /// operation got (a rename names the new path once the file has moved).
    QString path;
    bool succeeded = false;
    /// "File tagged successfully.", "File moved/renamed successfully." or the
    /// text of the error met.
    QString message;
    /// The path the operation gave the file, or would have given it (a
    /// rename's target); empty when the operation moves nothing.
    QString newPath;

    static FileOutcome success(const QString& path, const QString& message, const QString& newPath = {});
    static FileOutcome failure(const QString& path, const QString& message, const QString& newPath = {});

    /// The result line: path, " - ", "[OK] " or "[ERROR] ", message.
    QString line() const;

    friend bool operator==(const FileOutcome&, const FileOutcome&) = default;
};
