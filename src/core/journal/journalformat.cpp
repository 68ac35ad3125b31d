/*
 * Encodes and decodes a run's journal files. The entries file starts with a magic line and a
 * four-byte version. Records follow, each an eight-byte head (the body's length, then the CRC-32
 * of the body) and a body whose fields come in a fixed order per entry type. EncodeEntryInto
 * writes the body behind a placeholder head and fills the head in last; DecodeEntries walks the
 * records, checks each CRC and hands the body to ReadBody. The header is a JSON object, checked on
 * reading against the format name, the version range and plausible values. Numbers are
 * little-endian, and byte strings are a four-byte length followed by the bytes.
 */
#include "core/journal/journalformat.h"

#include "core/journal/crc32.h"
#include "core/journal/sha1.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QByteArray kEntriesMagic = QByteArrayLiteral("LORVANE-JOURNAL\n");
const QString kFormatName = QStringLiteral("lorvane-journal");
// The length in the head counts the body only, not these eight bytes.
constexpr qint64 kRecordHead = 8;  // length and CRC-32, little-endian

// Writes the low `bytes` bytes of `value`, least significant first, so `bytes` must be at most 8.
// Example: value 0x0102 with bytes 4 gives 02 01 00 00.
void PutNumber(QByteArray& out, quint64 value, int bytes)
{
    // One append: a byte at a time costs a size check each.
    char little[8];
    for (int i = 0; i < bytes; ++i)
        little[i] = char(value >> (8 * i));
    out.append(little, bytes);
}

// A four-byte length, then the bytes themselves; BodyReader::bytes reads this layout back.
void PutBytes(QByteArray& out, QByteArrayView bytes)
{
    PutNumber(out, quint64(bytes.size()), 4);
    out += bytes;
}

/// Reads the fields of one record's body in order; the first read past the
/// end marks the body as bad and gives zeros.
class BodyReader {
public:
    explicit BodyReader(QByteArrayView body) : m_body(body) {}

    // Builds the value from the next `bytes` bytes, least significant first. Once the body is bad,
    // this and every later read give 0, because m_ok never turns true again.
    quint64 number(int bytes)
    {
        if (!have(bytes))
            return 0;
        quint64 value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= quint64(quint8(m_body[m_at + i])) << (8 * i);
        m_at += bytes;
        return value;
    }
    QByteArray bytes()
    {
        // If the four length bytes are missing, count is 0 but have() still fails, since m_ok is
        // already false, so an empty array comes back.
        const qint64 count = qint64(number(4));
        if (!have(count))
            return {};
        // toByteArray copies the bytes, so the result does not depend on the buffer the view
        // points into.
        const QByteArray out = m_body.sliced(m_at, count).toByteArray();
        m_at += count;
        return out;
    }
    QString text() { return QString::fromUtf8(bytes()); }
    /// True when every field was there and nothing is left over.
    bool wholeAndExact() const { return m_ok && m_at == m_body.size(); }

private:
    // The test is written as a subtraction so that m_at + count cannot overflow; a negative count
    // is refused as well.
    bool have(qint64 count)
    {
        if (count < 0 || count > m_body.size() - m_at)
            m_ok = false;
        return m_ok;
    }

    QByteArrayView m_body;
    qint64 m_at = 0;
    bool m_ok = true;
};

// Reads the fields in the order EncodeEntryInto writes them. Version 1 bodies have no newTagHash,
// so it is read only from version 2 on. Gives false for an unknown type, a move without a new path
// or with a negative size, missing or leftover bytes, a negative tag-write size or an empty path.
bool ReadBody(QByteArrayView body, int version, JournalEntry& entry)
{
    BodyReader reader(body);
    // Resetting the entry keeps the fields a type does not carry at 0, which the final size checks
    // accept.
    entry = {};
    const quint64 type = reader.number(1);
    // The byte is cast before it is checked; a value outside the enum reaches the default case and
    // fails.
    entry.type = JournalEntryType(type);
    entry.path = reader.text();
    switch (entry.type) {
    case JournalEntryType::TagWrite:
        entry.oldSize = qint64(reader.number(8));
        entry.oldTag = reader.bytes();
        entry.oldId3v1 = reader.bytes();
        entry.newSize = qint64(reader.number(8));
        entry.newTagLength = qint64(reader.number(8));
        entry.newId3v1Length = qint64(reader.number(8));
        entry.newTagsHash = reader.bytes();
        if (version >= 2)
            entry.newTagHash = reader.bytes();
        break;
    case JournalEntryType::Move:
        entry.newPath = reader.text();
        entry.device = reader.number(8);
        entry.inode = reader.number(8);
        entry.size = qint64(reader.number(8));
        if (entry.newPath.isEmpty() || entry.size < 0)
            return false;
        break;
    case JournalEntryType::FolderMade:
    case JournalEntryType::FolderDeleted:
        break;
    default:
        return false;
    }
    // An eight-byte value of 2^63 or more turns negative when cast to qint64 (eight bytes of FF
    // give -1) and is refused here.
    return reader.wholeAndExact() && entry.oldSize >= 0 && entry.newSize >= 0 && entry.newTagLength >= 0
           && entry.newId3v1Length >= 0 && !entry.path.isEmpty();
}

