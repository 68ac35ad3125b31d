#pragma once

#include <QString>

/// The stream facts of one MP3 file: the first MPEG audio frame found after
/// the ID3v2 tag, the Xing/Info or VBRI header that may follow it, and which
/// tags the file carries.
struct MpegFacts {
    bool frameFound = false;    ///< the last examination found a frame
    bool examined = false;      ///< the file has been read at least once; the tag versions are valid
    QString MPEGVersion;        ///< "1", "2" or "2.5"; empty until a frame is found
    short MPEGLayer = 0;        ///< 1, 2 or 3; 0 until found
    QString ChannelMode;        ///< "Stereo", "Joint stereo", "Dual channel", "Mono"
    bool vbr = false;           ///< the bit rate is an average from a VBR header
    int Bitrate = 0;            ///< kbit/s
    double Length = 0;          ///< seconds
    int ID3v1Version = 0;       ///< -1 none, 0 ID3v1.0, 1 ID3v1.1
    int ID3v2Version = 0;       ///< -1 none, else the tag's major version byte
    int Frequency = 0;          ///< Hz
    qint64 fileSize = 0;        ///< bytes, measured whenever the file could be opened
};

/// Reads the stream facts of the file at `path` into `facts`; false when the
/// file cannot be read or holds no frame. Only what the file yields is
/// overwritten: a file that cannot be opened, or is shorter than 4 bytes,
/// changes nothing but `fileSize`; without a frame the frame facts keep
/// their values while the tag versions are still determined; a free-format
/// frame without a VBR header keeps the earlier `Bitrate`.
///
/// The first frame is the first position after the ID3v2 tag that holds a
/// sync and no reserved version or layer bits, bit-rate index 15 or
/// sample-rate index 3. Bit rate and length come from a Xing or VBRI header
/// with both counts (VBR), from LAME's "Info" header of a CBR file (frame
/// count), or from the frame's bit rate and the bytes from the frame to the
/// end of the file. The file is opened once and read in bounded pieces.
bool ReadMpegFactsOf(const QString& path, MpegFacts& facts);
