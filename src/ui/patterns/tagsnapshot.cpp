#include "ui/patterns/tagsnapshot.h"

#include "core/filelist/clscollection.h"
#include "core/tags/clsid3.h"

namespace {

template <typename Tag, typename Fn>
void ForEachField(Tag& tag, Fn&& fn)
{
    const std::array fields{&tag.Artist, &tag.Title, &tag.Album, &tag.Year, &tag.TrackNumber,
                            &tag.Comments, &tag.Genre, &tag.Composer, &tag.OriginalArtist,
                            &tag.Copyright, &tag.EncodedBy};
    for (size_t i = 0; i < fields.size(); ++i)
        fn(int(i), *fields[i]);
}

} // namespace

TagFieldValues TakeTagFields(const clsID3& tag)
{
    TagFieldValues values;
    ForEachField(tag, [&](int i, const QString& field) { values[size_t(i)] = field; });
    return values;
}

void PutTagFields(clsID3& tag, const TagFieldValues& values)
{
    ForEachField(tag, [&](int i, QString& field) { field = values[size_t(i)]; });
}

void TagRestorer::remember(const QString& key)
{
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
    if (saved != m_saved.cend())
        PutTagFields(*tag, *saved);
    tag->RefreshID3Tags();
}

void TagRestorer::restoreAll()
{
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
        restore(it.key());
}
