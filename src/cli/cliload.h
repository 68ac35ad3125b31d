#pragma once

#include "core/filelist/clscollection.h"

#include <QStringList>

#include <functional>

/// Loads the paths named on the command line into `collection` as the
/// program's file list loads them (files, folders with their subfolders,
/// playlists, duplicates skipped). Prints a warning on stderr for each named
/// path that does not exist, each folder or playlist that cannot be read and
/// each name that is not valid UTF-8, and a progress line when stderr is a
/// terminal. False when there was any warning. `added`, when given, sees
/// each file's tag object as it joins, in the collection's order.
using CliFileAdded = std::function<void(const clsID3& tags)>;
bool LoadCliPaths(const QStringList& paths, clsCollection& collection, const CliFileAdded& added = {});
