#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

/// One frame of an old ID3v2 tag, kept so that a rewrite can carry it over:
/// the frames of fields the run leaves unchanged and every frame the tag
/// object does not manage (pictures, lyrics, TXXX, UFID, POPM, PRIV, ...).
/// `id` is the version 2.3 id (2.2 ids converted, "TDOR" stored as "TORY",
/// "TIPL" as "IPLS"); `data` is the frame body without grouping and
/// data-length bytes and with unsynchronisation removed.
///
/// A compressed or encrypted frame cannot be read, only carried whole: it is
/// `sealed`, its `data` is everything after its frame header as stored (the
/// added header bytes included; in version 2.4 still unsynchronised when its
/// format flag 0x02 says so) and its flags are kept in the layout of `major`.
struct StoredFrame {
    QByteArray id;
    QByteArray data;
    int major = 3;          ///< the old tag's version (2.2 counts as 2.3)
    bool sealed = false;
    quint8 statusFlags = 0; ///< sealed frames only
    quint8 formatFlags = 0; ///< sealed frames only
};
using FrameStore = QList<StoredFrame>;

/// The collecting pass over a whole ID3v2 tag (header included, as found at
/// the start of a file): every frame except "CRM", "SEEK", empty frames and
/// junk whose id is not four capitals or digits. It touches no tag fields.
FrameStore CollectID3v2Frames(QByteArrayView wholeTag);
