#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// Line-level reading of an INI file's text, shared by the store's reads and
/// writes so both agree on what a section header and a key line are.
namespace IniLines {

/// The section name of a header line "[name]", or nothing.
std::optional<QStringView> sectionOf(QStringView line);

/// The key of a value line (the text before the first "=", edge blanks
/// dropped), or nothing for a line without "=".
std::optional<QStringView> keyOf(QStringView line);

/// The index of the header line of `section`, or -1.
qsizetype findSection(const QStringList& lines, QStringView section);

/// The index just past the last line of the section whose header is at
/// `header` (the next header or the end of the file).
qsizetype sectionEnd(const QStringList& lines, qsizetype header);

/// The index of the line of `key` inside the section whose header is at
/// `header`, or -1.
qsizetype findKey(const QStringList& lines, qsizetype header, QStringView key);

/// The value of a value line, edge blanks dropped.
QString valueOf(QStringView line);

} // namespace IniLines
