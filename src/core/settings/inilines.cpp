#include "core/settings/inilines.h"

namespace IniLines {

std::optional<QStringView> sectionOf(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

std::optional<QStringView> keyOf(QStringView line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    return line.left(equals).trimmed();
}

qsizetype findSection(const QStringList& lines, QStringView section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionOf(lines[i]);
        if (name && name->compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

qsizetype sectionEnd(const QStringList& lines, qsizetype header)
{
    qsizetype i = header + 1;
    while (i < lines.size() && !sectionOf(lines[i]))
        ++i;
    return i;
}

qsizetype findKey(const QStringList& lines, qsizetype header, QStringView key)
{
    const qsizetype end = sectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const auto name = keyOf(lines[i]);
        if (name && name->compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString valueOf(QStringView line)
{
    return line.mid(line.indexOf(u'=') + 1).trimmed().toString();
}

} // namespace IniLines
