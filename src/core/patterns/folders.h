#pragma once

#include "core/errors/fileerror.h"

#include <QHash>
#include <QString>
#include <QStringList>

class RunJournal;

/// The folders one run has made or checked, each with the spelling asked
/// for (paths ending with "/"). Asking for another spelling of a known folder
/// forgets them all, since renaming that level changes every path below it.
class KnownFolders {
public:
    /// True when `folder` was made or checked under exactly this spelling.
    bool contains(const QString& folder) const;
    /// Notes `folder` as made or checked.
    void add(const QString& folder);
    /// Forgets `folder` (this spelling) after it was removed.
    void forget(const QString& folder);
    /// Forgets everything when another spelling of `folder` is known.
    void forgetOtherSpellings(const QString& folder);
    void clear() { m_byFolded.clear(); }

private:
    QHash<QString, QString> m_byFolded;  // case-folded path -> spelling
};

/// Creates the missing folders of an absolute `folder` path (ending with "/"),
/// level by level from the front. A level that exists under another letter
/// case (a file system that ignores letter case) is renamed to the spelling of
/// `folder`; its spelling is the name the parent folder's listing gives, never
/// a resolved path. The root "/" is left as it is. Levels found in
/// `knownFolders` (paths ending with "/") were made or checked earlier in the
/// same run and are skipped; the levels made or checked now are added to it.
/// `made`, when given, gets the levels this call created (paths ending with
/// "/", from the top down), also when a later level fails. With a `journal`,
/// each level is noted in it before it is made; a level it cannot note is not
/// made.
FileError CreateFolders(const QString& folder, KnownFolders* knownFolders = nullptr, QStringList* made = nullptr,
                        RunJournal* journal = nullptr);

/// Undoes the folders a `CreateFolders` call made (its `made` list) after the
/// move they were made for failed: removes them from the deepest up while
/// they are empty, and has `knownFolders` forget each one removed.
void RemoveFoldersMade(const QStringList& made, KnownFolders* knownFolders = nullptr);

/// After the file at `oldPath` has gone, deletes its folder when it is empty,
/// then the folder above when that is empty in turn, and so on. The walk stops
/// at the first folder that holds anything, and never deletes the user's home
/// folder, the mount point that holds the path (where the device number
/// changes) or anything above them.
FileError DeleteEmptyFolders(const QString& oldPath);

/// True when `folder` is the top of a mounted file system: "/" or a folder
/// whose device differs from its parent's.
bool IsMountPoint(const QString& folder);
