#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

class clsID3;
struct PictureFacts;
struct Id3v2Body;

/// The field of the tag object that frames with this id (of any version)
/// are read into, or null.
QString clsID3::*FieldOfFrameId(QByteArrayView id);

/// The value a readable frame gives its field: the first of several values,
/// a date cut to its year, a genre's name, a comment's text.
QString FieldValueOfFrame(QByteArrayView id, QByteArrayView data);

/// How well a comment frame's data stands for the comment field; the frame
/// of the lowest rank gives the comment, the first of several of that rank.
/// 0: the description is empty (the comment proper). 1: any other
/// description, so that a file whose tagger named its comment still shows
/// one. kNeverTheComment: a description beginning "iTun" (iTunes keeps
/// loudness and gapless data there, hex numbers that are no comment).
int CommentRank(QByteArrayView data);
constexpr int kNeverTheComment = 2;

/// Reads the frames of a prepared tag body into the tag fields: all eleven
/// are cleared first unless the tag is an update; then each frame the fields
/// are taken from sets its field (the later of two frames wins; a frame that
/// cannot be read sets ""). The comment is the comment frame of the lowest
/// `CommentRank`; frames that cannot be read or rank kNeverTheComment give
/// none. Returns the offset a SEEK frame gives, or -1. `picture`, when
/// given and the tag holds a readable picture, gets the facts of the one
/// shown as the cover: the first front cover, else the first picture.
qint64 ReadID3v2Frames(Id3v2Body& body, clsID3& tag, PictureFacts* picture = nullptr);
