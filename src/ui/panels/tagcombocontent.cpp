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

TagComboContent TagComboContentFor(int index, const QStringList& keys, const clsCollection& collection)
{
    TagComboContent content;
    content.entries = {ManualDefaultText(), ManualClearText()};
    if (index < 0 || index >= int(kListedFields.size()))
        return content;

    // One hash lookup per file instead of a scan of every entry: selections
    // of many thousand rows are filled while the user waits.
    QSet<QString> seen{kManualDefault.toCaseFolded(), kManualClear.toCaseFolded(),
                       content.entries[0].toCaseFolded(), content.entries[1].toCaseFolded()};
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
