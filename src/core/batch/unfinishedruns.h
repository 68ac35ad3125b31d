#pragma once

#include <QString>
#include <QStringList>

/// Runs cut short (killed, a power cut) leave at most their last change half
/// made: a tag write between its two regions (the new ID3v2 tag with the old
/// ID3v1 tag), or a move to another file system with the copy in place and
/// the source not yet removed. Before a run or an undo starts, and when
/// files are loaded, the last change of each run that nobody runs any more
/// is brought to a whole state: the torn tag write back to the old tags (the
/// journal holds them; the new ID3v1 tag it does not), the move completed by
/// removing the source, but only when the copy equals it byte for byte. Gives
/// what it found and left alone, one sentence each.
QStringList SettleUnfinishedRuns(const QString& journalFolder);
