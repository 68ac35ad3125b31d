#pragma once

#include <QByteArrayView>
#include <QtGlobal>

class clsID3;
struct PictureFacts;
class TagFileReader;

/// Bytes at the end of a file that hold an ID3v1 tag and, before it, the
/// footer of an ID3v2.4 tag appended to the file.
constexpr int TagTailSize = 128 + 10;

/// Reads the ID3v1 tag and then every ID3v2 tag of an open file into the tag
/// fields: the tag at the start and those that SEEK frames lead to, or, when
/// the start holds no tag, a version 2.4 tag appended at the end and found by
/// its "3DI" footer. Each ID3v2 tag replaces all eleven fields unless its
/// extended header marks it as an update. `tail` holds the file's last bytes
/// (up to TagTailSize; the ID3v1 tag and the footer search need no further
/// read). The ID3v1 fields are only decoded when no ID3v2 tag replaces them.
/// Returns whether an ID3v2 tag was found. `picture`, when given, gets the
/// facts of the picture shown as the cover (`ShownPictureIndex`'s choice).
bool ReadFileTags(const TagFileReader& file, QByteArrayView tail, clsID3& tag, PictureFacts* picture = nullptr);

/// Reads the tag whose 10-byte header `header` was read at `position` into
/// the tag fields. Returns where a further tag named by a SEEK frame is to be
/// found, or -1. When `pendingId3v1` holds an ID3v1 tag's bytes not yet
/// read, they are read before a tag that keeps fields (an update) and
/// dropped before one that replaces them; either way it is emptied, unless
/// the tag's version is not read. `picture` as in `ReadFileTags`.
qint64 ReadID3v2Tag(const TagFileReader& file, qint64 position, const char* header, clsID3& tag,
                    QByteArrayView* pendingId3v1 = nullptr, PictureFacts* picture = nullptr);
