#pragma once

#include <QString>

/// The stream facts of one MP3 file: the first MPEG audio frame found after
/// the ID3v2 tag, the Xing/Info or VBRI header that may follow it, and which
/// tags the file carries.
struct MpegFacts {
    bool frameFound = false;
    QString MPEGVersion;        ///< "1", "2" or "2.5"; empty until a frame is found
    short MPEGLayer = 0;        ///< 1, 2 or 3; 0 until found
    QString ChannelMode;        ///< "Stereo", "Joint stereo", "Dual channel", "Mono"
    bool vbr = false;           ///< the bit rate is an average from a VBR header
    int Bitrate = 0;            ///< kbit/s
    double Length = 0;          ///< seconds
    int ID3v1Version = 0;       ///< -1 none, 0 ID3v1.0, 1 ID3v1.1
    int ID3v2Version = 0;       ///< -1 none, else the tag's major version byte
    int Frequency = 0;          ///< Hz
    qint64 fileSize = 0;        ///< bytes
};

/// Reads the stream facts of the file at `path` into `facts`; false when the
/// file cannot be read or holds no frame.
bool ReadMpegFactsOf(const QString& path, MpegFacts& facts);
