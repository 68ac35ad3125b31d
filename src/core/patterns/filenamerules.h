#pragma once

#include <QString>
#include <QStringView>

struct RenameSettings;

/// The characters a file name must not hold, in the order in which they are
/// merged and replaced: " * / : < > ? \ |. They stay unallowed on this system
/// too, so names remain usable on the players' FAT and NTFS media.
inline constexpr QStringView kUnallowedFileNameCharacters = u"\"*/:<>?\\|";

/// A tag value cleaned to stand in a file name: the substitutions (when on),
/// `MakeFileNameSafe`, `ApplyNameCase`, and for the token "%tn" the padding
/// of the track number (when on). Substitutions come first so that what they
/// put in is made safe too; the letter case comes after the "_" replacement
/// so that mixed case starts a new word after each "_".
QString PrepareRenameValue(const QString& value, QStringView token, const RenameSettings& settings);

/// Merges runs of one unallowed character (when on), removes accents (when
/// on), then replaces every unallowed character and every control character
/// (below code 32) by "_".
QString MakeFileNameSafe(QString value, const RenameSettings& settings);

/// Every run of two or more `character` in a row becomes one.
QString CollapseRuns(const QString& text, QChar character);

/// The value in the letter case of "case_name": 1 capitals, 2 small letters,
/// 3 mixed case; any other choice leaves it as it is.
QString ApplyNameCase(const QString& value, const RenameSettings& settings);

/// The extension in the letter case of "case_ext", with the same choices:
/// ".mp3" gives .mp3, .MP3, .mp3, .Mp3 for 0 to 3.
QString ApplyExtensionCase(const QString& extension, const RenameSettings& settings);

/// The text without blanks, with zeros put in front until it is `width`
/// characters long: 7 gives 07 at width 2, 123 stays 123, "" gives 00.
QString ZeroPad(const QString& text, int width);

/// Removes dots and blanks at the ends of the folder names of a "/"-separated
/// relative path (a folder Vol. becomes Vol); the file name at the end is not
/// touched.
QString TrimFolderNameEnds(QString path);
