/*
 * Reads tag values out of a file's path by a tagging pattern. TagsFromPath keeps as many trailing
 * levels of the extension-less path as the normalized pattern has separators. It then walks the
 * pattern as pairs of a literal and a token, and each value is cleaned by PrepareTagValue and
 * stored by SetTagField.
 */
#include "core/patterns/tagsfrompath.h"

#include "core/patterns/lettercase.h"
#include "core/patterns/patternlanguage.h"
#include "core/patterns/taggingsettings.h"
#include "core/tags/clsid3.h"

QStringView TaggingTokenAt(QStringView text, qsizetype index)
{
    const QStringView rest = text.sliced(index);
    for (const QStringView token : Tokens::kTagging) {
        if (rest.startsWith(token))
            return token;
    }
    return {};
}

qsizetype FindFirstToken(QStringView text)
{
    // A "%" that starts no token is skipped as literal text, and the search goes on from the next
    // character.
    for (qsizetype i = text.indexOf(u'%'); i >= 0; i = text.indexOf(u'%', i + 1)) {
        if (!TaggingTokenAt(text, i).isEmpty())
            return i;
    }
    return -1;
}

QString StripExtension(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0 || dot < path.lastIndexOf(u'/'))
        return path;
    return path.left(dot);
}

QString StripLeadingZeros(const QString& text)
{
    qsizetype zeros = 0;
    // The check zeros + 1 < size keeps the last character, so "000" gives "0" and "007" gives "7".
    while (zeros + 1 < text.size() && text.at(zeros) == u'0')
        ++zeros;
    return text.mid(zeros);
}

QString ApplyTagCase(const QString& value, const TaggingSettings& settings)
{
    return ApplyLetterCase(value, settings.caseName);
}

QString PrepareTagValue(const QString& value, QStringView token, const TaggingSettings& settings)
{
    QString prepared = settings.substitutionsOn ? ApplySubstitutions(value, settings.substitutions) : value;
    prepared = ApplyTagCase(prepared, settings);
    if (token == Tokens::kTrackNumber)
        prepared = StripLeadingZeros(prepared);
    return prepared;
}

void SetTagField(clsID3& tag, QStringView token, const QString& value)
{
    if (QString* field = TagFieldText(tag, FieldOfToken(token)))
        *field = value;
}

namespace {

void setFromName(clsID3& tag, QStringView token, QStringView value, const TaggingSettings& settings)
{
    // A token with no field, such as the empty pending token at the start, sets nothing and skips
    // the cleaning.
    if (FieldOfToken(token) != TagField::None)
        SetTagField(tag, token, PrepareTagValue(value.toString(), token, settings));
}

} // namespace

void TagsFromPath(clsID3& tag, const QString& path, const QString& pattern, const TaggingSettings& settings)
{
    QString normalized = pattern;
    NormalizeSeparators(normalized);
    if (normalized.startsWith(u'/'))
        normalized.remove(0, 1);
    // The pattern "%ar/%ti" has one separator, so "/music/Band/Song.mp3" becomes "Band/Song".
    const QString nameText = KeepLastLevels(StripExtension(path), CountSeparators(normalized));

    // Each step takes a literal and the token after it; the literal ends the
    // value of the token before it at its first occurrence in the name.
    QStringView name(nameText);
    QStringView rest(normalized);
    QStringView pending;
    while (!rest.isEmpty()) {
        const qsizetype tokenAt = FindFirstToken(rest);
        const QStringView literal = tokenAt < 0 ? rest : rest.first(tokenAt);
        const QStringView next = tokenAt < 0 ? QStringView() : TaggingTokenAt(rest, tokenAt);
        // An empty literal, as between two tokens in a row, matches nothing, so the earlier token
        // gets an empty value and none of the name is consumed.
        const qsizetype found = literal.isEmpty() ? -1 : name.indexOf(literal);
        setFromName(tag, pending, found >= 0 ? name.first(found) : QStringView(), settings);
        rest = rest.sliced(literal.size() + next.size());
        if (found >= 0)
            name = name.sliced(found + literal.size());
        pending = next;
    }
    // The last token takes whatever is left of the name: for "%ar - %ti" and "Band - Song", %ar
    // gets "Band" in the loop and %ti gets "Song" here.
    setFromName(tag, pending, name, settings);
}
