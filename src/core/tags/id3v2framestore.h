#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

/// One frame of an old ID3v2 tag that the tag object does not manage
/// (pictures, lyrics, TXXX, UFID, POPM, PRIV, ...), kept so that a rewrite
/// carries it over. `id` is the version 2.3 id (2.2 ids converted, "TDOR"
/// stored as "TORY", "TIPL" as "IPLS"); `data` is the frame body without
/// grouping and data-length bytes and with unsynchronisation removed.
struct StoredFrame {
    QByteArray id;
    QByteArray data;
};
using FrameStore = QList<StoredFrame>;

/// The collecting pass over a whole ID3v2 tag (header included, as found at
/// the start of a file): every frame except "CRM", "SEEK", empty frames,
/// compressed or encrypted ones, and junk whose id is not four capitals or
/// digits. It touches no tag fields.
FrameStore CollectID3v2Frames(QByteArrayView wholeTag);
