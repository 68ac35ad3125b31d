#pragma once

#include "core/errors/fileerror.h"
#include "core/tags/coverart.h"
#include "core/tags/mpegfacts.h"
#include "core/tags/picturefacts.h"

#include <QString>

#include <functional>
#include <memory>

/// The tag object of one MP3 file: its path, the eleven tag fields read from
/// its ID3v1 and ID3v2 tags, and, on demand, its MPEG stream facts. It keeps
/// no file open between calls.
class clsID3 {
public:
    /// The eleven tag fields: plain storage, written to the file only by
    /// `UpdateID3Tags`.
    QString Artist, Title, Album, Year, TrackNumber, Comments, Genre;
    QString Composer, OriginalArtist, Copyright, EncodedBy;

    const QString& Filename() const { return m_filename; }
    /// Stores the path, then reads the file's tags (`GetID3Tags`, `picture` as there).
    void setFilename(const QString& path, PictureFacts* picture = nullptr);
    /// Stores the path and reads nothing: the fields stay as they are.
    void setFilenameUnread(const QString& path) { m_filename = path; }

    /// Reads ID3v1, then ID3v2 over it. A file without tags or that cannot be
    /// opened leaves the fields as they were. `picture`, when given, gets the
    /// facts of the picture the file shows as its cover (none: unknown facts),
    /// taken from the tag bytes read anyway; the object keeps nothing of it.
    void GetID3Tags(PictureFacts* picture = nullptr);
    /// The same as `GetID3Tags`: discards field changes not yet written.
    void RefreshID3Tags() { GetID3Tags(); }

    /// Writes the fields as an ID3v1.1 tag at the end and an ID3v2 tag at the
    /// start of the file. `ID3v2Revision` 0 writes version 2.3, any other 2.4.
    /// `ClearExistingTags` drops the frames the object does not manage.
    /// False when a write failed; `failure` then gets the error met. `cover`
    /// sets or removes the front cover (the object keeps no picture).
    bool UpdateID3Tags(int ID3v2Revision, bool ClearExistingTags, FileError* failure = nullptr,
                       const CoverChange& cover = {});
    /// `UpdateID3Tags` for an object whose tags were never read: reads them
    /// through the write's own open, lets `edit` change the fields, then
    /// writes them. One open and one read of the tag instead of two.
    using FieldEdit = std::function<void(clsID3&)>;
    bool ReadAndUpdateID3Tags(const FieldEdit& edit, int ID3v2Revision, bool ClearExistingTags,
                              FileError* failure = nullptr, const CoverChange& cover = {});

    /// Reads the stream facts; false when no frame was found.
    bool ReadMPEGInfo();
    /// True once `ReadMPEGInfo` has run on this object.
    bool mpegInfoRead() const { return m_facts.held != nullptr; }
    /// The facts last read; before `ReadMPEGInfo` the defaults of `MpegFacts`.
    const MpegFacts& mpegFacts() const;

    double Length() const { return mpegFacts().Length; }
    int Bitrate() const { return mpegFacts().Bitrate; }
    int Frequency() const { return mpegFacts().Frequency; }
    short MPEGLayer() const { return mpegFacts().MPEGLayer; }
    const QString& MPEGVersion() const { return mpegFacts().MPEGVersion; }
    const QString& ChannelMode() const { return mpegFacts().ChannelMode; }
    int ID3v1Version() const { return mpegFacts().ID3v1Version; }
    int ID3v2Version() const { return mpegFacts().ID3v2Version; }
    /// "VBR" when the bit rate came from a VBR header, otherwise "CBR".
    QString Encoding() const { return mpegFacts().vbr ? QStringLiteral("VBR") : QStringLiteral("CBR"); }

    /// Sets the eleven tag fields to "".
    void ClearTagFields();

    static QString GetGenreName(int GenreIndex);
    static int GetGenreIndex(const QString& GenreName);

private:
    bool updateThrough(const std::function<FileError()>& write, FileError* failure);

    // Stream facts made by the first `ReadMPEGInfo`: most objects of a
    // large list never have them read, and need not carry room for them. A
    // copy of the tag object gets its own copy of them.
    struct LazyFacts {
        LazyFacts() = default;
        LazyFacts(const LazyFacts& other) : held(copyOf(other)) {}
        LazyFacts& operator=(const LazyFacts& other)
        {
            if (this != &other)
                held = copyOf(other);
            return *this;
        }
        LazyFacts(LazyFacts&&) noexcept = default;
        LazyFacts& operator=(LazyFacts&&) noexcept = default;
        static std::unique_ptr<MpegFacts> copyOf(const LazyFacts& other)
        {
            return other.held ? std::make_unique<MpegFacts>(*other.held) : nullptr;
        }
        std::unique_ptr<MpegFacts> held;
    };

    QString m_filename;
    LazyFacts m_facts;
};
