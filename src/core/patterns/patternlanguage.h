#pragma once

#include <QString>
#include <QStringView>

#include <array>

class clsID3;

/// The tag fields a pattern token can stand for.
enum class TagField { None, Artist, Title, Album, Year, TrackNumber, Comments, Genre };

/// One token of the pattern language with the texts shown for it.
struct PatternToken {
    QStringView text;    ///< the token itself, e.g. "%ar" (case-sensitive)
    QStringView word;    ///< its word in pattern descriptions
    QStringView legend;  ///< its text in the legends of the editors
    TagField field;      ///< the field it reads or writes; None for "%ig", "%fn", "%fp"
};

namespace Tokens {
inline constexpr QStringView kArtist = u"%ar";
inline constexpr QStringView kTitle = u"%ti";
inline constexpr QStringView kAlbum = u"%al";
inline constexpr QStringView kDate = u"%d";
inline constexpr QStringView kTrackNumber = u"%tn";
inline constexpr QStringView kComment = u"%c";
inline constexpr QStringView kGenre = u"%g";
inline constexpr QStringView kIgnore = u"%ig";
inline constexpr QStringView kFileName = u"%fn";
inline constexpr QStringView kFilePath = u"%fp";

/// Every token of the language, in the order of the token table.
inline constexpr std::array<PatternToken, 10> kAll{{
    {kArtist, u"Artist", u"Artist", TagField::Artist},
    {kTitle, u"Title", u"Title", TagField::Title},
    {kAlbum, u"Album", u"Album", TagField::Album},
    {kDate, u"Date", u"Date", TagField::Year},
    {kTrackNumber, u"Track#", u"Track Number", TagField::TrackNumber},
    {kComment, u"Comment", u"Comment", TagField::Comments},
    {kGenre, u"Genre", u"Genre", TagField::Genre},
    {kIgnore, u"(ignore)", u"Ignore", TagField::None},
    {kFileName, u"FileName", u"File Name", TagField::None},
    {kFilePath, u"FilePath", u"File Path", TagField::None},
}};

/// The tokens a tagging pattern recognises, in the order a text position is
/// tested for them.
inline constexpr std::array<QStringView, 8> kTagging{
    kTitle, kArtist, kAlbum, kDate, kComment, kGenre, kTrackNumber, kIgnore};
} // namespace Tokens

/// A label pair of a token legend: the token (or "/") and its explanation.
struct LegendPair {
    QStringView token;
    QStringView text;
};

/// The legend of the tagging pattern editor; the rename editor's is the same
/// without its last pair ("%ig").
inline constexpr std::array<LegendPair, 9> kTaggingLegend{{
    {u"/", u"Folder separator"}, {u"%ar", u"Artist"}, {u"%ti", u"Title"},
    {u"%al", u"Album"}, {u"%d", u"Date"}, {u"%tn", u"Track Number"},
    {u"%c", u"Comment"}, {u"%g", u"Genre"}, {u"%ig", u"Ignore"},
}};

/// The legend of the export dialog.
inline constexpr std::array<LegendPair, 9> kExportLegend{{
    {u"%fn", u"File Name"}, {u"%fp", u"File Path"}, {u"%ar", u"Artist"},
    {u"%ti", u"Title"}, {u"%al", u"Album"}, {u"%d", u"Date"},
    {u"%tn", u"Track Number"}, {u"%c", u"Comment"}, {u"%g", u"Genre"},
}};

/// The field a token stands for (None for any other text).
TagField FieldOfToken(QStringView token);

/// The tag object's text for a field; nullptr for TagField::None.
QString* TagFieldText(clsID3& tag, TagField field);
const QString* TagFieldText(const clsID3& tag, TagField field);

/// The readable description of a tagging or rename pattern: each field token
/// and "%ig" replaced by its word; everything else, separators included, stays.
QString DescribePattern(const QString& pattern);

/// The export dialog's description: `DescribePattern` plus "%fn" and "%fp".
QString DescribeExportPattern(const QString& pattern);

/// Unifies the folder separators of a tagging or rename pattern in place:
/// every "\" becomes "/", and a run of separators becomes one "/".
void NormalizeSeparators(QString& text);

/// The number of folder separators ("/" and "\") in the text.
qsizetype CountSeparators(QStringView text);

/// The number of folder levels a tagging or rename pattern covers above the
/// file name: its separators once unified, a leading one not counted.
qsizetype PatternDepth(QStringView pattern);

/// The last n + 1 levels of a "/"-separated path (its last level and the n
/// folders above it); the whole path when it has no more levels than that.
/// A "/" that ends the path belongs to the level before it.
QString KeepLastLevels(const QString& path, qsizetype n);

/// The end of `path` as deep as `pattern`: `KeepLastLevels` by the pattern's
/// depth, counting "/" and "\" in the pattern alike.
QString PathTail(const QString& path, const QString& pattern);
