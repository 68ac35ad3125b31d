#pragma once

#include "core/tags/clsid3.h"

#include <QString>

/// The output of `show` and `info`: one JSON object a line, or text.

/// {"path": ..., "artist": ..., ... "encoded_by": ...} and a line end.
QString TagsJsonLine(const clsID3& tags);
/// The path and the seven list fields that are not empty, on one line.
QString TagsTextLine(const clsID3& tags);

/// The stream facts as one JSON line; `fileSize` is the file's length.
QString InfoJsonLine(const clsID3& tags, qint64 fileSize);
/// The path, then the MPEG info dialog's captions and texts, a line each.
QString InfoTextBlock(const clsID3& tags, qint64 fileSize);
