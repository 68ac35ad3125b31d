#include "core/settings/clsini.h"

#include "core/settings/inilines.h"
#include "core/textfiles/textfile.h"

#include <QFileInfo>

const QStringList* clsINI::currentLines()
{
    const QFileInfo info(Filename);
    if (!info.exists()) {
        m_cacheValid = false;
        return nullptr;
    }
    const QDateTime modified = info.lastModified();
    if (m_cacheValid && m_cachedFilename == Filename && m_cachedModified == modified
        && m_cachedSize == info.size())
        return &m_lines;
    QStringList lines;
    if (!ReadTextLines(Filename, lines).ok()) {
        m_cacheValid = false;
        return nullptr;
    }
    m_lines = lines;
    m_cachedFilename = Filename;
    m_cachedModified = modified;
    m_cachedSize = info.size();
    m_cacheValid = true;
    return &m_lines;
}

QString clsINI::OpenINI(const QString& key, const QString& fallback)
{
    if (Filename.isEmpty())
        return fallback;
    const QStringList* lines = currentLines();
    if (!lines)
        return fallback;
    const qsizetype header = IniLines::findSection(*lines, section);
    if (header < 0)
        return fallback;
    const qsizetype line = IniLines::findKey(*lines, header, key);
    if (line < 0)
        return fallback;
    const QString value = IniLines::valueOf((*lines)[line]);
    return value.isEmpty() ? fallback : value;
}

namespace {

void placeValue(QStringList& lines, const QString& section, const QString& key, const QString& value)
{
    const qsizetype header = IniLines::findSection(lines, section);
    if (header < 0) {
        lines.append(u'[' + section + u']');
        lines.append(key + u'=' + value);
        return;
    }
    const qsizetype existing = IniLines::findKey(lines, header, key);
    if (existing >= 0) {
        // Keep the line's own spelling of the key; only the value changes.
        const QString& old = lines[existing];
        lines[existing] = old.left(old.indexOf(u'=') + 1) + value;
        return;
    }
    // After the section's last non-blank line, so blank lines that separate
    // it from the next section stay below the new key.
    qsizetype insertAt = IniLines::sectionEnd(lines, header);
    while (insertAt > header + 1 && lines[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    lines.insert(insertAt, key + u'=' + value);
}

} // namespace

FileError clsINI::SaveINI(const QString& key, const QString& value)
{
    if (Filename.isEmpty())
        return FileError::other(QStringLiteral("Bad file name or number"));
    QStringList lines;
    if (const QStringList* current = currentLines())
        lines = *current;
    placeValue(lines, section, key, value);
    const FileError error = WriteTextLines(Filename, lines);
    m_cacheValid = false;
    if (error)
        return error;
    m_lines = lines;
    const QFileInfo info(Filename);
    m_cachedFilename = Filename;
    m_cachedModified = info.lastModified();
    m_cachedSize = info.size();
    m_cacheValid = true;
    return error;
}
