#pragma once

#include "core/tags/clsid3.h"
#include "core/tags/id3v2framestore.h"

#include <QList>

/// An old tag's frames sorted by the field of the tag object they give, so
/// that a write can tell which fields it changes and keep the frames of the
/// others. A frame belongs to the field our reader reads it into
/// (`FieldOfFrameId`); "TDAT" and "TIME" belong to the year; of the comment
/// frames only the one the reader shows (lowest `CommentRank`, the first of
/// several) belongs to the comment, the others to no field.
class OldFieldFrames {
public:
    /// `frames` must outlive this object.
    explicit OldFieldFrames(const FrameStore& frames);

    /// The value the frames give the field as our reader shows it ("" without
    /// frames; a compressed or encrypted frame gives "", as the reader cannot
    /// read it either).
    const QString& value(QString clsID3::*field) const { return m_values.*field; }

    /// The frames of `field` in their order; null gives the frames of no field.
    FrameStore framesOf(QString clsID3::*field) const;

private:
    const FrameStore& m_frames;
    QList<QString clsID3::*> m_fieldOf;
    clsID3 m_values;
};
