#pragma once

#include "core/tags/mpegfacts.h"

#include <QLocale>
#include <QString>

/// The texts of the MPEG info dialog, for `lorvane-cli info`.

/// "4,567,890 b (4.36 MB)": the bytes grouped in threes by ",", then the
/// megabytes rounded to two decimals (ties to even) in the locale's format.
QString FileSizeText(qint64 bytes, const QLocale& locale = QLocale());

/// "0:05.123", or "1:02:03.250" from an hour on; the locale's decimal point.
QString DurationText(double seconds, const QLocale& locale = QLocale());

/// "MPEG 1 Layer III", "MPEG 2", or "Unknown".
QString MpegVersionText(const MpegFacts& facts);
/// "128 CBR", "192 VBR" or "Unknown".
QString BitRateText(const MpegFacts& facts);
/// "44100 Hz" or "Unknown".
QString SampleRateText(const MpegFacts& facts);
/// The channel mode or "Unknown".
QString ChannelModeText(const MpegFacts& facts);
/// "Yes (ID3v1.0)", "Yes (ID3v1.1)", "No" or "Unknown".
QString ID3v1Text(int version);
/// "Yes (ID3v2.3)" for 0 to 4, "No" for -1, else "Unknown".
QString ID3v2Text(int version);
