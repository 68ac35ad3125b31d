#pragma once

#include "core/errors/fileerror.h"

#include <QString>

/// Creates the missing folders of an absolute `folder` path (ending with "/"),
/// level by level from the front. A level that exists under another letter
/// case (a file system that ignores letter case) is renamed to the spelling of
/// `folder`; its spelling is the name the parent folder's listing gives, never
/// a resolved path. The root "/" is left as it is.
FileError CreateFolders(const QString& folder);

/// After the file at `oldPath` has gone, deletes its folder when it is empty,
/// then the folder above when that is empty in turn, and so on. The walk stops
/// at the first folder that holds anything, and never deletes the user's home
/// folder, the mount point that holds the path (where the device number
/// changes) or anything above them.
FileError DeleteEmptyFolders(const QString& oldPath);

/// True when `folder` is the top of a mounted file system: "/" or a folder
/// whose device differs from its parent's.
bool IsMountPoint(const QString& folder);
