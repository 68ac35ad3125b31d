/*
 * Keeps the loaded tag objects in a vector ordered by issued number, beside a path-to-number index
 * split into 64 hash parts and a set of shared repeated texts. Adding issues a number, files the
 * path, shares the repeating texts and appends the entry. Removal leaves a hole that compact
 * closes on the next positional call (key, Keys, Items). After any rename, pathChanged must be
 * called so that path lookups find the entry under its new Filename.
 */
#include "core/filelist/clscollection.h"

#include "core/filelist/itemkey.h"

#include <algorithm>

namespace {

// Texts that many files of a collection hold alike. Titles seldom repeat:
// a table entry for every title would cost more than it saves.
QString clsID3::* const kRepeatingTexts[] = {
    &clsID3::Artist,   &clsID3::Album,          &clsID3::Year,      &clsID3::TrackNumber, &clsID3::Genre,
    &clsID3::Comments, &clsID3::OriginalArtist, &clsID3::Composer, &clsID3::Copyright,   &clsID3::EncodedBy,
};

} // namespace

qint64 clsCollection::issueNumber() const
{
    // The last issued number is used again when its entry has gone (the
    // newest file was removed, or the list was emptied); otherwise the next.
    const qint64 number = m_lastIssued < 0 ? 0 : m_lastIssued;
    // Before any add, -1 maps to 0, which no entry has, so the first number is 0. With entry 4
    // live and last, this gives 5. Once entry 4 has been removed and popped from the end, it gives
    // 4 again.
    return indexOfNumber(number) >= 0 ? number + 1 : number;
}

clsID3& clsCollection::Add(const QString& path)
{
    const qint64 number = issueNumber();
    const HashedPath key(path);
    // Add runs no duplicate test: insert overwrites any number already filed under this path, so
    // an older entry with the same path stays in m_entries but is no longer found by path.
    pathPart(key).insert(key, number);
    return addEntry(number, path);
}

qint64* clsCollection::newPathSlot(const QString& path)
{
    // One hash lookup serves both the duplicate test and the filing.
    const HashedPath key(path);
    PathTable& part = pathPart(key);
    const qsizetype before = part.size();
    // operator[] adds a slot when the path is new. An unchanged size means the path was filed
    // before, and it is a duplicate only while that entry still lives under exactly this Filename;
    // otherwise the stale slot is reused.
    qint64& filed = part[key];
    if (part.size() == before) {
        const clsID3* holder = byNumber(filed);
        if (holder && holder->Filename() == path)
            return nullptr;
    }
    return &filed;
}

clsID3* clsCollection::AddNew(const QString& path)
{
    qint64* filed = newPathSlot(path);
    if (!filed)
        return nullptr;
    *filed = issueNumber();
    return &addEntry(*filed, path);
}

clsID3* clsCollection::AdoptNew(std::unique_ptr<clsID3> tags)
{
    qint64* filed = newPathSlot(tags->Filename());
    if (!filed)
        return nullptr;
    *filed = issueNumber();
    // When the path is loaded already, the early return lets the unique_ptr drop the object.
    return &fileEntry(*filed, std::move(tags));
}

clsID3& clsCollection::addEntry(qint64 number, const QString& path)
{
    auto tags = std::make_unique<clsID3>();
    tags->setFilename(path);
    return fileEntry(number, std::move(tags));
}

clsID3& clsCollection::fileEntry(qint64 number, std::unique_ptr<clsID3> tags)
{
    clsID3& added = *tags;
    shareRepeatedTexts(added);
    // push_back keeps m_entries ascending only because an issued number is never below the last
    // entry's number, and the last entry is never a hole.
    m_entries.push_back(Entry{number, std::move(tags)});
    m_lastIssued = number;
    return added;
}

void clsCollection::shareRepeatedTexts(clsID3& tags)
{
    for (QString clsID3::* const field : kRepeatingTexts) {
        QString& text = tags.*field;
        if (text.isEmpty())
            continue;
        const auto shared = m_sharedTexts.constFind(text);
        if (shared == m_sharedTexts.cend())
            m_sharedTexts.insert(text);
        else
            text = *shared;
    }
}

qsizetype clsCollection::indexOfNumber(qint64 number) const
{
    const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), number,
                                        [](const Entry& entry, qint64 wanted) { return entry.number < wanted; });
    // The binary search relies on ascending numbers. A hole keeps its number, so a match with null
    // tags still counts as absent.
    if (found == m_entries.end() || found->number != number || !found->tags)
        return -1;
    return found - m_entries.begin();
}

