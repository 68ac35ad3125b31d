#pragma once

#include "core/filelist/hashedpath.h"
#include "core/tags/clsid3.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

/// The loaded files: one tag object per file, filed under its item key, in
/// the order the files were added. The test whether a path is already loaded
/// is a hash lookup; a lookup by key is a binary search (keys are issued in
/// adding order); removal is constant time (positions are renumbered lazily,
/// on the next positional access).
///
/// Tag texts that repeat from file to file (artist, album, year, genre...)
/// are kept once and shared by the objects that hold them: a large
/// collection holds each album's texts once, not once per track.
class clsCollection {
public:
    clsCollection() = default;
    clsCollection(const clsCollection&) = delete;
    clsCollection& operator=(const clsCollection&) = delete;

    /// Creates a tag object, sets its `Filename` to `path` (which reads its
    /// tags; a file whose tags cannot be read still gets its object) and
    /// files it under a newly issued key. The path should be absolute and
    /// cleaned (`CleanAbsolutePath`); the collection takes it as it is.
    clsID3& Add(const QString& path);
    /// `Add`, unless a tag object whose `Filename` is exactly `path` is in
    /// the collection already: then nothing is added and the result is null.
    clsID3* AddNew(const QString& path);
    /// `AddNew` for a tag object whose tags were read already (elsewhere,
    /// e.g. on another thread): filed under its `Filename` unless that path
    /// is loaded already, when the object is dropped and the result is null.
    clsID3* AdoptNew(std::unique_ptr<clsID3> tags);

    /// The tag object under `key`, or nullptr when no entry has that key.
    clsID3* item(const QString& key);
    const clsID3* item(const QString& key) const;
    /// The tag object under the key of that number (`ItemKeyNumber`), or
    /// nullptr.
    const clsID3* itemNumbered(qint64 number) const { return byNumber(number); }

    /// The key at a 0-based position of insertion order; "" when out of range.
    QString key(int position) const;

    /// Removes the entry with that key; false when there is none.
    bool Remove(const QString& key);
    /// Removes every entry. The last issued key stays, so keys issued later
    /// still sort after every key issued before.
    void RemoveAll();

    int Count() const { return int(m_entries.size() - size_t(m_holes)); }
    bool Exists(const QString& key) const;
    QStringList Keys() const;
    QList<clsID3*> Items() const;

    /// The key issued last ("" before the first `Add`).
    QString lastIssuedKey() const;

    /// True when a tag object whose `Filename` is exactly `path` is in the
    /// collection (letter case matters).
    bool containsPath(const QString& path) const;
    /// The key of the entry whose `Filename` is exactly `path`, or "".
    QString keyOfPath(const QString& path) const;
    /// Files the entry under its current `Filename` instead of `oldPath`;
    /// call it after a rename, so the duplicate test sees the new path.
    void pathChanged(const QString& key, const QString& oldPath);

private:
    using PathTable = QHash<HashedPath, qint64>;  // Filename -> key number
    // The path index comes in parts chosen by the path's hash: growing a
    // part rehashes only its share, so a load of a million files never
    // stops for one rehash of them all.
    static constexpr int kPathParts = 64;
    PathTable& pathPart(const HashedPath& path) { return m_byPath[partOf(path)]; }
    const PathTable& pathPart(const HashedPath& path) const { return m_byPath[partOf(path)]; }
    static size_t partOf(const HashedPath& path) { return path.hash >> (sizeof(size_t) * 8 - 6); }

    struct Entry {
        qint64 number;
        std::unique_ptr<clsID3> tags;
    };

    qint64 issueNumber() const;
    /// The index in `m_entries` of the live entry with that number, or -1.
    qsizetype indexOfNumber(qint64 number) const;
    clsID3* byNumber(qint64 number) const;
    void shareRepeatedTexts(clsID3& tags);
    clsID3& addEntry(qint64 number, const QString& path);
    clsID3& fileEntry(qint64 number, std::unique_ptr<clsID3> tags);
    /// The slot of `path` in the path table, or null when that path is
    /// loaded already; a new slot must be given a number.
    qint64* newPathSlot(const QString& path);
    void compact() const;

    // Insertion order, which is also ascending key number order; a removed
    // entry leaves a hole (null `tags`) until the next positional access
    // closes the holes. The last entry is never a hole, so a number issued
    // again is always greater than every number in here.
    mutable std::vector<Entry> m_entries;
    mutable qsizetype m_holes = 0;
    std::array<PathTable, kPathParts> m_byPath;
    QSet<QString> m_sharedTexts;         // one copy of each repeated tag text
    qint64 m_lastIssued = -1;            // -1: no key issued yet
};
