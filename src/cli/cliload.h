#pragma once

#include "core/filelist/clscollection.h"
#include "core/filelist/fileloader.h"

#include <QStringList>

#include <functional>

/// Loads the paths named on the command line into `collection` as the
/// program's file list loads them (files, folders with their subfolders,
/// playlists, duplicates skipped). Prints a warning on stderr for each named
/// path that does not exist, each folder or playlist that cannot be read and
/// each name that is not valid UTF-8, and a progress line when stderr is a
/// terminal. False when there was any warning. `added`, when given, sees
/// each file's tag object as it joins, in the collection's order.
///
/// A path given as an argument that is not valid UTF-8 (see
/// `NoteUndecodableArguments`) is skipped with a warning that says so.
/// Without `readTags` the files join with their paths only (see
/// `FileLoader::setReadTags`).
using CliFileAdded = std::function<void(const clsID3& tags)>;
bool LoadCliPaths(const QStringList& paths, clsCollection& collection, const CliFileAdded& added = {},
                  LoadReport* report = nullptr, bool readTags = true);

/// `LoadCliPaths` for a command that only passes each file on: `each` sees
/// every new file's tag object in load order, which is dropped afterwards
/// (only the paths are kept, for the duplicate test). Memory stays small
/// however many files are named.
bool PassCliPathsOn(const QStringList& paths, const CliFileAdded& each);

/// `PassCliPathsOn` that also reads each file's shown picture's facts from
/// its tag (see `FileLoader::setReadPictureFacts`) and gives them with it.
using CliFileWithPicture = std::function<void(const clsID3& tags, const PictureFacts& picture)>;
bool PassCliPathsOnWithPictures(const QStringList& paths, const CliFileWithPicture& each);

/// Notes which of the program's arguments are not valid UTF-8. Qt shows
/// their bad bytes as U+FFFD, so such a name reaches no file; noted here,
/// `LoadCliPaths` can say why instead of calling it missing.
void NoteUndecodableArguments(int argc, const char* const* argv);
