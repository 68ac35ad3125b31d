#pragma once

#include "core/errors/fileerror.h"

#include <QByteArray>

/// Symbolic links in shared folders (sticky and world-writable, as /tmp is):
/// anyone may put a link there, and a program that follows it by hand
/// (reading links itself instead of letting the kernel open the path) writes
/// wherever that other user chose, with its own rights. These rules decide
/// which links are followed.

/// Who may have made a link in a shared folder for it to be followed.
enum class LinkMaker {
    RunningUser,             ///< only the running user
    RunningUserOrFolderOwner ///< the kernel's own rule (protected_symlinks)
};

/// The error text of a link that is not followed.
inline const char kForeignLinkMessage[] = "A symbolic link in a shared folder made by another user: not followed";

/// True unless the link `linkPath` lies in a sticky, world-writable folder
/// and was made by someone `maker` does not allow. A link that cannot be
/// looked at counts as allowed: the open that follows reports it.
bool MayFollowLink(const QByteArray& linkPath, LinkMaker maker);

/// The file `path` finally names, its symbolic links followed one by one as
/// the kernel would (the last target may not exist yet); a loop of links
/// names the link itself. Each link passed on the way must satisfy
/// `MayFollowLink`, else the error names the refusal and `finalPath` is empty.
FileError FollowLinks(const QByteArray& path, LinkMaker maker, QByteArray& finalPath);
