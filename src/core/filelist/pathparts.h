#pragma once

#include <QString>

/// The text after the last "/"; the whole text when there is none.
QString extractFileName(const QString& filePath);

/// The text up to and including the last "/"; "" when there is none.
QString extractFilePath(const QString& filePath);

/// The path made absolute (against the current folder) and cleaned: no "."
/// levels and no doubled or trailing separators. Its ".." levels are
/// resolved as the kernel resolves them: the part up to the last ".." becomes
/// its real folder (after a symbolic link, ".." is the parent of the link's
/// target), while the levels after it keep the names given, so a linked
/// folder there keeps its link name. A path whose part up to the last ".."
/// cannot be reached keeps its ".." levels and stays unreachable. One file
/// has one spelling this way, which the duplicate test relies on.
QString CleanAbsolutePath(const QString& path);
