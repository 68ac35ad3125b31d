#pragma once

#include <QString>

/// The text after the last "/"; the whole text when there is none.
QString extractFileName(const QString& filePath);

/// The text up to and including the last "/"; "" when there is none.
QString extractFilePath(const QString& filePath);

/// The path made absolute (against the current folder) and cleaned: no "."
/// or ".." levels and no doubled or trailing separators. One file has one
/// spelling this way, which the duplicate test relies on.
QString CleanAbsolutePath(const QString& path);
