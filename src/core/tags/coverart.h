#pragma once

#include "core/errors/fileerror.h"
#include "core/tags/id3v2framestore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

/// One attached picture of an ID3v2 tag: an APIC frame (a version 2.2 PIC frame is read as one).
struct AttachedPicture {
    QByteArray mime;        ///< as stored, e.g. "image/jpeg"
    int type = 3;           ///< picture type; 3 is the front cover
    QString description;
    QByteArray bytes;       ///< the picture itself

    friend bool operator==(const AttachedPicture&, const AttachedPicture&) = default;
};

/// The picture type of a front cover.
inline constexpr int kFrontCoverType = 3;

/// Parses the data of an APIC frame (version 2.3/2.4 layout): encoding byte,
/// MIME type up to its zero byte, picture type, description up to its zero
/// character, picture bytes. nullopt when damaged (cut short before the
/// picture, an unknown text encoding).
std::optional<AttachedPicture> ParseApicData(QByteArrayView data);

/// The data of an APIC frame for `picture` in tag version `majorVersion` (3 or 4);
/// the description in the encoding a text frame of that version would use.
QByteArray ApicData(const AttachedPicture& picture, int majorVersion);

/// Index in `frames` of the picture a file shows as its cover: the first front cover
/// (type 3), else the first picture; -1 when there is none. Frames that cannot be
/// read (compressed, encrypted, damaged) are no picture.
qsizetype ShownPictureIndex(const FrameStore& frames);

/// The picture type byte of an APIC frame's data, without parsing the rest;
/// -1 when the data is too short to hold one.
int ApicPictureType(QByteArrayView data);

/// What a tag write does with the cover.
struct CoverChange {
    enum class Kind { Keep, Set, Remove };
    Kind kind = Kind::Keep;
    AttachedPicture picture;   ///< Set only: ready bytes (JPEG or PNG), its mime, type 3, no description
    bool keeps() const { return kind == Kind::Keep; }

    static CoverChange set(AttachedPicture picture) { return {Kind::Set, std::move(picture)}; }
    static CoverChange remove() { return {Kind::Remove, {}}; }
};

/// The old tag's frames with `change` applied to its pictures, for a tag of
/// version `majorVersion`: Set drops every front cover (type 3) and puts the
/// new picture where the first remaining picture is, before it (players that
/// show the first picture show the cover), or last when there is none; the
/// other pictures stay. Remove drops the shown picture (`ShownPictureIndex`)
/// only. Keep changes nothing.
FrameStore FramesWithCover(FrameStore frames, const CoverChange& change, int majorVersion);

/// The picture bytes and type of a readable APIC (2.3/2.4) or PIC (2.2)
/// frame's data; false when `id` is neither or the data is damaged.
bool PictureOfFrame(QByteArrayView id, QByteArrayView data, int& type, QByteArrayView& bytes);

/// The picture a file shows as its cover, read from its ID3v2 tag (only the tag is read).
struct CoverOfFile {
    FileError error;                        ///< the file could not be read
    std::optional<AttachedPicture> picture; ///< none when the file has no picture
};

/// Reads the ID3v2 tag at the start of the file at `path` and gives its shown
/// picture (`ShownPictureIndex`).
CoverOfFile ReadCoverOf(const QString& path);
