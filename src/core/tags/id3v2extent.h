#pragma once

#include <QByteArrayView>
#include <QtGlobal>

/// Where the ID3v2 tag at the start of a file really ends, as a count of
/// bytes from the start of the file. `start` holds the file's first bytes up
/// to the end the tag's header claims (or the whole file when it is
/// shorter). The tag ends after its last frame and the zero padding after
/// it; the first byte that is neither (the audio of a tag whose size field
/// claims too much, or junk no reader makes sense of) is where the file's
/// other content begins, and a writer keeps it. 0 when `start` holds no tag.
qint64 ID3v2TagEnd(QByteArrayView start);
