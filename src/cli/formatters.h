#pragma once

#include "core/tags/clsid3.h"
#include "core/tags/picturefacts.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

/// The output of `show` and `info`: one JSON object a line, or text. A line
/// break in a tag field is printed as LF, as the file holds it (the tag
/// object holds CR LF).

/// Appends {"path": ..., "artist": ..., ... "encoded_by": ...} and a line
/// end, as UTF-8, in that key order. With `picture` the facts of the file's
/// shown picture follow as "cover": {"mime", "width", "height", "bytes"},
/// left out when the file has none (`HasPicture`).
void AppendTagsJsonLine(QByteArray& out, const clsID3& tags, const PictureFacts* picture = nullptr);
/// True when the facts are those of a picture (a format or bytes), not the
/// empty facts of a file without one.
bool HasPicture(const PictureFacts& picture);
/// Appends `text` as a quoted JSON string in UTF-8: quote, backslash and
/// control characters escaped as a JSON writer escapes them (\n, \u001f...),
/// everything else as its UTF-8 bytes; a lone surrogate as its \u escape.
void AppendJsonString(QByteArray& out, QStringView text);
/// The path and the seven list fields that are not empty, on one line.
QString TagsTextLine(const clsID3& tags);

/// The stream facts as one JSON line; `fileSize` is the file's length.
QString InfoJsonLine(const clsID3& tags, qint64 fileSize);
/// The path, then the MPEG info dialog's captions and texts, a line each.
QString InfoTextBlock(const clsID3& tags, qint64 fileSize);
