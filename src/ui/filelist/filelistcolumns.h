#pragma once

#include "core/tags/tagfields.h"

#include <QString>
#include <QStringView>

class clsID3;

/// The columns of the file list, by their creation index (0-based in code;
/// the stored layout and the menus count them from 1): the file name, a
/// column for each listed field of the field table in its order, the path.
namespace FileListColumns {

enum Column : int {
    FileName = 0,
    FirstTagColumn = 1,
    Artist = FirstTagColumn,
    Title,
    Album,
    Date,
    TrackNumber,
    Comment,
    Genre,
    Path = FirstTagColumn + int(kListedFieldCount),
};

inline constexpr int kCount = Path + 1;

/// "COL_FILENAME" ... "COL_PATH".
QString key(int column);
/// The column of a key, or -1 when there is none.
int columnIndex(QStringView key);
/// "File name", "Artist", ... "Path", as the header shows it (translated).
QString caption(int column);
/// The width a new list gives the column, in pixels.
int defaultWidth(int column);
/// What the cell of that column shows for a tag object.
QString cellText(const clsID3& tag, int column);
/// True for the tag columns, which the cell editor may change.
bool isEditable(int column);
/// The position of a tag column's field among the manual values
/// (Artist 0 ... Genre 6), or -1 for the file name and path columns.
int manualValueIndex(int column);

} // namespace FileListColumns
