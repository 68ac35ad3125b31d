// The journal's files read back as written, and a damaged or foreign file
// gives an error that says so, never a crash or a wrong entry.

#include "core/journal/crc32.h"
#include "core/journal/journalformat.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

JournalEntry TagWrite()
{
    JournalEntry entry;
    entry.type = JournalEntryType::TagWrite;
    entry.path = QStringLiteral("/music/Ä/one.mp3");
    entry.oldSize = 12345;
    entry.oldTag = QByteArray("ID3\x03\0\0\0\0\0\x05" "abcde", 15);
    entry.oldId3v1 = QByteArray(128, 'T');
    entry.newSize = 20000;
    entry.newTagLength = 4096;
    entry.newId3v1Length = 128;
    entry.newTagsHash = TagsHash("new tag", "new v1");
    entry.newTagHash = TagsHash("new tag", {});
    return entry;
}

JournalEntry Move()
{
    JournalEntry entry;
    entry.type = JournalEntryType::Move;
    entry.path = QStringLiteral("/music/old name.mp3");
    entry.newPath = QStringLiteral("/music/Artist/new name.mp3");
    entry.device = 0x801;
    entry.inode = 987654321;
    entry.size = 4242;
    return entry;
}

JournalEntry Folder(JournalEntryType type, const char* path)
{
    JournalEntry entry;
    entry.type = type;
    entry.path = QString::fromUtf8(path);
    return entry;
}

std::vector<JournalEntry> AllKinds()
{
    return {Folder(JournalEntryType::FolderMade, "/music/Artist/"), Move(),
            Folder(JournalEntryType::FolderDeleted, "/music/empty/"), TagWrite()};
}

QByteArray Encoded(const std::vector<JournalEntry>& entries)
{
    QByteArray data = EntriesFileStart();
    for (const JournalEntry& entry : entries)
        data += EncodeEntry(entry);
    return data;
}

/// CRC-32 as zlib and PNG compute it, one bit at a time.
quint32 ReferenceCrc32(QByteArrayView data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

quint32 LittleEndian32(QByteArrayView bytes)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | quint8(bytes[i]);
    return value;
}

} // namespace

TEST(JournalFormat, ARecordHoldsItsBodysLengthAndStandardCrc32)
{
    // Journals written earlier must stay readable: the checksum is plain
    // CRC-32 whatever the body's length.
    EXPECT_EQ(ReferenceCrc32("123456789"), 0xCBF43926u);
    for (int tagBytes : {0, 1, 7, 8, 9, 63, 1000, 4097}) {
        SCOPED_TRACE(tagBytes);
        JournalEntry entry = TagWrite();
        entry.oldTag.clear();
        for (int i = 0; i < tagBytes; ++i)
            entry.oldTag += char(i * 37 + i / 256);
        const QByteArray record = EncodeEntry(entry);
        const QByteArrayView body = QByteArrayView(record).sliced(8);
        EXPECT_EQ(LittleEndian32(QByteArrayView(record).first(4)), quint32(body.size()));
        EXPECT_EQ(LittleEndian32(QByteArrayView(record).sliced(4, 4)), ReferenceCrc32(body));
    }
}

TEST(JournalFormat, EntriesReadBackAsWritten)
{
    std::vector<JournalEntry> read;
    ASSERT_FALSE(DecodeEntries(Encoded(AllKinds()), read));
    EXPECT_EQ(read, AllKinds());
}

TEST(JournalFormat, EntriesOfTheFirstVersionStillRead)
{
    // Version 1 wrote no hash of the new ID3v2 region alone: its tag write
    // ends after the hash of both regions.
    JournalEntry old = TagWrite();
    old.newTagHash.clear();
    QByteArray body = EncodeEntry(old).sliced(8);
    body.chop(4);  // the empty hash's length
    QByteArray record(8, '\0');
    const quint64 head = quint64(body.size()) | quint64(Crc32(body)) << 32;
    for (int i = 0; i < 8; ++i)
        record[i] = char(head >> (8 * i));
    QByteArray data = QByteArrayLiteral("LORVANE-JOURNAL\n") + QByteArray("\x01\0\0\0", 4) + record + body
                      + EncodeEntry(Move());
    std::vector<JournalEntry> read;
    ASSERT_FALSE(DecodeEntries(data, read));
    EXPECT_EQ(read, (std::vector<JournalEntry>{old, Move()}));
}