clsID3* clsCollection::byNumber(qint64 number) const
{
    const qsizetype index = indexOfNumber(number);
    return index < 0 ? nullptr : m_entries[size_t(index)].tags.get();
}

clsID3* clsCollection::item(const QString& key)
{
    return byNumber(ItemKeyNumber(key));
}

const clsID3* clsCollection::item(const QString& key) const
{
    return byNumber(ItemKeyNumber(key));
}

bool clsCollection::Exists(const QString& key) const
{
    return indexOfNumber(ItemKeyNumber(key)) >= 0;
}

QString clsCollection::key(int position) const
{
    // Compacting first makes the position count live entries only.
    compact();
    if (position < 0 || size_t(position) >= m_entries.size())
        return {};
    return ItemKeyOf(m_entries[size_t(position)].number);
}

bool clsCollection::Remove(const QString& key)
{
    const qsizetype index = indexOfNumber(ItemKeyNumber(key));
    if (index < 0)
        return false;
    Entry& entry = m_entries[size_t(index)];
    const HashedPath filed(entry.tags->Filename());
    PathTable& part = pathPart(filed);
    const auto byPath = part.find(filed);
    // The path slot is erased only while it still maps to this entry: a later Add of the same path
    // may have taken it over.
    if (byPath != part.end() && *byPath == entry.number)
        part.erase(byPath);
    entry.tags.reset();
    ++m_holes;
    // No hole at the end: the newest number, issued again, must sort last.
    while (!m_entries.empty() && !m_entries.back().tags) {
        m_entries.pop_back();
        --m_holes;
    }
    return true;
}

void clsCollection::RemoveAll()
{
    m_entries.clear();
    for (PathTable& part : m_byPath)
        part.clear();
    m_sharedTexts.clear();
    m_holes = 0;
}

// The method is const but rewrites the mutable members. Live entries move forward in their order,
// so numbers stay ascending for indexOfNumber.
void clsCollection::compact() const
{
    if (m_holes == 0)
        return;
    size_t kept = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (!m_entries[i].tags)
            continue;
        if (kept != i)
            m_entries[kept] = std::move(m_entries[i]);
        ++kept;
    }
    m_entries.resize(kept);
    m_holes = 0;
}

QStringList clsCollection::Keys() const
{
    compact();
    QStringList keys;
    keys.reserve(qsizetype(m_entries.size()));
    for (const Entry& entry : m_entries)
        keys.append(ItemKeyOf(entry.number));
    return keys;
}

QList<clsID3*> clsCollection::Items() const
{
    compact();
    QList<clsID3*> items;
    items.reserve(qsizetype(m_entries.size()));
    for (const Entry& entry : m_entries)
        items.append(entry.tags.get());
    return items;
}

QString clsCollection::lastIssuedKey() const
{
    return m_lastIssued < 0 ? QString() : ItemKeyOf(m_lastIssued);
}

QString clsCollection::keyOfPath(const QString& path) const
{
    // An empty collection (a command line's load) spares the path's hash.
    if (Count() == 0)
        return {};
    const HashedPath key(path);
    const PathTable& part = pathPart(key);
    const auto found = part.constFind(key);
    if (found == part.cend())
        return {};
    // An entry renamed without `pathChanged` must not block its old path.
    const clsID3* tags = byNumber(*found);
    return tags && tags->Filename() == path ? ItemKeyOf(*found) : QString();
}

bool clsCollection::containsPath(const QString& path) const
{
    return !keyOfPath(path).isEmpty();
}

void clsCollection::pathChanged(const QString& key, const QString& oldPath)
{
    const qint64 number = ItemKeyNumber(key);
    const clsID3* tags = byNumber(number);
    // A key with no live entry changes nothing. The old slot is dropped only while it points at
    // this entry, and the new path's slot is overwritten with this number.
    if (!tags)
        return;
    const HashedPath oldKey(oldPath);
    PathTable& oldPart = pathPart(oldKey);
    const auto old = oldPart.find(oldKey);
    if (old != oldPart.end() && *old == number)
        oldPart.erase(old);
    const HashedPath newKey(tags->Filename());
    pathPart(newKey).insert(newKey, number);
}
