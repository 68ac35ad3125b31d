#pragma once

#include <QByteArray>

/// The files a write or a move creates for a while beside its target, and
/// their tidy-up. Each such file is locked (flock) by the run that uses it for
/// as long as it is in use; one that nobody holds was left by a run that
/// ended early (killed, a power cut) and is stale.

/// What the name of a tag rewrite's temporary holds before 6 random characters.
inline constexpr char kRewriteMarker[] = ".lorvane-tmp-";
/// The name prefix of the copy a move between file systems builds.
inline constexpr char kMovePrefix[] = ".lorvane-move-";
/// The name prefix of a recovery copy of a write made in place.
inline constexpr char kRecoveryPrefix[] = ".lorvane-recover-";

/// True for the name of a rewrite temporary, a move's copy or a recovery
/// copy. Looks at the name only: cheap enough to ask of every listed entry.
bool IsLeftoverName(const char* name);

/// True for the name of a recovery copy.
bool IsRecoveryName(const char* name);

/// Creates the file `path` (mode 0600, never replacing an entry) and locks it
/// for as long as the descriptor stays open. With `randomName`, `path` ends
/// in "XXXXXX", which is replaced by the name chosen. Gives the descriptor,
/// or -1 with errno set.
int CreateLockedFile(QByteArray& path, bool randomName);

/// Deals with the entry `name` of the open folder `folderFd` when its name is
/// a leftover's and nobody holds it: a complete recovery copy finishes its
/// write first; every other one is removed. A leftover in use is left alone.
/// True when the entry is a recovery copy another user made, which is
/// neither used nor removed (see `SettleRecoveryCopy`).
bool TidyLeftover(int folderFd, const char* name);

/// `TidyLeftover` for every entry of `folder`.
void TidyFolder(const QByteArray& folder);
