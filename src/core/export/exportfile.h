#pragma once

#include "core/errors/fileerror.h"

#include <QList>
#include <QString>
#include <QStringList>

class clsID3;

/// Which files an export writes, in which order: the selection in the list's
/// display order, or the whole list in the order the files were added (the
/// collection's order, whatever the list's sorting).
QStringList ExportItemKeys(bool selectedOnly, const QStringList& selectedKeysInDisplayOrder,
                           const QStringList& allKeysInAddingOrder);

/// The chosen export name with ".txt" appended unless it already ends in it
/// in any letter case (list gives list.txt, list.TXT stays).
QString WithTxtExtension(const QString& fileName);

/// Writes one export line per file, in the order given, each ended with
/// CR LF, as UTF-8, and nothing else; an existing file is replaced whole or,
/// when writing fails, left as it was.
FileError WriteExportFile(const QString& path, const QString& pattern, const QList<const clsID3*>& files);
