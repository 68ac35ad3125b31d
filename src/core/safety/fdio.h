#pragma once

#include "core/errors/fileerror.h"

#include <QtGlobal>

/// Writes all `count` bytes at `position` of an open file, going on after
/// short writes and interruptions.
FileError WriteAt(int fd, qint64 position, const char* bytes, qint64 count);

/// Copies `count` bytes from `fromPosition` of one open file to `toPosition`
/// of another, in bounded chunks. A source that ends early is an error.
FileError CopyAt(int fromFd, qint64 fromPosition, int toFd, qint64 toPosition, qint64 count);
