#pragma once

#include "core/errors/fileerror.h"
#include "core/tags/coverart.h"
#include "core/tags/id3v2framestore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

class clsID3;

/// The text of the genre frame: `genre` as the user typed it ("rock", "17",
/// "(17)Rock", "Trip Hop"). Other readers show the frame's text, so a name
/// stays the name the user chose; the number forms read as the genre's name
/// in every reader, ours included (`ParseGenre`). The ID3v1 tag carries the
/// genre's number (`RenderID3v1`).
QString GenreFrameText(const QString& genre);

/// The data of a text frame: encoding 0 (ISO-8859-1) when every character
/// fits, otherwise UTF-16 with a byte order mark (version 3) or UTF-8
/// (version 4); then the text and its terminator.
QByteArray TextFrameData(const QString& text, int majorVersion);

/// The data of a comment frame: encoding, language "eng", an empty
/// description, the text and its terminator.
QByteArray CommentFrameData(const QString& text, int majorVersion);

/// One frame: id, data size (syncsafe in version 4, plain in version 3),
/// the two flag bytes, data.
QByteArray RenderFrame(QByteArrayView id, QByteArrayView data, int majorVersion, quint8 statusFlags = 0,
                       quint8 formatFlags = 0);

/// Every frame of the new tag. First the object's eleven fields in their
/// fixed order. A field whose value equals the one the old tag's frames give
/// it (as our reader shows it: `FieldValueOfFrame`, the comment frame chosen
/// by `CommentRank`) keeps those frames as they were: every value, the full
/// date, the line breaks, compressed or encrypted frames, converted only as
/// far as the version asks (`CarriedFrameFor`, `DateFramesFor`). A changed
/// field gets a new frame, none when it is blank, and its old frames go;
/// "TDAT" and "TIME" belong to the year. The comment field is the one
/// comment frame the reader shows (without a description, or failing that
/// the first not of iTunes); a changed comment replaces it by a frame
/// without a description, and every other comment frame ("iTunNORM", any
/// description, other languages) is carried over.
/// Then the old frames that belong to no field, converted for the version
/// (`CarriedFrameFor`), unless `dropOthers`, with `cover` applied to their
/// pictures (`FramesWithCover`): with `dropOthers` every picture goes first,
/// and a set cover is then the only one.
QByteArray RenderID3v2Frames(const clsID3& tag, int majorVersion, const FrameStore& oldFrames,
                             bool dropOthers = false, const CoverChange& cover = {});

/// The length of the new tag for `needed` bytes (header and frames): the old
/// tag's length `oldLength` when they fit in it, otherwise rounded up with a
/// padding of 1035 to 3082 bytes so that later writes fit in place.
qint64 NewTagLength(qint64 needed, qint64 oldLength);

/// The whole tag: header (no flags, size `length` - 10), frames, zero bytes
/// up to `length`.
QByteArray BuildID3v2Tag(QByteArrayView frames, int majorVersion, qint64 length);

/// The reason a file without MPEG audio is not tagged.
inline const QString kNoMpegAudioMessage = QStringLiteral("The file holds no MPEG audio; it is left as it is");

/// Writes the object's fields into its file as an ID3v1.1 tag at the end and
/// an ID3v2 tag (major version 3 or 4) at the start, in one open. The old
/// ID3v2 tag's frames of unchanged fields are kept, and so are those of no
/// field unless `clearExistingTags` (see `RenderID3v2Frames`). A tag that
/// fits the old one's room is written in place; a larger one replaces the file whole (see
/// `WritableFile::replaceContent`). The audio between the tags is never
/// changed. `cover` sets or removes the front cover (see `RenderID3v2Frames`).
/// A file with no MPEG audio frame between its tags is refused, untouched.
FileError WriteTags(const clsID3& tag, int majorVersion, bool clearExistingTags, const CoverChange& cover = {});

/// `WriteTags` for a tag object that holds only its path: the file's tags
/// are read into its fields through the same open (see `ReadFileTags`),
/// `edit` changes them, and they are written. The file is opened once and
/// its first 4 KB read once. A read that fails writes nothing.
FileError ReadEditWriteTags(clsID3& tag, const std::function<void(clsID3&)>& edit, int majorVersion,
                            bool clearExistingTags, const CoverChange& cover = {});
