// Reading a run's journal from any bytes: the entries file and the header.
//   - reading never crashes and either fails with a message or gives entries;
//   - every entry read writes back to a record that reads as the same entry;
//   - the entries group into undo steps, one per tag write or move;
//   - a header read writes back to one that reads as the same header.
#include "core/batch/undorun.h"
#include "core/journal/journalformat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // The fuzzer seldom finds the file's start by itself: half the inputs get it.
    QByteArray entriesFile = bytes.toByteArray();
    if (size > 0 && (data[0] & 1))
        entriesFile = EntriesFileStart() + bytes.sliced(1).toByteArray();
    std::vector<JournalEntry> entries;
    const FileError error = DecodeEntries(entriesFile, entries);
    if (error && error.description.isEmpty())
        __builtin_trap();
    qsizetype changes = 0;
    for (const JournalEntry& entry : entries) {
        std::vector<JournalEntry> again;
        if (DecodeEntries(EntriesFileStart() + EncodeEntry(entry), again) || again.size() != 1 || again[0] != entry)
            __builtin_trap();
        if (entry.type == JournalEntryType::TagWrite || entry.type == JournalEntryType::Move)
            ++changes;
    }
    if (qsizetype(UndoStepsOf(entries).size()) != changes)
        __builtin_trap();

    RunHeader header;
    if (!DecodeHeader(bytes, header)) {
        RunHeader again;
        if (DecodeHeader(EncodeHeader(header), again) || !(again == header))
            __builtin_trap();
    }
    return 0;
}
