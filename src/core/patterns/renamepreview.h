#pragma once

#include "core/patterns/fileoutcome.h"

#include <QSet>
#include <QString>

class clsID3;
struct RenameSettings;

/// The preview of a whole rename run, file by file in the run's order, with
/// nothing on disk touched. Each file sees the files before it as moved: a
/// path an earlier file would move to is taken, a path an earlier file would
/// leave is free. A target that is taken gives the failure the real run would
/// give (the move never replaces a file); a file that has gone, or that the
/// user may not move there, fails as in `RenameOneFile`.
class RenamePreviewRun {
public:
    RenamePreviewRun(const QString& pattern, const RenameSettings& settings)
        : m_pattern(pattern), m_settings(settings) {}

    /// What the real run would do with the file of `tag`: its outcome
    /// succeeds when the run would move it, and its `newPath` is the path the
    /// file would get.
    FileOutcome preview(clsID3& tag);

private:
    bool isTaken(const QString& oldPath, const QString& target) const;

    QString m_pattern;
    const RenameSettings& m_settings;
    QSet<QString> m_taken;  // paths earlier files move to
    QSet<QString> m_left;   // paths earlier files leave
};
