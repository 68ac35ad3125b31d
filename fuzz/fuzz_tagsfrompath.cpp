// Tags from a path by a tagging pattern, both from the input: first byte the
// settings (letter case, substitutions on), then "pattern \n path \n stored
// substitution list" as UTF-8.
//   - a field whose token is not in the pattern keeps its value;
//   - with no substitutions and no letter case, every value set is a piece of
//     the path without its extension;
//   - a track number never keeps a leading zero (unless it is "0");
//   - the same call gives the same fields.
#include "fuzzfile.h"

#include "core/patterns/patternlanguage.h"
#include "core/patterns/substitutions.h"
#include "core/patterns/taggingsettings.h"
#include "core/patterns/tagsfrompath.h"
#include "core/tags/clsid3.h"

#include <QSet>

namespace {

const QString kUntouched = QStringLiteral("\x01untouched");

clsID3 sentinelTag()
{
    clsID3 tag;
    for (const PatternToken& token : Tokens::kAll)
        if (QString* field = TagFieldText(tag, token.field))
            *field = kUntouched;
    return tag;
}

// The fields the pattern names, found left to right as the matcher finds tokens.
QSet<TagField> fieldsNamed(const QString& pattern)
{
    QSet<TagField> fields;
    for (qsizetype i = 0; i < pattern.size();) {
        const QStringView token = TaggingTokenAt(pattern, i);
        if (token.isEmpty()) {
            ++i;
            continue;
        }
        fields.insert(FieldOfToken(token));
        i += token.size();
    }
    return fields;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QStringList parts = FuzzTextParts(data + 1, size - 1, 3);
    const QString& pattern = parts[0];
    const QString& path = parts[1];
    TaggingSettings settings;
    settings.caseName = data[0] & 3;
    settings.substitutionsOn = (data[0] & 4) != 0;
    settings.substitutions = ParseSubstitutions(parts[2]);
    if (settings.substitutionsOn && MostSubstitutedLength(path.size(), settings.substitutions) > kMostFuzzedValueLength)
        return 0;

    clsID3 tag = sentinelTag();
    TagsFromPath(tag, path, pattern, settings);

    const QSet<TagField> named = fieldsNamed(pattern);
    const QString name = StripExtension(path);
    const bool plainValues = settings.caseName == 0 && !settings.substitutionsOn;
    for (const PatternToken& token : Tokens::kAll) {
        const QString* value = TagFieldText(tag, token.field);
        if (!value)
            continue;
        if (!named.contains(token.field) && *value != kUntouched)
            __builtin_trap();
        if (named.contains(token.field) && plainValues && !name.contains(*value))
            __builtin_trap();
    }
    if (named.contains(TagField::TrackNumber) && tag.TrackNumber.size() > 1 && tag.TrackNumber.startsWith(u'0'))
        __builtin_trap();

    clsID3 again = sentinelTag();
    TagsFromPath(again, path, pattern, settings);
    for (const PatternToken& token : Tokens::kAll)
        if (token.field != TagField::None && *TagFieldText(tag, token.field) != *TagFieldText(again, token.field))
            __builtin_trap();
    return 0;
}
