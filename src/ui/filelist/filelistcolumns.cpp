/*
 * Holds a compile-time table of every file-list column's stored key, caption text and default
 * width, built from the field table so the tag columns follow its order. The lookups by column
 * index fall back to an empty text or width 100 out of range, and cellText reads a tag object's
 * field for a column through the same table.
 */
#include "ui/filelist/filelistcolumns.h"

#include "core/filelist/pathparts.h"
#include "core/tags/clsid3.h"
#include "core/tags/tagfields.h"
#include "ui/common/fieldtexts.h"

#include <array>

namespace FileListColumns {

namespace {

// key is the column's stored-layout key, caption is handed to ColumnCaptionText, and width is the
// default width in pixels.
struct ColumnInfo {
    QStringView key;
    QStringView caption;
    int width;
};

// The file name, the listed tag fields in the table's order, the path.
constexpr std::array<ColumnInfo, kCount> kColumns = [] {
    // Filled at compile time: tag column FirstTagColumn + i takes the window data of listed field
    // i, between the file name and path columns.
    std::array<ColumnInfo, kCount> columns{};
    columns[FileName] = {u"COL_FILENAME", kFileNameColumnCaption, 220};
    for (std::size_t i = 0; i < kListedFields.size(); ++i) {
        const FieldWindow& window = kListedFields[i]->window;
        columns[FirstTagColumn + i] = {window.columnKey, window.columnCaption, window.columnWidth};
    }
    columns[Path] = {u"COL_PATH", kPathColumnCaption, 300};
    return columns;
}();

bool inRange(int column) { return column >= 0 && column < kCount; }

} // namespace

QString key(int column)
{
    return inRange(column) ? kColumns[size_t(column)].key.toString() : QString();
}

int columnIndex(QStringView key)
{
    // Exact, case-sensitive comparison, a linear scan over the kCount entries.
    for (int column = 0; column < kCount; ++column) {
        if (kColumns[size_t(column)].key == key)
            return column;
    }
    return -1;
}

QString caption(int column)
{
    return inRange(column) ? ColumnCaptionText(kColumns[size_t(column)].caption) : QString();
}

int defaultWidth(int column)
{
    return inRange(column) ? kColumns[size_t(column)].width : 100;
}

QString cellText(const clsID3& tag, int column)
{
    if (column == FileName)
        return extractFileName(tag.Filename());
    if (column == Path)
        return extractFilePath(tag.Filename());
    if (isEditable(column))
        return tag.*kListedFields[size_t(manualValueIndex(column))]->member;
    return {};
}

bool isEditable(int column)
{
    // Excludes column 0, the file name, and the path column, which is the last one.
    return column >= FirstTagColumn && column < Path;
}

int manualValueIndex(int column)
{
    return isEditable(column) ? column - FirstTagColumn : -1;
}

} // namespace FileListColumns
