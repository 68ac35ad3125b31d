#pragma once

#include <QtGlobal>

class clsID3;
struct Id3v2Body;

/// Reads the frames of a prepared tag body into the tag fields: all eleven
/// are cleared first unless the tag is an update; then each frame the fields
/// are taken from sets its field (the later of two frames wins; a frame that
/// cannot be read sets ""). Returns the offset a SEEK frame gives, or -1.
qint64 ReadID3v2Frames(Id3v2Body& body, clsID3& tag);
