#pragma once

#include "core/errors/fileerror.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

class clsID3;

/// The text as ISO-8859-1 bytes, as readers of ID3v1 tags expect: dashes,
/// curly quotes, the ellipsis and similar punctuation become their ASCII
/// stand-ins ("-", "'", "\"", "..."), every other character outside
/// ISO-8859-1 (the C1 controls included) becomes "?".
QByteArray TextToID3v1Bytes(QStringView text);

/// The text as TextToID3v1Bytes gives it, at most `maximum` of them when `maximum` is above 0, written to
/// `destination`, followed by one zero byte when `addZero` is set. Returns
/// the number of bytes written.
int TextToBytes(QStringView text, int maximum, char* destination, bool addZero);

/// The track byte of an ID3v1.1 tag: the value of a track number of one to
/// three digits (blanks around it allowed, and a "/count" after it) from 1 to
/// 255, otherwise 0.
unsigned char ID3v1TrackByte(const QString& trackNumber);

/// The genre byte of an ID3v1 tag: the number of the genre that the text
/// reads as (`ParseGenre`: "Rock", "rock", "17", "(17)" all give 17), 255 when
/// it names none of the list.
unsigned char ID3v1GenreByte(const QString& genre);

/// The 128 bytes of the ID3v1.1 tag for the object's fields.
QByteArray RenderID3v1(const clsID3& tag);

/// True when the last 128 bytes of a file of `fileSize` bytes, `last128`,
/// hold an ID3v1 tag.
bool HasID3v1Tag(QByteArrayView last128, qint64 fileSize);

/// Writes the object's ID3v1.1 tag into its file: over the old ID3v1 tag at
/// the end, or appended when there is none. The file is made writable first.
FileError WriteID3v1(const clsID3& tag);
