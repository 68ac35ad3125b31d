#pragma once

#include "core/errors/fileerror.h"

#include <QString>
#include <QStringList>

/// The program's own text files (settings, pattern list, run records, logs,
/// exports): written as UTF-8 with CR LF line ends; read accepting LF or
/// CR LF line ends and a UTF-8 byte order mark.

/// Splits text into lines. A last line without a line end counts; the empty
/// text after a final line end does not.
QStringList SplitTextLines(const QString& text);

/// Reads a whole file into lines. An unreadable file gives its error.
FileError ReadTextLines(const QString& path, QStringList& lines);

/// Joins the lines with CR LF after each one.
QByteArray JoinTextLines(const QStringList& lines);

/// Replaces the file with the lines, each followed by CR LF. The new content
/// appears at once and whole (written beside it, then renamed over it).
FileError WriteTextLines(const QString& path, const QStringList& lines);
