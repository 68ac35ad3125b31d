#pragma once

#include <QByteArray>
#include <QByteArrayView>

/// The data of a frame for a version 2.3 tag, which knows only encodings 0
/// (ISO-8859-1) and 1 (UTF-16 with a byte order mark): when the frame's
/// encoding byte says UTF-16 big-endian (2) or UTF-8 (3), every text of the
/// frame is written again as UTF-16 with a mark (little-endian) and the byte
/// becomes 1; the other bytes (language, MIME type, picture type, picture,
/// URL, time stamps, ...) stay as they are. Frames with an encoding byte:
/// text frames ("T..." and "TXXX"), "COMM", "USLT", "USER", "APIC", "GEOB",
/// "WXXX", "IPLS", "SYLT", "OWNE", "COMR". Several values of a text frame
/// stay several values, each ended by the zero character (readers take them
/// as a list, our own reader shows the first, as before). Any other frame,
/// or one already in encoding 0 or 1, is returned unchanged (sharing its bytes).
/// Chapter frames ("CHAP", "CTOC") hold whole frames, not texts: their
/// sub-frames are carried one by one (`CarriedFrameFor`).
QByteArray DataInVersion23Encoding(QByteArrayView id, const QByteArray& data);
