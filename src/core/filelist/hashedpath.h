#pragma once

#include <QHash>
#include <QString>

/// A path with its hash worked out once: growing a table and probing it
/// compare the stored hashes, not the texts spread over the heap. Paths of
/// one collection share long beginnings, so comparing two texts of equal
/// length reads far into both.
struct HashedPath {
    explicit HashedPath(const QString& text) : path(text), hash(qHash(text)) {}
    bool operator==(const HashedPath& other) const { return hash == other.hash && path == other.path; }
    friend size_t qHash(const HashedPath& key, size_t seed = 0) noexcept { return key.hash ^ seed; }

    QString path;
    size_t hash;
};
