#pragma once

#include <QByteArrayView>
#include <QString>

/// The text of a run of tag bytes in an ID3v2 text encoding:
/// 0 Windows-1252 (ID3v1 always uses it), 1 UTF-16 with a byte order mark
/// (either order; without a mark little-endian is assumed), 2 UTF-16
/// big-endian, 3 UTF-8. Any other encoding gives "". With `stopAtZero` the
/// text ends at the first zero character (a zero byte, or a zero 16-bit unit
/// in UTF-16), so only the first of several values is taken. A line feed
/// becomes CR LF and a carriage return is dropped, so line breaks always read
/// as CR LF. Unpaired surrogates and invalid UTF-8 become U+FFFD.
QString BytesToText(QByteArrayView bytes, int encoding, bool stopAtZero);

/// The length of a run of bytes ended by a zero character of the encoding
/// (two zero bytes at an even offset in UTF-16, encodings 1 and 2, else one
/// zero byte), the terminator included; -1 when the run has none.
qsizetype TerminatedLength(QByteArrayView bytes, int encoding);

/// The text with spaces removed at both ends (only U+0020, as tag fields are
/// padded with nothing else).
QString TrimSpaces(const QString& text);
