#pragma once

#include <QString>

/// One decoded MPEG audio frame header (ISO/IEC 11172-3, ISO/IEC 13818-3 and
/// the MPEG 2.5 extension).
struct MpegFrameHeader {
    int versionBits = 0;      ///< 0 MPEG 2.5, 2 MPEG 2, 3 MPEG 1
    short layer = 0;          ///< 1, 2 or 3
    int bitrateIndex = 0;     ///< 0 free format, 1 to 14
    int bitrate = 0;          ///< kbit/s from the standard tables; 0 for free format
    int frequency = 0;        ///< Hz
    int samplesPerFrame = 0;
    int modeBits = 0;         ///< 0 stereo, 1 joint stereo, 2 dual channel, 3 mono
    bool mpeg1() const { return versionBits == 3; }
    bool mono() const { return modeBits == 3; }
};

/// True when the four bytes at `h` begin with the frame sync: 0xFF and the
/// top three bits of the next byte set.
inline bool HasFrameSync(const unsigned char* h)
{
    return h[0] == 0xFF && (h[1] & 0xE0) == 0xE0;
}

/// Decodes the four header bytes at `h`. False when they are no usable
/// frame header: no sync, reserved version or layer bits, bit-rate index 15
/// or sample-rate index 3.
bool DecodeFrameHeader(const unsigned char* h, MpegFrameHeader& header);

/// The bit rate in kbit/s for a version's bits, a layer (1 to 3) and a
/// bit-rate index; 0 for index 0 (free format), 15 or anything out of range.
int TableBitrate(int versionBits, int layer, int bitrateIndex);

/// "1", "2" or "2.5" for the version bits 3, 2 and 0; "" otherwise.
QString MpegVersionName(int versionBits);

/// "Stereo", "Joint stereo", "Dual channel" or "Mono" for mode bits 0 to 3.
QString ChannelModeName(int modeBits);

/// Bytes of side information after the 4 header bytes, where a Xing or
/// Info header starts: 32 for MPEG 1 (17 in mono), 17 for MPEG 2 and 2.5
/// (9 in mono), whatever the layer.
int SideInfoLength(const MpegFrameHeader& header);
