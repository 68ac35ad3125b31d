#include "ui/panels/tagcombocontent.h"

#include "core/filelist/clscollection.h"
#include "core/patterns/tagonefile.h"
#include "core/tags/tagfields.h"

#include <QSet>

TagComboContent TagComboContentFor(int index, const QStringList& keys, const clsCollection& collection)
{
    TagComboContent content;
    // The two special entries stay untranslated: the run compares the combo's
    // text with them to keep or empty a field (typing "< clear >" empties it
    // too), so a translated entry would be written into the files as a value.
    content.entries = {kManualDefault, kManualClear};
    if (index < 0 || index >= int(kListedFields.size()))
        return content;

    // One hash lookup per file instead of a scan of every entry: selections
    // of many thousand rows are filled while the user waits.
    QSet<QString> seen{kManualDefault.toCaseFolded(), kManualClear.toCaseFolded()};
    const auto field = kListedFields[size_t(index)]->member;
    for (const QString& key : keys) {
        const clsID3* tag = collection.item(key);
        if (!tag)
            continue;
        const QString& value = tag->*field;
        if (value.isEmpty())
            continue;
        const QString folded = value.toCaseFolded();
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        content.entries.append(value);
    }

    if (content.entries.size() == 2)
        content.current = 1;
    else if (content.entries.size() == 3)
        content.current = 2;
    else
        content.current = 0;
    return content;
}
