// The tag writer on arbitrary old files: first byte the choices (ID3v2
// version, erase existing tags, a tag that grows), the rest the old file.
//   - a write that fails leaves the file byte for byte as it was;
//   - after a write, the bytes between the old ID3v2 tag and the old ID3v1
//     tag (the audio) follow the new ID3v2 tag unchanged, and the file ends
//     with a new ID3v1 tag;
//   - the file reads back with the fields written;
//   - unless asked to erase them, the old tag's frames of no field come back
//     in order, as the version written asks them converted.
#include "fuzzfile.h"

#include "core/tags/clsid3.h"
#include "core/tags/id3v1writer.h"
#include "core/tags/id3v2extent.h"
#include "core/tags/id3v2fieldframes.h"
#include "core/tags/id3v2frameconvert.h"
#include "core/tags/id3v2framestore.h"
#include "core/tags/id3v2size.h"
#include "core/tags/id3v2writer.h"

#include <algorithm>

namespace {

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where the audio lies in a file, as a writer must see it: after the ID3v2
// tag's frames and padding (which end with the file at the latest, and before
// the first byte that is neither), before an ID3v1 tag that lies after it.
struct AudioRegion {
    qint64 tagLength = 0;
    qint64 end = 0;
};

AudioRegion audioOf(const QByteArray& bytes)
{
    QByteArray header = bytes.left(10);
    header.append(QByteArray(10 - header.size(), '\0'));
    AudioRegion region;
    region.tagLength = ID3v2TagEnd(bytes.left(std::min<qint64>(TagExtent(header), bytes.size())));
    region.end = bytes.size();
    if (bytes.size() - 128 >= region.tagLength && HasID3v1Tag(bytes.right(128), bytes.size()))
        region.end = bytes.size() - 128;
    return region;
}

// A tag's frames of no field as a write of version `major` carries them.
FrameStore carriedFrames(QByteArrayView wholeTag, int major)
{
    const FrameStore frames = CollectID3v2Frames(wholeTag);
    FrameStore carried;
    for (const StoredFrame& frame : OldFieldFrames(frames).framesOf(nullptr)) {
        StoredFrame converted = CarriedFrameFor(frame, major);
        if (!converted.id.isEmpty())
            carried.append(std::move(converted));
    }
    return carried;
}

bool sameFrames(const FrameStore& a, const FrameStore& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || a[i].data != b[i].data || a[i].statusFlags != b[i].statusFlags
            || a[i].formatFlags != b[i].formatFlags)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int revision = data[0] & 1;
    const bool erase = data[0] & 2;
    const bool grow = data[0] & 4;
    const QString path = WriteFuzzFile(data + 1, size - 1, "fuzz.mp3");
    const QByteArray old(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const AudioRegion oldAudio = audioOf(old);

    clsID3 tag;
    tag.setFilename(path);
    tag.Title = QStringLiteral("Fuzzed title");
    tag.Artist = QStringLiteral("Ärtist ✓ 𝄞");
    tag.TrackNumber = QStringLiteral("7");
    tag.Comments = grow ? QString(3000, u'c') : QStringLiteral("c");
    FileError error;
    const bool written = tag.UpdateID3Tags(revision, erase, &error);

    const QByteArray now = readWhole(path);
    if (!written) {
        if (now != old)
            __builtin_trap();
        return 0;
    }
    const qint64 newTagLength = TagExtent(now.left(10));
    const qint64 audioSize = oldAudio.end - oldAudio.tagLength;
    if (newTagLength < 10 || now.size() != newTagLength + audioSize + 128)
        __builtin_trap();
    if (now.mid(newTagLength, audioSize) != old.mid(oldAudio.tagLength, audioSize))
        __builtin_trap();
    if (!now.right(128).startsWith("TAG"))
        __builtin_trap();

    clsID3 reread;
    reread.setFilename(path);
    if (reread.Title != tag.Title || reread.Artist != tag.Artist || reread.TrackNumber != tag.TrackNumber
        || reread.Comments != tag.Comments)
        __builtin_trap();

    const int major = revision == 0 ? 3 : 4;
    if (!erase
        && !sameFrames(carriedFrames(old.left(oldAudio.tagLength), major), carriedFrames(now.left(newTagLength), major)))
        __builtin_trap();
    return 0;
}
