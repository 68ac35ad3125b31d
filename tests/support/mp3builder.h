#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

/// Byte builders for MP3 test fixtures: ID3v2 tags of versions 2.2, 2.3 and
/// 2.4, ID3v1 tags, silent MPEG audio, and files made of such parts.
///
///     const QByteArray file = Mp3Builder::Id3v2Tag({Mp3Builder::TextFrame("TIT2", u"Title")})
///                           + Mp3Builder::SilentMpegFrames(10)
///                           + Mp3Builder::Id3v1Tag({.title = "Title"});
///     Mp3Builder::WriteFile(dir.filePath("a.mp3"), file);
namespace Mp3Builder {

/// ID3v2 text encodings (the frame's first data byte).
enum Encoding : int {
    Latin1 = 0,   ///< written in Windows-1252 (ISO-8859-1 for the ID3v2 standard)
    Utf16 = 1,    ///< UTF-16 with a byte order mark; little-endian unless asked otherwise
    Utf16BE = 2,  ///< UTF-16 big-endian without a mark
    Utf8 = 3,
};

/// The bytes of a text in an encoding, without terminator. `bigEndianMark`
/// writes encoding 1 as FE FF and big-endian units.
QByteArray EncodeText(QStringView text, int encoding, bool bigEndianMark = false);

/// The zero terminator of an encoding: two bytes in UTF-16, else one.
QByteArray Terminator(int encoding);

/// One frame: its id (3 characters for version 2.2, else 4) and data.
struct Frame {
    QByteArray id = {};
    QByteArray data = {};
    /// Version 2.3/2.4 flag bytes, written as given. In version 2.4 a format
    /// flag 0x02 makes the builder unsynchronise the data.
    unsigned char statusFlags = 0;
    unsigned char formatFlags = 0;
};

/// A text frame: encoding byte and the encoded text, no terminator.
Frame TextFrame(const QByteArray& id, QStringView text, int encoding = Latin1, bool bigEndianMark = false);

/// A comment frame: encoding byte, language, description and terminator,
/// the text. `id` "COM" for version 2.2.
Frame CommentFrame(QStringView text, int encoding = Latin1, QStringView description = {},
                   const QByteArray& language = "eng", const QByteArray& id = "COMM");

/// An attached picture frame: "APIC" (encoding, MIME type, picture type,
/// description and terminator, the bytes) for `major` 3 or 4; for `major` 2
/// a "PIC" frame with the 3-letter format of the MIME type ("image/jpeg"
/// "JPG", "image/png" "PNG", else the subtype's first three letters in capitals).
Frame PictureFrame(int major, const QByteArray& mime, int type, QStringView description,
                   const QByteArray& bytes, int encoding = Latin1);

/// How a tag is laid out.
struct TagOptions {
    int major = 3;                  ///< 2, 3 or 4
    bool unsynchronise = false;     ///< tag-level unsynchronisation (2.4: every frame, flag 0x02 set)
    bool extendedHeader = false;    ///< versions 2.3 and 2.4
    bool update = false;            ///< 2.4: the extended header marks the tag as an update (implies one)
    bool footer = false;            ///< 2.4: a "3DI" footer after the frames and padding
    int padding = 0;                ///< zero bytes after the frames
    bool plainFrameSizes = false;   ///< 2.4: frame sizes as plain big-endian numbers
};

/// A whole ID3v2 tag: header, extended header, frames, padding, footer.
QByteArray Id3v2Tag(const QList<Frame>& frames, const TagOptions& options = {});

/// One frame as it appears in a tag of the version (header and data).
QByteArray Id3v2Frame(const Frame& frame, int major, bool plainSize = false);

/// ID3v2 unsynchronisation: a 0x00 after every 0xFF followed by 0x00 or a
/// byte of 0xE0 and above, and after a 0xFF at the end.
QByteArray Unsynchronise(QByteArrayView bytes);

/// The fields of an ID3v1 tag, as bytes (cut to their room when longer).
struct Id3v1Fields {
    QByteArray title = {}, artist = {}, album = {}, year = {}, comment = {};
    int track = 0;                 ///< 1 to 255 gives ID3v1.1 (28-byte comment); 0 ID3v1.0
    unsigned char genre = 255;
};

/// A 128-byte ID3v1 tag ("TAG" and zero-padded fields).
QByteArray Id3v1Tag(const Id3v1Fields& fields);

/// `count` valid silent MPEG-1 Layer III frames, 128 kbit/s, 44.1 kHz, joint
/// stereo: 417 or 418 bytes each, padded as an encoder pads them.
QByteArray SilentMpegFrames(int count);

/// `size` (at least 4) bytes that stand for audio: an MPEG frame header, so
/// that the file is taken for an MP3, then bytes that vary from one to the
/// next, with no "ID3" at the start and no "TAG" at the end.
QByteArray AudioLikeBytes(int size);

/// Writes the bytes as the whole file at `path`; false when it failed.
bool WriteFile(const QString& path, QByteArrayView bytes);

/// The whole content of a file ("" when it cannot be read).
QByteArray ReadFile(const QString& path);

} // namespace Mp3Builder
