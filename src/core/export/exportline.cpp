#include "core/export/exportline.h"

#include "core/tags/clsid3.h"

#include <utility>

namespace {
using L1 = QLatin1StringView;
} // namespace

QString ExportLine(const QString& pattern, const clsID3& tag)
{
    const QString& path = tag.Filename();
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = slash >= 0 ? path.left(slash) : QString();
    const QString name = path.mid(slash + 1);
    const QString nothing;

    // The order is part of the result: each step sees what the earlier ones
    // put in, so a value holding a later token is replaced in turn.
    const std::pair<L1, const QString*> steps[] = {
        {L1("%ti"), &tag.Title},       {L1("%ar"), &tag.Artist},   {L1("%al"), &tag.Album},
        {L1("%d"), &tag.Year},         {L1("%c"), &tag.Comments},  {L1("%g"), &tag.Genre},
        {L1("%tn"), &tag.TrackNumber}, {L1("%ig"), &nothing},      {L1("%fn"), &name},
        {L1("%fp"), &folder},
    };
    QString line = pattern;
    for (const auto& [token, value] : steps)
        line.replace(token, *value);
    return line;
}

QString ExportPatternDescription(const QString& pattern)
{
    static const std::pair<L1, L1> words[] = {
        {L1("%ar"), L1("Artist")},   {L1("%ti"), L1("Title")},    {L1("%al"), L1("Album")},
        {L1("%d"), L1("Date")},      {L1("%tn"), L1("Track#")},   {L1("%g"), L1("Genre")},
        {L1("%c"), L1("Comment")},   {L1("%ig"), L1("(ignore)")}, {L1("%fn"), L1("FileName")},
        {L1("%fp"), L1("FilePath")},
    };
    QString text = pattern;
    for (const auto& [token, word] : words)
        text.replace(token, word);
    return text;
}
