#pragma once

#include "core/filelist/clscollection.h"
#include "core/filelist/fileloader.h"

#include <QString>

/// Why the file at `path` must not be written by this run (as its log or its
/// export), or "" when it may be: it names a folder, it is one of the run's
/// inputs (a loaded file or a playlist read, compared as the same file, so
/// links and other spellings count), or it holds MP3 audio or an ID3 tag.
/// A file that is not there, or that is not a regular file (a terminal, a
/// pipe), may be written. Call it after the run's paths are loaded.
QString OutputRefusal(const QString& path, const clsCollection& inputs, const LoadReport& report);
