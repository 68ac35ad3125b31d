/*
 * Previews a whole rename run in memory. RenameOneFile in preview mode gives each file's target.
 * isTaken checks that target against the paths earlier files claim (m_taken) and free (m_left)
 * before it looks at the disk. Files must go through preview in the run's order, since each
 * success updates both sets.
 */
#include "core/patterns/renamepreview.h"

#include "core/errors/errortext.h"
#include "core/patterns/renameonefile.h"
#include "core/tags/clsid3.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace {

bool sameFile(const QString& a, const QString& b)
{
    struct stat first {}, second {};
    // Both paths must resolve, and equal device and inode numbers mean one file reached by two
    // spellings.
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

bool entryExists(const QString& path)
{
    struct stat facts {};
    // lstat is used, so a symbolic link counts as an entry even when its target is gone.
    return ::lstat(QFile::encodeName(path).constData(), &facts) == 0;
}

} // namespace

bool RenamePreviewRun::isTaken(const QString& oldPath, const QString& target) const
{
    if (target == oldPath)
        return false;
    if (m_taken.contains(target))
        return true;
    if (m_left.contains(target) || !entryExists(target))
        return false;
    // Only another letter case of the file's own name reaches the file itself
    // without being another entry; the move renames it then.
    return !(QString::compare(oldPath, target, Qt::CaseInsensitive) == 0 && sameFile(oldPath, target));
}

FileOutcome RenamePreviewRun::preview(clsID3& tag)
{
    const QString oldPath = tag.Filename();
    const FileOutcome outcome = RenameOneFile(tag, m_pattern, true, m_settings);
    const QString& target = outcome.newPath;
    if (!outcome.succeeded)
        return outcome;
    if (isTaken(oldPath, target))
        return FileOutcome::failure(oldPath, ErrorText(FileError::system(EEXIST)), target);
    // A file that stays put claims nothing new. A file that moves frees its old path and takes its
    // target, so a later file may move into the old one.
    if (target != oldPath) {
        m_taken.remove(oldPath);
        m_left.insert(oldPath);
        m_left.remove(target);
        m_taken.insert(target);
    }
    return outcome;
}
