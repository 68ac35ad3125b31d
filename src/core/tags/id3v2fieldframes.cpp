#include "core/tags/id3v2fieldframes.h"

#include "core/tags/id3v2fields.h"

#include <algorithm>

namespace {

// The comment frame the reader shows: -1 when there is none.
qsizetype CommentFrameIndex(const FrameStore& frames)
{
    qsizetype chosen = -1;
    int best = kNeverTheComment;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (frames[i].id != "COMM" || frames[i].sealed)
            continue;
        const int rank = CommentRank(frames[i].data);
        if (rank < best) {
            best = rank;
            chosen = i;
        }
    }
    return chosen;
}

bool IsDatePart(QByteArrayView id)
{
    return id == "TDAT" || id == "TIME";
}

} // namespace

OldFieldFrames::OldFieldFrames(const FrameStore& frames) : m_frames(frames)
{
    const qsizetype comment = CommentFrameIndex(frames);
    m_fieldOf.reserve(frames.size());
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const StoredFrame& frame = frames[i];
        QString clsID3::*field = nullptr;
        if (IsDatePart(frame.id))
            field = &clsID3::Year;
        else if (frame.id != "COMM" || i == comment)
            field = FieldOfFrameId(frame.id);
        m_fieldOf.append(field);
        if (field && !IsDatePart(frame.id))
            m_values.*field = frame.sealed ? QString() : FieldValueOfFrame(frame.id, frame.data);
    }
}

FrameStore OldFieldFrames::framesOf(QString clsID3::*field) const
{
    FrameStore own;
    if (const qsizetype count = std::count(m_fieldOf.cbegin(), m_fieldOf.cend(), field); count > 1)
        own.reserve(count);
    for (qsizetype i = 0; i < m_frames.size(); ++i)
        if (m_fieldOf[i] == field)
            own.append(m_frames[i]);
    return own;
}