TEST(JournalFormat, ARecordCutShortEndsTheList)
{
    // A run killed while appending its last record: the records before it count.
    const std::vector<JournalEntry> all = AllKinds();
    const QByteArray whole = Encoded(all);
    const qsizetype lastStart = Encoded({all.begin(), all.end() - 1}).size();
    for (qsizetype cut = lastStart; cut < whole.size(); ++cut) {
        std::vector<JournalEntry> read;
        ASSERT_FALSE(DecodeEntries(whole.left(cut), read)) << cut;
        EXPECT_EQ(read.size(), all.size() - 1) << cut;
    }
}

TEST(JournalFormat, DamagedOrForeignEntriesGiveAnError)
{
    const QByteArray good = Encoded(AllKinds());
    const qsizetype firstRecord = EntriesFileStart().size();
    struct Case {
        const char* name;
        QByteArray data;
        const char* says;
    };
    QByteArray flipped = good;
    flipped[firstRecord + 12] = char(flipped[firstRecord + 12] ^ 0x01);
    QByteArray newer = good;
    newer[firstRecord - 4] = char(kJournalFormatVersion + 1);
    QByteArray unknownType = EntriesFileStart() + EncodeEntry(TagWrite());
    unknownType[firstRecord + 8] = 9;  // the type, its CRC now wrong too
    const QList<Case> cases = {
        {"empty file", QByteArray(), "not a journal"},
        {"another file", QByteArray("ID3\x03\0\0\0\0\0\0 and so on", 20), "not a journal"},
        {"start cut short", EntriesFileStart().left(firstRecord - 2), "damaged"},
        {"a later version", newer, "format"},
        {"a bit flipped in a record", flipped, "entry 1"},
        {"an unknown record type", unknownType, "entry 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<JournalEntry> read;
        const FileError error = DecodeEntries(c.data, read);
        ASSERT_TRUE(error);
        EXPECT_TRUE(error.description.contains(QString::fromUtf8(c.says))) << error.description.toStdString();
    }
}

TEST(JournalFormat, HeaderReadsBackAndRejectsWhatIsNotOne)
{
    RunHeader header;
    header.id = 17;
    header.date = QDateTime(QDate(2026, 5, 4), QTime(10, 11, 12), Qt::UTC);
    header.kind = QStringLiteral("rename");
    header.pattern = QStringLiteral("%ar/%al/%tn - %ti\n\"quoted\"");
    header.files = 3;
    header.succeeded = 2;
    header.failed = 1;
    header.finished = true;
    header.undone = true;
    header.undoneBy = 18;
    RunHeader read;
    ASSERT_FALSE(DecodeHeader(EncodeHeader(header), read));
    EXPECT_EQ(read, header);

    const QList<QByteArray> bad = {
        "",
        "[1, 2]",
        R"({"format":"something else","version":1,"id":1})",
        R"({"format":"lorvane-journal","version":7,"id":1,"date":"2026-01-01T00:00:00Z","kind":"tag"})",
        R"({"format":"lorvane-journal","version":1,"id":0,"date":"2026-01-01T00:00:00Z","kind":"tag"})",
        R"({"format":"lorvane-journal","version":1,"id":3,"date":"yesterday","kind":"tag"})",
        R"({"format":"lorvane-journal","version":1,"id":3,"date":"2026-01-01T00:00:00Z","kind":"delete"})",
    };
    for (const QByteArray& data : bad)
        EXPECT_TRUE(DecodeHeader(data, read)) << data.toStdString();
}

TEST(JournalFormat, RunNumbersBeyondThirtyTwoBitsAndDoublesReadBackExactly)
{
    // JSON numbers are doubles to many readers; the header's are kept whole.
    const qint64 cases[] = {qint64(1) << 31, (qint64(1) << 53) + 1, std::numeric_limits<qint64>::max()};
    for (const qint64 id : cases) {
        SCOPED_TRACE(id);
        RunHeader header;
        header.id = id;
        header.date = QDateTime(QDate(2026, 5, 4), QTime(10, 11, 12), Qt::UTC);
        header.kind = QStringLiteral("undo");
        header.undone = true;
        header.undoneBy = id;
        header.undoes = id - 1;
        const QByteArray encoded = EncodeHeader(header);
        EXPECT_TRUE(encoded.contains("\"id\": " + QByteArray::number(id))) << encoded.toStdString();
        RunHeader read;
        ASSERT_FALSE(DecodeHeader(encoded, read));
        EXPECT_EQ(read, header);
    }

    // A header as this program has always written it reads as before.
    RunHeader read;
    ASSERT_FALSE(DecodeHeader(R"({"format":"lorvane-journal","version":1,"id":12,"date":"2026-01-01T00:00:00Z",)"
                              R"("kind":"undo","undone":true,"undoneBy":14,"undoes":9})",
                              read));
    EXPECT_EQ(read.id, 12);
    EXPECT_EQ(read.undoneBy, 14);
    EXPECT_EQ(read.undoes, 9);
}
