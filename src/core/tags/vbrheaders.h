#pragma once

#include <QByteArrayView>

/// What a Xing, Info or VBRI header at the start of the first frame says.
/// A count that is absent or cut off by the end of the file is 0.
struct VbrHeader {
    enum Kind { None, Xing, Info, Vbri };
    Kind kind = None;
    quint32 frames = 0;
    quint32 bytes = 0;
};

/// Bytes after the frame position where a VBRI header begins.
constexpr int kVbriOffset = 36;
/// Bytes to read for a Xing/Info header (tag, flags, frame and byte counts).
constexpr int kXingHeaderBytes = 16;
/// Bytes to read for a VBRI header (up to its frame count).
constexpr int kVbriHeaderBytes = 18;

/// Reads a Xing or Info header: "Xing" or "Info", flags in byte 7 (0x01
/// frame count at bytes 8 to 11, 0x02 byte count at bytes 12 to 15, both
/// big-endian). `kind` is None when `data` begins with neither tag.
VbrHeader ParseXingHeader(QByteArrayView data);

/// Reads a VBRI header: "VBRI", byte count at bytes 10 to 13, frame count at
/// bytes 14 to 17, big-endian. `kind` is None when `data` does not begin
/// with "VBRI".
VbrHeader ParseVbriHeader(QByteArrayView data);
