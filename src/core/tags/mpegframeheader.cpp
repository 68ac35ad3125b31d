/*
 * Decodes the four header bytes of an MPEG audio frame into an MpegFrameHeader and names its
 * version and channel mode. DecodeFrameHeader checks the sync and rejects reserved field values.
 * It then derives the bit rate, sample rate and samples per frame from the version and layer bits,
 * using the tables and helpers here. SideInfoLength afterwards works from the decoded version and
 * mode.
 */
#include "core/tags/mpegframeheader.h"

namespace {

// Rows: MPEG 1 layer 1, 2, 3; MPEG 2/2.5 layer 1; MPEG 2/2.5 layers 2 and 3.
constexpr short kBitrates[5][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
};

// The MPEG 1 rates, indexed by the two sample-rate bits; index 3 is rejected before any lookup.
constexpr int kSampleRates[3] = {44100, 48000, 32000};

// MPEG 2 halves and MPEG 2.5 quarters the MPEG 1 rates: sample-rate index 1 with version bits 0
// gives 48000 / 4 = 12000 Hz.
int SampleRateDivisor(int versionBits)
{
    switch (versionBits) {
    case 3: return 1;
    case 2: return 2;
    default: return 4;
    }
}

// Layer 3 outside MPEG 1 carries half the samples of MPEG 1 layer 3; layer 1 is 384 in every
// version.
int SamplesPerFrame(int versionBits, int layer)
{
    if (layer == 1)
        return 384;
    if (layer == 3 && versionBits != 3)
        return 576;
    return 1152;
}

} // namespace

// MPEG 2 and 2.5 share rows: layer 1 uses row 3, layers 2 and 3 use row 4. For example, version
// bits 2, layer 3 and index 9 give 80; the reserved version bits 1 fall through to 0.
int TableBitrate(int versionBits, int layer, int bitrateIndex)
{
    if (bitrateIndex < 1 || bitrateIndex > 14 || layer < 1 || layer > 3)
        return 0;
    if (versionBits == 3)
        return kBitrates[layer - 1][bitrateIndex];
    if (versionBits == 0 || versionBits == 2)
        return kBitrates[layer == 1 ? 3 : 4][bitrateIndex];
    return 0;
}

bool DecodeFrameHeader(const unsigned char* h, MpegFrameHeader& header)
{
    if (!HasFrameSync(h))
        return false;
    const int versionBits = (h[1] >> 3) & 3;
    const int layerBits = (h[1] >> 1) & 3;
    const int bitrateIndex = h[2] >> 4;
    const int sampleRateIndex = (h[2] >> 2) & 3;
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 15 || sampleRateIndex == 3)
        return false;
    header.versionBits = versionBits;
    // The layer bits count down: bits 3 are layer 1 and bits 1 are layer 3.
    header.layer = short(4 - layerBits);
    header.bitrateIndex = bitrateIndex;
    header.bitrate = TableBitrate(versionBits, header.layer, bitrateIndex);
    header.frequency = kSampleRates[sampleRateIndex] / SampleRateDivisor(versionBits);
    header.samplesPerFrame = SamplesPerFrame(versionBits, header.layer);
    header.modeBits = h[3] >> 6;
    return true;
}

QString MpegVersionName(int versionBits)
{
    switch (versionBits) {
    case 0: return QStringLiteral("2.5");
    case 2: return QStringLiteral("2");
    case 3: return QStringLiteral("1");
    default: return QString();
    }
}

QString ChannelModeName(int modeBits)
{
    switch (modeBits) {
    case 0: return QStringLiteral("Stereo");
    case 1: return QStringLiteral("Joint stereo");
    case 2: return QStringLiteral("Dual channel");
    default: return QStringLiteral("Mono");
    }
}

int SideInfoLength(const MpegFrameHeader& header)
{
    if (header.mpeg1())
        return header.mono() ? 17 : 32;
    return header.mono() ? 9 : 17;
}
