#pragma once

#include "core/tags/mpegfacts.h"

#include <QLocale>
#include <QString>

#include <optional>

/// The value texts of the MPEG info dialog for one file.
struct MpegInfoTexts {
    QString fileSize;     ///< "4,567,890 b (4.36 MB)"; empty when the size is unknown
    QString length;       ///< the duration text, "4:21.224"
    QString version;      ///< "MPEG 1 Layer III"
    QString bitRate;      ///< "128 CBR", "192 VBR"
    QString sampleRate;   ///< "44100 Hz"
    QString channelMode;  ///< "Joint stereo"
    QString id3v1;        ///< "Yes (ID3v1.1)", "No"
    QString id3v2;        ///< "Yes (ID3v2.3)", "No"
};

/// "n b (M MB)": the bytes with "," between groups of three digits, then the
/// mebibytes rounded to two decimals (halves to even) without trailing
/// zeros, with the decimal separator of `locale`: "1,234,567 b (1.18 MB)",
/// "999 b (0 MB)".
QString FileSizeText(qint64 bytes, const QLocale& locale);

/// The dialog's texts for `facts`. `fileSize` is the file's size as measured
/// now (empty when the file cannot be reached, which leaves the size text
/// empty). Every value not known is "Unknown": the frame facts before a frame
/// was ever found, the length too, and the tag versions until the file has
/// been examined.
MpegInfoTexts MpegInfoTextsOf(const MpegFacts& facts, std::optional<qint64> fileSize, const QLocale& locale);
