#pragma once

#include "core/errors/fileerror.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

#include <sys/stat.h>

/// Writes made in place that still leave a file old or new. A file that must
/// stay the same file (several hard links, another user's file) cannot be
/// replaced by a new one, so its new content first goes whole to a recovery
/// copy, named after the file's device and inode, ending in a completion
/// marker and flushed; then the file gets the room it needs (reserved before
/// any of its bytes change), is rewritten in place and flushed, and the copy
/// is removed. A run that is cut short leaves either the old file, or a
/// complete copy from which the next load of its folder or the next write of
/// the file finishes the write.

/// Where recovery copies go when the folder of the file cannot take them (the
/// program's own folder); empty, the default, means nowhere else. The
/// program sets it once at its start.
void SetSpareRecoveryFolder(const QString& folder);

/// Makes the file open as `targetFd` hold `head` + its own bytes from `from`
/// to `to` + `tail` in place, through a recovery copy. `facts` are the file's
/// and `targetPath` its real path (no symbolic link). On a full disk the file
/// is left as it was and nothing else remains.
FileError RewriteThroughRecovery(int targetFd, const struct stat& facts, const QByteArray& targetPath,
                                 QByteArrayView head, qint64 from, qint64 to, QByteArrayView tail);

/// True unless a listing of `folder` shows no recovery copy, or there is no
/// such folder (one that cannot be listed may hold one). Safe on any thread.
bool FolderMayHoldRecoveryCopy(const QByteArray& folder);

/// Finishes a write of the file open as `targetFd` that an interruption left
/// with a complete recovery copy beside it (or in the spare folder), and
/// removes an incomplete copy. `facts` are brought up to date. An error when
/// another run is writing the file right now, or when finishing fails.
///
/// Only a copy the running user made is acted on: a regular file of theirs
/// that no one else may write, opened without following a link, whose
/// content matches the CRC-32 its trailer records (a copy of the first
/// format, which has none, passes on the ownership checks alone). Anyone
/// who shares the folder could plant a copy naming a file of the user's; a
/// copy made by another user is neither used nor removed, and the file is
/// not written while it waits ("A recovery copy made by another user waits
/// for this file"): that user's own run finishes it.
/// `folderListing` is what `FolderMayHoldRecoveryCopy` gave for the file's
/// folder just before, when someone already listed it for this run.
FileError FinishInterruptedWrite(int targetFd, struct stat& facts, const QByteArray& targetPath,
                                 std::optional<bool> folderListing = std::nullopt);

/// What became of a recovery copy met by a tidy-up.
enum class CopySettlement {
    Done,               ///< finished, removed, or left for the run that holds it or for a later one
    MadeByAnotherUser,  ///< neither used nor removed (see `FinishInterruptedWrite`)
};

/// The tidy-up's part: the recovery copy `name` in the open folder
/// `folderFd`, unless a run holds it. A complete copy whose file is still
/// there (the recorded file of the same folder, never reached through a
/// link) finishes the write; the copy is removed unless finishing failed or
/// its file cannot be opened right now.
CopySettlement SettleRecoveryCopy(int folderFd, const char* name);
