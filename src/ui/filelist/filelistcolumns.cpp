#include "ui/filelist/filelistcolumns.h"

#include "core/filelist/pathparts.h"
#include "core/tags/clsid3.h"

#include <array>

namespace FileListColumns {

namespace {

struct ColumnInfo {
    QStringView key;
    QStringView caption;
    int width;
};

constexpr std::array<ColumnInfo, kCount> kColumns{{
    {u"COL_FILENAME", u"File name", 220},
    {u"COL_ARTIST", u"Artist", 130},
    {u"COL_TITLE", u"Title", 170},
    {u"COL_ALBUM", u"Album", 150},
    {u"COL_DATE", u"Date", 60},
    {u"COL_TRACKNUMBER", u"Tracknumber", 85},
    {u"COL_COMMENT", u"Comment", 150},
    {u"COL_GENRE", u"Genre", 100},
    {u"COL_PATH", u"Path", 300},
}};

bool inRange(int column) { return column >= 0 && column < kCount; }

} // namespace

QString key(int column)
{
    return inRange(column) ? kColumns[size_t(column)].key.toString() : QString();
}

int columnIndex(QStringView key)
{
    for (int column = 0; column < kCount; ++column) {
        if (kColumns[size_t(column)].key == key)
            return column;
    }
    return -1;
}

QString caption(int column)
{
    return inRange(column) ? kColumns[size_t(column)].caption.toString() : QString();
}

int defaultWidth(int column)
{
    return inRange(column) ? kColumns[size_t(column)].width : 100;
}

QString cellText(const clsID3& tag, int column)
{
    switch (column) {
    case FileName: return extractFileName(tag.Filename());
    case Artist: return tag.Artist;
    case Title: return tag.Title;
    case Album: return tag.Album;
    case Date: return tag.Year;
    case TrackNumber: return tag.TrackNumber;
    case Comment: return tag.Comments;
    case Genre: return tag.Genre;
    case Path: return extractFilePath(tag.Filename());
    default: return {};
    }
}

bool isEditable(int column)
{
    return column >= Artist && column <= Genre;
}

int manualValueIndex(int column)
{
    return isEditable(column) ? column - Artist : -1;
}

} // namespace FileListColumns
