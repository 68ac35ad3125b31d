#pragma once

#include "core/errors/fileerror.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

/// The entries of an M3U playlist's text, in file order, as paths: a line
/// that starts with "/" is taken as it is; any other line is relative to
/// `baseFolder` (the playlist's folder, with or without a closing "/"), with
/// "\" read as "/". Lines that can name no file here give no entry: empty
/// lines, lines with a drive ("X:\"), URLs other than file URLs. The text is
/// UTF-8, or Windows-1252 when it is not valid UTF-8. A first line that is
/// exactly "#EXTM3U" makes it an extended playlist, whose "#EXTINF" lines
/// are skipped; in a simple playlist every line is an entry. A line that
/// holds a NUL byte can be no path: it gives no entry, and its number
/// (counted from 1) goes to `rejectedLines` when given. The paths are not
/// cleaned.
QStringList M3UEntries(const QByteArray& text, const QString& baseFolder,
                       QList<qsizetype>* rejectedLines = nullptr);

/// Reads the playlist file at `path` (M3U or M3U8) and gives its entries
/// (`M3UEntries`, relative to the playlist's folder). When the file cannot
/// be read, `failure` gets the error and the result is empty.
/// `rejectedLines` as for `M3UEntries`.
QStringList ReadM3U(const QString& path, FileError* failure = nullptr,
                    QList<qsizetype>* rejectedLines = nullptr);
