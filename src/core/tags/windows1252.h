#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

/// Windows-1252, the single-byte code page of ID3v1 and of ID3v2 encoding 0.
/// Every one of the 256 byte values has a character, so a round trip of any
/// byte run is exact (the five bytes the code page leaves undefined map to
/// the C1 control characters of the same value, as Windows itself does).

/// The character a byte stands for.
QChar Windows1252ToChar(unsigned char byte);

/// The byte of a character, or '?' when the code page has no such character.
char CharToWindows1252(QChar character);

QString Windows1252ToText(QByteArrayView bytes);
QByteArray TextToWindows1252(QStringView text);

/// True when every character of the text has a byte in Windows-1252.
bool FitsWindows1252(QStringView text);
