#pragma once

#include "core/errors/fileerror.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <vector>

// The journal's files, as docs/journal-format.md describes them: a run's
// header (run.json) and its entries (entries.bin), appended one record per
// change, each record checked by its length and a CRC-32.

/// The version of the format this program writes; it reads every version
/// from `kOldestJournalFormatVersion` on.
inline constexpr int kJournalFormatVersion = 2;
inline constexpr int kOldestJournalFormatVersion = 1;

/// What one record of a run's journal notes.
enum class JournalEntryType : quint8 {
    TagWrite = 1,      ///< a file's tags were rewritten
    Move = 2,          ///< a file was moved or renamed
    FolderMade = 3,    ///< a folder was created for a move
    FolderDeleted = 4, ///< an empty folder was deleted after a move
};

/// One record. Which fields count depends on the type.
struct JournalEntry {
    JournalEntryType type = JournalEntryType::TagWrite;
    /// The file (tag write), its path before the move (move), the folder (folders).
    QString path;
    /// The path after the move.
    QString newPath;

    // A tag write: the file as it was ...
    qint64 oldSize = 0;
    QByteArray oldTag;    ///< the bytes before the audio: the old ID3v2 region, empty without one
    QByteArray oldId3v1;  ///< the old last 128 bytes when they were an ID3v1 tag, else empty
    // ... and as the run leaves it: new tag region, the audio unchanged, new ID3v1 region.
    qint64 newSize = 0;
    qint64 newTagLength = 0;
    qint64 newId3v1Length = 0;
    QByteArray newTagsHash;  ///< SHA-1 of the new ID3v2 region followed by the new ID3v1 region
    /// SHA-1 of the new ID3v2 region alone: a write cut short between its
    /// two regions is known by it (none in entries of version 1).
    QByteArray newTagHash;

    // A move: the file as it was before, to know it again.
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;

    friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

/// The hash a tag write keeps of the regions it leaves.
QByteArray TagsHash(QByteArrayView tagRegion, QByteArrayView id3v1Region);

/// The bytes an entries file starts with.
QByteArray EntriesFileStart();
/// One record, ready to be appended.
QByteArray EncodeEntry(const JournalEntry& entry);
/// The same into `record`, whose room serves again (a run encodes one
/// record per file).
void EncodeEntryInto(const JournalEntry& entry, QByteArray& record);
/// Reads a whole entries file. A last record cut short (a run killed while
/// appending it) ends the list; anything else that is not a record of this
/// format gives an error that says what is wrong.
FileError DecodeEntries(QByteArrayView data, std::vector<JournalEntry>& entries);

/// A run's header.
struct RunHeader {
    qint64 id = 0;
    QDateTime date;
    /// "tag", "rename", "edit" or "undo".
    QString kind;
    QString pattern;
    qint64 files = 0;
    qint64 succeeded = 0;
    qint64 failed = 0;
    /// False while the run goes on, and for a run that was cut short.
    bool finished = false;
    bool undone = false;
    /// The undo run that undid this one (0: none).
    qint64 undoneBy = 0;
    /// For an undo run: the run it undid.
    qint64 undoes = 0;

    friend bool operator==(const RunHeader&, const RunHeader&) = default;
};

QByteArray EncodeHeader(const RunHeader& header);
FileError DecodeHeader(QByteArrayView data, RunHeader& header);
