#pragma once

#include "core/tags/clsid3.h"

#include <QByteArrayView>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstddef>

/// The text fields of the tag object; None stands for no field (a pattern
/// token such as "%ig" that names none).
enum class TagField {
    None,
    Artist,
    Title,
    Album,
    Year,
    TrackNumber,
    Comments,
    Genre,
    Composer,
    OriginalArtist,
    Copyright,
    EncodedBy,
};

/// How a field's ID3v2 frames hold its value.
enum class FrameKind {
    Text,     ///< a text frame
    Date,     ///< a year frame; the 2.4 recording time is cut to its year when read
    Genre,    ///< a text frame holding a name, a number of the genre list, or "(n)name"
    Comment,  ///< a comment frame (language, description, text)
};

/// The ID3v2 frames of one field.
struct FieldFrames {
    FrameKind kind;
    QByteArrayView id22;   ///< the three-letter id of version 2.2
    QByteArrayView id23;   ///< the id of version 2.3
    QByteArrayView id24;   ///< the id of version 2.4 (the same as id23 unless they differ)
    QByteArrayView oldId;  ///< one more id read into the field (a 2.2 id some taggers padded to four bytes), or empty
    int writeRank;         ///< the position of its frame among the frames a write renders, from 0
};

/// What the pattern language knows of one field.
struct FieldPattern {
    QStringView token;   ///< e.g. "%ar" (case-sensitive); empty for a field no pattern names
    int replaceRank;     ///< the position of the token when tokens are replaced in turn; -1 without a token
    QStringView word;    ///< its word in pattern descriptions
    QStringView legend;  ///< its text in the legends of the editors
};

/// How the window shows one of the fields it lists.
struct FieldWindow {
    QStringView panelCaption;    ///< the tag panel's label, with its mnemonic
    QStringView previewCaption;  ///< the label of the pattern editor's preview
    QStringView columnKey;       ///< the file list column's key in settings.ini
    QStringView columnCaption;   ///< the file list column's header
    int columnWidth;             ///< the width a new list gives the column, in pixels
};

/// How the command line names one field.
struct FieldCli {
    QStringView jsonKey;    ///< its key in the JSON line of `show`
    QStringView textKey;    ///< its caption in the text line of `show`; empty when the line leaves it out
    QStringView optionKey;  ///< the option of `tag` that sets it (without "--"); empty when none does
};

/// One row of the field table: everything the program knows of one field.
struct TagFieldRow {
    TagField field;
    QString clsID3::*member;
    FieldFrames frames;
    bool listed;  ///< one of the fields the file list shows and the tag panel edits
    FieldPattern pattern;
    FieldWindow window;
    FieldCli cli;
};

/// Every text field of the tag object, in the order the list, the tag
/// panel, the manual values and the command line's output follow. Reading,
/// writing, the patterns, the export, the window and the command line all
/// go through this table: a new text field is a member of clsID3 and a row
/// here.
inline constexpr std::array<TagFieldRow, 11> kTagFields{{
    {.field = TagField::Artist,
     .member = &clsID3::Artist,
     .frames = {FrameKind::Text, "TP1", "TPE1", "TPE1", {}, 0},
     .listed = true,
     .pattern = {u"%ar", 1, u"Artist", u"Artist"},
     .window = {u"&Artist:", u"Artist:", u"COL_ARTIST", u"Artist", 130},
     .cli = {u"artist", u"artist", u"artist"}},
    {.field = TagField::Title,
     .member = &clsID3::Title,
     .frames = {FrameKind::Text, "TT2", "TIT2", "TIT2", {}, 2},
     .listed = true,
     .pattern = {u"%ti", 0, u"Title", u"Title"},
     .window = {u"&Title:", u"Title:", u"COL_TITLE", u"Title", 170},
     .cli = {u"title", u"title", u"title"}},
    {.field = TagField::Album,
     .member = &clsID3::Album,
     .frames = {FrameKind::Text, "TAL", "TALB", "TALB", {}, 1},
     .listed = true,
     .pattern = {u"%al", 2, u"Album", u"Album"},
     .window = {u"A&lbum:", u"Album:", u"COL_ALBUM", u"Album", 150},
     .cli = {u"album", u"album", u"album"}},
    {.field = TagField::Year,
     .member = &clsID3::Year,
     .frames = {FrameKind::Date, "TYE", "TYER", "TDRC", {}, 3},
     .listed = true,
     .pattern = {u"%d", 3, u"Date", u"Date"},
     .window = {u"&Date:", u"Date:", u"COL_DATE", u"Date", 60},
     .cli = {u"year", u"date", u"year"}},
    {.field = TagField::TrackNumber,
     .member = &clsID3::TrackNumber,
     .frames = {FrameKind::Text, "TRK", "TRCK", "TRCK", {}, 6},
     .listed = true,
     .pattern = {u"%tn", 6, u"Track#", u"Track Number"},
     .window = {u"T&rack#:", u"Track n.:", u"COL_TRACKNUMBER", u"Tracknumber", 85},
     .cli = {u"track_number", u"track", u"track"}},
    {.field = TagField::Comments,
     .member = &clsID3::Comments,
     .frames = {FrameKind::Comment, "COM", "COMM", "COMM", "COM ", 5},
     .listed = true,
     .pattern = {u"%c", 4, u"Comment", u"Comment"},
     .window = {u"&Comment:", u"Comment:", u"COL_COMMENT", u"Comment", 150},
     .cli = {u"comments", u"comment", u"comment"}},
    {.field = TagField::Genre,
     .member = &clsID3::Genre,
     .frames = {FrameKind::Genre, "TCO", "TCON", "TCON", {}, 4},
     .listed = true,
     .pattern = {u"%g", 5, u"Genre", u"Genre"},
     .window = {u"Gen&re:", u"Genre:", u"COL_GENRE", u"Genre", 100},
     .cli = {u"genre", u"genre", u"genre"}},
    {.field = TagField::Composer,
     .member = &clsID3::Composer,
     .frames = {FrameKind::Text, "TCM", "TCOM", "TCOM", {}, 9},
     .listed = false,
     .pattern = {{}, -1, {}, {}},
     .window = {},
     .cli = {u"composer", {}, {}}},
    {.field = TagField::OriginalArtist,
     .member = &clsID3::OriginalArtist,
     .frames = {FrameKind::Text, "TOA", "TOPE", "TOPE", {}, 10},
     .listed = false,
     .pattern = {{}, -1, {}, {}},
     .window = {},
     .cli = {u"original_artist", {}, {}}},
    {.field = TagField::Copyright,
     .member = &clsID3::Copyright,
     .frames = {FrameKind::Text, "TCR", "TCOP", "TCOP", {}, 8},
     .listed = false,
     .pattern = {{}, -1, {}, {}},
     .window = {},
     .cli = {u"copyright", {}, {}}},
    {.field = TagField::EncodedBy,
     .member = &clsID3::EncodedBy,
     .frames = {FrameKind::Text, "TEN", "TENC", "TENC", {}, 7},
     .listed = false,
     .pattern = {{}, -1, {}, {}},
     .window = {},
     .cli = {u"encoded_by", {}, {}}},
}};

