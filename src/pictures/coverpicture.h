#pragma once

#include "core/tags/coverart.h"

#include <QByteArray>
#include <QString>

/// The largest picture written as a cover.
inline constexpr qint64 kLargestCoverBytes = 10 * 1024 * 1024;
/// A converted picture larger than this as PNG is written as JPEG when it is
/// a photo (has no transparency).
inline constexpr qint64 kLargestConvertedPng = 1024 * 1024;

/// A picture ready to be written as a cover, or why not.
struct PreparedCover {
    QString error;            ///< empty on success, e.g. "The picture is larger than 10 MB."
    AttachedPicture picture;  ///< mime "image/jpeg"/"image/png", type 3, empty description
    bool ok() const { return error.isEmpty(); }
};

/// By content, not name: JPEG and PNG as they are; other images Qt reads (BMP, GIF, WebP) converted
/// to PNG, or JPEG when a photo would be over 1 MB as PNG; over 10 MB refused; unreadable refused.
PreparedCover PrepareCover(const QByteArray& bytes);

/// Reads an image file and prepares it (its read error as the error text).
/// Every picture taken from a file comes this way (the command line's
/// --cover, the window's "Set Cover...", a dropped or pasted file): only a
/// regular file is read, links followed, and no further than 10 MB, so
/// /dev/zero or a pipe is refused instead of filling memory or waiting.
PreparedCover PrepareCoverFile(const QString& path);