FileError Damaged(const QString& what)
{
    return FileError::other(QStringLiteral("The journal is damaged: %1").arg(what));
}

} // namespace

QByteArray TagsHash(QByteArrayView tagRegion, QByteArrayView id3v1Region)
{
    return Sha1Of(tagRegion, id3v1Region);
}

// The magic line is 16 bytes and the version adds 4, so every entries file starts with 20 bytes;
// DecodeEntries measures its data against this length.
QByteArray EntriesFileStart()
{
    QByteArray start = kEntriesMagic;
    PutNumber(start, kJournalFormatVersion, 4);
    return start;
}

QByteArray EncodeEntry(const JournalEntry& entry)
{
    QByteArray record;
    EncodeEntryInto(entry, record);
    return record;
}

void EncodeEntryInto(const JournalEntry& entry, QByteArray& record)
{
    const QByteArray path = entry.path.toUtf8();
    // Only a move carries a second path; for other types it is left empty so that it adds nothing
    // to the reserved room.
    const QByteArray newPath = entry.type == JournalEntryType::Move ? entry.newPath.toUtf8() : QByteArray();
    // The whole record in one buffer: its head (length and CRC, filled in
    // last), then the body. Its room is kept from the record before.
    record.resize(0);
    // Counts each field's four-byte length prefix and six eight-byte numbers, more than either
    // type writes (a tag write has four, a move three), so no append has to grow the buffer.
    record.reserve(kRecordHead + 1 + 4 + path.size() + 4 + entry.oldTag.size() + 4 + entry.oldId3v1.size() + 4
                   + entry.newTagsHash.size() + 4 + entry.newTagHash.size() + 4 + newPath.size() + 6 * 8);
    // The eight head bytes are placeholders here, overwritten once the body and its CRC are known.
    record.resize(kRecordHead);
    PutNumber(record, quint8(entry.type), 1);
    PutBytes(record, path);
    // Folder entries carry only the type and the path.
    if (entry.type == JournalEntryType::TagWrite) {
        PutNumber(record, quint64(entry.oldSize), 8);
        PutBytes(record, entry.oldTag);
        PutBytes(record, entry.oldId3v1);
        PutNumber(record, quint64(entry.newSize), 8);
        PutNumber(record, quint64(entry.newTagLength), 8);
        PutNumber(record, quint64(entry.newId3v1Length), 8);
        PutBytes(record, entry.newTagsHash);
        PutBytes(record, entry.newTagHash);
    } else if (entry.type == JournalEntryType::Move) {
        PutBytes(record, newPath);
        PutNumber(record, entry.device, 8);
        PutNumber(record, entry.inode, 8);
        PutNumber(record, quint64(entry.size), 8);
    }
    const QByteArrayView body = QByteArrayView(record).sliced(kRecordHead);
    // The length goes in the low 32 bits and the CRC in the high 32, so written little-endian the
    // head reads as two four-byte numbers, length first. Example: a 30-byte body with CRC
    // 0xAABBCCDD gives 1E 00 00 00 DD CC BB AA.
    const quint64 head = quint64(body.size()) | quint64(Crc32(body)) << 32;
    for (int i = 0; i < kRecordHead; ++i)
        record[i] = char(head >> (8 * i));
}

