#pragma once

#include <QString>
#include <QStringView>

class clsID3;
struct TaggingSettings;

/// The index (from 0) of the first tagging token in `text` ("%ti", "%ar",
/// "%al", "%d", "%c", "%g", "%tn", "%ig"), or -1 when it holds none.
qsizetype FindFirstToken(QStringView text);

/// The tagging token that starts at `index` of `text`, or an empty view.
QStringView TaggingTokenAt(QStringView text, qsizetype index);

/// The path without the extension of its last level: up to its last "." when
/// that comes after the last "/". "My.Song.mp3" gives "My.Song".
QString StripExtension(const QString& path);

/// The text without leading "0", keeping at least one character.
QString StripLeadingZeros(const QString& text);

/// The value in the letter case the settings ask for values from names.
QString ApplyTagCase(const QString& value, const TaggingSettings& settings);

/// The value as it is stored into the field of `token`: tag-mode
/// substitutions when they are on, letter case, and for "%tn" no leading zeros.
QString PrepareTagValue(const QString& value, QStringView token, const TaggingSettings& settings);

/// Sets the field of `token`; any other text ("%ig", empty) sets nothing.
void SetTagField(clsID3& tag, QStringView token, const QString& value);

/// Reads tag fields out of `path` (the file's full path) by a tagging pattern
/// and sets them in `tag`. The pattern's folder levels ("/" or "\") take the
/// same number of folders above the file name; a pattern deeper than the path
/// is matched against the whole path. Matching is lazy, left to right and
/// case-sensitive; a value whose following literal is missing becomes empty;
/// fields without a token in the pattern stay as they are. Nothing is written.
void TagsFromPath(clsID3& tag, const QString& path, const QString& pattern, const TaggingSettings& settings);
