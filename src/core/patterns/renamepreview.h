#pragma once

#include <QSet>
#include <QString>

class clsID3;
struct RenameSettings;

/// The preview of a whole rename run, file by file in the run's order, with
/// nothing on disk touched. Each file sees the files before it as moved: a
/// path an earlier file would move to is taken, a path an earlier file would
/// leave is free. A target that is taken gives the "[ERROR] " line the real
/// run would give (the move never replaces a file); a file that has gone
/// gives its "[ERROR] " line as `RenameOneFile` does.
class RenamePreviewRun {
public:
    RenamePreviewRun(const QString& pattern, const RenameSettings& settings)
        : m_pattern(pattern), m_settings(settings) {}

    /// The path the file of `tag` would get, and its result line in
    /// `resultLine` ("[OK] " when the real run would move it).
    QString preview(clsID3& tag, QString& resultLine);

private:
    bool isTaken(const QString& oldPath, const QString& target) const;

    QString m_pattern;
    const RenameSettings& m_settings;
    QSet<QString> m_taken;  // paths earlier files move to
    QSet<QString> m_left;   // paths earlier files leave
};
