#pragma once

#include "core/errors/fileerror.h"

#include <QString>
#include <QStringList>

/// The name of the stored pattern list in the program folder.
inline const QString kPatternsFileName = QStringLiteral("patterns.dat");

/// The patterns.dat path inside a program folder.
QString PatternsFilePath(const QString& programFolder);

/// Reads the stored pattern list: one entry per line, in file order, taken
/// as it is (spaces kept, a hand-written empty line an empty entry). A file
/// without lines gives one empty entry. A missing file is created empty
/// first. When it can be neither read nor created, the list is one empty
/// entry and `error` (if given) says why.
QStringList ReadPatternList(const QString& path, FileError* error = nullptr);

/// Replaces the file with the patterns, one per line, in order, as UTF-8 with
/// CR LF. Empty entries are left out. A line break inside a pattern (which a
/// one-line text box cannot hold) becomes a space, so that one pattern stays
/// one line. The old file stays whole when writing fails.
FileError WritePatternList(const QString& path, const QStringList& patterns);

/// Whether `text` equals an entry of `patterns` ignoring letter case: the "+"
/// button that adds it to the list is enabled only while this is false.
bool PatternListContains(const QStringList& patterns, const QString& text);
