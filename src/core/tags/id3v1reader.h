#pragma once

#include <QByteArrayView>

class clsID3;

/// Size of an ID3v1 tag: the last 128 bytes of a file.
constexpr int ID3v1Size = 128;

/// Reads an ID3v1 or ID3v1.1 tag from the end of a file's last bytes (the
/// last 128 of `tail` are the tag) into the tag fields. False, with the fields
/// unchanged, when there are fewer than 128 bytes or they do not begin with
/// "TAG"; otherwise the fields are cleared first.
bool ReadID3v1(QByteArrayView tail, clsID3& tag);
