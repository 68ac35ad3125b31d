#pragma once

#include "core/errors/fileerror.h"

#include <QtGlobal>

#include <functional>

/// Writes all `count` bytes at `position` of an open file, going on after
/// short writes and interruptions.
FileError WriteAt(int fd, qint64 position, const char* bytes, qint64 count);

/// Copies `count` bytes from `fromPosition` of one open file to `toPosition`
/// of another, in bounded chunks. A source that ends early is an error.
FileError CopyAt(int fromFd, qint64 fromPosition, int toFd, qint64 toPosition, qint64 count);

/// Calls `entry` with the name and the listed type (DT_REG, DT_DIR...) of
/// each entry of the open folder `folderFd`, "." and ".." included, until it
/// returns false. The listing is read in large steps into a buffer on the
/// stack, with no allocation. Gives 0, or the error (errno) that ended it.
int ForEachFolderEntry(int folderFd, const std::function<bool(const char* name, unsigned char type)>& entry);
