#include "ui/panels/tagcombocontent.h"

#include "core/filelist/clscollection.h"
#include "core/patterns/tagonefile.h"
#include "core/tags/tagfields.h"

#include <QCoreApplication>
#include <QSet>

QString ManualDefaultText()
{
    return QCoreApplication::translate("TagPanel", "< default >");
}

QString ManualClearText()
{
    return QCoreApplication::translate("TagPanel", "< clear >");
}

QString ManualValueOfComboText(const QString& text)
{
    // The run compares with its own English entries to keep or empty a
    // field; a translated entry passed on would be written as a value.
    if (text == ManualDefaultText())
        return kManualDefault;
    if (text == ManualClearText())
        return kManualClear;
    return text;
}

std::vector<const clsID3*> TagsOfKeys(const QStringList& keys, const clsCollection& collection)
{
    std::vector<const clsID3*> tags;
    tags.reserve(size_t(keys.size()));
    for (const QString& key : keys)
        if (const clsID3* tag = collection.item(key))
            tags.push_back(tag);
    return tags;
}

TagComboContent TagComboContentFor(int index, const QStringList& keys, const clsCollection& collection)
{
    return TagComboContentFor(index, TagsOfKeys(keys, collection));
}

TagComboContent TagComboContentFor(int index, const std::vector<const clsID3*>& tags)
{
    TagComboContent content;
    content.entries = {ManualDefaultText(), ManualClearText()};
    if (index < 0 || index >= int(kListedFields.size()))
        return content;

    // One hash lookup per file instead of a scan of every entry: selections
    // of many thousand rows are filled while the user waits. A value equal
    // to the file before's is passed over without folding its letter case
    // again: the files of an album, side by side, share most of their fields.
    QSet<QString> seen{kManualDefault.toCaseFolded(), kManualClear.toCaseFolded(),
                       content.entries[0].toCaseFolded(), content.entries[1].toCaseFolded()};
    const auto field = kListedFields[size_t(index)]->member;
    const QString* previous = nullptr;
    for (const clsID3* tag : tags) {
        const QString& value = tag->*field;
        const bool again = previous && value == *previous;
        previous = &value;
        if (value.isEmpty() || again)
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
