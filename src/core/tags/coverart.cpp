/*
 * Finds, parses, builds and swaps attached pictures in ID3v2 frame lists. Choosing a picture works
 * on views into the frame data (`PictureOfFrame`, `ApicPictureType`), and only the chosen one is
 * copied out by `ParseApicData`. `ShownPictureIndex` decides which picture a file shows. Both
 * `ReadCoverOf`, which reads only the tag at the file start, and the Remove case of
 * `FramesWithCover` rely on that choice. `ApicData` builds frame data back, encoding the
 * description as a text frame would.
 */
#include "core/tags/coverart.h"

#include "core/tags/bytestotext.h"
#include "core/tags/id3v2extent.h"
#include "core/tags/id3v2frameparser.h"
#include "core/tags/id3v2writer.h"
#include "core/tags/tagfilereader.h"

#include <algorithm>

namespace {

// Decided without copying the picture: a cover may be megabytes.
bool IsReadablePicture(const StoredFrame& frame)
{
    // Outputs are discarded; only whether the frame parses matters.
    int type = 0;
    QByteArrayView bytes;
    return frame.id == "APIC" && !frame.sealed && PictureOfFrame(frame.id, frame.data, type, bytes);
}

bool IsFrontCover(const StoredFrame& frame)
{
    // The type is read only once the frame is known to parse.
    return IsReadablePicture(frame) && ApicPictureType(frame.data) == kFrontCoverType;
}

} // namespace

int ApicPictureType(QByteArrayView data)
{
    if (data.size() < 2)
        return -1;
    // For "\0image/png\0\3…", the zero inside the slice is at 9, so the type sits at 1+9+1 = 11.
    const qsizetype mimeEnd = data.sliced(1).indexOf('\0');
    if (mimeEnd < 0 || 1 + mimeEnd + 1 >= data.size())
        return -1;
    return quint8(data[1 + mimeEnd + 1]);
}

std::optional<AttachedPicture> ParseApicData(QByteArrayView data)
{
    if (data.size() < 2)
        return std::nullopt;
    const int encoding = quint8(data[0]);
    if (encoding > 3)
        return std::nullopt;
    QByteArrayView rest = data.sliced(1);
    // The MIME type always ends in a single zero byte, whatever the frame's encoding, hence
    // encoding 0.
    const qsizetype mimeLength = TerminatedLength(rest, 0);
    // A terminator at the very end leaves no picture type byte.
    if (mimeLength < 0 || mimeLength >= rest.size())
        return std::nullopt;
    AttachedPicture picture;
    // Minus one drops the zero byte.
    picture.mime = rest.first(mimeLength - 1).toByteArray();
    picture.type = quint8(rest[mimeLength]);
    rest = rest.sliced(mimeLength + 1);
    // The description ends with the frame's own zero character, a double zero at an even offset in
    // UTF-16.
    const qsizetype descriptionLength = TerminatedLength(rest, encoding);
    if (descriptionLength < 0)
        return std::nullopt;
    // `stopAtZero` keeps the counted terminator out of the text.
    picture.description = BytesToText(rest.first(descriptionLength), encoding, true);
    picture.bytes = rest.sliced(descriptionLength).toByteArray();
    return picture;
}

QByteArray ApicData(const AttachedPicture& picture, int majorVersion)
{
    // A text frame's data is its encoding byte and the terminated text:
    // the description is written the same way.
    const QByteArray description = TextFrameData(picture.description, majorVersion);
    QByteArray data;
    data.reserve(description.size() + picture.mime.size() + 2 + picture.bytes.size());
    // The text-frame data is split in two: its encoding byte goes first, and the terminated text
    // goes after the MIME type and picture type.
    data += description[0];
    data += picture.mime;
    data += '\0';
    data += char(quint8(picture.type));
    data += QByteArrayView(description).sliced(1);
    data += picture.bytes;
    return data;
}