/// The row of a field; null for TagField::None.
constexpr const TagFieldRow* TagFieldRowOf(TagField field)
{
    for (const TagFieldRow& row : kTagFields)
        if (row.field == field)
            return &row;
    return nullptr;
}

/// The pattern token of a field ("" for a field without one).
constexpr QStringView TokenOf(TagField field)
{
    // A loop of its own, not `TagFieldRowOf`: compilers with sanitizers
    // refuse to test an address for null in a constant expression.
    for (const TagFieldRow& row : kTagFields)
        if (row.field == field)
            return row.pattern.token;
    return {};
}

namespace TagFieldTable {

constexpr std::size_t CountRows(bool (*keep)(const TagFieldRow&))
{
    return std::size_t(std::count_if(kTagFields.begin(), kTagFields.end(), keep));
}

constexpr bool IsListed(const TagFieldRow& row) { return row.listed; }
constexpr bool HasToken(const TagFieldRow& row) { return !row.pattern.token.isEmpty(); }

/// The rows `keep` accepts, in table order.
template <std::size_t Count>
constexpr std::array<const TagFieldRow*, Count> RowsWhere(bool (*keep)(const TagFieldRow&))
{
    std::array<const TagFieldRow*, Count> rows{};
    std::size_t next = 0;
    for (const TagFieldRow& row : kTagFields)
        if (keep(row) && next < Count)
            rows[next++] = &row;
    return rows;
}

/// The rows placed by their rank: slot r holds the row of rank r (see
/// `EachRankOnce` for the check that every slot is filled).
template <std::size_t Count>
constexpr std::array<const TagFieldRow*, Count> RowsByRank(int (*rank)(const TagFieldRow&))
{
    std::array<const TagFieldRow*, Count> rows{};
    for (const TagFieldRow& row : kTagFields) {
        const int r = rank(row);
        if (r >= 0 && std::size_t(r) < Count)
            rows[std::size_t(r)] = &row;
    }
    return rows;
}

/// True when each rank from 0 to `count` - 1 belongs to exactly one row: a
/// rank used twice or out of range would leave a slot of `RowsByRank` empty.
/// (It counts ranks rather than testing the slots for null: compilers with
/// sanitizers refuse to compare addresses in a constant expression.)
constexpr bool EachRankOnce(int (*rank)(const TagFieldRow&), std::size_t count)
{
    for (std::size_t r = 0; r < count; ++r) {
        int uses = 0;
        for (const TagFieldRow& row : kTagFields)
            uses += rank(row) == int(r) ? 1 : 0;
        if (uses != 1)
            return false;
    }
    return true;
}

constexpr int WriteRank(const TagFieldRow& row) { return row.frames.writeRank; }
constexpr int ReplaceRank(const TagFieldRow& row) { return row.pattern.replaceRank; }

} // namespace TagFieldTable

/// The number of fields the file list shows and the tag panel edits.
inline constexpr std::size_t kListedFieldCount = TagFieldTable::CountRows(TagFieldTable::IsListed);
/// The number of fields a pattern token names.
inline constexpr std::size_t kTokenFieldCount = TagFieldTable::CountRows(TagFieldTable::HasToken);

/// The listed fields in table order: the tag panel's rows, the manual values
/// and the file list's tag columns.
inline constexpr auto kListedFields = TagFieldTable::RowsWhere<kListedFieldCount>(TagFieldTable::IsListed);

/// Every field in the order its frame is written into a new tag.
inline constexpr auto kFieldsInWriteOrder = TagFieldTable::RowsByRank<kTagFields.size()>(TagFieldTable::WriteRank);

/// The fields with a token in the order the tokens are replaced in turn
/// (renaming and export: each replacement works on the text the earlier
/// ones produced) and tested at a position of a tagging pattern.
inline constexpr auto kFieldsInReplaceOrder = TagFieldTable::RowsByRank<kTokenFieldCount>(TagFieldTable::ReplaceRank);

static_assert(TagFieldTable::EachRankOnce(TagFieldTable::WriteRank, kTagFields.size()),
              "every field needs its own write rank");
static_assert(TagFieldTable::EachRankOnce(TagFieldTable::ReplaceRank, kTokenFieldCount),
              "every token needs its own replace rank");