FileError DecodeEntries(QByteArrayView data, std::vector<JournalEntry>& entries)
{
    entries.clear();
    const QByteArray start = EntriesFileStart();
    // The magic is checked before the length, so a short file that is not a journal is reported as
    // foreign rather than as cut short.
    if (!data.startsWith(kEntriesMagic))
        return FileError::other(QStringLiteral("This is not a journal of this program."));
    // The magic is there, but the four version bytes after it are not.
    if (data.size() < start.size())
        return Damaged(QStringLiteral("its start is cut short."));
    const int version = int(BodyReader(data.sliced(kEntriesMagic.size(), 4)).number(4));
    if (version < kOldestJournalFormatVersion || version > kJournalFormatVersion)
        return FileError::other(QStringLiteral("The journal was written in a format this version cannot read."));
    qint64 at = start.size();
    while (at < data.size()) {
        // Fewer than eight bytes left: the loop stops, and the entries read so far come back with
        // no error.
        if (data.size() - at < kRecordHead)
            break;  // a record cut short: the run was killed while appending it
        BodyReader head(data.sliced(at, kRecordHead));
        const qint64 length = qint64(head.number(4));
        const quint32 crc = quint32(head.number(4));
        // A length running past the data's end is likewise taken as a last record cut short, not
        // as damage.
        if (length > data.size() - at - kRecordHead)
            break;
        const QByteArrayView body = data.sliced(at + kRecordHead, length);
        JournalEntry entry;
        // A whole record with a wrong CRC or an unreadable body is an error, numbered from 1. The
        // entries read before it stay in `entries`.
        if (Crc32(body) != crc || !ReadBody(body, version, entry))
            return Damaged(QStringLiteral("entry %1 cannot be read.").arg(entries.size() + 1));
        entries.push_back(std::move(entry));
        at += kRecordHead + length;
    }
    return {};
}

// Qt::ISODate writes no milliseconds, so the date is stored in UTC to whole seconds.
QByteArray EncodeHeader(const RunHeader& header)
{
    QJsonObject object;
    object[QStringLiteral("format")] = kFormatName;
    object[QStringLiteral("version")] = kJournalFormatVersion;
    object[QStringLiteral("id")] = header.id;
    object[QStringLiteral("date")] = header.date.toUTC().toString(Qt::ISODate);
    object[QStringLiteral("kind")] = header.kind;
    object[QStringLiteral("pattern")] = header.pattern;
    object[QStringLiteral("files")] = header.files;
    object[QStringLiteral("succeeded")] = header.succeeded;
    object[QStringLiteral("failed")] = header.failed;
    object[QStringLiteral("finished")] = header.finished;
    object[QStringLiteral("undone")] = header.undone;
    object[QStringLiteral("undoneBy")] = header.undoneBy;
    object[QStringLiteral("undoes")] = header.undoes;
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

FileError DecodeHeader(QByteArrayView data, RunHeader& header)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data.toByteArray(), &parseError);
    // Text that does not parse gives a null document, which is not an object, so it lands here
    // too.
    if (!document.isObject())
        return Damaged(QStringLiteral("its header cannot be read."));
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")).toString() != kFormatName)
        return FileError::other(QStringLiteral("This is not a journal of this program."));
    if (const int version = object.value(QStringLiteral("version")).toInt();
        version < kOldestJournalFormatVersion || version > kJournalFormatVersion)
        return FileError::other(QStringLiteral("The journal was written in a format this version cannot read."));
    // The caller's header is cleared only after the format and version have passed, so a refused
    // file leaves it as it was.
    header = {};
    header.id = object.value(QStringLiteral("id")).toInteger();
    header.date = QDateTime::fromString(object.value(QStringLiteral("date")).toString(), Qt::ISODate);
    // Whole seconds, as written.
    header.date = header.date.addMSecs(-header.date.time().msec());
    header.kind = object.value(QStringLiteral("kind")).toString();
    header.pattern = object.value(QStringLiteral("pattern")).toString();
    header.files = object.value(QStringLiteral("files")).toInteger();
    header.succeeded = object.value(QStringLiteral("succeeded")).toInteger();
    header.failed = object.value(QStringLiteral("failed")).toInteger();
    header.finished = object.value(QStringLiteral("finished")).toBool();
    header.undone = object.value(QStringLiteral("undone")).toBool();
    header.undoneBy = object.value(QStringLiteral("undoneBy")).toInteger();
    header.undoes = object.value(QStringLiteral("undoes")).toInteger();
    static const QStringList kKinds = {QStringLiteral("tag"), QStringLiteral("rename"), QStringLiteral("edit"),
                                       QStringLiteral("undo")};
    // Missing keys read as 0, "" or false, so a header without an id, a date or a known kind is
    // refused here. The year check keeps the date within what ISO form can write back.
    if (header.id <= 0 || !header.date.isValid() || header.date.toUTC().date().year() < 1
        || header.date.toUTC().date().year() > 9999 || !kKinds.contains(header.kind) || header.files < 0
        || header.succeeded < 0 || header.failed < 0)
        return Damaged(QStringLiteral("its header is incomplete."));
    return {};
}
