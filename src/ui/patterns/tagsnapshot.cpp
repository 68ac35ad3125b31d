/*
 * Saves and restores the tag field values of tag objects in a collection, field by field in
 * kTagFields order through member pointers. TagRestorer keeps one snapshot per key; restore writes
 * it back when present and then re-reads the file.
 */
#include "ui/patterns/tagsnapshot.h"

#include "core/filelist/clscollection.h"
#include "core/tags/clsid3.h"
#include "core/tags/tagfields.h"

TagFieldValues TakeTagFields(const clsID3& tag)
{
    TagFieldValues values;
    for (std::size_t i = 0; i < kTagFields.size(); ++i)
        values[i] = tag.*kTagFields[i].member;
    return values;
}

void PutTagFields(clsID3& tag, const TagFieldValues& values)
{
    for (std::size_t i = 0; i < kTagFields.size(); ++i)
        tag.*kTagFields[i].member = values[i];
}

void TagRestorer::remember(const QString& key)
{
    // Later calls keep the first snapshot, so it holds the values from before the first preview.
    if (m_saved.contains(key))
        return;
    if (const clsID3* tag = m_collection.item(key))
        m_saved.insert(key, TakeTagFields(*tag));
}

void TagRestorer::restore(const QString& key)
{
    clsID3* tag = m_collection.item(key);
    if (!tag)
        return;
    const auto saved = m_saved.constFind(key);
    // Without a snapshot, the object is only re-read from its file.
    if (saved != m_saved.cend())
        PutTagFields(*tag, *saved);
    tag->RefreshID3Tags();
}

void TagRestorer::restoreAll()
{
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
        restore(it.key());
}
