#include "core/export/exportline.h"

#include "core/tags/clsid3.h"
#include "core/tags/tagfields.h"

namespace {
using L1 = QLatin1StringView;
} // namespace

QString ExportLine(const QString& pattern, const clsID3& tag)
{
    const QString& path = tag.Filename();
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = slash >= 0 ? path.left(slash) : QString();
    const QString name = path.mid(slash + 1);

    // The order is part of the result: each step sees what the earlier ones
    // put in, so a value holding a later token is replaced in turn.
    QString line = pattern;
    for (const TagFieldRow* row : kFieldsInReplaceOrder)
        line.replace(row->pattern.token.toString(), tag.*row->member);
    line.replace(L1("%ig"), QString());
    line.replace(L1("%fn"), name);
    line.replace(L1("%fp"), folder);
    return line;
}

QString ExportPatternDescription(const QString& pattern)
{
    // The words hold no "%", and no token begins another, so the order of
    // the replacements does not matter.
    QString text = pattern;
    for (const TagFieldRow& row : kTagFields)
        if (!row.pattern.token.isEmpty())
            text.replace(row.pattern.token.toString(), row.pattern.word.toString());
    text.replace(L1("%ig"), L1("(ignore)"));
    text.replace(L1("%fn"), L1("FileName"));
    text.replace(L1("%fp"), L1("FilePath"));
    return text;
}
