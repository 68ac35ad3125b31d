#pragma once

#include "core/tags/tagfields.h"

#include <QHash>
#include <QString>

#include <array>

class clsCollection;
class clsID3;

/// The tag fields of a tag object, in the order of the field table, as they
/// were before a preview.
using TagFieldValues = std::array<QString, kTagFields.size()>;

TagFieldValues TakeTagFields(const clsID3& tag);
void PutTagFields(clsID3& tag, const TagFieldValues& values);

/// Brings previewed tag objects back to what is on disk. Re-reading alone
/// leaves a field untouched when the file has no tag (or lacks that frame),
/// so each object first gets back the values it had before the first preview
/// and then reads the file again.
class TagRestorer {
public:
    explicit TagRestorer(clsCollection& collection) : m_collection(collection) {}

    /// Remembers the fields of `key` unless already remembered; call it
    /// before a preview first changes the object.
    void remember(const QString& key);
    /// Restores one object (remembered or not) and re-reads its file.
    void restore(const QString& key);
    /// Restores every remembered object.
    void restoreAll();

private:
    clsCollection& m_collection;
    QHash<QString, TagFieldValues> m_saved;
};