qsizetype ShownPictureIndex(const FrameStore& frames)
{
    qsizetype first = -1;
    // A front cover returns at once; otherwise the first readable picture wins. For [TIT2, APIC
    // type 0, APIC type 3] the result is 2, and without the last frame it is 1.
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (!IsReadablePicture(frames[i]))
            continue;
        if (ApicPictureType(frames[i].data) == kFrontCoverType)
            return i;
        if (first < 0)
            first = i;
    }
    return first;
}

FrameStore FramesWithCover(FrameStore frames, const CoverChange& change, int majorVersion)
{
    switch (change.kind) {
    case CoverChange::Kind::Keep:
        break;
    case CoverChange::Kind::Remove:
        // Only one frame goes, even when the tag holds several pictures.
        if (const qsizetype shown = ShownPictureIndex(frames); shown >= 0)
            frames.removeAt(shown);
        break;
    case CoverChange::Kind::Set: {
        // Every front cover is dropped, so the new one is the only front cover; other pictures
        // stay.
        frames.removeIf(IsFrontCover);
        StoredFrame cover;
        cover.id = "APIC";
        cover.major = majorVersion;
        cover.data = ApicData(change.picture, majorVersion);
        const auto firstPicture = std::find_if(frames.cbegin(), frames.cend(), IsReadablePicture);
        // With no picture left, `firstPicture` is the end, so the cover is appended.
        frames.insert(firstPicture - frames.cbegin(), std::move(cover));
        break;
    }
    }
    return frames;
}

bool PictureOfFrame(QByteArrayView id, QByteArrayView data, int& type, QByteArrayView& bytes)
{
    // 2.2: encoding, a 3-letter format, type; later versions: encoding, a
    // MIME type up to its zero byte, type. Then the description and the picture.
    qsizetype typeAt = -1;
    if (id == "PIC") {
        // Version 2.2 holds the encoding byte and a 3-letter format, so the type is always at
        // offset 4.
        typeAt = 4;
    } else if (id == "APIC" && data.size() > 1) {
        const qsizetype mimeEnd = data.sliced(1).indexOf('\0');
        typeAt = mimeEnd < 0 ? -1 : 1 + mimeEnd + 1;
    }
    // A type offset at or past the end means the type byte is missing.
    if (typeAt < 0 || typeAt >= data.size() || quint8(data[0]) > 3)
        return false;
    const QByteArrayView rest = data.sliced(typeAt + 1);
    const qsizetype descriptionLength = TerminatedLength(rest, quint8(data[0]));
    if (descriptionLength < 0)
        return false;
    type = quint8(data[typeAt]);
    // `bytes` views `data`, so it is valid only while that data lives.
    bytes = rest.sliced(descriptionLength);
    return true;
}

CoverOfFile ReadCoverOf(const QString& path)
{
    CoverOfFile cover;
    const TagFileReader file(path);
    if (!file.isOpen()) {
        cover.error = FileError::system(file.error());
        return cover;
    }
    char header[ID3v2HeaderSize];
    file.readAt(0, header, ID3v2HeaderSize);
    Id3v2Header facts;
    // A file without an ID3v2 header gives no picture and no error.
    if (file.size() < ID3v2HeaderSize || !QByteArrayView(header, 3).startsWith("ID3")
        || !ParseID3v2Header(header, facts))
        return cover;
    // A header claiming more than the file holds reads only to the file's end.
    const qint64 claimed = std::min<qint64>(file.size(), ID3v2HeaderSize + facts.bodySize);
    QByteArray tag(claimed, Qt::Uninitialized);
    file.readAt(0, tag.data(), claimed);
    if (file.error() != 0) {
        cover.error = FileError::system(file.error());
        return cover;
    }
    const FrameStore frames = CollectID3v2Frames(tag);
    if (const qsizetype shown = ShownPictureIndex(frames); shown >= 0)
        cover.picture = ParseApicData(frames[shown].data);
    return cover;
}
