/*
 * Looks up and describes the tokens of the pattern language, and handles the folder levels of
 * paths and patterns. Descriptions replace tokens with their words from `Tokens::kAll`.
 * `PatternDepth` counts the levels of a pattern, and `PathTail` keeps that many folder levels of a
 * path through `KeepLastLevels`.
 */
#include "core/patterns/patternlanguage.h"

#include "core/tags/clsid3.h"

TagField FieldOfToken(QStringView token)
{
    // This is a linear search; "%ig", "%fn" and "%fp" carry the field None, so they give the same
    // result as unknown text.
    for (const PatternToken& t : Tokens::kAll) {
        if (t.text == token)
            return t.field;
    }
    return TagField::None;
}

QString* TagFieldText(clsID3& tag, TagField field)
{
    const TagFieldRow* row = TagFieldRowOf(field);
    // The row's pointer-to-member selects the field's text in the tag; a field without a row gives
    // nullptr.
    return row ? &(tag.*row->member) : nullptr;
}

const QString* TagFieldText(const clsID3& tag, TagField field)
{
    // Shares the non-const lookup and returns its result as const.
    return TagFieldText(const_cast<clsID3&>(tag), field);
}

namespace {

void replaceToken(QString& text, const PatternToken& token)
{
    text.replace(token.text.toString(), token.word.toString(), Qt::CaseSensitive);
}

} // namespace

QString DescribePattern(const QString& pattern)
{
    // The words hold no "%", and no token begins another, so the order of
    // the replacements does not matter: none can form or break a token.
    QString text = pattern;
    for (const PatternToken& token : Tokens::kAll)
        if (token.field != TagField::None)
            replaceToken(text, token);
    // The loop skips every token whose field is None, so "%ig" is replaced here, while "%fn" and
    // "%fp" stay for the export description.
    replaceToken(text, Tokens::kIgnoreToken);
    return text;
}

QString DescribeExportPattern(const QString& pattern)
{
    QString text = DescribePattern(pattern);
    replaceToken(text, Tokens::kFileNameToken);
    replaceToken(text, Tokens::kFilePathToken);
    return text;
}

void NormalizeSeparators(QString& text)
{
    qsizetype out = 0;
    bool lastWasSeparator = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool separator = c == u'/' || c == u'\\';
        if (separator && lastWasSeparator)
            continue;
        // Writing happens in place: `out` never passes `i`, so "a\\/b" compacts to "a/b" before
        // the truncate.
        text[out++] = separator ? QChar(u'/') : c;
        lastWasSeparator = separator;
    }
    text.truncate(out);
}

qsizetype CountSeparators(QStringView text)
{
    return text.count(u'/') + text.count(u'\\');
}

qsizetype PatternDepth(QStringView pattern)
{
    qsizetype depth = 0;
    // "a/b/c" gives 2; "/a//b" gives 1, because the leading "/" and the second "/" of a run add
    // nothing.
    bool lastWasSeparator = true; // a leading separator adds no level
    for (const QChar c : pattern) {
        const bool separator = c == u'/' || c == u'\\';
        if (separator && !lastWasSeparator)
            ++depth;
        lastWasSeparator = separator;
    }
    return depth;
}

QString KeepLastLevels(const QString& path, qsizetype n)
{
    qsizetype from = path.size() - 1;
    if (from >= 0 && path.at(from) == u'/')
        --from; // a closing "/" is part of the last level
    // For "/m/x/y/f.mp3" with n = 1, the "/" before "f.mp3" is the first found and the one before
    // "y" is the second, so the result is "y/f.mp3"; n = 0 gives "f.mp3".
    for (qsizetype found = 0; from >= 0; --from) {
        if (path.at(from) == u'/' && ++found == n + 1)
            return path.mid(from + 1);
    }
    return path;
}

QString PathTail(const QString& path, const QString& pattern)
{
    return KeepLastLevels(path, PatternDepth(pattern));
}
