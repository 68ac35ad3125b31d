#pragma once

#include "core/errors/fileerror.h"
#include "core/tags/id3v2framestore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class clsID3;

/// The text of the genre frame: "(17)Rock" for a genre of the list (the
/// list's spelling, whatever the case of `genre`), otherwise `genre` as it is.
QString GenreFrameText(const QString& genre);

/// The data of a text frame: encoding 0 (ISO-8859-1) when every character
/// fits, otherwise UTF-16 with a byte order mark (version 3) or UTF-8
/// (version 4); then the text and its terminator.
QByteArray TextFrameData(const QString& text, int majorVersion);

/// The data of a comment frame: encoding, language "eng", an empty
/// description, the text and its terminator.
QByteArray CommentFrameData(const QString& text, int majorVersion);

/// One frame: id, data size (syncsafe in version 4, plain in version 3),
/// flags 0, data.
QByteArray RenderFrame(QByteArrayView id, QByteArrayView data, int majorVersion);

/// True for the ids whose content the tag object writes itself; an old
/// tag's frames with these ids are never carried over.
bool IsManagedFrameId(QByteArrayView id);

/// Every frame of the new tag: the object's eleven fields in their fixed
/// order (a field of blanks gives no frame), then the carried-over frames
/// with managed ids left out and, for version 4, "TORY" written as "TDOR"
/// and "IPLS" as "TIPL".
QByteArray RenderID3v2Frames(const clsID3& tag, int majorVersion, const FrameStore& carried);

/// The length of the new tag for `needed` bytes (header and frames): the old
/// tag's length `oldLength` when they fit in it, otherwise rounded up with a
/// padding of 1035 to 3082 bytes so that later writes fit in place.
qint64 NewTagLength(qint64 needed, qint64 oldLength);

/// The whole tag: header (no flags, size `length` - 10), frames, zero bytes
/// up to `length`.
QByteArray BuildID3v2Tag(QByteArrayView frames, int majorVersion, qint64 length);

/// Writes the object's fields into its file as an ID3v1.1 tag at the end and
/// an ID3v2 tag (major version 3 or 4) at the start, in one open. Frames of
/// the old ID3v2 tag that the object does not manage are kept unless
/// `clearExistingTags`. A tag that fits the old one's room is written in
/// place; a larger one replaces the file whole (see
/// `WritableFile::replaceContent`). The audio between the tags is never
/// changed.
FileError WriteTags(const clsID3& tag, int majorVersion, bool clearExistingTags);
