#pragma once

/// Gives the file open as `toFd` every extended attribute of the file open
/// as `fromFd`: user attributes (tags of desktop search, ratings), ACLs
/// (stored as "system.posix_acl_access") and whatever else the user may set.
/// An attribute the target cannot hold (a file system without them, a
/// namespace only a privileged user may write) is left out silently: the
/// write or move that copies them goes on without it.
void CopyExtendedAttributes(int fromFd, int toFd);
