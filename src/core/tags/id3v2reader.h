#pragma once

#include <QByteArrayView>
#include <QtGlobal>

class clsID3;
class TagFileReader;

/// Bytes at the end of a file that hold an ID3v1 tag and, before it, the
/// footer of an ID3v2.4 tag appended to the file.
constexpr int TagTailSize = 128 + 10;

/// Reads every ID3v2 tag of an open file into the tag fields: the tag at the
/// start and those that SEEK frames lead to, or, when the start holds no
/// tag, a version 2.4 tag appended at the end and found by its "3DI" footer.
/// `tail` holds the file's last bytes as already read (up to TagTailSize), so
/// that the footer search needs no further read. Each tag read replaces all
/// eleven fields unless its extended header marks it as an update. Returns
/// whether a tag was found.
bool ReadID3v2Tags(const TagFileReader& file, QByteArrayView tail, clsID3& tag);

/// Reads the tag whose 10-byte header `header` was read at `position` into
/// the tag fields. Returns where a further tag named by a SEEK frame is to be
/// found, or -1.
qint64 ReadID3v2Tag(const TagFileReader& file, qint64 position, const char* header, clsID3& tag);
