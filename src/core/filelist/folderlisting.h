#pragma once

#include "core/errors/fileerror.h"

#include <QString>
#include <QStringList>

/// What loading needs of one folder: the names of its MP3 files and
/// playlists, and of its subfolders, each list sorted without regard to
/// letter case (a plain comparison breaks ties, so the order never depends
/// on the locale). Symbolic links to folders are left out (never followed);
/// links to files count as the files. Names that are not valid UTF-8 cannot
/// be named by a path here: they are listed apart, decoded with U+FFFD.
struct FolderListing {
    QStringList files;
    QStringList folders;
    QStringList undecodable;
    /// Recovery copies another user put here: left alone (see `TidyLeftover`).
    QStringList foreignRecoveryCopies;
};

/// True for a name ending in ".mp3", ".m3u" or ".m3u8" in any letter case.
bool IsLoadableName(QStringView name);

/// Lists the folder at `folder` (an absolute, cleaned path). The entry types
/// come from the listing itself; only links and entries of unknown type
/// cost a stat call. False, with `failure` set, when it cannot be listed.
/// Leftovers of writes and moves cut short are tidied on the way (see
/// `TidyLeftover`; only their names cost a look).
bool ListFolder(const QString& folder, FolderListing& listing, FileError* failure = nullptr);

/// The order of names in a listing.
bool FolderNameLess(const QString& a, const QString& b);
