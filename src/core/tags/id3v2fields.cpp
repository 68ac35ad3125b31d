#include "core/tags/id3v2fields.h"

#include "core/tags/clsid3.h"
#include "core/tags/coverart.h"
#include "core/tags/id3v2frameparser.h"
#include "core/tags/id3v2framevalue.h"
#include "core/tags/tagfields.h"

#include <vector>

namespace {

// One frame id the reader takes a field from; the same field for every tag
// version: the id decides.
struct FieldFrame {
    QByteArrayView id;
    const TagFieldRow* row;
    bool yearOnly;  // the 2.4 recording time: only its year is shown
};

// An id of 3 or 4 bytes as one number, its length in the top byte, so a
// lookup compares numbers rather than byte strings.
constexpr quint64 IdCode(QByteArrayView id)
{
    quint64 code = quint64(id.size()) << 32;
    for (qsizetype i = 0; i < id.size() && i < 4; ++i)
        code |= quint64(static_cast<unsigned char>(id[i])) << (8 * i);
    return code;
}

std::vector<FieldFrame> CollectFieldFrames()
{
    std::vector<FieldFrame> frames;
    for (const TagFieldRow& row : kTagFields) {
        const FieldFrames& ids = row.frames;
        frames.push_back({ids.id23, &row, false});
        frames.push_back({ids.id22, &row, false});
        if (ids.id24 != ids.id23)
            frames.push_back({ids.id24, &row, ids.kind == FrameKind::Date});
        if (!ids.oldId.isEmpty())
            frames.push_back({ids.oldId, &row, false});
    }
    return frames;
}

const FieldFrame* FieldFrameOf(QByteArrayView id)
{
    static const std::vector<FieldFrame> frames = CollectFieldFrames();
    static const std::vector<quint64> codes = [] {
        std::vector<quint64> all;
        for (const FieldFrame& frame : frames)
            all.push_back(IdCode(frame.id));
        return all;
    }();
    if (id.size() > 4)
        return nullptr;
    const quint64 code = IdCode(id);
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code)
            return &frames[i];
    return nullptr;
}

QString FieldValue(const FieldFrame& entry, QByteArrayView data)
{
    QString value = FrameValue(entry.id, data);
    if (entry.yearOnly)
        value.truncate(4);
    else if (entry.row->frames.kind == FrameKind::Genre)
        value = ParseGenre(value);
    return value;
}

} // namespace

QString clsID3::*FieldOfFrameId(QByteArrayView id)
{
    const FieldFrame* entry = FieldFrameOf(id);
    return entry ? entry->row->member : nullptr;
}

QString FieldValueOfFrame(QByteArrayView id, QByteArrayView data)
{
    const FieldFrame* entry = FieldFrameOf(id);
    return entry ? FieldValue(*entry, data) : QString();
}

int CommentRank(QByteArrayView data)
{
    const QString description = CommentDescription(data);
    if (description.isEmpty())
        return 0;
    return description.startsWith(u"iTun") ? kNeverTheComment : 1;
}

namespace {

// The shown picture of one tag: a front cover ends the search, any other
// picture counts only while none was found.
struct ShownPicture {
    QByteArrayView bytes;
    bool found = false;
    bool front = false;

    void offer(const Id3v2Frame& frame)
    {
        int type = 0;
        QByteArrayView pictureBytes;
        if (front || frame.skipped || !PictureOfFrame(frame.id, frame.data, type, pictureBytes))
            return;
        if (found && type != kFrontCoverType)
            return;
        bytes = pictureBytes;
        found = true;
        front = type == kFrontCoverType;
    }
};

} // namespace

qint64 ReadID3v2Frames(Id3v2Body& body, clsID3& tag, PictureFacts* picture)
{
    ShownPicture shown;
    if (!body.update)
        tag.ClearTagFields();
    qint64 seek = -1;
    int commentRank = kNeverTheComment;
    Id3v2FrameWalker walker(body);
    Id3v2Frame frame;
    while (walker.next(frame)) {
        if (const FieldFrame* entry = FieldFrameOf(frame.id)) {
            if (entry->row->frames.kind != FrameKind::Comment) {
                tag.*(entry->row->member) = frame.skipped ? QString() : FieldValue(*entry, frame.data);
            } else if (!frame.skipped && CommentRank(frame.data) < commentRank) {
                commentRank = CommentRank(frame.data);
                tag.*(entry->row->member) = FieldValue(*entry, frame.data);
            }
        } else if (frame.id == "SEEK" && !frame.skipped) {
            bool number = false;
            const qint64 offset = FrameValue(frame.id, frame.data).toLongLong(&number);
            if (number)
                seek = offset;
        } else if (picture) {
            shown.offer(frame);
        }
    }
    if (picture && shown.found)
        *picture = PictureFactsOf(shown.bytes);
    return seek;
}
