#include "core/tags/id3v2fields.h"

#include "core/tags/clsid3.h"
#include "core/tags/id3v2frameparser.h"
#include "core/tags/id3v2framevalue.h"

#include <array>

namespace {

enum class Kind { Text, Year, Genre, Comment };

struct FieldFrame {
    QByteArrayView id;
    QString clsID3::*field;
    Kind kind;
};

// The same field for every tag version: the id decides.
const std::array<FieldFrame, 24> kFieldFrames = {{
    {"TPE1", &clsID3::Artist, Kind::Text},        {"TP1", &clsID3::Artist, Kind::Text},
    {"TALB", &clsID3::Album, Kind::Text},         {"TAL", &clsID3::Album, Kind::Text},
    {"TIT2", &clsID3::Title, Kind::Text},         {"TT2", &clsID3::Title, Kind::Text},
    {"TRCK", &clsID3::TrackNumber, Kind::Text},   {"TRK", &clsID3::TrackNumber, Kind::Text},
    {"TYER", &clsID3::Year, Kind::Text},          {"TYE", &clsID3::Year, Kind::Text},
    {"TDRC", &clsID3::Year, Kind::Year},
    {"TCON", &clsID3::Genre, Kind::Genre},        {"TCO", &clsID3::Genre, Kind::Genre},
    {"COMM", &clsID3::Comments, Kind::Comment},   {"COM ", &clsID3::Comments, Kind::Comment},
    {"COM", &clsID3::Comments, Kind::Comment},
    {"TENC", &clsID3::EncodedBy, Kind::Text},     {"TEN", &clsID3::EncodedBy, Kind::Text},
    {"TCOP", &clsID3::Copyright, Kind::Text},     {"TCR", &clsID3::Copyright, Kind::Text},
    {"TOPE", &clsID3::OriginalArtist, Kind::Text}, {"TOA", &clsID3::OriginalArtist, Kind::Text},
    {"TCOM", &clsID3::Composer, Kind::Text},      {"TCM", &clsID3::Composer, Kind::Text},
}};

// An id of 3 or 4 bytes as one number, its length in the top byte, so a
// lookup compares numbers rather than byte strings.
constexpr quint64 IdCode(QByteArrayView id)
{
    quint64 code = quint64(id.size()) << 32;
    for (qsizetype i = 0; i < id.size() && i < 4; ++i)
        code |= quint64(static_cast<unsigned char>(id[i])) << (8 * i);
    return code;
}

const FieldFrame* FieldFrameOf(QByteArrayView id)
{
    static const std::array<quint64, kFieldFrames.size()> codes = [] {
        std::array<quint64, kFieldFrames.size()> all{};
        for (size_t i = 0; i < kFieldFrames.size(); ++i)
            all[i] = IdCode(kFieldFrames[i].id);
        return all;
    }();
    if (id.size() > 4)
        return nullptr;
    const quint64 code = IdCode(id);
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code)
            return &kFieldFrames[i];
    return nullptr;
}

QString FieldValue(const FieldFrame& entry, QByteArrayView data)
{
    QString value = FrameValue(entry.id, data);
    switch (entry.kind) {
    case Kind::Year:
        value.truncate(4);
        break;
    case Kind::Genre:
        value = ParseGenre(value);
        break;
    case Kind::Text:
    case Kind::Comment:
        break;
    }
    return value;
}

} // namespace

QString clsID3::*FieldOfFrameId(QByteArrayView id)
{
    const FieldFrame* entry = FieldFrameOf(id);
    return entry ? entry->field : nullptr;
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

qint64 ReadID3v2Frames(Id3v2Body& body, clsID3& tag)
{
    if (!body.update)
        tag.ClearTagFields();
    qint64 seek = -1;
    int commentRank = kNeverTheComment;
    Id3v2FrameWalker walker(body);
    Id3v2Frame frame;
    while (walker.next(frame)) {
        if (const FieldFrame* entry = FieldFrameOf(frame.id)) {
            if (entry->kind != Kind::Comment) {
                tag.*(entry->field) = frame.skipped ? QString() : FieldValue(*entry, frame.data);
            } else if (!frame.skipped && CommentRank(frame.data) < commentRank) {
                commentRank = CommentRank(frame.data);
                tag.Comments = FieldValue(*entry, frame.data);
            }
        } else if (frame.id == "SEEK" && !frame.skipped) {
            bool number = false;
            const qint64 offset = FrameValue(frame.id, frame.data).toLongLong(&number);
            if (number)
                seek = offset;
        }
    }
    return seek;
}
