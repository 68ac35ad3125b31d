#pragma once

#include <QByteArrayView>
#include <QtGlobal>

/// Size of an ID3v2 tag header and of a version 2.4 footer.
constexpr int ID3v2HeaderSize = 10;

/// Zero bytes kept after the stored bytes of a tag body, so that a frame cut
/// off by the end of the file reads on into zeros, as the missing bytes of a
/// tag whose size runs past the end of the file are taken to be.
constexpr int ID3v2BodySlack = 16;

/// The facts of a 10-byte ID3v2 tag header.
struct Id3v2Header {
    int major = 0;          ///< 2, 3 or 4 (others are not read)
    bool unsynchronised = false;
    bool extended = false;  ///< an extended header follows (versions 3 and 4)
    int footerSize = 0;     ///< 10 when a version 2.4 footer follows, else 0
    qint64 bodySize = 0;    ///< bytes after the header, the footer included
};

/// Parses a tag header (at least 10 bytes, "ID3" first). False for a version
/// other than 2, 3 or 4, which is not read.
bool ParseID3v2Header(const char* header, Id3v2Header& facts);

/// One tag body in memory, ready for its frames: tag-level unsynchronisation
/// of versions 2.2 and 2.3 removed and the extended header passed.
struct Id3v2Body {
    int major = 0;
    bool unsynchronised = false;
    bool update = false;    ///< the extended header marks the tag as an update
    int footerSize = 0;
    qint64 size = 0;        ///< the body's size as declared, less removed bytes
    qint64 firstFrame = 0;  ///< offset of the first frame header
    char* bytes = nullptr;  ///< the stored bytes, then ID3v2BodySlack zero bytes
    qint64 stored = 0;      ///< bytes at `bytes`, the zero slack included
};

/// Prepares a body whose first `present` bytes (at most `header.bodySize`)
/// came from the file into `buffer`, which must hold `present` +
/// ID3v2BodySlack bytes. Bytes the file did not have count as zeros.
Id3v2Body PrepareID3v2Body(const Id3v2Header& header, char* buffer, qint64 present);

/// One frame as the walker finds it.
struct Id3v2Frame {
    QByteArrayView id;      ///< 3 bytes in version 2.2, else 4
    QByteArrayView data;    ///< without grouping and data-length bytes, unsynchronisation removed
    bool skipped = false;   ///< compressed or encrypted: the data cannot be read
    quint8 formatFlags = 0; ///< versions 2.3 and 2.4
    quint8 statusFlags = 0; ///< versions 2.3 and 2.4
    /// Versions 2.3 and 2.4: everything after the frame header as stored
    /// (added header bytes included; in 2.4 unsynchronisation not removed).
    /// Only set for a skipped frame, which can be carried over only this way.
    QByteArrayView raw;
};

/// Walks the frames of a body in order. Stops at padding, at a frame that
/// runs past the end of the tag, and after a frame count that no real tag
/// reaches. A version 2.4 frame size that does not lead to another frame
/// header is read again as a plain number (writers that ignored syncsafe
/// sizes). Frame data that needs unsynchronisation removed is changed in place.
class Id3v2FrameWalker {
public:
    explicit Id3v2FrameWalker(Id3v2Body& body) : m_body(body), m_position(body.firstFrame) {}
    /// The next frame; false at the end of the frames.
    bool next(Id3v2Frame& frame);
    /// Offset in the body just after the last frame `next` gave (before the
    /// first frame while none was given).
    qint64 position() const { return m_position; }

private:
    bool nextVersion2(Id3v2Frame& frame);
    bool nextVersion3or4(Id3v2Frame& frame);
    QByteArrayView storedSpan(qint64 offset, qint64 length) const;

    Id3v2Body& m_body;
    qint64 m_position;
    int m_count = 0;
};
