#include "core/tags/id3v1reader.h"

#include "core/tags/bytestotext.h"
#include "core/tags/clsid3.h"
#include "core/tags/genres.h"

namespace {

QString FieldAt(QByteArrayView tag, int offset, int length)
{
    return TrimSpaces(BytesToText(tag.sliced(offset, length), 0, true));
}

} // namespace

bool ReadID3v1(QByteArrayView tail, clsID3& tag)
{
    if (tail.size() < ID3v1Size)
        return false;
    const QByteArrayView bytes = tail.last(ID3v1Size);
    if (!bytes.startsWith("TAG"))
        return false;
    tag.ClearTagFields();
    tag.Title = FieldAt(bytes, 3, 30);
    tag.Artist = FieldAt(bytes, 33, 30);
    tag.Album = FieldAt(bytes, 63, 30);
    tag.Year = FieldAt(bytes, 93, 4);
    const auto trackByte = static_cast<unsigned char>(bytes[126]);
    if (bytes[125] == 0 && trackByte != 0) {
        tag.Comments = FieldAt(bytes, 97, 28);
        tag.TrackNumber = QString::number(trackByte);
    } else {
        tag.Comments = FieldAt(bytes, 97, 30);
    }
    tag.Genre = GenreName(static_cast<unsigned char>(bytes[127]));
    return true;
}
