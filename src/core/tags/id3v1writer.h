#pragma once

#include "core/errors/fileerror.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

class clsID3;

/// The text as Windows-1252 bytes (a character outside the code page becomes
/// "?"), at most `maximum` of them when `maximum` is above 0, written to
/// `destination`, followed by one zero byte when `addZero` is set. Returns
/// the number of bytes written.
int TextToBytes(QStringView text, int maximum, char* destination, bool addZero);

/// The track byte of an ID3v1.1 tag: the value of a track number of one to
/// three digits (blanks around it allowed) from 1 to 255, otherwise 0.
unsigned char ID3v1TrackByte(const QString& trackNumber);

/// The 128 bytes of the ID3v1.1 tag for the object's fields.
QByteArray RenderID3v1(const clsID3& tag);

/// True when the last 128 bytes of a file of `fileSize` bytes, `last128`,
/// hold an ID3v1 tag.
bool HasID3v1Tag(QByteArrayView last128, qint64 fileSize);

/// Writes the object's ID3v1.1 tag into its file: over the old ID3v1 tag at
/// the end, or appended when there is none. The file is made writable first.
FileError WriteID3v1(const clsID3& tag);
