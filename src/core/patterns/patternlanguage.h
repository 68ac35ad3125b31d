#pragma once

#include "core/tags/tagfields.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>

class clsID3;

/// One token of the pattern language with the texts shown for it.
struct PatternToken {
    QStringView text;    ///< the token itself, e.g. "%ar" (case-sensitive)
    QStringView word;    ///< its word in pattern descriptions
    QStringView legend;  ///< its text in the legends of the editors
    TagField field;      ///< the field it reads or writes; None for "%ig", "%fn", "%fp"
};

namespace Tokens {
inline constexpr QStringView kArtist = TokenOf(TagField::Artist);
inline constexpr QStringView kTitle = TokenOf(TagField::Title);
inline constexpr QStringView kAlbum = TokenOf(TagField::Album);
inline constexpr QStringView kDate = TokenOf(TagField::Year);
inline constexpr QStringView kTrackNumber = TokenOf(TagField::TrackNumber);
inline constexpr QStringView kComment = TokenOf(TagField::Comments);
inline constexpr QStringView kGenre = TokenOf(TagField::Genre);
inline constexpr QStringView kIgnore = u"%ig";
inline constexpr QStringView kFileName = u"%fn";
inline constexpr QStringView kFilePath = u"%fp";

inline constexpr PatternToken kIgnoreToken{kIgnore, u"(ignore)", u"Ignore", TagField::None};
inline constexpr PatternToken kFileNameToken{kFileName, u"FileName", u"File Name", TagField::None};
inline constexpr PatternToken kFilePathToken{kFilePath, u"FilePath", u"File Path", TagField::None};

constexpr PatternToken TokenOfRow(const TagFieldRow& row)
{
    return {row.pattern.token, row.pattern.word, row.pattern.legend, row.field};
}

/// Every token of the language: the field tokens in the order of the field
/// table, then "%ig", "%fn", "%fp".
inline constexpr std::array<PatternToken, kTokenFieldCount + 3> kAll = [] {
    std::array<PatternToken, kTokenFieldCount + 3> all{};
    std::size_t next = 0;
    for (const TagFieldRow& row : kTagFields)
        if (!row.pattern.token.isEmpty())
            all[next++] = TokenOfRow(row);
    all[next++] = kIgnoreToken;
    all[next++] = kFileNameToken;
    all[next++] = kFilePathToken;
    return all;
}();

/// The tokens a tagging pattern recognises, in the order a text position is
/// tested for them: the fields' replace order, then "%ig".
inline constexpr std::array<QStringView, kTokenFieldCount + 1> kTagging = [] {
    std::array<QStringView, kTokenFieldCount + 1> tokens{};
    for (std::size_t i = 0; i < kTokenFieldCount; ++i)
        tokens[i] = kFieldsInReplaceOrder[i]->pattern.token;
    tokens[kTokenFieldCount] = kIgnore;
    return tokens;
}();
} // namespace Tokens

/// A label pair of a token legend: the token (or "/") and its explanation.
struct LegendPair {
    QStringView token;
    QStringView text;
};

/// The legend of the tagging pattern editor: "/", the field tokens, "%ig";
/// the rename editor's is the same without its last pair ("%ig").
inline constexpr std::array<LegendPair, kTokenFieldCount + 2> kTaggingLegend = [] {
    std::array<LegendPair, kTokenFieldCount + 2> pairs{};
    std::size_t next = 0;
    pairs[next++] = {u"/", u"Folder separator"};
    for (const TagFieldRow& row : kTagFields)
        if (!row.pattern.token.isEmpty())
            pairs[next++] = {row.pattern.token, row.pattern.legend};
    pairs[next++] = {Tokens::kIgnoreToken.text, Tokens::kIgnoreToken.legend};
    return pairs;
}();

/// The legend of the export dialog: "%fn", "%fp", then the field tokens.
inline constexpr std::array<LegendPair, kTokenFieldCount + 2> kExportLegend = [] {
    std::array<LegendPair, kTokenFieldCount + 2> pairs{};
    std::size_t next = 0;
    pairs[next++] = {Tokens::kFileNameToken.text, Tokens::kFileNameToken.legend};
    pairs[next++] = {Tokens::kFilePathToken.text, Tokens::kFilePathToken.legend};
    for (const TagFieldRow& row : kTagFields)
        if (!row.pattern.token.isEmpty())
            pairs[next++] = {row.pattern.token, row.pattern.legend};
    return pairs;
}();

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
